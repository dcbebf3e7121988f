# Runs before any file of the install is copied.
cmake_policy(VERSION 3.25)

get_filename_component(TARNWICK_PREFIX "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
cmake_path(NORMAL_PATH TARNWICK_PREFIX)
if(TARNWICK_PREFIX MATCHES "[;\r\n]")
    # CMake's own lists split at ';', and the record's lines at a line break.
    message(FATAL_ERROR
        "Tarnwick cannot be installed to \"${TARNWICK_PREFIX}\": "
        "the path holds a ';' or a line break")
endif()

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
