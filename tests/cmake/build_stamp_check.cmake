# The build stamp dates the sources: SOURCE_DATE_EPOCH when set, else the last
# commit of the sources' own repository (even one git finds of dubious
# ownership), else the first configure of the build folder, kept. The build
# writes it again after a new commit, and leaves it alone when nothing
# changed. A second configure of the program changes no compile command, so
# the build after it compiles nothing, and neither says a package is missing.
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
stamp_of(stamp "" -DCONFIGURED_EPOCH=1781222400 -DSOURCE_DIR=${repo} -P ${script})
expect("SOURCE_DATE_EPOCH at configure time" "${stamp}" "2026-06-12 00:00:00")
# Root building a user's clone: git calls it of dubious ownership.
stamp_of(stamp GIT_TEST_ASSUME_DIFFERENT_OWNER=1 -DSOURCE_DIR=${repo} -P ${script})
expect("a clone of another owner" "${stamp}" "2026-12-12 09:20:30")
# A tarball unpacked inside another repository: not that one's date.
file(MAKE_DIRECTORY ${repo}/tarball)
stamp_of(stamp "" "-DFIRST_CONFIGURE=2001-02-03 04:05:06" -DSOURCE_DIR=${repo}/tarball -P ${script})
expect("sources inside another repository" "${stamp}" "2001-02-03 04:05:06")

# The build writes the header at every build, only when the stamp changed:
# a new commit reaches it without a configure, and a build with nothing new
# runs nothing that reads it.
set(stamped ${WORK}/stamped)
file(WRITE ${stamped}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(stamped LANGUAGES NONE)
include(${script})
brixolan_add_build_stamp(stamp \${CMAKE_SOURCE_DIR} \${CMAKE_BINARY_DIR}/BuildStampUtc.h)
add_custom_command(OUTPUT copy.h
  COMMAND \${CMAKE_COMMAND} -E copy BuildStampUtc.h copy.h
  DEPENDS \${CMAKE_BINARY_DIR}/BuildStampUtc.h COMMENT \"Reading the stamp\")
add_custom_target(reader ALL DEPENDS copy.h)
")
set(commit -c user.name=t -c user.email=t@t commit -q --allow-empty -m next)
function(build_stamped date out_var)
  if(date)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env GIT_COMMITTER_DATE=${date} ${GIT_EXECUTABLE} -C ${stamped} ${commit}
      RESULT_VARIABLE result ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "git commit: ${err}")
    endif()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH ${CMAKE_COMMAND} --build ${stamped}-build
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "building the stamped project failed: ${out}${err}")
  endif()
  file(READ ${stamped}-build/copy.h header)
  string(REGEX MATCH "\"[^\"]*\"" stamp "${header}")
  set(${out_var} "${stamp}" PARENT_SCOPE)
  set(reads_stamp FALSE)
  if(out MATCHES "Reading the stamp")
    set(reads_stamp TRUE)
  endif()
  set(reads_stamp ${reads_stamp} PARENT_SCOPE)
endfunction()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH ${CMAKE_COMMAND} -S ${stamped} -B ${stamped}-build
                        -G ${GENERATOR}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the stamped project failed: ${out}${err}")
endif()
# No repository of its own yet (the scratch folder may lie in another one):
# the first configure's stamp.
file(STRINGS ${stamped}-build/CMakeCache.txt first REGEX "^BRIXOLAN_FIRST_CONFIGURE_STAMP:")
string(REGEX REPLACE "^[^=]*=" "" first "${first}")
build_stamped("" stamp)
expect("a build of sources with no commit" "${stamp}" "\"${first}\"")
execute_process(COMMAND ${GIT_EXECUTABLE} -C ${stamped} init -q)
build_stamped(2026-12-12T10:20:30+00:00 stamp)
expect("the build after the first commit" "${stamp}" "\"2026-12-12 10:20:30\"")
build_stamped("" stamp)
expect("a build with nothing new reads the stamp again" "${reads_stamp}" "FALSE")
build_stamped(2026-12-13T08:00:00+00:00 stamp)
expect("the build after a new commit" "${stamp}" "\"2026-12-13 08:00:00\"")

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
    COMMAND ${CMAKE_COMMAND} -C ${SOURCE}/cmake/DebianBuildFlags.cmake -S ${SOURCE} -B ${build} -G ${GENERATOR}
            -DBRIXOLAN_BUILD_TESTS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring the program failed: ${out}${err}")
  endif()
  # Nothing the game needs is missing after the set-up, so nothing is said missing.
  if("${out}${err}" MATCHES "Could NOT find[^\n]*")
    message(SEND_ERROR "configuring the program says: ${CMAKE_MATCH_0}")
    math(EXPR failures "${failures} + 1")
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
