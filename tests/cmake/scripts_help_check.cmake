# The README's two commands, scripts/play.sh and scripts/test.sh, asked for
# their help or given an unknown option, on a PATH where apt cannot be
# reached: -h and --help say what the command does and what it installs, and
# an unknown option is refused with status 2; neither installs, configures,
# builds nor runs anything (apt-get, sudo, cmake, ctest here only log that
# they were called).
#   cmake -DSCRIPTS=<sources>/scripts -DWORK=<scratch folder> -P scripts_help_check.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
set(bin ${WORK}/bin)
set(calls ${WORK}/calls.log)
foreach(tool apt-get apt sudo cmake ctest ninja dpkg-buildflags)
  file(WRITE ${bin}/${tool} "#!/bin/sh\necho \"${tool} $*\" >>${calls}\nexit 1\n")
  file(CHMOD ${bin}/${tool} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
foreach(tool bash env dirname cat fold sed grep)
  find_program(path_${tool} ${tool} REQUIRED)
  file(CREATE_LINK ${path_${tool}} ${bin}/${tool} SYMBOLIC)
endforeach()

set(failures 0)
# Runs the script with the arguments: the status wanted, then regular
# expressions that its standard output must match; its standard error must
# be empty unless ERR gives one it must match.
function(check script status)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "ERR" "ARGS;OUT")
  file(REMOVE ${calls})
  execute_process(
    COMMAND ${path_env} -i PATH=${bin} HOME=${WORK} ${path_bash} ${SCRIPTS}/${script} ${arg_ARGS}
    RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(called "")
  if(EXISTS ${calls})
    file(READ ${calls} called)
  endif()
  set(good TRUE)
  if(NOT got EQUAL status OR called OR (arg_ERR AND NOT err MATCHES "${arg_ERR}") OR (NOT arg_ERR AND err))
    set(good FALSE)
  endif()
  foreach(wanted IN LISTS arg_OUT)
    if(NOT out MATCHES "${wanted}")
      set(good FALSE)
    endif()
  endforeach()
  if(NOT arg_OUT AND out)
    set(good FALSE)
  endif()
  if(NOT good)
    list(JOIN arg_ARGS " " shown)
    message(SEND_ERROR "${script} ${shown}: status ${got}, called:\n${called}printed:\n${out}\nand on stderr:\n${err}")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()

# What the command does, and the packages it may install, one by one.
set(play_help "^Usage: bash scripts/play\\.sh \\[-h \\| --help\\]\n" "Debian's build flags" "apt" "\n +cmake ninja-build g\\+\\+ dpkg-dev qt6-base-dev")
set(test_help "^Usage: bash scripts/test\\.sh \\[-h \\| --help\\]\n" "apt" "\n +cmake ninja-build g\\+\\+ dpkg-dev qt6-base-dev"
              "[ \n]clang[ \n]" "[ \n]kwin-wayland[ \n]" "Debian's build flags" "nobody")
foreach(option -h --help)
  check(play.sh 0 ARGS ${option} OUT ${play_help})
  check(test.sh 0 ARGS ${option} OUT ${test_help})
endforeach()
check(test.sh 0 ARGS --help --bogus OUT ${test_help})
check(play.sh 2 ARGS --bogus ERR "^play\\.sh: unknown option \"--bogus\"; see bash scripts/play\\.sh --help\n$")
check(play.sh 2 ARGS saved.brixolan ERR "^play\\.sh: unknown option \"saved\\.brixolan\"")
check(test.sh 2 ARGS -x ERR "^test\\.sh: unknown option \"-x\"; see bash scripts/test\\.sh --help\n$")

file(REMOVE_RECURSE ${WORK})
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the scripts' options failed")
endif()
