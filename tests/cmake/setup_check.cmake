# scripts/setup.sh with packages missing, on fake dpkg-query, id, sudo and
# apt-get: it installs through sudo when not root, and when it cannot (no
# sudo, sudo refused, apt-get failing) it prints the one apt-get line to run
# as root and stops with status 1. Playing asks only for the game's packages;
# --with-tests adds the test tools. A package held with apt-mark is installed.
# The sound servers are added only where none is installed, and apt-get is never
# let remove a package; --list prints the packages and installs nothing.
#   cmake -DSETUP=<sources>/scripts/setup.sh -DWORK=<scratch folder> -P setup_check.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
set(bin ${WORK}/bin)
set(apt_log ${WORK}/apt.log)
function(fake name body)
  file(WRITE ${bin}/${name} "#!/bin/sh\n${body}\n")
  file(CHMOD ${bin}/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
# Nothing is installed but the packages matching FAKE_HELD, installed and held
# with apt-mark; the user is FAKE_UID; apt-get logs and answers FAKE_APT.
# dpkg-query -W -f=FORMAT PACKAGE fills in the fields a held package shows.
fake(dpkg-query [=[
for arg; do case $arg in -f=*) format=${arg#-f=} ;; *) package=$arg ;; esac; done
case $package in $FAKE_HELD) ;; *) exit 1 ;; esac
printf '%s' "$format" | sed -e 's/\${db:Status-Status}/installed/g' -e 's/\${db:Status-Want}/hold/g' \
  -e 's/\${Status}/hold ok installed/g' -e 's/\\n/\n/g'
]=])
fake(id "echo \"$FAKE_UID\"")
fake(apt-get "echo \"apt-get $*\" >>${apt_log}; exit \"$FAKE_APT\"")
foreach(tool bash env grep sed)
  find_program(path_${tool} ${tool} REQUIRED)
  file(CREATE_LINK ${path_${tool}} ${bin}/${tool} SYMBOLIC)
endforeach()

set(failures 0)
# uid, sudo ("none", "refuses" or "works"), apt-get's status, option, then
# the status wanted and a regular expression that the output must match.
set(line "apt-get update && apt-get install -y --no-install-recommends --no-remove cmake ninja-build g\\+\\+ dpkg-dev qt6-base-dev")
set(cases
  "1000|none|0||1|sudo is not installed\\. Run this line once as root.*\n  ${line}[^\n]*fonts-dejavu-core\n"
  "1000|refuses|0||1|could not be installed through sudo\\. Run this line once as root.*\n  ${line}"
  "0|none|100||1|apt-get failed \\(see above\\)\\..*\n  ${line}"
  "1000|works|0|--with-tests|0|^Installing through sudo: cmake .* clang libclang-rt-14-dev openssl desktop-file-utils shared-mime-info appstream acl attr git groff-base strace fonts-noto-core fonts-cantarell xvfb xauth qt6-gtk-platformtheme qt6-wayland weston sway mutter dbus-daemon kwin-wayland pulseaudio pipewire pipewire-pulse wireplumber\n$")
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

# Held packages are installed: all of them held, an ordinary user without sudo
# goes on quietly; some held, only the others are asked for.
file(REMOVE ${bin}/sudo)
foreach(held "*" "qt6-*")
  file(REMOVE ${apt_log})
  execute_process(
    COMMAND ${path_env} -i PATH=${bin} FAKE_UID=1000 FAKE_APT=0 FAKE_HELD=${held} ${path_bash} ${SETUP}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(printed "${out}${err}")
  if(held STREQUAL "*")
    set(good FALSE)
    if(status EQUAL 0 AND printed STREQUAL "" AND NOT EXISTS ${apt_log})
      set(good TRUE)
    endif()
  else()
    set(good FALSE)
    if(status EQUAL 1 AND printed MATCHES "install -y --no-install-recommends --no-remove cmake ninja-build g\\+\\+ dpkg-dev "
       AND NOT printed MATCHES "qt6-")
      set(good TRUE)
    endif()
  endif()
  if(NOT good)
    message(SEND_ERROR "held '${held}': status ${status}, printed:\n${printed}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

# The sound servers: option, the packages installed (a pattern), whether
# both are asked for (PulseAudio, and PipeWire's with its PulseAudio
# service). Installing either where the other is would set a second server
# to start at every user's login (Debian 12's GNOME needs pipewire-audio,
# which conflicts with pulseaudio).
foreach(case "--with-tests|pipewire-pulse|no" "--with-tests|pulseaudio|no" "--with-tests||yes"
             "--with-bench|pipewire-pulse|no" "--with-bench||yes" "||no")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 option)
  list(GET fields 1 installed)
  list(GET fields 2 asked)
  file(REMOVE ${apt_log})
  execute_process(
    COMMAND ${path_env} -i PATH=${bin} FAKE_UID=0 FAKE_APT=0 FAKE_HELD=${installed} ${path_bash} ${SETUP} ${option}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "")
  if(EXISTS ${apt_log})
    file(READ ${apt_log} log)
  endif()
  set(good FALSE)
  if(status EQUAL 0 AND log MATCHES "install -y -qq --no-install-recommends --no-remove cmake ")
    if(asked STREQUAL "yes" AND log MATCHES " pulseaudio pipewire pipewire-pulse wireplumber\n")
      set(good TRUE)
    elseif(asked STREQUAL "no" AND NOT log MATCHES "pulseaudio|pipewire|wireplumber")
      set(good TRUE)
    endif()
  endif()
  if(NOT good)
    message(SEND_ERROR "'${option}' with '${installed}' installed: the sound servers asked for: ${asked} wanted; "
                       "status ${status}, apt-get called:\n${log}${out}${err}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

# --list: the packages, installed or not, and no apt-get.
file(REMOVE ${apt_log})
execute_process(
  COMMAND ${path_env} -i PATH=${bin} FAKE_UID=1000 FAKE_APT=0 FAKE_HELD=cmake ${path_bash} ${SETUP} --list --with-tests
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "^cmake ninja-build g\\+\\+ dpkg-dev .* clang .* kwin-wayland pulseaudio pipewire pipewire-pulse wireplumber\n$" OR err
   OR EXISTS ${apt_log})
  message(SEND_ERROR "--list --with-tests: status ${status}, printed:\n${out}${err}")
  math(EXPR failures "${failures} + 1")
endif()

file(REMOVE_RECURSE ${WORK})
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the set-up failed")
endif()
