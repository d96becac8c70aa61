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
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" != 0 ]; then sudo=sudo; fi
echo "installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
