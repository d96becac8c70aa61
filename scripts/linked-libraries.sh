#!/usr/bin/env bash
# Lists the shared libraries a binary really links (its DT_NEEDED entries),
# for the credits screen: one line per library, "soname<TAB>name<TAB>licence".
# The name and licence come from the library's Debian copyright file (its
# Upstream-Name and the licence of its "Files: *" stanza) when that file is
# machine-readable, else from the few fallbacks below. The toolchain's own
# runtime (the C and C++ libraries, the sanitizers) is left out: it comes
# with the compiler, not with the game's choices.
# usage: linked-libraries.sh BINARY OUT
set -euo pipefail
binary=$1
out=$2
tmp="$out.tmp.$$"
trap 'rm -f "$tmp"' EXIT

runtime='^(libc|libm|libmvec|libgcc_s|libstdc\+\+|libpthread|libdl|librt|libasan|libubsan|liblsan|libtsan|ld-linux[^.]*)\.so'

# Where the dynamic loader finds a soname (for this machine's architecture).
where() {
  /sbin/ldconfig -p 2>/dev/null | awk -v s="$1" '$1 == s && !found { print $NF; found = 1 }'
}

# The Debian package that holds a library file, with or without merged /usr.
package_of() {
  local real
  real=$(readlink -f "$1")
  local p
  for p in "$real" "/usr$real" "${real#/usr}"; do
    if owner=$(dpkg -S "$p" 2>/dev/null); then
      echo "${owner%%:*}"
      return
    fi
  done
}

# Names and licences of libraries whose copyright file is free-form.
fallback() {
  case $1 in
    libfontconfig.so.*) printf 'fontconfig\tMIT-style\n' ;;
    *) printf '%s\t-\n' "$(echo "$1" | sed -E 's/^lib//; s/\.so(\..*)?$//')" ;;
  esac
}

readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' | while read -r soname; do
  if echo "$soname" | grep -Eq "$runtime"; then continue; fi
  name=""
  licence=""
  file=$(where "$soname")
  if [ -n "$file" ] && command -v dpkg >/dev/null; then
    pkg=$(package_of "$file")
    copyright="/usr/share/doc/$pkg/copyright"
    if [ -n "$pkg" ] && [ -r "$copyright" ]; then
      name=$(sed -n '0,/^Upstream-Name:/s/^Upstream-Name: *//p' "$copyright")
      licence=$(awk '/^Files: *\*[[:space:]]*$/ { f = 1; next }
        f && /^License:/ && !done { sub(/^License: */, ""); print; done = 1 }' "$copyright")
    fi
  fi
  if [ -z "$name" ] || [ -z "$licence" ]; then
    IFS=$'\t' read -r fname flicence < <(fallback "$soname")
    name=${name:-$fname}
    licence=${licence:-$flicence}
  fi
  printf '%s\t%s\t%s\n' "$soname" "$name" "$licence"
done >"$tmp"
mv "$tmp" "$out"
trap - EXIT
