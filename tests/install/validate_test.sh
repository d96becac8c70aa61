#!/bin/sh
# Runs the desktop ecosystem's own checkers on the built packaging files: the
# menu entry (desktop-file-validate), the AppStream metadata (appstreamcli
# validate --no-net) and the manual page (man --warnings). Each must pass
# with no error and no warning. A checker that is not installed is skipped
# (scripts/install-deps.sh installs them); with none of them the test skips.
#   validate_test.sh DESKTOP_FILE METAINFO_FILE MANPAGE
set -eu
desktop=$1 metainfo=$2 manpage=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ran=0 failed=0

report() {
  echo "FAIL: $1" >&2
  cat "$tmp/out" >&2
  failed=1
}

if command -v desktop-file-validate >/dev/null; then
  ran=1
  # It prints nothing for an entry without errors, warnings or hints.
  if ! desktop-file-validate "$desktop" >"$tmp/out" 2>&1 || [ -s "$tmp/out" ]; then
    report "desktop-file-validate $desktop"
  fi
else
  echo "desktop-file-validate is not installed: not checked"
fi

if command -v appstreamcli >/dev/null; then
  ran=1
  if ! appstreamcli validate --no-net "$metainfo" >"$tmp/out" 2>&1 ||
    grep -q '^[EW]:' "$tmp/out"; then
    report "appstreamcli validate --no-net $metainfo"
  fi
else
  echo "appstreamcli is not installed: not checked"
fi

if command -v man >/dev/null && man --help 2>/dev/null | grep -q -- --warnings; then
  ran=1
  if ! LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>"$tmp/out" >/dev/null ||
    [ -s "$tmp/out" ]; then
    report "man --warnings $manpage"
  fi
else
  echo "man is not installed: the manual page is not checked"
fi

[ "$failed" = 0 ] || exit 1
[ "$ran" = 1 ] || exit 77
echo "the packaging files pass their checkers"
