# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Runs after every other file of the install is in place: copies the staged desktop entry and
# stamped uninstaller, then writes the record of all of it. Each goes through file(INSTALL),
# which honours DESTDIR and adds the file to the install manifest.
cmake_policy(VERSION 3.25)

file(INSTALL DESTINATION "${TARNWICK_PREFIX}/share/applications" TYPE FILE
     FILES "${TARNWICK_STAGE}/${TARNWICK_APP_ID}.desktop")
set(uninstaller "${TARNWICK_PREFIX}/uninstall")
file(INSTALL DESTINATION "${TARNWICK_PREFIX}" TYPE PROGRAM FILES "${TARNWICK_STAGE}/uninstall")

set(record_folder "${TARNWICK_PREFIX}/${TARNWICK_RECORD_FOLDER}")
set(record "${record_folder}/Install_Info.txt")
set(list_text "")
foreach(path IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    string(APPEND list_text "file ${path}\n")
endforeach()
foreach(folder IN LISTS TARNWICK_ABSENT_FOLDERS)
    if(IS_DIRECTORY "$ENV{DESTDIR}${folder}")
        string(APPEND list_text "created ${folder}\n")
    endif()
endforeach()
string(APPEND list_text "exclude ${uninstaller}\n" "exclude ${record_folder}\n"
       "exclude ${record}\n" "previous $ENV{DESTDIR}${record}\n")
file(WRITE "${TARNWICK_STAGE}/record-list.txt" "${list_text}")
tarnwick_stamp(record "${TARNWICK_STAGE}/Install_Info.txt" "${TARNWICK_PREFIX}"
               "${TARNWICK_STAGE}/record-list.txt")
file(INSTALL DESTINATION "${record_folder}" TYPE FILE FILES "${TARNWICK_STAGE}/Install_Info.txt")

file(REMOVE_RECURSE "${TARNWICK_STAGE}")
