# Fails when the back end, or a record, rule or function declaration shared with it, includes a part of the game
# that the back end must not see: a component, a screen, the call layer, the app or the shell.
#
#     cmake -DSOURCE_DIR=<the tree> -P tools/check-layers.cmake
#
# Such a file may include the standard library and other libraries, the engine, the services' protocol headers, any
# record, rule or function declaration (`*_functions.h`), and, for a file of the back end, the back end's own files.
# A header of the game is the game's whether it is written "session/x.h" or <session/x.h>.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

# The back end's program reads the same settings file as the game, and takes the same lock of its folder; it links
# them, not the game.
set(allowed "backend/main.cpp -> app/settings_file.h" "backend/main.cpp -> app/folder_lock.h")

file(GLOB_RECURSE backend RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/backend/*.h" "${SOURCE_DIR}/src/backend/*.cpp")
file(GLOB_RECURSE shared RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*rules*" "${SOURCE_DIR}/src/*records*"
     "${SOURCE_DIR}/src/*_functions.h")
list(APPEND backend ${shared})
list(REMOVE_DUPLICATES backend)
if(NOT backend)
    message(FATAL_ERROR "No back-end files under ${SOURCE_DIR}/src: give the tree as -DSOURCE_DIR.")
endif()

# The folders of src/: an include in angle brackets that starts with one of them is a header of the game.
file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*")
list(FILTER folders EXCLUDE REGEX "\\.")
list(JOIN folders "|" folderPattern)

set(faults "")
foreach(file IN LISTS backend)
    file(STRINGS "${SOURCE_DIR}/src/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" header "${line}")
        if(line MATCHES "include[ \t]*<" AND NOT header MATCHES "^(${folderPattern})/")
            continue()
        endif()
        get_filename_component(name "${header}" NAME)
        if(header MATCHES "^engine/"
           OR header MATCHES "^services/[^/]*protocol[^/]*\\.h$"
           OR name MATCHES "(rules|records|_functions\\.h$)"
           OR (file MATCHES "^backend/" AND header MATCHES "^backend/")
           OR "${file} -> ${header}" IN_LIST allowed)
            continue()
        endif()
        string(APPEND faults "  src/${file} includes ${header}\n")
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR
            "The back end sees only the engine, the protocols, records, rules and functions, and itself:\n${faults}")
endif()
list(LENGTH backend count)
message(STATUS "${count} files of the back end, records and rules include only what they may.")
