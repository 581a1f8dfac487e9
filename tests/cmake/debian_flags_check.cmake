# cmake/DebianBuildFlags.cmake, with which the player's build, the test
# build and the README's install are configured, on a small project of its
# own: configured from another folder than the sources, over a folder that
# was configured in Release at -O3 (as an older scripts/play.sh left build/),
# its build type is None and it compiles with Debian's hardening flags alone
# (_FORTIFY_SOURCE, the stack protector, -O2, the sources' own prefix map,
# no -O3 or -DNDEBUG), and its program is linked with relro and bindnow.
#   cmake -DFLAGS=<sources>/cmake/DebianBuildFlags.cmake -DWORK=<scratch folder> -DGENERATOR=<generator>
#         -P debian_flags_check.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
set(source ${WORK}/source)
set(build ${WORK}/build)
file(WRITE ${source}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(flags LANGUAGES CXX)
add_executable(flags main.cpp)
")
file(WRITE ${source}/main.cpp "#include <cstdio>\nint main(int argc, char**) { std::printf(\"%d\\n\", argc); }\n")

function(configure)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} -S ${source} -B ${build} -G ${GENERATOR}
                          -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake ${ARGN} failed (${result}): ${out}${err}")
  endif()
endfunction()
configure(-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-O3)
configure(-C ${FLAGS})
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the build failed (${result}): ${out}${err}")
endif()

set(failures 0)
macro(problem text)
  message(SEND_ERROR "${text}")
  math(EXPR failures "${failures} + 1")
endmacro()
load_cache(${build} READ_WITH_PREFIX cache_ CMAKE_BUILD_TYPE)
if(NOT cache_CMAKE_BUILD_TYPE STREQUAL "None")
  problem("build type ${cache_CMAKE_BUILD_TYPE}, not None")
endif()
file(READ ${build}/compile_commands.json commands)
string(REGEX MATCH "\"command\": \"[^\"]*main\\.cpp\"" compile "${commands}")
foreach(wanted "-D_FORTIFY_SOURCE=2" "-fstack-protector-strong" " -O2 " "-Werror=format-security"
               "-ffile-prefix-map=${source}=. ")
  string(FIND "${compile}" "${wanted}" at)
  if(at EQUAL -1)
    problem("the compile command lacks '${wanted}': ${compile}")
  endif()
endforeach()
if(compile MATCHES " -O3 | -DNDEBUG ")
  problem("the compile command has flags of CMake's own build types: ${compile}")
endif()
find_program(readelf readelf REQUIRED)
execute_process(COMMAND ${readelf} -d -l ${build}/flags OUTPUT_VARIABLE elf)
if(NOT elf MATCHES "BIND_NOW" OR NOT elf MATCHES "GNU_RELRO")
  problem("the program is linked without relro or bindnow:\n${elf}")
endif()

file(REMOVE_RECURSE ${WORK})
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of Debian's build flags failed")
endif()
