# Runs BIN with ARGS recording its input, then plays the replay back in a fresh data
# folder under WORK, and fails unless the replay writes the same per-frame digest (naming
# the first frame that differs) and prints the same "level" lines.
include(${CMAKE_CURRENT_LIST_DIR}/digest_compare.cmake)
file(REMOVE_RECURSE ${WORK})
set(replay ${WORK}/run.replay.json)
execute_process(COMMAND ${BIN} ${ARGS} --data-dir ${WORK}/recorded --record ${replay} --digest ${WORK}/recorded.digest
                --log-level error
  RESULT_VARIABLE code OUTPUT_VARIABLE recorded_out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the recorded run exited with ${code}\n${recorded_out}\n${err}")
endif()
execute_process(COMMAND ${BIN} --headless --replay ${replay} --data-dir ${WORK}/replayed --digest ${WORK}/replayed.digest
                --log-level error
  RESULT_VARIABLE code OUTPUT_VARIABLE replayed_out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the replay exited with ${code}\n${replayed_out}\n${err}")
endif()
string(REGEX MATCHALL "level [^\n]*" recorded_levels "${recorded_out}")
string(REGEX MATCHALL "level [^\n]*" replayed_levels "${replayed_out}")
if(recorded_levels STREQUAL "")
  message(FATAL_ERROR "the recorded run printed no level lines:\n${recorded_out}")
endif()
file(STRINGS ${WORK}/recorded.digest recorded)
file(STRINGS ${WORK}/replayed.digest replayed)
require_same_frames(recorded replayed "the replay" "the run")
list(LENGTH recorded recorded_count)
if(NOT replayed_levels STREQUAL recorded_levels)
  message(FATAL_ERROR "the replay printed\n  ${replayed_levels}\nbut the run printed\n  ${recorded_levels}")
endif()
file(SIZE ${replay} bytes)
message(STATUS "the replay (${bytes} bytes) repeated ${recorded_count} frames and ${recorded_levels}")
