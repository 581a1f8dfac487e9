# The maker's web site: BRIXOLAN_WEB_HOST must be https://host or
# https://host:port, with at most a trailing slash. Every address the program
# opens or fetches there (version text, history page, FAQ, the about box's
# link) is built on the one origin this gives back, so a setting with a path,
# another scheme or a user name stops the configuration instead of turning
# into addresses that disagree.
#
# Run as a script to check a value alone:
#   cmake -DBRIXOLAN_WEB_HOST=https://host:8443/ -P cmake/WebHost.cmake

# Sets `out_var` to "https://<host in lower case>[:<port>]".
function(brixolan_web_origin value out_var)
  set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
  set(usage "BRIXOLAN_WEB_HOST must be https://host or https://host:port, optionally with a trailing slash")
  if(NOT value MATCHES "^https://(${label}(\\.${label})*)(:([1-9][0-9]*))?/?$")
    message(FATAL_ERROR "${usage}; got \"${value}\".")
  endif()
  string(TOLOWER "${CMAKE_MATCH_1}" host)
  set(port "${CMAKE_MATCH_6}")
  string(LENGTH "${host}" host_length)
  if(host_length GREATER 253)
    message(FATAL_ERROR "${usage}; the host of \"${value}\" is longer than 253 characters.")
  endif()
  # Qt's URL parser refuses a longer label, and every address built on it.
  string(REPLACE "." ";" host_labels "${host}")
  foreach(host_label IN LISTS host_labels)
    string(LENGTH "${host_label}" label_length)
    if(label_length GREATER 63)
      message(FATAL_ERROR "${usage}; the host of \"${value}\" has a label longer than 63 characters.")
    endif()
  endforeach()
  if(port STREQUAL "")
    set(${out_var} "https://${host}" PARENT_SCOPE)
    return()
  endif()
  string(LENGTH "${port}" port_length)
  if(port_length GREATER 5 OR port GREATER 65535)
    message(FATAL_ERROR "${usage}; the port of \"${value}\" is not between 1 and 65535.")
  endif()
  set(${out_var} "https://${host}:${port}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  brixolan_web_origin("${BRIXOLAN_WEB_HOST}" origin)
  message("origin: ${origin}")
endif()
