cmake_minimum_required(VERSION 3.25)
# Fails when game code reaches into the engine's internals: a source or header under one
# of the game's folders, or a public engine header (one outside internal/), includes a
# path with an internal/ folder in it. Lists every offending line.
# Arguments: SOURCE_DIR (the tree to look at), FOLDERS (the game's folders below it).

set(sources)
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.hpp ${SOURCE_DIR}/${folder}/*.cpp
    ${SOURCE_DIR}/${folder}/*.cc ${SOURCE_DIR}/${folder}/*.c)
  list(APPEND sources ${found})
endforeach()
file(GLOB_RECURSE engine_headers ${SOURCE_DIR}/engine/*.h)
list(FILTER engine_headers EXCLUDE REGEX "/internal/")
list(APPEND sources ${engine_headers})
if(NOT sources)
  message(FATAL_ERROR "No sources found under ${SOURCE_DIR} in: ${FOLDERS} engine")
endif()

set(offending)
foreach(source ${sources})
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*/)?internal/")
  file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
  foreach(line ${includes})
    list(APPEND offending "${shown}: ${line}")
  endforeach()
endforeach()

if(offending)
  list(JOIN offending "\n  " listed)
  message(FATAL_ERROR "Engine internals are for the engine's own sources and tests; "
    "these include them:\n  ${listed}")
endif()
