# The build flags of a Debian package's build, which CI's test build has
# too, for any build folder of the game: read before the configure, with
#   cmake -C cmake/DebianBuildFlags.cmake -S . -B FOLDER ...
# at every configure (each sets them anew, over what the folder had). The
# build type is None, as Debian's helpers give CMake, which adds no flags of
# CMake's own (no -O3, no -DNDEBUG); the flags are those that
# DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags gives: -O2,
# _FORTIFY_SOURCE, the stack protector, the format checks and, to the
# linker, relro and bindnow. CMake reads no CPPFLAGS: the preprocessor's
# flags go with the compiler's.

function(brixolan_debian_flags name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get ${name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags, which gives the build Debian's build flags, did not answer "
                        "(${status}): install dpkg-dev, as bash scripts/setup.sh does.")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

brixolan_debian_flags(CPPFLAGS preprocessor)
brixolan_debian_flags(CXXFLAGS compiler)
brixolan_debian_flags(LDFLAGS linker)
set(CMAKE_BUILD_TYPE None CACHE STRING "Build type" FORCE)
set(CMAKE_CXX_FLAGS "${preprocessor} ${compiler}" CACHE STRING "Debian's build flags" FORCE)
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS "${linker}" CACHE STRING "Debian's build flags" FORCE)
endforeach()
