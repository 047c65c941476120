#!/usr/bin/env bash
# "scripts/run tool ARGS..." as another script calls it: its standard output holds only what
# kavo-tool prints, so that a JSON report stays JSON; what the setup and the build say goes to
# standard error.
#   run_tool_output_test.sh SOURCE_DIR KAVO_TOOL
# The script runs from a made-up checkout whose setup and cmake only speak, so that nothing is
# installed or built; its kavo-tool is the real one.
set -euo pipefail
source=$1 tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

mkdir -p "$work/checkout/scripts" "$work/checkout/build/release/src/tool" "$work/bin"
cp "$source/scripts/run" "$work/checkout/scripts/run"
printf '#!/bin/sh\necho "setup: every package is installed"\n' >"$work/checkout/scripts/setup"
printf '#!/bin/sh\necho "-- Build files have been written"\necho "ninja: no work to do."\n' \
  >"$work/bin/cmake"
chmod +x "$work/checkout/scripts/setup" "$work/bin/cmake"
ln -s "$tool" "$work/checkout/build/release/src/tool/kavo-tool"

PATH="$work/bin:$PATH" "$work/checkout/scripts/run" tool play --json 5,5 new 3,3 \
  >"$work/out" 2>"$work/err" || fail "scripts/run tool failed: $(cat "$work/err")"
"$tool" play --json 5,5 new 3,3 >"$work/expected"
cmp -s "$work/out" "$work/expected" || fail "standard output is not kavo-tool's alone: $(cat "$work/out")"
grep -qx "setup: every package is installed" "$work/err" || fail "the setup's words are lost"
grep -qx "ninja: no work to do." "$work/err" || fail "the build's words are lost"
echo "scripts/run tool: the report alone on standard output"
