#!/usr/bin/env bash
# Runs the real-display benchmarks (screen_bench) on a 1920x1080 Xvfb screen
# with openbox, as tests/app/on_screen.sh runs the on-screen tests; exits 77
# (skipped) when Xvfb, openbox or xdotool is missing. Arguments after the
# program go to Google Benchmark.
#   screen_bench.sh <screen_bench program> [benchmark arguments ...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
program=$1
shift
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
# on_screen.sh passes no arguments to the program: give them through a
# wrapper.
wrapper="$shots/run.sh"
{
  echo '#!/usr/bin/env bash'
  printf 'exec %q' "$program"
  for a in "$@"; do printf ' %q' "$a"; done
  echo
} >"$wrapper"
chmod +x "$wrapper"
QTWEBENGINE_DISABLE_SANDBOX=1 bash "$here/../../tests/app/on_screen.sh" "$wrapper" "$shots" 1920x1080
