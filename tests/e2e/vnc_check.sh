#!/usr/bin/env bash
# "esintar -platform vnc" on a machine without a display: the program serves
# its window over VNC. Starts it with no DISPLAY or WAYLAND_DISPLAY, takes
# frames with Debian's vncsnapshot until the window is drawn, and checks the
# frame's pixels at known places: the black screen around the window, which
# Qt's vnc platform places where the program puts it (80, 74), the window's
# grey, and the black frame and white inside of the blade's drawing surface
# (505 x 201 pixels at 298, 129 on the screen).
# Usage: vnc_check.sh <program>
set -euo pipefail
program=$1

# A port of this test run's own, beside the default 5900 that a user's
# session may hold: 5900 plus the number of the test's X display.
display_number=${DISPLAY#*:}
display_number=${display_number%%.*}
[[ $display_number =~ ^[0-9]+$ ]] || display_number=99
port=$((5900 + display_number))

work=$(mktemp -d /tmp/esintar-vnc.XXXXXX)
fail() { echo "FAIL: $*" >&2; [ -f "$work/program.log" ] && cat "$work/program.log" >&2; exit 1; }
cd "$work"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -platform "vnc:port=$port" \
  >"$work/program.log" 2>&1 &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

for _ in $(seq 1 200); do
  grep -q "QVncServer created on port $port" "$work/program.log" && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
  sleep 0.1
done
grep -q "QVncServer created on port $port" "$work/program.log" || fail "no VNC server on port $port"

# R,G,B of a pixel of the frame.
pixel() {
  convert "$work/frame.jpg" -crop "1x1+$1+$2" -depth 8 \
    -format '%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]' info:
}
# The frame is a JPEG (vncsnapshot writes no other form) at quality 100: a
# channel may differ from the served pixel by a few steps.
near() {
  local IFS=,
  local -a got=($1) want=($2)
  for i in 0 1 2; do
    ((got[i] - want[i] <= 8 && want[i] - got[i] <= 8)) || return 1
  done
}

black=0,0,0 white=255,255,255 grey=239,239,239
drawn=false
for _ in $(seq 1 50); do
  rm -f "$work/frame.jpg"
  # vncsnapshot waits for a frame that is not blank; the cap only ends a hang.
  timeout 60 vncsnapshot -quiet -quality 100 "127.0.0.1::$port" "$work/frame.jpg" >/dev/null 2>&1 || true
  if [ -f "$work/frame.jpg" ] && near "$(pixel 550 230)" $white && near "$(pixel 85 120)" $grey; then
    drawn=true
    break
  fi
  sleep 0.2
done
$drawn || fail "no frame with the window was served on port $port"
[ "$(identify -format '%wx%h' "$work/frame.jpg")" = 1024x768 ] ||
  fail "the screen is $(identify -format '%wx%h' "$work/frame.jpg"), not Qt's 1024x768"

checks=(
  "40 40 $black" "79 300 $black" "818 300 $black" "500 73 $black" "900 700 $black"
  "85 120 $grey" "297 230 $grey" "550 128 $grey" "550 330 $grey" "803 230 $grey"
  "298 230 $black" "802 230 $black" "550 129 $black" "550 329 $black"
  "299 230 $white" "801 230 $white" "550 130 $white" "550 328 $white" "550 230 $white"
)
for check in "${checks[@]}"; do
  read -r x y want <<<"$check"
  got=$(pixel "$x" "$y")
  near "$got" "$want" || fail "pixel ($x, $y) is $got, not $want"
done
if [ -n "${ESINTAR_E2E_SHOTS:-}" ]; then
  mkdir -p "$ESINTAR_E2E_SHOTS" && cp "$work/frame.jpg" "$ESINTAR_E2E_SHOTS/vnc.jpg"
fi
echo "the window was served on port $port and its pixels are as expected"
