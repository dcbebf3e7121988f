# Runs after every other file of the install is in place: writes the desktop entry and the
# stamped uninstaller, then the record of all of it. Each goes through file(INSTALL), which
# honours DESTDIR and adds it to the install manifest.
cmake_policy(VERSION 3.25)

function(tarnwick_stamp)
    execute_process(COMMAND "${TARNWICK_STAMP}" ${ARGV}
                    RESULT_VARIABLE status ERROR_VARIABLE message)
    if(NOT status EQUAL 0)
        string(STRIP "${message}" message)
        message(FATAL_ERROR "tarnwick-stamp ${ARGV0} failed (${status}): ${message}")
    endif()
endfunction()

string(MD5 stage_key "$ENV{DESTDIR}${TARNWICK_PREFIX}")
string(RANDOM LENGTH 8 stage_nonce)
# Private to this run, so that two installs from one build may run side by side.
set(stage "${TARNWICK_STAGE_ROOT}/${stage_key}-${stage_nonce}")
file(MAKE_DIRECTORY "${stage}")

tarnwick_stamp(desktop "${TARNWICK_DESKTOP_TEMPLATE}" "${stage}/${TARNWICK_APP_ID}.desktop"
               "${TARNWICK_PREFIX}/tarnwick" "${TARNWICK_PREFIX}")
file(INSTALL DESTINATION "${TARNWICK_PREFIX}/share/applications" TYPE FILE
     FILES "${stage}/${TARNWICK_APP_ID}.desktop")

set(uninstaller "${TARNWICK_PREFIX}/uninstall")
tarnwick_stamp(trailer "${TARNWICK_UNINSTALL}" "${stage}/uninstall" "${TARNWICK_TITLE}"
               "${TARNWICK_RECORD_FOLDER}")
file(INSTALL DESTINATION "${TARNWICK_PREFIX}" TYPE PROGRAM FILES "${stage}/uninstall")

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
file(WRITE "${stage}/record-list.txt" "${list_text}")
tarnwick_stamp(record "${stage}/Install_Info.txt" "${TARNWICK_PREFIX}" "${stage}/record-list.txt")
file(INSTALL DESTINATION "${record_folder}" TYPE FILE FILES "${stage}/Install_Info.txt")

file(REMOVE_RECURSE "${stage}")
