#!/bin/sh
# Every option that `mazewinder --help` lists is described in the manual page
# (a .TP item whose tag names \-\-NAME in the page's source), so the page
# cannot fall behind the program.
#   manpage_options_test.sh GAME MANPAGE
set -eu
game=$1 manpage=$2
help=$("$game" --help) || {
  echo "FAIL: $game --help failed" >&2
  exit 1
}
options=$(printf '%s\n' "$help" | grep -o -- '--[a-z][a-z0-9-]*' | sort -u)
[ -n "$options" ] || {
  echo "FAIL: no options in the output of --help" >&2
  exit 1
}
missing=""
for o in $options; do
  roff=$(printf '%s' "$o" | sed 's/-/\\-/g')
  want="$roff" awk '
    BEGIN { want = ENVIRON["want"] }
    tag && (index($0, want " ") || substr($0, length($0) - length(want) + 1) == want) { found = 1 }
    { tag = ($0 == ".TP") }
    END { exit !found }' "$manpage" || missing="$missing $o"
done
if [ -n "$missing" ]; then
  echo "FAIL: $manpage does not describe:$missing" >&2
  exit 1
fi
echo "the manual page describes every option:" $options
