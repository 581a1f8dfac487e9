# scripts/setup.sh with packages missing, on fake dpkg-query, id, sudo and
# apt-get: it installs through sudo when not root, and when it cannot (no
# sudo, sudo refused, apt-get failing) it prints the one apt-get line to run
# as root and stops with status 1. Playing asks only for the game's packages;
# --with-tests adds the test tools.
#   cmake -DSETUP=<sources>/scripts/setup.sh -DWORK=<scratch folder> -P setup_check.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
set(bin ${WORK}/bin)
set(apt_log ${WORK}/apt.log)
function(fake name body)
  file(WRITE ${bin}/${name} "#!/bin/sh\n${body}\n")
  file(CHMOD ${bin}/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
# Nothing is installed; the user is FAKE_UID; apt-get logs and answers FAKE_APT.
fake(dpkg-query "exit 1")
fake(id "echo \"$FAKE_UID\"")
fake(apt-get "echo \"apt-get $*\" >>${apt_log}; exit \"$FAKE_APT\"")
foreach(tool bash env grep)
  find_program(path_${tool} ${tool} REQUIRED)
  file(CREATE_LINK ${path_${tool}} ${bin}/${tool} SYMBOLIC)
endforeach()

set(failures 0)
# uid, sudo ("none", "refuses" or "works"), apt-get's status, option, then
# the status wanted and a regular expression that the output must match.
set(line "apt-get update && apt-get install -y --no-install-recommends cmake ninja-build g\\+\\+ qt6-base-dev")
set(cases
  "1000|none|0||1|sudo is not installed\\. Run this line once as root.*\n  ${line}[^\n]*fonts-dejavu-core\n"
  "1000|refuses|0||1|could not be installed through sudo\\. Run this line once as root.*\n  ${line}"
  "0|none|100||1|apt-get failed \\(see above\\)\\..*\n  ${line}"
  "1000|works|0|--with-tests|0|^Installing through sudo: cmake .* clang libclang-rt-14-dev openssl desktop-file-utils shared-mime-info appstream acl attr git xvfb xauth qt6-gtk-platformtheme\n$")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 uid)
  list(GET fields 1 sudo)
  list(GET fields 2 apt_status)
  list(GET fields 3 option)
  list(GET fields 4 wanted_status)
  list(GET fields 5 wanted_output)
  file(REMOVE ${bin}/sudo ${apt_log})
  if(sudo STREQUAL "refuses")
    fake(sudo "echo 'user is not in the sudoers file.' >&2; exit 1")
  elseif(sudo STREQUAL "works")
    fake(sudo "exec \"$@\"")
  endif()
  execute_process(
    COMMAND ${path_env} -i PATH=${bin} FAKE_UID=${uid} FAKE_APT=${apt_status} ${path_bash} ${SETUP} ${option}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(what "uid ${uid}, sudo ${sudo}, apt-get ${apt_status}, '${option}'")
  if(NOT status EQUAL wanted_status OR NOT "${out}${err}" MATCHES "${wanted_output}")
    message(SEND_ERROR "${what}: status ${status}, printed:\n${out}${err}")
    math(EXPR failures "${failures} + 1")
  endif()
  # The default list is the game's alone.
  if(option STREQUAL "" AND "${out}${err}" MATCHES "clang|appstream")
    message(SEND_ERROR "${what}: the game's list names test tools:\n${out}${err}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the set-up failed")
endif()
