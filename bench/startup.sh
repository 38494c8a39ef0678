#!/usr/bin/env bash
# Time from start to the first shown window, and the peak memory, of the
# built program beside an empty QMainWindow of the same size
# (bench/empty_window.cpp): runs each RUNS times (default 15), in turns, on
# an X server of its own and prints each run, the medians, the largest peaks
# and the program's ratios to the empty window. "Mapped" is the window put on
# the screen, "painted" its first frame drawn in it.
# Usage: bench/startup.sh [build-folder]   (default build/ci)
# For a 2-core machine: taskset -c 0,1 bench/startup.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}
runs=${RUNS:-15}
probe="$build/bench/startup_probe"
program="$build/src/shell/esintar"
empty="$build/bench/empty_window"
[ -x "$probe" ] && [ -x "$program" ] && [ -x "$empty" ] || { echo "build first: cmake --build --preset ci"; exit 1; }

echo "cores available: $(nproc), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
export DISPLAY=:${STARTUP_DISPLAY:-93}
# -noreset: the server would otherwise reset whenever the last program ended,
# and a start in that moment could not open the display.
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
# The program's own runtime folder, so that Qt does not complain of none.
runtime=$(mktemp -d /tmp/esintar-startup.XXXXXX)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$runtime}
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# One run of each to warm the file cache, as a user's second start would be.
"$probe" 500 "$program" >/dev/null
"$probe" 500 "$empty" >/dev/null
declare -A mapped painted peaks
for i in $(seq 1 "$runs"); do
  for who in program empty; do
    if [ "$who" = program ]; then binary=$program; else binary=$empty; fi
    read -r map paint kb < <("$probe" 1000 "$binary")
    printf 'run %2d, %-7s: mapped after %6s ms, painted after %6s ms, peak memory %s kB\n' \
      "$i" "$who" "$map" "$paint" "$kb"
    mapped[$who]+="$map "
    painted[$who]+="$paint "
    peaks[$who]+="$kb "
  done
done
values() { tr ' ' '\n' <<<"$1" | sed '/^$/d'; }
declare -A median_map median_paint median_peak largest_peak
for who in program empty; do
  median_map[$who]=$(values "${mapped[$who]}" | median)
  median_paint[$who]=$(values "${painted[$who]}" | median)
  median_peak[$who]=$(values "${peaks[$who]}" | median)
  largest_peak[$who]=$(values "${peaks[$who]}" | sort -g | tail -1)
  echo "$who: median mapped ${median_map[$who]} ms, median painted ${median_paint[$who]} ms" \
    "(slowest $(values "${painted[$who]}" | sort -g | tail -1) ms), peak memory median" \
    "${median_peak[$who]} kB, largest ${largest_peak[$who]} kB over $runs runs"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "program / empty window: painted $(ratio "${median_paint[program]}" "${median_paint[empty]}") x" \
  "(at most 1.5), peak memory $(ratio "${median_peak[program]}" "${median_peak[empty]}") x" \
  "(at most 1.3), mapped $(ratio "${median_map[program]}" "${median_map[empty]}") x"
