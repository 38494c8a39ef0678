#!/usr/bin/env bash
# Builds Esintar and starts it from the folder that holds its sound.
set -euo pipefail

# The program shows a window: on a machine without a desktop, say so at once,
# before setting up and building, as the program itself does.
platform_chosen() {
  [ -n "${QT_QPA_PLATFORM:-}" ] && return 0
  local argument
  for argument in "$@"; do
    case $argument in
    -platform | --platform | -display | --display | -h | --help | -v | --version) return 0 ;;
    esac
  done
  return 1
}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && ! platform_chosen "$@"; then
  echo "Esintar needs a graphical desktop (grafik masaüstü gerekli), but neither DISPLAY nor WAYLAND_DISPLAY is set; esintar -platform vnc serves the window to a VNC viewer on port 5900." >&2
  exit 1
fi

cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target esintar -j "$(nproc)"
cd build/dev/src/shell
exec ./esintar "$@"
