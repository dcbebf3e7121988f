# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# bench_removal: the uninstaller's removal run beside rm -rf on the same tree.
add_executable(bench_removal "${CMAKE_CURRENT_LIST_DIR}/uninstall/BenchRemoval.cpp")
target_link_libraries(bench_removal PRIVATE uninstall_window)
set_target_properties(bench_removal PROPERTIES AUTOMOC OFF)
