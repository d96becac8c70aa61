#!/usr/bin/env bash
# The include check against small trees: one file with one include each, and
# whether the check must refuse it.
set -uo pipefail

check="$(dirname "$0")/../../scripts/check-includes.sh"
cases=(
  # expect  file                        include line
  "refuse   engine/scene.cpp            #include \"common/poruke.h\""
  "refuse   engine/render.h             #include \"platform/sdl/renderer.h\""
  "refuse   engine/log.cpp              #include <SDL.h>"
  "refuse   engine/resources.cpp        #include <pugixml.hpp>"
  "refuse   common/poruke.h             #include \"board/istorija.h\""
  "refuse   board/osnova_tok.cpp        #include \"screens/muzika.h\""
  "refuse   board/osnova_tok.cpp        #include \"services/komunikacija_mt.h\""
  "refuse   themes/tekst_skora.cpp      #include \"settings/settings_ekran_mt.h\""
  "refuse   themes/tekst_skora.cpp      #include \"economy/novcanik.h\""
  "refuse   themes/tekst_skora.cpp      #include \"localization/tabele.h\""
  "refuse   board/x.cpp                 #include \"scene/scene_builder.h\""
  "refuse   screens/muzika.cpp          #include <SDL_mixer.h>"
  "refuse   screens/muzika.cpp          #include \"platform/sdl/audio.h\""
  "refuse   localization/tabele.cpp     #include <fribidi.h>"
  "refuse   economy/novcanik.cpp        #include <sqlite3.h>"
  "refuse   scene/art/art.cpp           #include \"app/queries.h\""
  "refuse   scene/themes/t.cpp          #include <SDL2/SDL.h>"
  "refuse   board/x.cpp                 #include \"../screens/muzika.h\""
  "refuse   engine/audio.cpp            #include <sqlite3.h>"
  "refuse   platform/text/f.cpp         #include \"platform/sdl/utf8.h\""
  "refuse   engine/prefs.cpp            #include <sqlite3.h>"
  "refuse   frontend/frame.cpp          #include <SDL2/SDL.h>"
  "refuse   frontend/frame.cpp          #include <fontconfig/fontconfig.h>"
  "refuse   frontend/frame.cpp          #include <sqlite3.h>"
  "refuse   frontend/frame.cpp          #include \"platform/sdl/renderer.h\""
  "refuse   engine/draw_list.cpp        #include \"frontend/letterbox.h\""
  "refuse   screens/muzika.cpp          #include \"frontend/lru_cache.h\""
  "refuse   platform/sdl/pacer.cpp      #include <vector>"
  "refuse   platform/sdl/pacer.h        #include \"frontend/frame_pacer.h\""
  "accept   platform/sdl/draw.cpp       #include <SDL2/SDL_ttf.h>"
  "accept   platform/headless/d.cpp     #include \"frontend/frame_pacer.h\""
  "accept   frontend/frame.cpp          #include \"engine/engine.h\""
  "accept   platform/fonts/f.cpp        #include <fontconfig/fontconfig.h>"
  "refuse   services/shot.cpp           #include <filesystem>"
  "refuse   scene/art/a.cpp             #include <fstream>"
  "refuse   screens/s.cpp               const char* h = std::getenv(\"HOME\");"
  "refuse   economy/e.cpp               auto u = getenv (\"USER\");"
  "accept   app/launch.cpp              const char* u = std::getenv(\"USER\");"
  "accept   platform/posix/f.cpp        #include <filesystem>"
  "accept   engine/resources.cpp        #include <fstream>"
  "accept   screens/s.cpp               int budgetenv = 1;"
  "refuse   localization/tabele.cpp     #include \"screens/ekran_sa_dugmadima.h\""
  "accept   screens/jezik.cpp           #include \"localization/jezici.h\""
  "accept   localization/x.cpp          #include \"services/imena.h\""
  "accept   platform/store/s.cpp        #include <sqlite3.h>"
  "accept   engine/scene.cpp            #include \"engine/log.h\""
  "accept   board/osnova_tok.cpp        #include \"common/poruke.h\""
  "accept   themes/kontrola.cpp         #include \"board/kontrola_matrice_osnova.h\""
  "accept   screens/flow.cpp            #include \"themes/kontrola_matrice_mt.h\""
  "accept   screens/flow.cpp            #include \"services/komunikacija_mt.h\""
  "accept   scene/scene_builder.cpp     #include \"screens/muzika.h\""
  "accept   scene/art/art.cpp           #include \"scene/art/art_kit.h\""
  "accept   platform/sdl/audio.cpp      #include <SDL_mixer.h>"
  "accept   platform/text/f.cpp         #include <fribidi.h>"
  "accept   app/launch.cpp              #include \"platform/sdl/desktop.h\""
  "accept   board/x.cpp                 #include <vector>"
  "accept   board/x.cpp                 #include \"x.h\""
)

failures=0
for c in "${cases[@]}"; do
  read -r expect file include <<<"$c"
  tree="$(mktemp -d)"
  mkdir -p "$tree/$(dirname "$file")"
  printf '%s\n' "$include" >"$tree/$file"
  if "$check" "$tree" >/dev/null 2>&1; then got=accept; else got=refuse; fi
  rm -rf "$tree"
  if [[ "$got" != "$expect" ]]; then
    echo "FAIL: $file with $include: expected $expect, got $got"
    failures=$((failures + 1))
  fi
done
if ((failures > 0)); then exit 1; fi
echo "check-includes: ${#cases[@]} cases as expected"
