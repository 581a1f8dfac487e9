# The temporary folder of a run of the suite (TMPDIR, named by
# suite_tmpdir.cmake). MODE=before first ends what the user's runs that are
# gone left (an interrupted run's processes and folder, suite_runs.sh), then
# makes this run's folder, empty, failing where it is there already, and
# marks it as this ctest's, which it watches; MODE=after fails on everything
# left in it (a test program's Brixolan-* or qt_temp-*, Qt's runtime-<user>,
# anything but the mark) and removes it, leftovers and all, so that a run
# leaves nothing behind.
cmake_minimum_required(VERSION 3.25)
set(folder "$ENV{TMPDIR}")
get_filename_component(name "${folder}" NAME)
if(NOT IS_ABSOLUTE "${folder}" OR NOT name MATCHES "^brixolan-suite-")
  message(FATAL_ERROR "TMPDIR is '${folder}', not a folder of a run of the suite (brixolan-suite-*): "
                      "run the suite with ctest, which names one")
endif()

set(mark "${folder}/.suite-run")
set(runs "${CMAKE_CURRENT_LIST_DIR}/suite_runs.sh")

if(MODE STREQUAL "before")
  get_filename_component(shared "${folder}" DIRECTORY)
  execute_process(COMMAND bash "${runs}" sweep "${shared}" RESULT_VARIABLE swept ERROR_VARIABLE said)
  if(NOT swept EQUAL 0)
    # Not this run's fault: said, and the next run tries again.
    message(WARNING "${said}")
  endif()
  if(EXISTS "${folder}" OR IS_SYMLINK "${folder}")
    message(FATAL_ERROR "${folder} is there already: another run's, or not the suite's")
  endif()
  file(MAKE_DIRECTORY "${folder}")
  # The rows run as nobody from a run as root pass it to folders of their own.
  file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
  execute_process(COMMAND bash "${runs}" watch "${folder}" "$ENV{BRIXOLAN_SUITE_CTEST}" RESULT_VARIABLE watched)
  if(NOT watched EQUAL 0)
    message(FATAL_ERROR "The run's folder could not be marked and watched (ctest's pid: "
                        "'$ENV{BRIXOLAN_SUITE_CTEST}')")
  endif()
elseif(MODE STREQUAL "after")
  if(NOT IS_DIRECTORY "${folder}" OR IS_SYMLINK "${folder}")
    message(FATAL_ERROR "${folder} is missing: temp_before makes it before the first test")
  endif()
  file(GLOB left LIST_DIRECTORIES true "${folder}/*")
  list(REMOVE_ITEM left "${mark}")
  if(left)
    list(SORT left)
    list(JOIN left "\n  " shown)
    message(SEND_ERROR "The tests left behind:\n  ${shown}")
  endif()
  file(REMOVE_RECURSE "${folder}")
else()
  message(FATAL_ERROR "MODE is before or after")
endif()
