# The build defaults of the save cipher's salt and initialisation vector. Each must be
# 16 printable ASCII characters (no quote or backslash, as it becomes a C string); the
# environment variables of the same names replace them at run time.
set(TRIFORM_SAVE_SALT "TriformSaltKey16" CACHE STRING "Default salt of the save key (16 ASCII characters)")
set(TRIFORM_SAVE_IV "TriformVIKey0016" CACHE STRING "Default IV of the save cipher (16 ASCII characters)")

foreach(setting TRIFORM_SAVE_SALT TRIFORM_SAVE_IV)
  string(FIND "${${setting}}" "\"" quote)
  string(FIND "${${setting}}" "\\" backslash)
  if(NOT "${${setting}}" MATCHES "^[ -~]+$" OR NOT quote EQUAL -1 OR NOT backslash EQUAL -1)
    message(FATAL_ERROR "${setting} must be printable ASCII without quotes or backslashes")
  endif()
  string(LENGTH "${${setting}}" length)
  if(NOT length EQUAL 16)
    message(FATAL_ERROR "${setting} must be exactly 16 characters, not ${length}")
  endif()
endforeach()

# Gives the defaults to the one source that reads them, so changing them rebuilds only it.
function(triform_save_keys source)
  set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS
    TRIFORM_SAVE_SALT_DEFAULT="${TRIFORM_SAVE_SALT}" TRIFORM_SAVE_IV_DEFAULT="${TRIFORM_SAVE_IV}")
endfunction()
