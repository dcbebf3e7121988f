# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# bench_drawfield: one play-field redraw beside a plain memory copy of the same bytes, and a
# whole tick from the redraw to the play surface's pixels on the window.
add_executable(bench_drawfield "${CMAKE_CURRENT_LIST_DIR}/DrawFieldBench.cpp")
target_link_libraries(bench_drawfield PRIVATE media screens benchmark::benchmark)
