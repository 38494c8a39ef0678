#!/usr/bin/env bash
# The package on a machine that has never seen a build: debootstraps a
# minimal Debian 12 into a fresh root, installs the package there with apt
# (without recommended packages, so Depends alone must be enough), and starts
# the installed program on an Xvfb inside that root. Its window must appear
# with the title "Esintar" and the size the program gives it; a screenshot is
# kept. Also checks --version and the line printed without a display there.
# Slow (it downloads a few hundred megabytes) and needs root and a Debian
# mirror, so the test command does not run it. The mirror is the one this
# machine's apt takes bookworm from, unless one is given.
# Usage: debootstrap_check.sh <esintar_VERSION_ARCH.deb> [mirror] [screenshot.png]
#        debootstrap_check.sh --configured-mirror   (prints the mirror it would take;
#        ESINTAR_APT_ETC names another folder than /etc/apt to read)
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# The first URI that this machine's sources give for the suite bookworm
# itself, from one-line entries ("deb [options] URI bookworm ...") or from
# deb822 stanzas (URIs: and Suites: lines).
configured_mirror() {
  local file etc=${ESINTAR_APT_ETC:-/etc/apt}
  for file in "$etc/sources.list" "$etc"/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$file" |
      awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }'
  done
  for file in "$etc"/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
      {
        uri = ""; deb = 0; suite = 0; on = 1
        for (i = 1; i <= NF; i++) {
          line = $i
          if (line ~ /^#/) continue
          split(line, word, /[ \t]+/)
          key = tolower(word[1])
          if (key == "types:") for (j = 2; j in word; j++) if (word[j] == "deb") deb = 1
          if (key == "uris:" && uri == "") uri = word[2]
          if (key == "suites:") for (j = 2; j in word; j++) if (word[j] == "bookworm") suite = 1
          if (key == "enabled:" && tolower(word[2]) == "no") on = 0
        }
        if (deb && suite && on && uri != "") { print uri; exit }
      }' "$file"
  done
}

if [ "${1:-}" = --configured-mirror ]; then
  configured_mirror | head -1
  exit 0
fi

deb=$(realpath "$1")
mirror=${2:-$(configured_mirror | head -1)}
[ -n "$mirror" ] || fail "this machine's apt sources name no mirror for bookworm; give one"
shot=${3:-$PWD/esintar-debootstrap.png}
[ "$(id -u)" = 0 ] || fail "debootstrap and chroot need root"
[ -f "$deb" ] || fail "no package $deb"

root=$(mktemp -d /var/tmp/esintar-debootstrap.XXXXXX)
cleanup() {
  # The X server and the program that this script started in the root.
  for pidfile in "$root/tmp/xvfb.pid" "$root/tmp/esintar.pid"; do
    [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
  done
  sleep 0.5
  for mounted in "$root/proc" "$root/dev/pts"; do
    mountpoint -q "$mounted" && umount "$mounted"
  done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "debootstrap bookworm into $root from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
  fail "debootstrap failed: $(tail -20 "$root.log")"
rm -f "$root.log"
mount -t proc proc "$root/proc"
mkdir -p "$root/dev/pts" && mount -t devpts devpts "$root/dev/pts"

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

cp "$deb" "$root/tmp/"
name=$(basename "$deb")
in_root apt-get update -qq
# The README's command, on the package alone, then the X server to show it.
in_root sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt install -y -q --no-install-recommends ./$name" \
  >"$root/tmp/apt.log" 2>&1 || fail "apt install failed: $(tail -30 "$root/tmp/apt.log")"
echo "packages set up with esintar: $(grep -c '^Setting up ' "$root/tmp/apt.log")"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  xvfb x11-utils x11-apps >/dev/null 2>&1 || fail "could not install Xvfb in the root"

in_root dpkg -s esintar | grep -qx 'Status: install ok installed' || fail "esintar is not installed"
version=$(in_root dpkg-query -W -f='${Version}' esintar)
[ "$(in_root esintar --version | head -1)" = "esintar $version" ] || fail "esintar --version"
set +e
no_display=$(in_root esintar 2>&1 >/dev/null)
status=$?
set -e
[ "$status" = 1 ] || fail "without a display: status $status"
[ "$no_display" = "Esintar needs a graphical desktop (grafik masaüstü gerekli), but neither DISPLAY nor WAYLAND_DISPLAY is set; esintar -platform vnc serves the window to a VNC viewer on port 5900." ] ||
  fail "without a display: $no_display"

# The X server and the program, both inside the root. Xvfb takes a display
# number that no other X server on this machine uses (-displayfd).
in_root sh -c 'Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>/tmp/display.txt >/tmp/xvfb.log 2>&1 &
  echo $! >/tmp/xvfb.pid
  for i in $(seq 1 100); do [ -s /tmp/display.txt ] && break; sleep 0.1; done
  export DISPLAY=":$(cat /tmp/display.txt)"
  for i in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  cd /tmp && XDG_RUNTIME_DIR=/tmp esintar >/tmp/esintar.log 2>&1 &
  echo $! >/tmp/esintar.pid
  found=
  for i in $(seq 1 300); do
    found=$(xwininfo -root -tree | grep "\"Esintar\": (")
    [ -n "$found" ] && break
    sleep 0.1
  done
  echo "$found" >/tmp/window.txt
  # Time for the first paint before the screenshot.
  sleep 1
  xwd -root -silent >/tmp/screen.xwd'
window=$(cat "$root/tmp/window.txt")
[ -n "$window" ] || fail "no window \"Esintar\" appeared; $(cat "$root/tmp/esintar.log")"
echo "window: $window"
grep -q ' 738x' <<<"$window" || fail "the window is not 738 pixels wide: $window"
convert "xwd:$root/tmp/screen.xwd" "$shot" && echo "screenshot: $shot"
echo "the installed package starts its window in a fresh Debian 12"
