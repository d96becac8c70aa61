#!/bin/sh
# Installs the build twice into temporary folders, once with --prefix and once
# with DESTDIR under a /usr prefix (a place the executable has never been
# told about), checks that every shipped file is there, and plays a short
# script on each installed game, started by the menu entry's command, with no
# --data: it must find the installed data folder and play.
#   install_test.sh BUILD_DIR SOURCE_DIR APP_ID icons|no-icons
# (no-icons for a build without the SDL front end, which draws no icons)
set -eu
build=$1 source=$2 app_id=$3 icons=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Width and height of a PNG from its header, as "WxH".
png_size() {
  od -An -j16 -N8 -tu1 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

check_tree() {
  root=$1
  for f in bin/mazewinder share/applications/$app_id.desktop \
    share/metainfo/$app_id.metainfo.xml share/man/man6/mazewinder.6.gz \
    share/doc/mazewinder/copyright share/doc/mazewinder/changelog.gz; do
    [ -f "$root/$f" ] || fail "$f is not installed under $root"
  done
  [ -x "$root/bin/mazewinder" ] || fail "bin/mazewinder is not executable"
  sizes=""
  if [ "$icons" = icons ]; then
    [ -f "$root/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
    sizes="16 22 24 32 48 64 128 256 512"
  fi
  for px in $sizes; do
    png=$root/share/icons/hicolor/${px}x$px/apps/$app_id.png
    [ -f "$png" ] || fail "no ${px}x$px icon"
    [ "$(png_size "$png")" = "${px}x$px" ] || fail "the ${px}x$px icon is $(png_size "$png")"
  done
  # Every file of the source tree's data folder, unchanged (its README speaks
  # of the source tree and stays there).
  (cd "$source/data" && find . -type f ! -name README.md) | while read -r f; do
    cmp -s "$source/data/$f" "$root/share/mazewinder/$f" || fail "data file $f is not installed"
  done
}

play() {
  root=$1
  exec_line=$(sed -n 's/^Exec=//p' "$root/share/applications/$app_id.desktop")
  command=${exec_line%% *}
  found=$(PATH="$root/bin:/usr/bin:/bin" command -v "$command") ||
    fail "the menu entry's command '$command' is not in $root/bin"
  [ "$found" = "$root/bin/mazewinder" ] || fail "the menu entry runs $found"
  mkdir -p "$tmp/home"
  status=0
  printf 'frames 10\nprint state\nprint log\n' |
    env HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/share" PATH="$root/bin:/usr/bin:/bin" \
      "$command" --headless --prefs :memory: --seed 7 --script - >"$tmp/out" 2>"$tmp/err" ||
    status=$?
  [ "$status" = 0 ] || fail "the installed game exited with $status: $(cat "$tmp/err")"
  data=$(cd "$root/share/mazewinder" && pwd -P)
  grep -q '"time":0.1666' "$tmp/out" || fail "the game did not play 10 frames: $(cat "$tmp/out")"
  grep -qF "{\"level\":\"info\",\"text\":\"data folder $data\"}" "$tmp/out" ||
    fail "the game did not use $data: $(cat "$tmp/out") $(cat "$tmp/err")"
}

cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/log" 2>&1 ||
  fail "cmake --install --prefix failed: $(cat "$tmp/log")"
check_tree "$tmp/prefix"
play "$tmp/prefix"

DESTDIR="$tmp/dest" cmake --install "$build" --prefix /usr >"$tmp/log" 2>&1 ||
  fail "cmake --install with DESTDIR failed: $(cat "$tmp/log")"
check_tree "$tmp/dest/usr"
play "$tmp/dest/usr"
# The installed tree as a software centre reads it: the metadata with the
# menu entry it names.
if command -v appstreamcli >/dev/null; then
  if ! appstreamcli validate-tree --no-net "$tmp/dest" >"$tmp/log" 2>&1 ||
    grep -q '^[EW]:' "$tmp/log"; then
    fail "appstreamcli validate-tree: $(cat "$tmp/log")"
  fi
fi
echo "installed and played from $tmp/prefix and DESTDIR $tmp/dest"
