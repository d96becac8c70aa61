#!/bin/bash
# Figures of the desktop game in a real window under Xvfb (no GPU: drawing is
# done by the CPU), read from /proc: CPU seconds per 20 s of play, of paused
# play and of a still screen, launch to window mapped and to first frame
# shown, and peak resident memory. A benchmark, not a test: it prints what it
# measures and asserts nothing.
#
#   bench/desktop_figures.sh [BINARY] [SECONDS]
#
# BINARY defaults to build/src/app/mazewinder, SECONDS (per figure) to 20.
set -u
BIN=${1:-build/src/app/mazewinder}
SECS=${2:-20}
THEME=${THEME:-1}
[ -x "$BIN" ] || { echo "no game binary at $BIN (make build first)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is needed (apt-get install xvfb)" >&2; exit 1; }

WORK=$(mktemp -d)
# A display number nobody uses.
for n in $(seq 140 199); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
export DISPLAY=:$n
for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
export XDG_DATA_HOME=$WORK/data

TICK=$(getconf CLK_TCK)
now_ms() { date +%s%3N; }
# utime + stime of a process, in seconds.
cpu_of() { awk -v t="$TICK" '{ printf "%.2f", ($14 + $15) / t }' "/proc/$1/stat"; }
peak_mb() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
threads_of() { awk '/Threads/ { print $2 }' "/proc/$1/status"; }

# Starts the game with the given arguments; sets PID, and LAUNCH_MAPPED and
# LAUNCH_FIRST (ms from start to the window mapped and to its first frame;
# "-" when the game does not say).
start_game() {
  local log=$WORK/stderr.$RANDOM
  local t0
  t0=$(now_ms)
  "$BIN" --prefs "$WORK/prefs.sqlite" --seed 5 "$@" 2>"$log" >/dev/null &
  PID=$!
  LAUNCH_MAPPED=-
  LAUNCH_FIRST=-
  local have_xdotool=0
  command -v xdotool >/dev/null && have_xdotool=1
  for _ in $(seq 1000); do
    if [ "$LAUNCH_MAPPED" = - ] && [ $have_xdotool = 1 ] &&
      xdotool search --onlyvisible --pid "$PID" >/dev/null 2>&1; then
      LAUNCH_MAPPED=$(($(now_ms) - t0))
    fi
    if [ "$LAUNCH_FIRST" = - ] && grep -q "first frame shown" "$log" 2>/dev/null; then
      LAUNCH_FIRST=$(($(now_ms) - t0))
    fi
    [ "$LAUNCH_FIRST" != - ] && { [ "$LAUNCH_MAPPED" != - ] || [ $have_xdotool = 0 ]; } && break
    [ "$(($(now_ms) - t0))" -gt 3000 ] && break
    sleep 0.002
  done
}

# CPU seconds the game spends in the next SECS seconds.
cpu_over() {
  local a b
  a=$(cpu_of "$1")
  sleep "$SECS"
  b=$(cpu_of "$1")
  awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", b - a }'
}

stop_game() {
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

echo "binary: $BIN; $SECS s per figure; theme $THEME; Xvfb :$n"

# Play: straight into the theme, the snake left to run (the boards wrap).
start_game --theme "$THEME"
sleep 2  # past the countdown
PLAY=$(cpu_over $PID)
PEAK=$(peak_mb $PID)
THREADS=$(threads_of $PID)
stop_game $PID
echo "play:   ${PLAY} s CPU per ${SECS} s; launch to mapped ${LAUNCH_MAPPED} ms, to first frame ${LAUNCH_FIRST} ms; peak RSS ${PEAK} MB; ${THREADS} threads"

# Paused: Back (Escape) after the countdown, then nothing.
printf 'wait 2\nkey press Back\n' >"$WORK/pause.txt"
start_game --theme "$THEME" --script "$WORK/pause.txt"
sleep 3
PAUSED=$(cpu_over $PID)
stop_game $PID
echo "paused: ${PAUSED} s CPU per ${SECS} s"

# A still screen: the game over dialog (the snake steered into itself),
# nothing moving. The game has no menu screen yet: without --theme it goes
# straight into play too, so the dialog stands in for a static menu.
printf 'wait 2\nkey press Up\nkey press Left\nkey press Down\nwait 3\n' \
  >"$WORK/still.txt"
start_game --theme "$THEME" --script "$WORK/still.txt"
sleep 6
STILL=$(cpu_over $PID)
stop_game $PID
echo "dialog: ${STILL} s CPU per ${SECS} s (game over dialog, a still screen)"
