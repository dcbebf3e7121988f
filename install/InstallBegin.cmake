# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Runs before any file of the install is copied: checks what it can, notes which folders are
# missing, and writes the files that depend on DIR into a stage, so that a refusal leaves DIR
# untouched. Then it puts the stamped uninstaller and the record of everything the install
# will copy into DIR, so that an install cut short (a full disk) leaves a working uninstaller
# that removes what did arrive.
cmake_policy(VERSION 3.25)

if(CMAKE_INSTALL_PREFIX MATCHES "[;\\\r\n]")
    # CMake's lists split at ';', its folder making at a backslash, the record at a line break.
    message(FATAL_ERROR
        "Tarnwick cannot be installed to \"${CMAKE_INSTALL_PREFIX}\": "
        "the path holds a ';', a backslash or a line break")
endif()
get_filename_component(TARNWICK_PREFIX "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
cmake_path(NORMAL_PATH TARNWICK_PREFIX)

# Under cpack this lays out the portable archive, which plays wherever it is unpacked. It has
# no desktop entry: one would name the folder the archive was made in.
get_property(role GLOBAL PROPERTY CMAKE_ROLE)
set(TARNWICK_ARCHIVE OFF)
if(role STREQUAL "CPACK")
    set(TARNWICK_ARCHIVE ON)
    list(REMOVE_ITEM TARNWICK_LAYOUT_FILES "share/applications/${TARNWICK_APP_ID}.desktop")
    list(REMOVE_ITEM TARNWICK_LAYOUT_FOLDERS "share/applications")
endif()

# The menu entry outside DIR, in the user's applications folder, so that a menu lists the game
# wherever it is installed: its Icon is the icon's path in DIR, so nothing else lies outside.
# Not for a staged install (DESTDIR), whose files are not yet where they will run. An entry
# there that this install did not write (another install's, the user's own) is left alone.
set(TARNWICK_MENU_ENTRY "")
if(NOT TARNWICK_ARCHIVE AND "$ENV{DESTDIR}" STREQUAL "")
    execute_process(COMMAND "${TARNWICK_STAMP}" menu-folder "${TARNWICK_PREFIX}"
                    OUTPUT_VARIABLE menu_folder OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status)
    if(status EQUAL 0 AND NOT menu_folder STREQUAL "")
        set(menu_entry "${menu_folder}/${TARNWICK_APP_ID}.desktop")
        execute_process(COMMAND "${TARNWICK_STAMP}" menu-state "${menu_entry}" "${TARNWICK_PREFIX}"
                        OUTPUT_VARIABLE menu_state OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(menu_state STREQUAL "foreign")
            message(STATUS "Tarnwick: ${menu_entry} is a menu entry that this install did not "
                           "write: it stays as it is, and this install adds none")
        else()
            set(TARNWICK_MENU_ENTRY "${menu_entry}")
        endif()
    endif()
endif()

foreach(program IN ITEMS "${TARNWICK_GAME}" "${TARNWICK_UNINSTALL}" "${TARNWICK_STAMP}")
    if(NOT EXISTS "${program}")
        message(FATAL_ERROR "${program} is not built: run cmake --build on this build folder first")
    endif()
endforeach()

# Nothing is written over a file of the user's: every place the install writes must be free
# or hold what an earlier install of ours wrote there.
execute_process(COMMAND "${TARNWICK_STAMP}" check "$ENV{DESTDIR}${TARNWICK_PREFIX}"
                        "${TARNWICK_RECORD_FOLDER}" ${TARNWICK_LAYOUT_FILES}
                RESULT_VARIABLE status ERROR_VARIABLE message)
if(NOT status EQUAL 0)
    string(STRIP "${message}" message)
    string(REGEX REPLACE "^tarnwick-stamp: " "" message "${message}")
    # The line as it is, which CMake's error text would wrap, then the failure itself.
    message(NOTICE "${message}")
    message(FATAL_ERROR "the install was refused; nothing was written")
endif()

set(TARNWICK_ABSENT_FOLDERS "")
# DIR itself, when the install makes it: the uninstaller removes it last if it is empty.
if(NOT IS_DIRECTORY "$ENV{DESTDIR}${TARNWICK_PREFIX}")
    list(APPEND TARNWICK_ABSENT_FOLDERS "${TARNWICK_PREFIX}")
endif()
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

# Cleaned up before a failure is reported: the stage, and whatever this step put into DIR.
set(TARNWICK_UNDO "")
function(tarnwick_stamp)
    execute_process(COMMAND "${TARNWICK_STAMP}" ${ARGV}
                    RESULT_VARIABLE status ERROR_VARIABLE message)
    if(NOT status EQUAL 0)
        string(STRIP "${message}" message)
        file(REMOVE_RECURSE "${TARNWICK_STAGE}")
        foreach(path IN LISTS TARNWICK_UNDO)
            file(REMOVE "${path}")
        endforeach()
        message(FATAL_ERROR "tarnwick-stamp ${ARGV0} failed (${status}): ${message}")
    endif()
endfunction()

string(MD5 stage_key "$ENV{DESTDIR}${TARNWICK_PREFIX}")
string(RANDOM LENGTH 8 stage_nonce)
# Private to this run, so that two installs from one build may run side by side.
set(TARNWICK_STAGE "${TARNWICK_STAGE_ROOT}/${stage_key}-${stage_nonce}")
file(REMOVE_RECURSE "${TARNWICK_STAGE}")
file(MAKE_DIRECTORY "${TARNWICK_STAGE}")
if(NOT TARNWICK_ARCHIVE)
    tarnwick_stamp(desktop "${TARNWICK_DESKTOP_TEMPLATE}"
                   "${TARNWICK_STAGE}/${TARNWICK_APP_ID}.desktop" "${TARNWICK_PREFIX}/tarnwick"
                   "${TARNWICK_PREFIX}")
endif()
tarnwick_stamp(trailer "${TARNWICK_UNINSTALL}" "${TARNWICK_STAGE}/uninstall" "${TARNWICK_TITLE}"
               "${TARNWICK_RECORD_FOLDER}")

# Into DIR, before anything else. tarnwick-stamp writes each file beside its place as a new
# file and renames it there, so a write cut short leaves the old file or none, never half a
# program, and nothing put there beforehand (a link) is written through.
set(uninstaller "${TARNWICK_PREFIX}/uninstall")
set(record_folder "${TARNWICK_PREFIX}/${TARNWICK_RECORD_FOLDER}")
set(record "${record_folder}/Install_Info.txt")
set(list_text "")
foreach(rel IN LISTS TARNWICK_LAYOUT_FILES)
    string(APPEND list_text "file ${TARNWICK_PREFIX}/${rel}\n")
endforeach()
# Folders that will be made; one that never arrives is skipped by the uninstaller.
foreach(folder IN LISTS TARNWICK_ABSENT_FOLDERS)
    string(APPEND list_text "created ${folder}\n")
endforeach()
if(TARNWICK_MENU_ENTRY)
    string(APPEND list_text "file ${TARNWICK_MENU_ENTRY}\n")
endif()
string(APPEND list_text "exclude ${uninstaller}\n" "exclude ${record_folder}\n"
       "exclude ${record}\n" "previous $ENV{DESTDIR}${record}\n")
file(WRITE "${TARNWICK_STAGE}/record-list.txt" "${list_text}")

file(MAKE_DIRECTORY "$ENV{DESTDIR}${record_folder}")
if(NOT EXISTS "$ENV{DESTDIR}${uninstaller}")
    list(APPEND TARNWICK_UNDO "$ENV{DESTDIR}${uninstaller}")
endif()
tarnwick_stamp(trailer "${TARNWICK_UNINSTALL}" "$ENV{DESTDIR}${uninstaller}" "${TARNWICK_TITLE}"
               "${TARNWICK_RECORD_FOLDER}")
tarnwick_stamp(record "$ENV{DESTDIR}${record}" "${TARNWICK_PREFIX}"
               "${TARNWICK_STAGE}/record-list.txt")
