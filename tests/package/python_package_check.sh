#!/usr/bin/env bash
# Builds the Debian packages from a built tree, as package_check.sh does, and
# checks the second one, python3-esintar: the module in Debian's place for
# python3's modules with its copyright and changelog, Debian's owners and
# modes, its dependencies (python3, NumPy and what dpkg-shlibdeps finds),
# a module that Debian's python3 imports from the unpacked package and that
# designs the worked example, and lintian with neither errors nor warnings.
# Usage: python_package_check.sh <build-folder> <version>
set -euo pipefail
build=$1
version=$2

work=$(mktemp -d /tmp/esintar-python-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
arch=$(dpkg --print-architecture)
deb="$work/out/python3-esintar_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$work/out")"

suffix=$(/usr/bin/python3 -c 'import sysconfig; print(sysconfig.get_config_var("EXT_SUFFIX"))')
expected="usr/lib/python3/dist-packages/esintar$suffix
usr/share/doc/python3-esintar/changelog.gz
usr/share/doc/python3-esintar/copyright"
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 3)}' | sort)
[ "$packaged" = "$expected" ] || fail "the package holds:
$packaged"
while read -r mode owner _ _ _ name; do
  want=rw-r--r--
  [[ $mode == d* ]] && want=rwxr-xr-x
  [ "$owner" = root/root ] || fail "$name belongs to $owner"
  [ "${mode:1}" = "$want" ] || fail "$name has mode $mode"
done < <(dpkg-deb -c "$deb")

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = python3-esintar ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = python ] || fail "Section: $(field Section)"
for needed in python3-numpy 'python3 (>= 3.11~)' 'python3 (<< 3.12)' libqt6gui6 libstdc++6; do
  grep -qF "$needed" <<<"$(field Depends)" || fail "Depends lacks $needed: $(field Depends)"
done

dpkg-deb -x "$deb" "$work/root"
file -b "$work/root/usr/lib/python3/dist-packages/esintar$suffix" | grep -q ', stripped$' ||
  fail "the module is not stripped"
PYTHONPATH="$work/root/usr/lib/python3/dist-packages" env -u DISPLAY /usr/bin/python3 -c '
import esintar
design = esintar.design(airfoil="e387")
assert design.design_speed_text == "382", design.design_speed_text
' || fail "the packaged module does not design the worked example"

lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian: $(cat "$work/lintian.log")"
echo "lintian: $(grep -cE '^[A-Z]:' "$work/lintian.log" || true) notes"
sed -n 's/^\([A-Z]: .*\)/  \1/p' "$work/lintian.log"
echo "python3-esintar is as expected"
