# Packs SAMPLE into a save file and dumps it again: the JSON must come back as it was
# written (SAMPLE is in dump's own layout), and a wrong secret must fail with exit 1
# and the load error on stderr.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(save ${WORK_DIR}/game.dat)

execute_process(COMMAND ${TOOL} pack ${SAMPLE} -o ${save} --secret right-secret
  RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "pack exited ${code}: ${err}")
endif()

execute_process(COMMAND ${TOOL} dump ${save} --secret right-secret
  RESULT_VARIABLE code OUTPUT_VARIABLE dumped ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "dump exited ${code}: ${err}")
endif()
file(READ ${SAMPLE} expected)
if(NOT dumped STREQUAL expected)
  message(FATAL_ERROR "dump differs from what was packed\nexpected:\n${expected}\ngot:\n${dumped}")
endif()

execute_process(COMMAND ${TOOL} dump ${save} --secret wrong-secret
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "a wrong secret: expected exit 1, got ${code}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT err MATCHES "(DATA_ERR|IO_ERR)\\(")
  message(FATAL_ERROR "a wrong secret: expected the load error on stderr, got: ${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "a failed dump printed: ${out}")
endif()

# This machine's own secret: what pack wrote with it, dump reads with it, and nothing else.
set(data_dir ${WORK_DIR}/data)
execute_process(COMMAND ${TOOL} pack ${SAMPLE} -o ${save} --device-secret --data-dir ${data_dir}
  RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "pack --device-secret exited ${code}: ${err}")
endif()
execute_process(COMMAND ${TOOL} dump ${save} --device-secret --data-dir ${data_dir}
  RESULT_VARIABLE code OUTPUT_VARIABLE dumped ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT dumped STREQUAL expected)
  message(FATAL_ERROR "dump --device-secret exited ${code}: ${err}\n${dumped}")
endif()
execute_process(COMMAND ${TOOL} dump ${save} --secret right-secret RESULT_VARIABLE code ERROR_QUIET OUTPUT_QUIET)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "a device-secret save read with another secret: expected exit 1, got ${code}")
endif()

# The salt follows TRIFORM_SAVE_SALT: a file written under another salt does not read.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TRIFORM_SAVE_SALT=0123456789abcdef
  ${TOOL} pack ${SAMPLE} -o ${save} --secret right-secret RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "pack under TRIFORM_SAVE_SALT exited ${code}: ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env TRIFORM_SAVE_SALT=0123456789abcdef
  ${TOOL} dump ${save} --secret right-secret RESULT_VARIABLE code OUTPUT_VARIABLE dumped ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT dumped STREQUAL expected)
  message(FATAL_ERROR "dump under TRIFORM_SAVE_SALT exited ${code}: ${err}")
endif()
execute_process(COMMAND ${TOOL} dump ${save} --secret right-secret RESULT_VARIABLE code ERROR_QUIET OUTPUT_QUIET)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "a file of another salt read with the default one: expected exit 1, got ${code}")
endif()

# A bad key setting is refused with its name.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TRIFORM_SAVE_IV=short
  ${TOOL} dump ${save} --secret right-secret RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT code EQUAL 1 OR NOT err MATCHES "TRIFORM_SAVE_IV")
  message(FATAL_ERROR "a bad TRIFORM_SAVE_IV: expected exit 1 naming it, got ${code}: ${err}")
endif()

# JSON that does not fit the record is refused with where it fails, and nothing is written.
file(WRITE ${WORK_DIR}/short.json "{\"local\": {}, \"remote\": {}}")
execute_process(COMMAND ${TOOL} pack ${WORK_DIR}/short.json -o ${WORK_DIR}/short.dat --secret right-secret
  RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "/local/extId: missing" OR EXISTS ${WORK_DIR}/short.dat)
  message(FATAL_ERROR "a record with missing fields: expected exit 1 naming /local/extId, got ${code}: ${err}")
endif()

# pack writes a new file or replaces a regular one: it makes no folder, and a link (or a
# device, or a folder) in the way stays as it was.
execute_process(COMMAND ${TOOL} pack ${SAMPLE} -o ${WORK_DIR}/no/such/game.dat --secret right-secret
  RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR EXISTS ${WORK_DIR}/no OR NOT err MATCHES "the folder .*/no/such does not exist")
  message(FATAL_ERROR "pack into a missing folder: exit ${code}: ${err}")
endif()
file(CREATE_LINK ${save} ${WORK_DIR}/link.dat SYMBOLIC)
execute_process(COMMAND ${TOOL} pack ${SAMPLE} -o ${WORK_DIR}/link.dat --secret right-secret
  RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT IS_SYMLINK ${WORK_DIR}/link.dat OR NOT err MATCHES "link.dat: exists and is not a regular file")
  message(FATAL_ERROR "pack over a link: exit ${code}: ${err}")
endif()

# A file that is not there is named.
execute_process(COMMAND ${TOOL} dump ${WORK_DIR}/missing.dat --secret right-secret
  RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "missing.dat: NO_FILE")
  message(FATAL_ERROR "dump of a missing file: exit ${code}: ${err}")
endif()
