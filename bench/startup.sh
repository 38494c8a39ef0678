#!/usr/bin/env bash
# Time from start to the first shown window, and the peak memory, of the
# built program: runs it RUNS times (default 15) on an X server of its own
# and prints each run, the median time and the largest peak.
# Usage: bench/startup.sh [build-folder]   (default build/ci)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}
runs=${RUNS:-15}
probe="$build/bench/startup_probe"
program="$build/src/shell/esintar"
[ -x "$probe" ] && [ -x "$program" ] || { echo "build first: cmake --build --preset ci"; exit 1; }

export DISPLAY=:${STARTUP_DISPLAY:-93}
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

# One run to warm the file cache, as a user's second start would be.
"$probe" 500 "$program" >/dev/null
times=()
peaks=()
for i in $(seq 1 "$runs"); do
  read -r ms kb < <("$probe" 1000 "$program")
  echo "run $i: window after $ms ms, peak memory $((kb / 1024)) MB"
  times+=("$ms")
  peaks+=("$kb")
done
median=$(printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}')
peak=$(printf '%s\n' "${peaks[@]}" | sort -g | tail -1)
echo "median time to the first shown window: $median ms over $runs runs"
echo "largest peak memory: $((peak / 1024)) MB ($peak kB)"
