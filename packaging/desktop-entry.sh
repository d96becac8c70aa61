#!/bin/sh
# Writes the desktop entry: the template with its icon name filled in, then
# the translated names and comments of desktop-translations.tsv.
#   desktop-entry.sh TEMPLATE TRANSLATIONS APP_ID OUT
set -eu
template=$1 translations=$2 app_id=$3 out=$4
tmp="$out.tmp"
sed "s/@MW_APP_ID@/$app_id/g" "$template" >"$tmp"
tab=$(printf '\t')
while IFS="$tab" read -r locale name comment; do
  case "$locale" in '' | '#'*) continue ;; esac
  case "$locale" in
    *[!A-Za-z0-9_@.-]*)
      echo "desktop-entry.sh: bad locale '$locale' in $translations" >&2
      rm -f "$tmp"
      exit 1
      ;;
  esac
  if [ -n "$name" ]; then printf 'Name[%s]=%s\n' "$locale" "$name" >>"$tmp"; fi
  if [ -n "${comment:-}" ]; then printf 'Comment[%s]=%s\n' "$locale" "$comment" >>"$tmp"; fi
done <"$translations"
mv "$tmp" "$out"
