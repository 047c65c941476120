# Sourced by the scripts that drive the real kavo on a virtual X display.

# Exits with 77 (the test is skipped) when a program the script uses is missing.
need_programs() {
  for program in "$@"; do
    command -v "$program" >/dev/null || { echo "$program is missing"; exit 77; }
  done
}

# Runs the calling script again, with the same arguments, on a virtual display of the size
# given (WIDTHxHEIGHT), unless it runs on one already.
run_on_xvfb() {
  local screen=$1
  shift
  if [ -z "${KAVO_ON_XVFB:-}" ]; then
    KAVO_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$@"
  fi
}

# A folder of the test's own, $work, for the recovery files, the settings and the screenshots;
# removed at the end, when the program started last is ended too.
make_work_folder() {
  work=$(mktemp -d)
  export XDG_RUNTIME_DIR=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
  export ASAN_OPTIONS=detect_leaks=0
  pid=
  trap '{ [ -z "$pid" ] || kill $pid 2>/dev/null || true; }; rm -rf "$work"' EXIT
}

# Starts the program with the arguments given and waits for its window: $pid and $wid.
start_kavo() {
  "$kavo" "$@" &
  pid=$!
  wid=$(timeout 60 xdotool search --sync --onlyvisible --class kavo | head -1)
  [ -n "$wid" ] || { echo "no kavo window"; exit 1; }
  sleep 1
}
