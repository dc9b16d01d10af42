# run_installed_game(PREFIX DATA_DIR): the game under PREFIX/bin prints its version and
# plays 60 headless frames with the assets of PREFIX/share/triform, found by itself.
function(run_installed_game prefix data_dir)
  execute_process(COMMAND ${prefix}/bin/triform --version RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0 OR NOT out MATCHES "^triform [0-9]")
    message(FATAL_ERROR "triform --version from ${prefix} gave ${code}: ${out}${err}")
  endif()
  execute_process(COMMAND ${prefix}/bin/triform --headless --frames 60 --fixed-dt 0.016 --seed 7
      --data-dir ${data_dir} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the headless run from ${prefix} failed (${code})\nstdout: ${out}\nstderr: ${err}")
  endif()
  file(READ ${data_dir}/logs/triform.log log)
  file(REAL_PATH ${prefix}/share/triform assets)
  string(FIND "${log}" "Assets: ${assets}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the installed game did not use its own assets (${assets}); its log:\n${log}")
  endif()
endfunction()
