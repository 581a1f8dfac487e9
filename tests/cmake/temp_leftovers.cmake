# The test programs' temporary folders ("Brixolan-XXXXXX" once the game's
# application object names them, "qt_temp-XXXXXX" before) in the temporary
# folder the tests use (TMPDIR, else /tmp). MODE=before writes the ones there
# now into LIST; MODE=after fails on every one that was not there before, so
# that a run of the suite leaves the folder as it found it.
cmake_policy(SET CMP0057 NEW)
if(DEFINED ENV{TMPDIR} AND NOT "$ENV{TMPDIR}" STREQUAL "")
  set(folder "$ENV{TMPDIR}")
else()
  set(folder /tmp)
endif()
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${folder}" "${folder}/Brixolan-*" "${folder}/qt_temp-*")
list(SORT entries)

if(MODE STREQUAL "before")
  file(WRITE "${LIST}" "${entries}")
elseif(MODE STREQUAL "after")
  if(NOT EXISTS "${LIST}")
    message(FATAL_ERROR "${LIST} is missing: the list of the folders there before the tests")
  endif()
  file(READ "${LIST}" before)
  set(left "")
  foreach(entry IN LISTS entries)
    if(NOT entry IN_LIST before)
      list(APPEND left "${folder}/${entry}")
    endif()
  endforeach()
  if(left)
    list(JOIN left "\n  " shown)
    message(FATAL_ERROR "The tests left behind:\n  ${shown}")
  endif()
else()
  message(FATAL_ERROR "MODE is before or after")
endif()
