# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Network play: one tick's state and keys through the encoder and decoder, and the bytes a
# second they make; the answer to a discovery query.
add_executable(bench_netplay "${CMAKE_CURRENT_LIST_DIR}/net/NetplayBench.cpp")
target_link_libraries(bench_netplay PRIVATE net_protocol benchmark::benchmark)
set_target_properties(bench_netplay PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
