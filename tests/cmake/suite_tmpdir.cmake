# Read by ctest before it runs any test (the tests folder's TEST_INCLUDE_FILES):
# this run of the suite gets a temporary folder of its own, the TMPDIR of every
# test, named afresh under the one ctest was started with (else /tmp). The
# fixture temp_before makes it; temp_leftovers fails on anything left in it,
# then removes it (temp_leftovers.cmake). What other programs make meanwhile
# in the shared folder (a Qt program's qt_temp-*) is none of the suite's.
# Every test, and every process it starts, carries the folder's name in
# BRIXOLAN_SUITE_RUN, and temp_before learns this ctest's pid: a run that is
# interrupted has its processes ended and its folder removed once its ctest
# has gone (suite_runs.sh).
if(IS_ABSOLUTE "$ENV{TMPDIR}")
  string(REGEX REPLACE "(.)/+$" "\\1" brixolan_shared_temp "$ENV{TMPDIR}")
else()
  set(brixolan_shared_temp /tmp)
endif()
# Short: a runtime folder's sockets lie a few levels under it.
string(RANDOM LENGTH 6 ALPHABET abcdefghijklmnopqrstuvwxyz0123456789 brixolan_run)
set(ENV{TMPDIR} "${brixolan_shared_temp}/brixolan-suite-${brixolan_run}")
set(ENV{BRIXOLAN_SUITE_RUN} "$ENV{TMPDIR}")
# This process's: the shell's parent.
execute_process(COMMAND sh -c "echo $PPID" OUTPUT_VARIABLE brixolan_ctest OUTPUT_STRIP_TRAILING_WHITESPACE)
set(ENV{BRIXOLAN_SUITE_CTEST} "${brixolan_ctest}")
