#!/bin/sh
# Makes the Debian package of the build with CPack into a temporary folder and
# checks it with lintian: no error and no warning. Skips when lintian or
# dpkg-shlibdeps (with file, which CPack needs for it) is not installed
# (scripts/install-deps.sh installs them).
#   lintian_test.sh BUILD_DIR
set -eu
build=$1
for tool in lintian dpkg-shlibdeps dpkg-deb file; do
  command -v "$tool" >/dev/null || {
    echo "$tool is not installed: the package is not checked"
    exit 77
  }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/log" 2>&1 || {
  echo "FAIL: cpack failed" >&2
  cat "$tmp/log" >&2
  exit 1
}
set -- "$tmp"/mazewinder_*.deb
[ -f "$1" ] || {
  echo "FAIL: cpack made no mazewinder package" >&2
  exit 1
}
dpkg-deb -c "$1" | grep -q ' \./usr/games/mazewinder$' || {
  echo "FAIL: the package has no /usr/games/mazewinder" >&2
  exit 1
}
lintian "$1" >"$tmp/lintian" 2>&1 || true
if grep -q '^[EW]:' "$tmp/lintian"; then
  echo "FAIL: lintian $1" >&2
  cat "$tmp/lintian" >&2
  exit 1
fi
echo "lintian passes $(basename "$1")"
