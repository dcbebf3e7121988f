# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# bench_soundcpu: the game's CPU, threads and wake-ups in computer-against-computer matches
# with a sound server, with the sounds off and without a server; a script that drives the real
# game, run like the other benchmarks.
if(NOT TARGET tarnwick OR NOT TARGET screenprobe)
    return()
endif()
file(GENERATE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/bench_soundcpu"
    CONTENT "#!/bin/sh
# Generated: the sound CPU script with the paths of this build.
export TARNWICK_BIN='$<TARGET_FILE:tarnwick>'
export SCREENPROBE='$<TARGET_FILE:screenprobe>'
export TARNWICK_SOURCE_ROOT='${TARNWICK_SOURCE_ROOT}'
export e2e_name=soundcpu
exec bash '${CMAKE_CURRENT_LIST_DIR}/sound-cpu.sh'
"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
