#!/usr/bin/env bash
# Time from start to the first shown window, and the peak memory, of the
# built program: runs it RUNS times (default 15) on an X server of its own
# and prints each run, the medians and the largest peak. "Mapped" is the
# window put on the screen, "painted" its first frame drawn in it.
# Usage: bench/startup.sh [build-folder]   (default build/ci)
# For a 2-core machine: taskset -c 0,1 bench/startup.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}
runs=${RUNS:-15}
probe="$build/bench/startup_probe"
program="$build/src/shell/esintar"
[ -x "$probe" ] && [ -x "$program" ] || { echo "build first: cmake --build --preset ci"; exit 1; }

echo "cores available: $(nproc), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
export DISPLAY=:${STARTUP_DISPLAY:-93}
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
# The program's own runtime folder, so that Qt does not complain of none.
runtime=$(mktemp -d /tmp/esintar-startup.XXXXXX)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$runtime}
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# One run to warm the file cache, as a user's second start would be.
"$probe" 500 "$program" >/dev/null
mapped=()
painted=()
peaks=()
for i in $(seq 1 "$runs"); do
  read -r map paint kb < <("$probe" 1000 "$program")
  echo "run $i: mapped after $map ms, painted after $paint ms, peak memory $((kb / 1024)) MB"
  mapped+=("$map")
  painted+=("$paint")
  peaks+=("$kb")
done
echo "median time to the mapped window: $(printf '%s\n' "${mapped[@]}" | median) ms over $runs runs"
echo "median time to the painted window: $(printf '%s\n' "${painted[@]}" | median) ms (slowest $(printf '%s\n' "${painted[@]}" | sort -g | tail -1) ms)"
peak=$(printf '%s\n' "${peaks[@]}" | sort -g | tail -1)
echo "largest peak memory: $((peak / 1024)) MB ($peak kB), median $(( $(printf '%s\n' "${peaks[@]}" | median | cut -d. -f1) / 1024 )) MB"
