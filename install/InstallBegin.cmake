# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Runs before any file of the install is copied: checks what it can, notes which folders are
# missing, and writes the files that depend on DIR into a stage, so that a refusal leaves DIR
# untouched.
cmake_policy(VERSION 3.25)

if(CMAKE_INSTALL_PREFIX MATCHES "[;\\\r\n]")
    # CMake's lists split at ';', its folder making at a backslash, the record at a line break.
    message(FATAL_ERROR
        "Tarnwick cannot be installed to \"${CMAKE_INSTALL_PREFIX}\": "
        "the path holds a ';', a backslash or a line break")
endif()
get_filename_component(TARNWICK_PREFIX "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
cmake_path(NORMAL_PATH TARNWICK_PREFIX)

foreach(program IN ITEMS "${TARNWICK_GAME}" "${TARNWICK_UNINSTALL}" "${TARNWICK_STAMP}")
    if(NOT EXISTS "${program}")
        message(FATAL_ERROR "${program} is not built: run cmake --build on this build folder first")
    endif()
endforeach()

set(TARNWICK_ABSENT_FOLDERS "")
foreach(rel IN LISTS TARNWICK_LAYOUT_FOLDERS)
    set(folder "${TARNWICK_PREFIX}/${rel}")
    cmake_path(NORMAL_PATH folder)
    # The folder and each one above it, up to but not including DIR.
    while(NOT folder STREQUAL TARNWICK_PREFIX AND NOT folder STREQUAL "${TARNWICK_PREFIX}/")
        if(NOT IS_DIRECTORY "$ENV{DESTDIR}${folder}")
            list(APPEND TARNWICK_ABSENT_FOLDERS "${folder}")
        endif()
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES TARNWICK_ABSENT_FOLDERS)

function(tarnwick_stamp)
    execute_process(COMMAND "${TARNWICK_STAMP}" ${ARGV}
                    RESULT_VARIABLE status ERROR_VARIABLE message)
    if(NOT status EQUAL 0)
        string(STRIP "${message}" message)
        file(REMOVE_RECURSE "${TARNWICK_STAGE}")
        message(FATAL_ERROR "tarnwick-stamp ${ARGV0} failed (${status}): ${message}")
    endif()
endfunction()

string(MD5 stage_key "$ENV{DESTDIR}${TARNWICK_PREFIX}")
string(RANDOM LENGTH 8 stage_nonce)
# Private to this run, so that two installs from one build may run side by side.
set(TARNWICK_STAGE "${TARNWICK_STAGE_ROOT}/${stage_key}-${stage_nonce}")
file(REMOVE_RECURSE "${TARNWICK_STAGE}")
file(MAKE_DIRECTORY "${TARNWICK_STAGE}")
tarnwick_stamp(desktop "${TARNWICK_DESKTOP_TEMPLATE}"
               "${TARNWICK_STAGE}/${TARNWICK_APP_ID}.desktop" "${TARNWICK_PREFIX}/tarnwick"
               "${TARNWICK_PREFIX}")
tarnwick_stamp(trailer "${TARNWICK_UNINSTALL}" "${TARNWICK_STAGE}/uninstall" "${TARNWICK_TITLE}"
               "${TARNWICK_RECORD_FOLDER}")
