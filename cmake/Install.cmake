# What `cmake --install <tree> --prefix P` puts where, and the Debian package made from the
# same rules (`cpack -G DEB` in the tree). The installed game finds its assets from its
# own place (P/bin/triform -> P/share/triform), so it needs no --assets-dir.
include(GNUInstallDirs)

set(TRIFORM_APP_ID com.triform.game)
set(TRIFORM_DATA_DEST ${CMAKE_INSTALL_DATADIR}/triform)

# The game and the tools a player or a level maker uses (the code generator and the icon
# cutter only serve the build).
set(TRIFORM_INSTALLED_PROGRAMS triform triform-save triform-bundle triform-levels)
# Packed relative relocations: smaller programs that also load faster, and a sanitizer
# build's millions of relocations no longer make working out the package's dependencies
# take half a minute.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" TRIFORM_HAS_PACKED_RELOCS)
if(TRIFORM_HAS_PACKED_RELOCS)
  foreach(program ${TRIFORM_INSTALLED_PROGRAMS})
    target_link_options(${program} PRIVATE "-Wl,-z,pack-relative-relocs")
  endforeach()
endif()
install(TARGETS ${TRIFORM_INSTALLED_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TRIFORM_ASSETS_DIR}/Resources ${TRIFORM_ASSETS_DIR}/Fonts ${TRIFORM_ASSETS_DIR}/ProjectSettings
  ${TRIFORM_ASSETS_DIR}/Icons DESTINATION ${TRIFORM_DATA_DEST})

# The desktop's menu entry, its icon at each size, and the software centre's description.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${TRIFORM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 64 128 256)
  install(FILES ${TRIFORM_ASSETS_DIR}/Icons/triform-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TRIFORM_APP_ID}.png)
endforeach()
set(TRIFORM_METAINFO ${CMAKE_BINARY_DIR}/packaging/${TRIFORM_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${TRIFORM_APP_ID}.metainfo.xml.in ${TRIFORM_METAINFO} @ONLY)
install(FILES ${TRIFORM_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package: its dependencies are worked out by dpkg-shlibdeps from the
# libraries the installed programs link, never listed by hand.
set(CPACK_PACKAGE_NAME triform)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Triform Games")
set(CPACK_PACKAGE_CONTACT "Triform Games <maintainers@users.noreply.c-seed-ac3c063e.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arcade racing as a car, a plane and a drill")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package carries no debug sections (the build tree keeps them).
set(CPACK_STRIP_FILES ON)
# zstd packs and unpacks several times faster than gzip; dpkg reads it since Debian 12.
set(CPACK_DEBIAN_COMPRESSION_TYPE zstd)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Single-player 3D arcade racing game
 Your vehicle drives forward by itself and turns into a car, a plane or a drill as
 you drag up and down; race one computer opponent to the finish. Plays with the
 mouse, touch, the keyboard or a gamepad.")
include(CPack)
