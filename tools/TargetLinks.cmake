# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Writes what the targets of each folder in tools/dependencies.txt link, one "folder target
# library" a line (and "folder target -" for the target itself), to <build>/target-links.txt,
# after a line "qt-include DIR", for tools/check-dependencies.sh. Generator expressions are
# left out: they only hand on object files and link-only wrappers of what is listed anyway.
function(tarnwick_write_target_links)
    file(STRINGS "${PROJECT_SOURCE_DIR}/tools/dependencies.txt" rows REGEX "^[a-z]")
    set(folders "")
    foreach(row IN LISTS rows)
        string(REGEX MATCH "^[^ ]+" folder "${row}")
        list(APPEND folders "${folder}")
    endforeach()
    get_target_property(qt_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
    list(GET qt_includes 0 qt_core_include)
    get_filename_component(qt_include "${qt_core_include}" DIRECTORY)
    set(lines "qt-include ${qt_include}\n")
    foreach(folder IN LISTS folders)
        get_property(targets DIRECTORY "${PROJECT_SOURCE_DIR}/${folder}"
            PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            set(libraries "")
            if(NOT type STREQUAL "INTERFACE_LIBRARY")
                get_target_property(libraries ${target} LINK_LIBRARIES)
            endif()
            get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
            foreach(library IN LISTS libraries interface)
                if(library AND NOT library MATCHES "NOTFOUND$" AND NOT library MATCHES "^\\$<")
                    string(APPEND lines "${folder} ${target} ${library}\n")
                endif()
            endforeach()
            string(APPEND lines "${folder} ${target} -\n")
        endforeach()
    endforeach()
    file(WRITE "${CMAKE_BINARY_DIR}/target-links.txt" "${lines}")
endfunction()
