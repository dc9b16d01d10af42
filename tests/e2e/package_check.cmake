# Makes the Debian package of the tree TREE (cpack -G DEB, output under WORK_DIR), checks
# that its dependencies were worked out from the linked libraries, unpacks it with
# dpkg-deb -x into a temporary folder and plays the game from there.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND cpack -G DEB -B ${WORK_DIR}/out WORKING_DIRECTORY ${TREE} RESULT_VARIABLE code
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cpack failed (${code})\nstdout: ${out}\nstderr: ${err}")
endif()
file(GLOB debs ${WORK_DIR}/out/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${WORK_DIR}/out, found: ${debs}")
endif()

execute_process(COMMAND dpkg-deb -f ${debs} Depends OUTPUT_VARIABLE depends RESULT_VARIABLE code)
foreach(library libsdl2 libbullet libssl libcurl libepoxy liblz4 libc6)
  if(NOT depends MATCHES "${library}")
    message(FATAL_ERROR "the package does not depend on ${library}: Depends: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -x ${debs} ${WORK_DIR}/root RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed (${code}): ${err}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/run_installed_game.cmake)
run_installed_game(${WORK_DIR}/root/usr ${WORK_DIR}/data)
file(REMOVE_RECURSE ${WORK_DIR})
