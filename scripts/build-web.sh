#!/usr/bin/env bash
# Builds the browser version into BUILD/site with Debian's emscripten.
# Usage: build-web.sh [BUILD (build-web)] [JOBS (all cores)]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build-web}"
jobs="${2:-$(nproc)}"
# Debian's emcc finds its JavaScript tools (acorn and the rest) there.
export NODE_PATH=/usr/share/nodejs

if ! command -v emcmake >/dev/null; then
  echo "build-web: emscripten is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
if [ ! -f "$build/build.ninja" ]; then
  emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release --log-level=WARNING \
    >/dev/null
fi
cmake --build "$build" -j "$jobs"
