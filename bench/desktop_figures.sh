#!/bin/bash
# Figures of the desktop game in a real window under Xvfb (no GPU: drawing is
# done by the CPU), read from /proc: CPU seconds per 20 s of play, of paused
# play and of a still screen, launch to first frame shown and peak resident
# memory (medians of LAUNCHES starts, 10 by default), launch to window mapped.
# A benchmark, not a test: it prints what it measures and asserts nothing.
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
# utime + stime of a process, in seconds.
cpu_of() { awk -v t="$TICK" '{ printf "%.2f", ($14 + $15) / t }' "/proc/$1/stat"; }
peak_mb() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
threads_of() { awk '/Threads/ { print $2 }' "/proc/$1/status"; }

# Starts the game with the given arguments; sets PID, and LAUNCH_FIRST and
# LAUNCH_MAPPED (ms from start to its first frame shown and to the window
# found mapped; "-" when the game does not say). Each line of the game's
# standard error is stamped as it arrives, by the shell itself, so nothing
# is polled or started while the game starts up; the window is looked for
# once the first frame is shown (it is mapped with it), so that figure is an
# upper bound.
start_game() {
  local log=$WORK/stderr.$RANDOM
  local t0=$EPOCHREALTIME
  "$BIN" --prefs "$WORK/prefs.sqlite" --seed 5 "$@" \
    2> >(while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done >"$log") \
    >/dev/null &
  PID=$!
  LAUNCH_MAPPED=-
  LAUNCH_FIRST=-
  local shown=""
  for _ in $(seq 150); do
    shown=$(grep -m1 "first frame shown" "$log" 2>/dev/null | cut -d' ' -f1)
    [ -n "$shown" ] && break
    sleep 0.02
  done
  [ -n "$shown" ] || return 0
  LAUNCH_FIRST=$(awk -v a="$t0" -v b="$shown" 'BEGIN { printf "%d", (b - a) * 1000 }')
  command -v xdotool >/dev/null || return 0
  for _ in $(seq 100); do
    if xdotool search --onlyvisible --pid "$PID" >/dev/null 2>&1; then
      LAUNCH_MAPPED=$(awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN { printf "%d", (b - a) * 1000 }')
      break
    fi
    sleep 0.01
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

# Launches: LAUNCHES fresh starts (a new settings store each), the first
# frame and the peak resident memory 1.5 s into play, as medians.
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'; }
FIRSTS=() PEAKS=()
for _ in $(seq "${LAUNCHES:-10}"); do
  rm -f "$WORK"/prefs.sqlite*
  start_game --theme "$THEME"
  sleep 1.5
  FIRSTS+=("$LAUNCH_FIRST")
  PEAKS+=("$(peak_mb $PID)")
  stop_game $PID
done
echo "launch: first frame shown $(printf '%s\n' "${FIRSTS[@]}" | median) ms," \
  "peak RSS $(printf '%s\n' "${PEAKS[@]}" | median) MB (medians of ${#FIRSTS[@]} launches;" \
  "first frames $(printf '%s\n' "${FIRSTS[@]}" | sort -n | tr '\n' ' '| sed 's/ $//') ms)"
rm -f "$WORK"/prefs.sqlite*

# Play: straight into the theme, the snake left to run (the boards wrap).
start_game --theme "$THEME"
sleep 2  # past the countdown
PLAY=$(cpu_over $PID)
PEAK=$(peak_mb $PID)
THREADS=$(threads_of $PID)
stop_game $PID
echo "play:   ${PLAY} s CPU per ${SECS} s; launch to first frame shown ${LAUNCH_FIRST} ms (window found mapped by ${LAUNCH_MAPPED} ms); peak RSS ${PEAK} MB; ${THREADS} threads"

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
