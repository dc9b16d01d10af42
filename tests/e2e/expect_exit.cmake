# Runs BIN with ARGS and fails unless it exits with EXPECT_CODE and says why on stderr.
execute_process(COMMAND ${BIN} ${ARGS} RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT code EQUAL EXPECT_CODE)
  message(FATAL_ERROR "expected exit ${EXPECT_CODE}, got ${code}\nstdout: ${out}\nstderr: ${err}")
endif()
if(err STREQUAL "")
  message(FATAL_ERROR "expected an error message on stderr")
endif()
message(STATUS "exit ${code}: ${err}")
