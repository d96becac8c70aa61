#!/usr/bin/env bash
# Runs `cmake --build BUILD_DIR ARGS...` with one progress line instead of a
# line per file: on a terminal the line is rewritten in place; elsewhere (a
# log, a pipe, a CI job) a line is printed each time the build passes another
# tenth of its steps, so a long first build is never silent. Every other line
# (warnings, errors) is shown in full, and the build's exit status is kept.
set -o pipefail
build_dir=$1
shift
tty=0
if [ -t 1 ]; then tty=1; fi
cmake --build "$build_dir" "$@" 2>&1 | awk -v tty="$tty" '
  BEGIN { shown = -1 }
  /^\[[0-9]+\/[0-9]+\]/ {
    last = $0
    if (tty) {
      printf "\r\033[K%s", substr($0, 1, 110)
    } else {
      split(substr($0, 2, index($0, "]") - 2), step, "/")
      tenth = int(step[1] * 10 / step[2])
      if (tenth > shown) {
        shown = tenth
        printf "build %3d%% (%s of %s steps)\n", tenth * 10, step[1], step[2]
        fflush()
      }
    }
    next
  }
  /^ninja: no work to do/ { next }
  {
    if (tty) printf "\r\033[K"
    print
    fflush()
  }
  END {
    if (tty) printf "\r\033[K"
    if (last != "" && (tty || shown < 10)) print last
  }'
