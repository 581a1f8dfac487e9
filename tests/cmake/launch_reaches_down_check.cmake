# The launch (src/launch) stands below the windows: its files include its
# own headers and the core's, never those of a folder above it. What it
# needs from above (the data folder, which names are saved games, the
# failure box's text) is handed in.
#   cmake -DLAUNCH=<sources>/src/launch -P launch_reaches_down_check.cmake

cmake_minimum_required(VERSION 3.25)

file(GLOB sources ${LAUNCH}/*.h ${LAUNCH}/*.cpp)
if(NOT sources)
  message(FATAL_ERROR "no sources in ${LAUNCH}")
endif()
set(problems "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
    if(NOT header MATCHES "^(launch|core)/")
      get_filename_component(name ${source} NAME)
      string(APPEND problems "\n  ${name} includes ${header}")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "The launch reaches up:${problems}")
endif()
