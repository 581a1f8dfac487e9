#!/usr/bin/env bash
# The player's builds are configured as the test build is, so that CI tests
# what players run: scripts/play.sh, scripts/contact-sheet.sh and the
# README's install for one user give cmake the arguments scripts/test.sh
# gives it, but for the build folder and whether the tests are built. The
# scripts run on a clone of their own, with a fake set-up and fake cmake,
# ctest and id (an ordinary user's single run), and the game a fake too.
#   player_build_check.sh SOURCE_DIR WORK_DIR
set -u
source=$1
work=$2
rm -rf "$work"
clone=$work/clone
mkdir -p "$clone/scripts" "$clone/build/bin" "$clone/build-test" "$work/bin"
cp "$source/scripts/play.sh" "$source/scripts/test.sh" "$source/scripts/contact-sheet.sh" "$clone/scripts/"
fake() { # fake PATH BODY
  printf '#!/bin/sh\n%s\n' "$2" >"$1"
  chmod +x "$1"
}
fake "$clone/scripts/setup.sh" 'exit 0'
fake "$clone/build/bin/brixolan" 'exit 0'
fake "$work/bin/cmake" "echo \"\$*\" >>\"$work/cmake.log\""
fake "$work/bin/ctest" 'echo "100% tests passed, 0 tests failed out of 1"'
fake "$work/bin/id" 'echo 1000'

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# The configure line of a cmake command line, without its build folder and
# its choice of the tests.
normalized() {
  sed -E -e 's/^cmake //' -e 's/ -B [^ ]+//' -e 's/ -DBRIXOLAN_BUILD_TESTS=(ON|OFF)//' -e 's/ *>\/dev\/null//' <<<"$1"
}
# Sets configured to the configure the script gives cmake (the call with -S).
configure_of() {
  rm -f "$work/cmake.log"
  (cd "$work" && PATH=$work/bin:$PATH bash "$clone/scripts/$1" >"$work/output" 2>&1) ||
    fail "$1 failed: $(cat "$work/output")"
  configured=$(normalized "$(grep -E '(^| )-S ' "$work/cmake.log" 2>/dev/null)")
}

configure_of test.sh
tests=$configured
[ -n "$tests" ] || fail "test.sh configured nothing"
for script in play.sh contact-sheet.sh; do
  configure_of "$script"
  [ "$configured" = "$tests" ] || fail "$script configures '$configured', the test build '$tests'"
done
readme=$(normalized "$(grep -m1 -E '^cmake (.* )?-S \. -B build( |$)' "$source/README.md")")
[ "$readme" = "$tests" ] || fail "the README's install configures '$readme', the test build '$tests'"

rm -rf "$work"
if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) of the player's build failed"
  exit 1
fi
echo "the player's builds are configured as the test build"
