cmake_minimum_required(VERSION 3.25)
# Runs the generator into an empty folder and fails when the checked-in folder differs:
# a file that would change, one that is missing, or one the generator no longer makes.
# Arguments: CODEGEN, SCHEMA, CHECKED_IN, WORK_DIR.

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CODEGEN} ${SCHEMA} ${WORK_DIR}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "triform-codegen failed on ${SCHEMA}:\n${output}${errors}")
endif()

file(GLOB generated RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
file(GLOB checked_in RELATIVE ${CHECKED_IN} ${CHECKED_IN}/*)
set(problems)
foreach(name ${generated})
  if(NOT EXISTS ${CHECKED_IN}/${name})
    list(APPEND problems "missing: ${CHECKED_IN}/${name}")
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
      ${WORK_DIR}/${name} ${CHECKED_IN}/${name} RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      list(APPEND problems "out of date: ${CHECKED_IN}/${name}")
    endif()
  endif()
endforeach()
foreach(name ${checked_in})
  if(NOT name IN_LIST generated)
    # The folder holds generated files only.
    list(APPEND problems "not made by the generator: ${CHECKED_IN}/${name}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " listed)
  message(FATAL_ERROR "The generated code does not match ${SCHEMA}:\n  ${listed}\n"
    "Run `cmake --build <build dir> --target regenerate` and commit the result.")
endif()
