# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# One full play tick: the rules plus the real play-field redraw of the media library.
add_executable(bench_playtick "${CMAKE_CURRENT_LIST_DIR}/match/PlayTickBench.cpp")
target_link_libraries(bench_playtick PRIVATE match media benchmark::benchmark)
set_target_properties(bench_playtick PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
