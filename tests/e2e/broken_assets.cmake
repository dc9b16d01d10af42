# Runs the bot on a copy of ASSETS with one file broken (BREAK: "level" gives Level2 a
# track segment far too long, "startup" makes the game loop's template unreadable) and
# fails unless the game ends with exit 1, says what broke, and in the "level" case plays
# on past the broken level.
file(REMOVE_RECURSE ${WORK_DIR})
file(COPY ${ASSETS}/ DESTINATION ${WORK_DIR}/assets)
if(BREAK STREQUAL "level")
  set(level ${WORK_DIR}/assets/Resources/Levels/Level2.prefab.json)
  file(READ ${level} text)
  string(REGEX REPLACE "\"segments\": \\[\\[\"flat\", [0-9]+\\]" "\"segments\": [[\"flat\", 1000000000]" text "${text}")
  file(WRITE ${level} "${text}")
  set(expect_out "level 1 WIN [^\n]*\nlevel 2 BROKEN: Levels/Level2.prefab.json: /children/[0-9]+/components/[0-9]+/segments/0/1: a segment is at most 1000 long\nlevel 3 (WIN|FAIL)")
  set(expect_err "Level 2 cannot be built")
else()
  file(WRITE ${WORK_DIR}/assets/Resources/Main/Game.prefab.json "{\"name\": 5}")
  set(expect_out "^$")
  set(expect_err "The game cannot start")
endif()
execute_process(COMMAND ${BIN} --headless --autoplay --levels 2 --seed 7 --log-level error
  --assets-dir ${WORK_DIR}/assets --data-dir ${WORK_DIR}/data
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 1 OR NOT out MATCHES "${expect_out}" OR NOT err MATCHES "${expect_err}")
  message(FATAL_ERROR "expected exit 1, got ${code}\nstdout: ${out}\nstderr: ${err}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
