# The build stamp dates the sources: SOURCE_DATE_EPOCH when set, else the last
# commit, else the first configure of the build folder, kept. And a second
# configure of the program changes no compile command, so the build after it
# compiles nothing.
#   cmake -DSOURCE=<sources> -DWORK=<scratch folder> -DGENERATOR=<generator>
#         -P build_stamp_check.cmake

cmake_minimum_required(VERSION 3.25)

set(failures 0)
macro(expect what got wanted)
  if(NOT "${got}" STREQUAL "${wanted}")
    message(SEND_ERROR "${what}: got \"${got}\", wanted \"${wanted}\"")
    math(EXPR failures "${failures} + 1")
  endif()
endmacro()

# Runs cmake with the other arguments under `env` (NAME=value items), and
# sets `out_var` to what it printed after "stamp: ".
function(stamp_of out_var env)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH ${env} ${CMAKE_COMMAND} ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0 OR NOT err MATCHES "stamp: ([^\n]*)")
    message(SEND_ERROR "cmake ${ARGN} failed (${result}): ${out}${err}")
    set(${out_var} "" PARENT_SCOPE)
    return()
  endif()
  set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

set(script ${SOURCE}/cmake/BuildStamp.cmake)
file(REMOVE_RECURSE ${WORK})

# A checkout whose last commit is dated; SOURCE_DATE_EPOCH still comes first.
set(repo ${WORK}/repo)
file(MAKE_DIRECTORY ${repo})
find_package(Git REQUIRED)
set(commit_date GIT_COMMITTER_DATE=2026-12-12T10:20:30+01:00)
foreach(step "init -q" "-c user.name=t -c user.email=t@t commit -q --allow-empty -m dated")
  separate_arguments(args UNIX_COMMAND "${step}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${commit_date} ${GIT_EXECUTABLE} -C ${repo} ${args}
    RESULT_VARIABLE result ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "git ${step}: ${err}")
  endif()
endforeach()
stamp_of(stamp "" -DSOURCE_DIR=${repo} -P ${script})
expect("the last commit's date" "${stamp}" "2026-12-12 09:20:30")
stamp_of(stamp SOURCE_DATE_EPOCH=1781222400 -DSOURCE_DIR=${repo} -P ${script})
expect("SOURCE_DATE_EPOCH" "${stamp}" "2026-06-12 00:00:00")

# Sources with no commit: the first configure's time, kept by the next one,
# which comes after the program's configures, seconds later.
set(plain ${WORK}/plain)
file(WRITE ${plain}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(plain LANGUAGES NONE)
include(${script})
brixolan_build_stamp(\${CMAKE_SOURCE_DIR} stamp)
message(\"stamp: \${stamp}\")
")
# Git must not find a checkout around the scratch folder.
set(no_checkout GIT_CEILING_DIRECTORIES=${WORK})
stamp_of(first ${no_checkout} -S ${plain} -B ${plain}/build)

# The program itself, configured twice as scripts/play.sh does: every compile
# command, the stamp's included, stays as it was.
set(build ${WORK}/program)
foreach(run first second)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${build} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
            -DBRIXOLAN_BUILD_TESTS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring the program failed: ${out}${err}")
  endif()
  file(READ ${build}/compile_commands.json commands_${run})
endforeach()
if(NOT commands_first STREQUAL commands_second)
  message(SEND_ERROR "a second configure changed compile commands: it would rebuild")
  math(EXPR failures "${failures} + 1")
endif()

stamp_of(second ${no_checkout} -S ${plain} -B ${plain}/build)
if(NOT first MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]$")
  message(SEND_ERROR "the first configure's stamp reads \"${first}\"")
  math(EXPR failures "${failures} + 1")
endif()
expect("a second configure of sources with no commit" "${second}" "${first}")

file(REMOVE_RECURSE ${WORK})
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the build stamp failed")
endif()
