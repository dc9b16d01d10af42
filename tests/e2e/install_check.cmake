# Installs the tree TREE into a fresh prefix under WORK_DIR and plays the installed game
# from there, as a user of `cmake --install` would: its version, then a headless run of 60
# frames that must find its assets from its own place (no --assets-dir). The menu entry
# and the software centre's description must pass the desktop's own validators.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${TREE} --prefix ${prefix} RESULT_VARIABLE code OUTPUT_QUIET
  ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}): ${err}")
endif()

function(expect_success what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${what} failed (${code})\nstdout: ${out}\nstderr: ${err}")
  endif()
  set(last_out "${out}" PARENT_SCOPE)
endfunction()

foreach(file bin/triform bin/triform-save bin/triform-bundle bin/triform-levels
    share/triform/Resources/ext_config/configs/packed_bundle.bytes share/triform/Fonts/DejaVuSans.ttf
    share/applications/com.triform.game.desktop share/metainfo/com.triform.game.metainfo.xml
    share/icons/hicolor/64x64/apps/com.triform.game.png share/icons/hicolor/128x128/apps/com.triform.game.png
    share/icons/hicolor/256x256/apps/com.triform.game.png)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

expect_success("desktop-file-validate" desktop-file-validate ${prefix}/share/applications/com.triform.game.desktop)
expect_success("appstreamcli validate" appstreamcli validate --no-net ${prefix}/share/metainfo/com.triform.game.metainfo.xml)

include(${CMAKE_CURRENT_LIST_DIR}/run_installed_game.cmake)
run_installed_game(${prefix} ${WORK_DIR}/data)
file(REMOVE_RECURSE ${WORK_DIR})
