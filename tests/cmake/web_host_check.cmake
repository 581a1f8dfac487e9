# Runs the configure-time check of BRIXOLAN_WEB_HOST on good and bad values,
# each in a CMake of its own (a refused value ends the run that checks it).
#   cmake -DCHECK=<source>/cmake/WebHost.cmake -P web_host_check.cmake

cmake_minimum_required(VERSION 3.25)

# A host label may hold 63 characters, not 64.
string(REPEAT "a" 63 label63)
string(REPEAT "b" 64 label64)

# value, then the origin built from it, or "refused".
set(cases
  "https://www.example.org"      "https://www.example.org"
  "https://www.example.org/"     "https://www.example.org"
  "https://Updates.Example:8443" "https://updates.example:8443"
  "https://127.0.0.1:65535/"     "https://127.0.0.1:65535"
  "www.example.org"              "refused"
  "http://www.example.org"       "refused"
  "https://www.example.org/x"    "refused"
  "https://www.example.org//"    "refused"
  "https://evil.example@host"    "refused"
  "https://host:"                "refused"
  "https://host:0"               "refused"
  "https://host:65536"           "refused"
  "https://host?x"               "refused"
  "https://-host"                "refused"
  "https://${label63}.example"   "https://${label63}.example"
  "https://www.${label63}"       "https://www.${label63}"
  "https://${label64}.example"   "refused"
  "https://www.${label64}:8443"  "refused"
  ""                             "refused")

list(LENGTH cases count)
math(EXPR last "${count} - 1")
set(failures 0)
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET cases ${i} value)
  list(GET cases ${j} expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} "-DBRIXOLAN_WEB_HOST=${value}" -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "refused")
    if(result EQUAL 0 OR NOT err MATCHES "BRIXOLAN_WEB_HOST must be https://host or https://host:port")
      message(SEND_ERROR "\"${value}\" should be refused with the usage message; got ${result}: ${err}")
      math(EXPR failures "${failures} + 1")
    endif()
  elseif(NOT result EQUAL 0 OR NOT err STREQUAL "origin: ${expected}\n")
    message(SEND_ERROR "\"${value}\" should give the origin ${expected}; got ${result}: ${err}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the web-host check failed")
endif()
