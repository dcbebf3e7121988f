# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Runs after every other file of the install is in place: copies the staged desktop entry
# (through file(INSTALL), which honours DESTDIR and adds it to the install manifest), checks
# that the record written at the start lists every file the install copied, then registers
# the menu entry outside DIR.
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

# Last of all, so that a menu never lists a game that is not all there. A menu entry that
# cannot be written leaves the game installed and playable all the same.
if(TARNWICK_MENU_ENTRY)
    execute_process(COMMAND "${TARNWICK_STAMP}" menu "${TARNWICK_DESKTOP_TEMPLATE}"
                    "${TARNWICK_MENU_ENTRY}" "${TARNWICK_PREFIX}"
                    "share/icons/hicolor/256x256/apps/${TARNWICK_APP_ID}.png"
                    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE failure)
    string(STRIP "${said}${failure}" said)
    if(status EQUAL 0)
        message(STATUS "${said}")
    else()
        message(WARNING "Tarnwick: the menu entry was not written: ${said}")
    endif()
endif()
