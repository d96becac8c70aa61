#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop game need.
# Does nothing when every package is already present; otherwise runs apt-get
# non-interactively (through sudo when not root).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libpugixml-dev nlohmann-json3-dev libcli11-dev
  libsdl2-dev libsdl2-ttf-dev libpng-dev
  libfribidi-dev libfontconfig-dev
  fonts-noto-core fonts-noto-cjk fonts-dejavu-core
  xvfb xauth
  desktop-file-utils appstream lintian man-db librsvg2-bin file
  emscripten chromium
)
# Node and npm for the browser tests: Debian's, unless another build of Node
# is already there (npm comes with some).
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" != 0 ]; then sudo=sudo; fi
  echo "installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The browser tests' driver, puppeteer-core, from npm at the versions of the
# lock file; it drives Debian's Chromium and downloads no browser of its own.
web_tests="$(cd "$(dirname "$0")/.." && pwd)/tests/web"
if [ ! -f "$web_tests/node_modules/.package-lock.json" ] ||
  [ "$web_tests/package-lock.json" -nt "$web_tests/node_modules/.package-lock.json" ]; then
  echo "installing the browser tests' npm packages" >&2
  (cd "$web_tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
