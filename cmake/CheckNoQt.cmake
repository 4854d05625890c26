# Fails when a file under DIR includes a Qt header.
file(GLOB_RECURSE _files "${DIR}/*.cpp" "${DIR}/*.hpp" "${DIR}/*.h")
foreach(_f IN LISTS _files)
  file(STRINGS "${_f}" _hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]*/)")
  if(_hits)
    message(FATAL_ERROR "latin_core must not use Qt: ${_f}: ${_hits}")
  endif()
endforeach()
file(TOUCH "${STAMP}")
