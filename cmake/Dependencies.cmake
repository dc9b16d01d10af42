# Every library comes from Debian's packages (scripts/install-deps.sh).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(SDL2 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(CURL REQUIRED)
find_package(msgpack CONFIG REQUIRED)  # installs as msgpackc-cxx
# Bullet's CONFIG file is broken on Debian 12; the module mode works.
find_package(Bullet MODULE REQUIRED)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
# MsgPuck: a header of inline MessagePack decoders and a small library of its tables.
find_path(MSGPUCK_INCLUDE_DIR msgpuck.h REQUIRED)
find_library(MSGPUCK_LIBRARY NAMES libmsgpuck.a msgpuck REQUIRED)
add_library(MsgPuck::MsgPuck STATIC IMPORTED)
set_target_properties(MsgPuck::MsgPuck PROPERTIES IMPORTED_LOCATION ${MSGPUCK_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${MSGPUCK_INCLUDE_DIR})
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
