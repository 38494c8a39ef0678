#!/usr/bin/env bash
# Installs the built program into a fresh prefix and checks what a Linux
# desktop needs finds its place: the program, its sound under share/esintar, the
# desktop entry, the icon and the manual page. Then starts the installed program from another
# working directory and opens its About dialog, which must find and play the
# sound there and show no error box.
# Usage: install_check.sh <build-folder> <typical_road_test>
set -euo pipefail
build=$1
road_test=$2

prefix=$(mktemp -d /tmp/esintar-install.XXXXXX)
elsewhere=$(mktemp -d /tmp/esintar-elsewhere.XXXXXX)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }

expected="bin/esintar
libexec/esintar/libesintar-xfoil-nofpe.so
share/applications/esintar.desktop
share/doc/esintar/changelog.gz
share/doc/esintar/copyright
share/esintar/pencereden.wav
share/icons/hicolor/128x128/apps/esintar.png
share/icons/hicolor/scalable/apps/esintar.svg
share/man/man1/esintar.1.gz"
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed") || true)"

[ -x "$prefix/bin/esintar" ] || fail "the program is not executable"
head -c 12 "$prefix/share/esintar/pencereden.wav" | grep -qa '^RIFF....WAVE$' || fail "pencereden.wav is not a wave file"

entry="$prefix/share/applications/esintar.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "the desktop entry does not validate"
else
  echo "desktop-file-validate is missing (Debian desktop-file-utils); the entry is not validated"
fi
grep -qx 'Exec=esintar' "$entry" || fail "the entry does not start esintar"
grep -qx 'Icon=esintar' "$entry" || fail "the entry does not name the icon esintar"
grep -qx 'Type=Application' "$entry" || fail "the entry is not an application"

svg="$prefix/share/icons/hicolor/scalable/apps/esintar.svg"
grep -q '<svg' "$svg" || fail "esintar.svg is no SVG image"
png="$prefix/share/icons/hicolor/128x128/apps/esintar.png"
[ "$(identify -format '%m %wx%h' "$png")" = "PNG 128x128" ] || fail "esintar.png is not a 128 x 128 PNG"
man_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/esintar.1.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page has faults: $man_warnings"
echo "installed as expected under $prefix"

# The installed program, started where there is no sound file.
cd "$elsewhere"
ESINTAR_PROGRAM="$prefix/bin/esintar" ESINTAR_WORKDIR="$elsewhere" ESINTAR_E2E_SHOTS="$build/tests/e2e/shots/installed" \
  "$road_test" --gtest_filter='ProgramOnScreen.AboutDialog*'
