#!/usr/bin/env bash
# Fails on an include that climbs the layers of src/ (see docs/architecture.md):
#   engine/      includes only engine/ headers, and none of SDL, SQLite,
#                pugixml, FriBidi, fontconfig or libpng;
#   frontend/    (the core every front end shares) engine/ and frontend/, and
#                none of those libraries either;
#   platform/X/  includes only engine/, frontend/ and its own folder's headers
#                (platform/sdl/ also platform/fonts/, where SDL_ttf's fonts are
#                found); every file of platform/sdl/ talks to SDL: it or its
#                header (or source) of the same name includes an SDL header;
#   common/      includes only engine/ and common/;
#   board/       engine/, common/ and board/;
#   themes/      those and themes/;
#   localization/ those, itself and services/ (the message names);
#   screens/, services/, settings/, economy/: those and each other, and
#                localization/ (which never includes a screen: no cycle);
#   scene/       every game folder, never platform/ or app/;
#   game code (every folder above but engine/ and platform/) includes no SDL,
#   SQLite, pugixml, FriBidi, fontconfig or libpng header, and touches no
#   operating system: no <filesystem> or <fstream>, no getenv (the engine's
#   and the platform's interfaces do that).
# app/ may include anything. Usage: check-includes.sh [SRC_DIR] (default: the
# src/ beside this script). Prints every offending line; exits 1 if there is one.
set -euo pipefail

src="${1:-$(dirname "$0")/../src}"
[[ -d "$src" ]] || { echo "check-includes: no folder $src" >&2; exit 2; }

# Files allowed an include they would otherwise not be: "file:included".
# None today.
exceptions=()

third_party='^(SDL[^/]*|SDL2/.*|sqlite3\.h|pugixml\.hpp|pugiconfig\.hpp|fribidi.*|fontconfig/.*|png\.h)$'
sdl_header='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(SDL[^/>]*|SDL2/[^>]*)>'
core="engine common board themes"
game="common board themes screens services settings economy localization scene"
os_header='^(filesystem|fstream)$'
services="screens services settings economy localization"

# The folders (first path part, or platform/X) a folder may include.
allowed_for() {
  case "$1" in
    engine) echo "engine" ;;
    frontend) echo "engine frontend" ;;
    platform/sdl) echo "engine frontend $1 platform/fonts" ;;
    platform/*) echo "engine frontend $1" ;;
    common) echo "engine common" ;;
    board) echo "engine common board" ;;
    themes) echo "$core" ;;
    localization) echo "$core localization services" ;;
    screens | services | settings | economy) echo "$core $services" ;;
    scene) echo "$core $services scene" ;;
    *) echo "*" ;;
  esac
}

is_exception() {
  local entry
  for entry in "${exceptions[@]}"; do
    [[ "$entry" == "$1:$2" ]] && return 0
  done
  return 1
}

failures=0
report() {
  echo "$1: includes $2 ($3)"
  failures=$((failures + 1))
}

while IFS= read -r -d '' file; do
  rel="${file#"$src"/}"
  folder="${rel%%/*}"
  [[ "$folder" == platform ]] && folder="platform/$(cut -d/ -f2 <<<"$rel")"
  allowed="$(allowed_for "$folder")"
  [[ "$allowed" == "*" ]] && continue
  if [[ " $game " == *" $folder "* ]]; then
    while IFS= read -r line; do
      echo "$rel: reads the environment (${line%%:*}); the platform hands over what the game needs"
      failures=$((failures + 1))
    done < <(grep -nE '(^|[^[:alnum:]_])(secure_)?getenv[[:space:]]*\(' "$file" || true)
  fi
  if [[ "$folder" == platform/sdl ]]; then
    stem="${file%.*}"
    if ! grep -qE "$sdl_header" "$stem".h "$stem".hpp "$stem".cpp 2>/dev/null; then
      echo "$rel: includes no SDL header (platform/sdl/ holds only what talks to SDL)"
      failures=$((failures + 1))
    fi
  fi
  while IFS= read -r line; do
    header="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$line")"
    # Only the platform layers may name the libraries they wrap.
    if [[ "$folder" != platform/* && "$header" =~ $third_party ]] &&
      ! is_exception "$rel" "$header"; then
      report "$rel" "$header" "wrapped by the engine or platform layers only"
      continue
    fi
    if [[ " $game " == *" $folder "* && "$header" =~ $os_header ]]; then
      report "$rel" "<$header>" "game code touches no file system; the engine's services do"
      continue
    fi
    [[ "$line" =~ \<.*\> ]] && continue # another system header
    if [[ "$header" == *..* ]]; then
      report "$rel" "\"$header\"" "a path that climbs out of its folder"
      continue
    fi
    [[ "$header" == */* ]] || continue # a header beside the file
    target="${header%%/*}"
    [[ "$target" == platform ]] && target="platform/$(cut -d/ -f2 <<<"$header")"
    if [[ " $allowed " != *" $target "* ]]; then
      report "$rel" "\"$header\"" "$folder/ may include only: $allowed"
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print0 | sort -z)

if ((failures > 0)); then
  echo "check-includes: $failures include(s) climb the layers" >&2
  exit 1
fi
echo "check-includes: every include follows the layers"
