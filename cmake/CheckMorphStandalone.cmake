# Fails when a file under DIR includes anything but a standard header (<name>,
# without a dot or a folder) or one of the library's own ("morph/...").
file(GLOB_RECURSE _files "${DIR}/*.cpp" "${DIR}/*.hpp")
foreach(_f IN LISTS _files)
  file(STRINGS "${_f}" _includes REGEX "^[ \t]*#[ \t]*include")
  foreach(_line IN LISTS _includes)
    if(NOT _line MATCHES "^[ \t]*#[ \t]*include[ \t]*(<[a-z_]+>|\"morph/[a-z_]+\\.hpp\")")
      message(FATAL_ERROR "latin_morph must include only the standard library: ${_f}: ${_line}")
    endif()
  endforeach()
endforeach()
file(TOUCH "${STAMP}")
