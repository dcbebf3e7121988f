# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# bench_startup: the real game beside a bare Qt window of its size, launched alternately under
# a private X server, from launch to the first picture on the screen.
find_package(X11 REQUIRED)
add_executable(startup_bare_window "${CMAKE_CURRENT_LIST_DIR}/startup/BareWindow.cpp")
target_link_libraries(startup_bare_window PRIVATE Qt6::Widgets)
add_executable(bench_startup "${CMAKE_CURRENT_LIST_DIR}/startup/StartupBench.cpp")
target_link_libraries(bench_startup PRIVATE X11::X11)
target_compile_definitions(bench_startup PRIVATE
    TARNWICK_BIN="$<TARGET_FILE:tarnwick>"
    BARE_WINDOW_BIN="$<TARGET_FILE:startup_bare_window>"
    TARNWICK_SOURCE_ROOT="${TARNWICK_SOURCE_ROOT}")
add_dependencies(bench_startup tarnwick startup_bare_window)
set_target_properties(bench_startup startup_bare_window PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
