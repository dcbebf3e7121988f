# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Runs after every other file of the install is in place: copies the staged desktop entry
# (through file(INSTALL), which honours DESTDIR and adds it to the install manifest), then
# checks that the record written at the start lists every file the install copied.
cmake_policy(VERSION 3.25)

if(NOT TARNWICK_ARCHIVE)
    file(INSTALL DESTINATION "${TARNWICK_PREFIX}/share/applications" TYPE FILE
         FILES "${TARNWICK_STAGE}/${TARNWICK_APP_ID}.desktop")
endif()
file(REMOVE_RECURSE "${TARNWICK_STAGE}")

foreach(path IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    cmake_path(NORMAL_PATH path)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${TARNWICK_PREFIX}" OUTPUT_VARIABLE rel)
    if(NOT rel IN_LIST TARNWICK_LAYOUT_FILES)
        message(FATAL_ERROR "the install copied ${path}, which its record does not list: "
                            "add it to layout_files in install/CMakeLists.txt")
    endif()
endforeach()
