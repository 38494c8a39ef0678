#!/usr/bin/env bash
# Builds the Debian package from a built tree with its own CPack
# configuration, into a folder of its own, and checks it: it holds exactly
# what `cmake --install` installs, under /usr, with Debian's owners and
# modes; its fields; dependencies found by dpkg-shlibdeps; a stripped
# program that is the built one; compressed manual page and changelog;
# and lintian reports neither errors nor warnings.
# Usage: package_check.sh <build-folder> <version>
set -euo pipefail
build=$1
version=$2

work=$(mktemp -d /tmp/esintar-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
arch=$(dpkg --print-architecture)
deb="$work/out/esintar_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$work/out")"
echo "built $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Every file that `cmake --install` puts in place is in the package, under
# /usr, and nothing else is.
cmake --install "$build" --prefix "$work/usr" --component Unspecified >/dev/null
installed=$(cd "$work" && find usr -type f | sort)
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 3)}' | sort)
[ "$installed" = "$packaged" ] || fail "the package differs from the install:
$(diff <(echo "$installed") <(echo "$packaged") || true)"

# What a student's machine needs, whatever else is added later.
for needed in usr/bin/esintar usr/bin/esintar-cli usr/share/man/man1/esintar-cli.1.gz \
  usr/share/esintar/pencereden.wav \
  usr/share/applications/esintar.desktop usr/share/icons/hicolor/scalable/apps/esintar.svg \
  usr/share/icons/hicolor/128x128/apps/esintar.png usr/share/man/man1/esintar.1.gz \
  usr/share/doc/esintar/copyright usr/share/doc/esintar/changelog.gz; do
  grep -qx "$needed" <<<"$packaged" || fail "the package lacks $needed"
done

# Owners and modes as Debian's policy wants them: root, 0755 for folders
# and the program, 0644 for everything else.
while read -r mode owner _ _ _ name; do
  name=${name#./}
  if [[ $mode == d* || $name == usr/bin/* ]]; then
    want=rwxr-xr-x
  else
    want=rw-r--r--
  fi
  [ "$owner" = root/root ] || fail "$name belongs to $owner"
  [ "${mode:1}" = "$want" ] || fail "$name has mode $mode"
done < <(dpkg-deb -c "$deb")

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = esintar ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[ "$(field Recommends)" = qt6-qpa-plugins ] || fail "Recommends: $(field Recommends)"
[ -n "$(field Maintainer)" ] && [ -n "$(field Homepage)" ] || fail "no Maintainer or Homepage"
[ "$(field Description | head -1)" = "windmill rotor design program for teaching" ] ||
  fail "Description: $(field Description | head -1)"

# The dependencies are those dpkg-shlibdeps finds for the programs and the
# module of the windows the program makes on first use, plus the condensed
# font the captions are laid out for.
mkdir -p "$work/shlibs/debian"
touch "$work/shlibs/debian/control"
dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/bin/esintar"
expected_depends=$(cd "$work/shlibs" &&
  dpkg-shlibdeps -O "$program" "$work/root/usr/bin/esintar-cli" \
    "$work/root/usr/libexec/esintar/libesintar-windows.so" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
[ -n "$expected_depends" ] || fail "dpkg-shlibdeps found nothing"
[ "$(field Depends)" = "fonts-dejavu-extra, $expected_depends" ] ||
  fail "Depends: $(field Depends)
expected: fonts-dejavu-extra, $expected_depends"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libpulse0 libc6 libstdc++6; do
  grep -q "\b$library (>= " <<<"$(field Depends)" || fail "Depends lacks $library"
done

# The program is the installed one, stripped of its symbols.
file -b "$program" | grep -q 'ELF 64-bit.*, stripped$' || fail "the program: $(file -b "$program")"
strip -o "$work/built-stripped" "$work/usr/bin/esintar"
cmp -s "$work/built-stripped" "$program" || fail "the packaged program is not the built one"
"$program" --version | head -1 | grep -qx "esintar $version" || fail "esintar --version in the package"

for gzipped in usr/share/man/man1/esintar.1.gz usr/share/doc/esintar/changelog.gz; do
  gzip -t "$work/root/$gzipped" || fail "$gzipped is not gzip"
  # No name or time stamp in the header (gzip -n): byte 3 has no FNAME flag
  # and bytes 4-7, the time, are zero.
  [ "$(od -An -tx1 -j3 -N5 "$work/root/$gzipped" | tr -d ' ')" = 0000000000 ] ||
    fail "$gzipped keeps a name or time stamp"
done
zcat "$work/root/usr/share/doc/esintar/changelog.gz" | head -1 | grep -q "^esintar ($version) " ||
  fail "the changelog does not start with version $version"
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$work/root/usr/share/man/man1/esintar.1.gz" 2>/dev/null | col -b)
for section in NAME SYNOPSIS OPTIONS "DECIMAL SEPARATOR" ENVIRONMENT FILES "EXIT STATUS"; do
  grep -qx "$section" <<<"$page" || fail "the manual page has no section $section"
done
grep -q -- '--version' <<<"$page" && grep -q 'LC_NUMERIC' <<<"$page" &&
  grep -q '/usr/share/esintar/pencereden.wav' <<<"$page" || fail "the manual page misses a topic"

# lintian: neither errors nor warnings. Running as root is only noted.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian: $(cat "$work/lintian.log")"
grep -E '^[EW]:' "$work/lintian.log" && fail "lintian reports errors or warnings"
echo "lintian: $(grep -cE '^[A-Z]:' "$work/lintian.log" || true) notes"
sed -n 's/^\([A-Z]: .*\)/  \1/p' "$work/lintian.log"
echo "the package is as expected"
