# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# bench_netcpu: a hosting game's CPU and wake-ups on the intro and in play beside the local
# game's; a script that drives the real games, run like the other benchmarks.
if(NOT TARGET tarnwick OR NOT TARGET screenprobe)
    return()
endif()
file(GENERATE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/bench_netcpu"
    CONTENT "#!/bin/sh
# Generated: the hosting CPU script with the paths of this build.
export TARNWICK_BIN='$<TARGET_FILE:tarnwick>'
export SCREENPROBE='$<TARGET_FILE:screenprobe>'
export TARNWICK_SOURCE_ROOT='${TARNWICK_SOURCE_ROOT}'
export e2e_name=netcpu
exec bash '${CMAKE_CURRENT_LIST_DIR}/net-cpu.sh'
"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
