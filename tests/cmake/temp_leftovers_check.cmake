# The suite's temporary folder, on a small ctest run of its own that has the
# suite's fixtures (suite_tmpdir.cmake, temp_leftovers.cmake) and one test
# that makes a folder: a leftover in the run's own folder fails the run, one
# made in the shared temporary folder meanwhile (another Qt program's) does
# not; either way the run's folder is gone afterwards and the shared one
# holds only what the other program made.
#   cmake -DSUITE=<tests/cmake> -DWORK=<scratch folder> -P temp_leftovers_check.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
set(shared ${WORK}/shared)
string(REGEX REPLACE "[][.*+?^$()|\\]" "\\\\\\0" shared_pattern "${shared}")
set(failures 0)
# case name, the folder the test makes ("run" for the run's own, "shared"
# for the shared one), then the verdict wanted.
foreach(case "elsewhere|shared|pass" "planted|run|fail")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 where)
  list(GET fields 2 wanted)
  set(at ${WORK}/${name})
  file(MAKE_DIRECTORY ${at} ${shared})
  if(where STREQUAL "run")
    set(made [=["$TMPDIR/qt_temp-AbCdEf"]=])
  else()
    set(made "${shared}/qt_temp-AbCdEf")
  endif()
  file(WRITE ${at}/CTestTestfile.cmake "
include(\"${SUITE}/suite_tmpdir.cmake\")
add_test(temp_before \"${CMAKE_COMMAND}\" -DMODE=before -P \"${SUITE}/temp_leftovers.cmake\")
set_tests_properties(temp_before PROPERTIES FIXTURES_SETUP temp_folder)
add_test(makes_a_folder /bin/sh -c [=[mkdir ${made}]=])
set_tests_properties(makes_a_folder PROPERTIES FIXTURES_REQUIRED temp_folder)
add_test(temp_leftovers \"${CMAKE_COMMAND}\" -DMODE=after -P \"${SUITE}/temp_leftovers.cmake\")
set_tests_properties(temp_leftovers PROPERTIES FIXTURES_CLEANUP temp_folder)
")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${shared} ${CMAKE_CTEST_COMMAND} --output-on-failure
                  WORKING_DIRECTORY ${at} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(GLOB in_shared LIST_DIRECTORIES true RELATIVE ${shared} ${shared}/*)
  set(problems "")
  if(wanted STREQUAL "pass" AND NOT status EQUAL 0)
    list(APPEND problems "the run failed")
  elseif(wanted STREQUAL "fail" AND (status EQUAL 0 OR NOT out MATCHES
         "The tests left behind:[ \n]*${shared_pattern}/brixolan-suite-[a-z0-9]+/qt_temp-AbCdEf\n"))
    list(APPEND problems "the run did not fail on the leftover, by its name")
  endif()
  if(NOT out MATCHES "makes_a_folder [.]+ *Passed")
    list(APPEND problems "the test did not run")
  endif()
  if(where STREQUAL "shared" AND NOT in_shared STREQUAL "qt_temp-AbCdEf")
    list(APPEND problems "the shared folder holds '${in_shared}', not the other program's folder alone")
  elseif(where STREQUAL "run" AND in_shared)
    list(APPEND problems "the shared folder holds '${in_shared}'")
  endif()
  if(problems)
    list(JOIN problems "; " said)
    message(SEND_ERROR "${name}: ${said}; ctest's status ${status}, printed:\n${out}${err}")
    math(EXPR failures "${failures} + 1")
  endif()
  file(REMOVE_RECURSE ${shared})
endforeach()

file(REMOVE_RECURSE ${WORK})
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the temporary folder's check failed")
endif()
