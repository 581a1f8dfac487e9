# The build line of the help message and the about box dates the sources, not
# the configure: two builds of one commit say the same, and re-running CMake
# (scripts/play.sh does at every start) compiles nothing again. In order:
#   - SOURCE_DATE_EPOCH, when set: the reproducible-builds convention that
#     packagers use (string(TIMESTAMP) reads it);
#   - the date of the last commit, when the sources are a git checkout;
#   - the time of this build folder's first configure, kept in its cache.
#
# Run as a script to see the stamp of a source folder:
#   cmake -DSOURCE_DIR=<sources> -P cmake/BuildStamp.cmake

# Sets `out_var` to "yyyy-MM-dd HH:mm:ss" in UTC.
function(brixolan_build_stamp source_dir out_var)
  set(format "%Y-%m-%d %H:%M:%S")
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    string(TIMESTAMP stamp "${format}" UTC)
    set(${out_var} "${stamp}" PARENT_SCOPE)
    return()
  endif()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(
      COMMAND "${GIT_EXECUTABLE}" -C "${source_dir}" log -1 --format=%ct
      RESULT_VARIABLE result OUTPUT_VARIABLE seconds ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(result EQUAL 0 AND seconds MATCHES "^[0-9]+$")
      set(ENV{SOURCE_DATE_EPOCH} "${seconds}")
      string(TIMESTAMP stamp "${format}" UTC)
      unset(ENV{SOURCE_DATE_EPOCH})
      set(${out_var} "${stamp}" PARENT_SCOPE)
      return()
    endif()
  endif()
  if(NOT BRIXOLAN_FIRST_CONFIGURE_STAMP)
    string(TIMESTAMP stamp "${format}" UTC)
    set(BRIXOLAN_FIRST_CONFIGURE_STAMP "${stamp}" CACHE INTERNAL "Build stamp of sources with no date of their own")
  endif()
  set(${out_var} "${BRIXOLAN_FIRST_CONFIGURE_STAMP}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  brixolan_build_stamp("${SOURCE_DIR}" stamp)
  message("stamp: ${stamp}")
endif()
