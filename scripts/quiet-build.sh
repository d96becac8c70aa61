#!/usr/bin/env bash
# Runs `cmake --build BUILD_DIR ARGS...` with one progress line instead of a
# line per file: on a terminal the line is rewritten in place, elsewhere only
# the last one is printed. Every other line (warnings, errors) is shown in
# full, and the build's exit status is kept.
set -o pipefail
build_dir=$1
shift
tty=0
if [ -t 1 ]; then tty=1; fi
cmake --build "$build_dir" "$@" 2>&1 | awk -v tty="$tty" '
  /^\[[0-9]+\/[0-9]+\]/ {
    last = $0
    if (tty) printf "\r\033[K%s", substr($0, 1, 110)
    next
  }
  /^ninja: no work to do/ { next }
  {
    if (tty) printf "\r\033[K"
    print
  }
  END {
    if (tty) printf "\r\033[K"
    if (last != "") print last
  }'
