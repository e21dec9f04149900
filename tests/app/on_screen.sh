#!/usr/bin/env bash
# Runs the on-screen tests of the main window on a real X server (Xvfb) with
# a window manager (openbox), once per screen size; the tests put their
# screenshots into the given folder. Skips (exit 77) when Xvfb or openbox is
# not installed.
#   on_screen.sh <screen_tests program> <screenshot folder>
set -u
tests=$1
shots=$2
for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: the on-screen tests are skipped"
    exit 77
  fi
done
mkdir -p "$shots"
work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

status=0
for size in 1024x768 1366x768 1920x1080; do
  # Xvfb picks a free display itself and writes its number to descriptor 3.
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  started+=("$xvfb")
  for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  number=$(head -n 1 "$work/display")
  if [ -z "$number" ]; then
    echo "Xvfb did not start at $size:"
    cat "$work/xvfb.log"
    status=1
    continue
  fi
  DISPLAY=":$number" openbox >/dev/null 2>&1 &
  wm=$!
  started+=("$wm")
  echo "--- screen $size (display :$number)"
  DISPLAY=":$number" QT_QPA_PLATFORM=xcb CORVANE_SCREENSHOTS="$shots" "$tests" || status=1
  kill "$wm" "$xvfb" 2>/dev/null
  wait "$wm" "$xvfb" 2>/dev/null
done
exit $status
