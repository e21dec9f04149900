#!/usr/bin/env bash
# Runs a program of on-screen tests on a real X server (Xvfb) with a window
# manager (openbox), once per screen; the tests put their screenshots into
# the given folder. A screen is a size, by default 1024x768, 1366x768 and
# 1920x1080; a size followed by ":none" runs without a window manager. The
# tests may move the real pointer and press keys through XTEST
# (tests/app/real_input.h). Skips (exit 77) when Xvfb, openbox or xdotool is
# not installed.
#   on_screen.sh <test program> <screenshot folder> [screen ...]
set -u
tests=$1
shots=$2
shift 2
screens=("$@")
[ ${#screens[@]} -eq 0 ] && screens=(1024x768 1366x768 1920x1080)
for tool in Xvfb openbox xdotool; do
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

# A server that did not start, or a window manager that never took the
# screen or left it during the run (which leaves the program's windows
# unframed), fails the tests for a reason of the machine, not of the
# program: such a screen is run once more on a fresh server, and the window
# manager's own words are shown. Each look at the server is bounded: a
# server the window manager holds grabbed answers no one.
wm_holds() {
  timeout 5 xprop -display ":$1" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Runs the tests once on a fresh server; sets `result` (the tests' exit
# status) and `wm_held` (whether the server started and the window manager
# held the screen from before the tests started until they ended).
run_screen() {
  local size=$1 wm_name=$2
  result=1
  wm_held=1
  # Xvfb picks a free display itself and writes its number to descriptor 3;
  # a loaded machine can take several seconds.
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  local xvfb=$!
  started+=("$xvfb")
  local deadline=$((SECONDS + 30))
  while [ ! -s "$work/display" ] && ((SECONDS < deadline)); do
    sleep 0.05
  done
  local number
  number=$(head -n 1 "$work/display")
  if [ -z "$number" ]; then
    echo "Xvfb did not start at $size:"
    cat "$work/xvfb.log"
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    wm_held=0
    return
  fi
  local wm=
  if [ "$wm_name" != none ]; then
    DISPLAY=":$number" openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm=$!
    started+=("$wm")
    # The window manager has taken the screen when it names itself on the
    # root window; windows made before that are not framed. A loaded machine
    # can take several seconds.
    if command -v xprop >/dev/null 2>&1; then
      wm_held=0
      deadline=$((SECONDS + 60))
      while ((SECONDS < deadline)); do
        if wm_holds "$number"; then
          wm_held=1
          break
        fi
        kill -0 "$wm" 2>/dev/null || break
        sleep 0.05
      done
    else
      sleep 3
    fi
  fi
  echo "--- screen $size, window manager: $wm_name (display :$number)"
  if [ "$wm_held" = 1 ]; then
    DISPLAY=":$number" QT_QPA_PLATFORM=xcb CORVANE_SCREENSHOTS="$shots" CORVANE_WINDOW_MANAGER="$wm_name" "$tests"
    result=$?
    if [ -n "$wm" ] && command -v xprop >/dev/null 2>&1; then
      kill -0 "$wm" 2>/dev/null && wm_holds "$number" || wm_held=0
    fi
  fi
  if [ "$wm_held" = 0 ] && [ -n "$wm" ]; then
    echo "the window manager did not hold display :$number; what it said:"
    cat "$work/wm.log"
  fi
  # shellcheck disable=SC2086
  kill $wm "$xvfb" 2>/dev/null
  wait $wm "$xvfb" 2>/dev/null
}

status=0
for screen in "${screens[@]}"; do
  size=${screen%%:*}
  wm_name=openbox
  [ "$screen" != "$size" ] && wm_name=${screen#*:}
  run_screen "$size" "$wm_name"
  if [ "$result" != 0 ] && [ "$wm_held" = 0 ]; then
    echo "--- screen $size is run again on a fresh server"
    run_screen "$size" "$wm_name"
  fi
  [ "$result" = 0 ] || status=1
done
exit $status
