# Records the built data files' SHA-256 before the test suite and checks them
# after it (and the form index's): no test, screen or command may write to them.
#
#   cmake -DMODE=record|check -DDIR=<folder of the files> -DOUT=<record file> -P DataHashes.cmake
set(_text "")
foreach(_file base1.mdb basedic.mdb formas.idx)
  if(NOT EXISTS "${DIR}/${_file}")
    message(FATAL_ERROR "${DIR}/${_file} is missing")
  endif()
  file(SHA256 "${DIR}/${_file}" _hash)
  string(APPEND _text "${_file} ${_hash}\n")
endforeach()
if(MODE STREQUAL "record")
  file(WRITE "${OUT}" "${_text}")
elseif(MODE STREQUAL "check")
  file(READ "${OUT}" _before)
  if(NOT _before STREQUAL _text)
    message(FATAL_ERROR "The data files changed during the tests:\nbefore:\n${_before}after:\n${_text}")
  endif()
  message(STATUS "Data files unchanged:\n${_text}")
else()
  message(FATAL_ERROR "MODE must be record or check")
endif()
