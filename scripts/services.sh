# Sourced by the test script: starts an X server (Xvfb) and a PulseAudio
# server with a null sink for the tests that need a real display or sound,
# and stops both when the sourcing shell exits.

ESINTAR_DISPLAY_NUMBER=${ESINTAR_DISPLAY_NUMBER:-97}
export DISPLAY=":${ESINTAR_DISPLAY_NUMBER}"
esintar_runtime=$(mktemp -d /tmp/esintar-test.XXXXXX)

Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$esintar_runtime/xvfb.log" 2>&1 &
esintar_xvfb_pid=$!

# PulseAudio in user mode with its own runtime folder, so it runs the same
# as root in CI and as a user on a desktop.
export XDG_RUNTIME_DIR="$esintar_runtime/xdg"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
export HOME_FOR_PULSE="$esintar_runtime/home"
mkdir -p "$HOME_FOR_PULSE"
HOME="$HOME_FOR_PULSE" pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit \
  --system=false -n \
  --load="module-null-sink sink_name=esintar_null" \
  --load="module-native-protocol-unix" \
  >"$esintar_runtime/pulse.log" 2>&1 &
esintar_pulse_pid=$!
export PULSE_SINK=esintar_null

esintar_stop_services() {
  kill "$esintar_pulse_pid" "$esintar_xvfb_pid" 2>/dev/null || true
  wait "$esintar_pulse_pid" "$esintar_xvfb_pid" 2>/dev/null || true
  rm -rf "$esintar_runtime"
}
trap esintar_stop_services EXIT

for _ in $(seq 1 100); do
  if xdpyinfo >/dev/null 2>&1 && pactl info >/dev/null 2>&1; then break; fi
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start:"; cat "$esintar_runtime/xvfb.log"; }
pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start:"; cat "$esintar_runtime/pulse.log"; }
