# The build line of the help message and the about box dates the sources, not
# the build: two builds of one commit say the same. In order:
#   - SOURCE_DATE_EPOCH, when set: the reproducible-builds convention that
#     packagers use (at build time, else as it was at configure time);
#   - the date of the last commit, when the sources are a git repository of
#     their own (the source folder is its top level): a source tarball
#     unpacked inside another repository does not take that one's date;
#   - the time of this build folder's first configure, kept in its cache.
#
# The stamp is written into a small header at every build, and only when it
# changed: a new commit reaches the program without a configure, and a build
# with nothing new compiles nothing.
#
# Run as a script to see the stamp of a source folder:
#   cmake -DSOURCE_DIR=<sources> -P cmake/BuildStamp.cmake
# or to write the header (what the build does):
#   cmake -DSOURCE_DIR=<sources> -DHEADER=<file> [-DFIRST_CONFIGURE=<stamp>]
#         [-DCONFIGURED_EPOCH=<seconds>] -P cmake/BuildStamp.cmake

set(BRIXOLAN_BUILD_STAMP_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

# The seconds of the last commit of the repository whose top level is
# `source_dir`; empty when there is none.
function(brixolan_commit_seconds source_dir out_var)
  set(${out_var} "" PARENT_SCOPE)
  find_package(Git QUIET)
  if(NOT GIT_FOUND)
    return()
  endif()
  # The folder is named outright, whatever the caller's environment points at.
  unset(ENV{GIT_DIR})
  unset(ENV{GIT_WORK_TREE})
  # A clone that belongs to another user (root building a user's clone) is
  # read all the same: git only tells its date here, and the build compiles
  # its sources anyway.
  set(git "${GIT_EXECUTABLE}" -c safe.directory=* -C "${source_dir}")
  execute_process(COMMAND ${git} rev-parse --show-toplevel
    RESULT_VARIABLE result OUTPUT_VARIABLE top ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    return()
  endif()
  file(REAL_PATH "${source_dir}" source_real)
  file(REAL_PATH "${top}" top_real)
  if(NOT top_real STREQUAL source_real)
    return()
  endif()
  execute_process(COMMAND ${git} log -1 --format=%ct
    RESULT_VARIABLE result OUTPUT_VARIABLE seconds ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(result EQUAL 0 AND seconds MATCHES "^[0-9]+$")
    set(${out_var} "${seconds}" PARENT_SCOPE)
  endif()
endfunction()

# Sets `out_var` to "yyyy-MM-dd HH:mm:ss" in UTC. CONFIGURED_EPOCH and
# FIRST_CONFIGURE, when defined, are SOURCE_DATE_EPOCH at configure time and
# the first configure's stamp; in a project, the first configure's stamp is
# kept in the cache.
function(brixolan_build_stamp source_dir out_var)
  set(format "%Y-%m-%d %H:%M:%S")
  set(seconds "$ENV{SOURCE_DATE_EPOCH}")
  if(seconds STREQUAL "" AND DEFINED CONFIGURED_EPOCH)
    set(seconds "${CONFIGURED_EPOCH}")
  endif()
  if(seconds STREQUAL "")
    brixolan_commit_seconds("${source_dir}" seconds)
  endif()
  if(NOT seconds STREQUAL "")
    # string(TIMESTAMP) reads SOURCE_DATE_EPOCH.
    set(ENV{SOURCE_DATE_EPOCH} "${seconds}")
    string(TIMESTAMP stamp "${format}" UTC)
    set(${out_var} "${stamp}" PARENT_SCOPE)
    return()
  endif()
  if(DEFINED FIRST_CONFIGURE)
    set(${out_var} "${FIRST_CONFIGURE}" PARENT_SCOPE)
    return()
  endif()
  if(NOT BRIXOLAN_FIRST_CONFIGURE_STAMP)
    string(TIMESTAMP stamp "${format}" UTC)
    set(BRIXOLAN_FIRST_CONFIGURE_STAMP "${stamp}" CACHE INTERNAL "Build stamp of sources with no date of their own")
  endif()
  set(${out_var} "${BRIXOLAN_FIRST_CONFIGURE_STAMP}" PARENT_SCOPE)
endfunction()

# Adds `target`, run at every build, which writes `header` (defining
# BRIXOLAN_BUILD_STAMP_UTC) when the stamp of `source_dir` changed.
function(brixolan_add_build_stamp target source_dir header)
  if(NOT BRIXOLAN_FIRST_CONFIGURE_STAMP)
    string(TIMESTAMP stamp "%Y-%m-%d %H:%M:%S" UTC)
    set(BRIXOLAN_FIRST_CONFIGURE_STAMP "${stamp}" CACHE INTERNAL "Build stamp of sources with no date of their own")
  endif()
  set(epoch)
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(epoch "-DCONFIGURED_EPOCH=$ENV{SOURCE_DATE_EPOCH}")
  endif()
  # A byproduct, not an output: the target always runs, and Ninja looks at
  # the header's time again afterwards (restat), so an unchanged header
  # rebuilds nothing.
  add_custom_target(${target}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${source_dir} -DHEADER=${header}
            "-DFIRST_CONFIGURE=${BRIXOLAN_FIRST_CONFIGURE_STAMP}" ${epoch} -P ${BRIXOLAN_BUILD_STAMP_SCRIPT}
    BYPRODUCTS ${header}
    COMMENT "Build stamp"
    VERBATIM)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  brixolan_build_stamp("${SOURCE_DIR}" stamp)
  if(DEFINED HEADER)
    set(content "// Written at every build by cmake/BuildStamp.cmake.\n#define BRIXOLAN_BUILD_STAMP_UTC \"${stamp}\"\n")
    set(old "")
    if(EXISTS "${HEADER}")
      file(READ "${HEADER}" old)
    endif()
    if(NOT old STREQUAL content)
      file(WRITE "${HEADER}" "${content}")
    endif()
  else()
    message("stamp: ${stamp}")
  endif()
endif()
