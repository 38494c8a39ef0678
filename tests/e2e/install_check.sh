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
bin/esintar-cli
libexec/esintar/libesintar-windows.so
libexec/esintar/libesintar-xfoil-nofpe.so
share/applications/esintar.desktop
share/doc/esintar/changelog.gz
share/doc/esintar/copyright
share/esintar/examples/duz-plaka-sac-kanat.esintar
share/esintar/examples/e387-alti-kanat-stall-dersi.esintar
share/esintar/examples/e387-alti-kanat.esintar
share/esintar/examples/fx63-137-su-pompasi.esintar
share/esintar/examples/sd2030-uc-kanat.esintar
share/esintar/pencereden.wav
share/icons/hicolor/128x128/apps/esintar.png
share/icons/hicolor/scalable/apps/esintar.svg
share/man/man1/esintar-cli.1.gz
share/man/man1/esintar.1.gz
share/mime/packages/esintar-design.xml"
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
grep -qx 'Exec=esintar %f' "$entry" || fail "the entry does not start esintar with the file"
grep -qx 'MimeType=application/x-esintar-design;' "$entry" || fail "the entry does not open design files"
grep -qx 'Icon=esintar' "$entry" || fail "the entry does not name the icon esintar"
grep -qx 'Type=Application' "$entry" || fail "the entry is not an application"

svg="$prefix/share/icons/hicolor/scalable/apps/esintar.svg"
grep -q '<svg' "$svg" || fail "esintar.svg is no SVG image"
png="$prefix/share/icons/hicolor/128x128/apps/esintar.png"
[ "$(identify -format '%m %wx%h' "$png")" = "PNG 128x128" ] || fail "esintar.png is not a 128 x 128 PNG"
man_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/esintar.1.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page has faults: $man_warnings"
cli_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/esintar-cli.1.gz" 2>&1 >/dev/null)
[ -z "$cli_warnings" ] || fail "the manual page of esintar-cli has faults: $cli_warnings"
# The program without a display runs from the prefix with no display at all.
(cd "$elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/esintar-cli" rotor --summary \
  "$prefix/share/esintar/examples/e387-alti-kanat.esintar" >/dev/null) ||
  fail "the installed esintar-cli does not rate the example"
# A file manager finds the design file's type from the installed MIME XML,
# by its name and by its contents, and the program that opens it from the
# desktop entry. GNOME's gio reads both the way file managers do.
xml="$prefix/share/mime/packages/esintar-design.xml"
grep -q 'type="application/x-esintar-design"' "$xml" || fail "the MIME XML does not declare the type"
update-mime-database "$prefix/share/mime" 2>/dev/null
update-desktop-database "$prefix/share/applications"
cp "$prefix/share/esintar/examples/e387-alti-kanat.esintar" "$elsewhere/no-extension"
for file in "$prefix/share/esintar/examples/e387-alti-kanat.esintar" "$elsewhere/no-extension"; do
  type=$(XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS="$prefix/share:/usr/share" xdg-mime query filetype "$file")
  [ "$type" = application/x-esintar-design ] || fail "xdg-mime gives $type for $file"
done
rm "$elsewhere/no-extension"
handler=$(XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$elsewhere" \
  XDG_CONFIG_HOME="$elsewhere" xdg-mime query default application/x-esintar-design)
[ "$handler" = esintar.desktop ] || fail "design files open with '$handler', not esintar.desktop"
echo "installed as expected under $prefix"

# The installed program, started where there is no sound file.
cd "$elsewhere"
ESINTAR_PROGRAM="$prefix/bin/esintar" ESINTAR_WORKDIR="$elsewhere" ESINTAR_E2E_SHOTS="$build/tests/e2e/shots/installed" \
  "$road_test" --gtest_filter='ProgramOnScreen.AboutDialog*'
