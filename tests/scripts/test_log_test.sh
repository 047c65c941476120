#!/usr/bin/env bash
# scripts/test as CI runs it, its output going into a log file with CI and FORCE_COLOR set, as CI
# services set them: the log carries no colour codes.
#   test_log_test.sh SOURCE_DIR
# The script runs from a made-up checkout in which every program it starts (the setup, the
# builds, ctest, npm) only says "ok", in colour when it is told to, the way Vite's colour
# library decides: colour under FORCE_COLOR or CI, none under NO_COLOR.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

checkout=$work/checkout
mkdir -p "$checkout/scripts" "$checkout/web" "$work/bin"
for folder in release asan fuzz; do
  mkdir -p "$checkout/build/$folder"
done
cp "$source/scripts/test" "$checkout/scripts/test"
cat >"$work/bin/speaker" <<'SPEAKER'
#!/bin/sh
if [ -z "${NO_COLOR+set}" ] && { [ -n "${FORCE_COLOR+set}" ] || [ -n "${CI+set}" ]; }; then
  printf '\033[32mok\033[0m\n'
else
  echo ok
fi
SPEAKER
chmod +x "$work/bin/speaker"
for program in scripts/setup scripts/check-format scripts/build-web; do
  ln -s "$work/bin/speaker" "$checkout/$program"
done
for program in cmake ctest npm; do
  ln -s "$work/bin/speaker" "$work/bin/$program"
done

# Whether the run passes is not the question here (a step that the made-up checkout lacks may
# end it early): only what went into its log.
CI=true FORCE_COLOR=1 PATH="$work/bin:$PATH" "$checkout/scripts/test" >"$work/log" 2>&1 || true
grep -q ok "$work/log" || fail "nothing of the programs reached the log: $(cat "$work/log")"
if grep -q $'\033' "$work/log"; then
  fail "the log carries colour codes: $(cat -v "$work/log")"
fi
echo "scripts/test: a log without colour codes"
