#!/usr/bin/env bash
# The built program's command line, run as a user runs it: without a display
# it prints one line and ends with status 1 instead of Qt's abort; --help and
# --version need no display and end with 0; a wrong argument ends with 2. The
# run script says the same line before it sets up or builds anything.
# Usage: command_line_check.sh <program> <run-script>
set -euo pipefail
program=$1
run_script=$2

work=$(mktemp -d /tmp/esintar-command-line.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

no_display_line="Esintar needs a graphical desktop (grafik masaüstü gerekli), but neither DISPLAY nor WAYLAND_DISPLAY is set; esintar -platform vnc serves the window to a VNC viewer on port 5900."

# Runs a command without a display; leaves its status, output and errors.
without_display() {
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
  set -e
}
expect() { # status, standard output, standard error
  [ "$status" = "$1" ] || fail "$label: status $status, not $1 (errors: $(cat "$work/err"))"
  [ "$(cat "$work/out")" = "$2" ] || fail "$label: printed
$(cat "$work/out")"
  [ "$(cat "$work/err")" = "$3" ] || fail "$label: reported
$(cat "$work/err")"
}

label="no display"; without_display "$program"
expect 1 "" "$no_display_line"
[ "$(wc -l <"$work/err")" = 1 ] || fail "the line is not one line"
label="no display, a design file"; without_display "$program" rotor.esintar
expect 1 "" "$no_display_line"

label="--version"; without_display "$program" --version
expect 0 "esintar 1.0
Esintar — yeldeğirmeni tasarım programı (windmill design program).
Bu program yalnızca eğitim amaçlıdır." ""

label="--help"; without_display "$program" --help
[ "$status" = 0 ] && [ ! -s "$work/err" ] || fail "--help: status $status, $(cat "$work/err")"
[ "$(head -1 "$work/out")" = "Usage: esintar [OPTION]... [FILE]" ] || fail "--help: $(head -1 "$work/out")"
grep -qx "FILE is a design file to open at start." "$work/out" || fail "--help does not name FILE"
grep -q -- "-platform NAME" "$work/out" || fail "--help does not name -platform"
label="-h"; without_display "$program" -h
[ "$status" = 0 ] && [ "$(head -1 "$work/out")" = "Usage: esintar [OPTION]... [FILE]" ] || fail "-h"

label="unknown option"; without_display "$program" --bogus
expect 2 "" "esintar: unknown option --bogus
Try 'esintar --help' for more information."
label="two files"; without_display "$program" a.esintar b.esintar
expect 2 "" "esintar: only one design file can be opened: b.esintar
Try 'esintar --help' for more information."

# The run script, copied alone into a folder without the set-up script: the
# line comes before anything is set up.
mkdir -p "$work/copy/scripts"
cp "$run_script" "$work/copy/scripts/run.sh"
label="run.sh without a display"; without_display bash "$work/copy/scripts/run.sh"
expect 1 "" "$no_display_line"
# With a platform chosen it goes on to the set-up, which is not there.
label="run.sh -platform vnc"; without_display bash "$work/copy/scripts/run.sh" -platform vnc
[ "$status" = 127 ] && grep -q "scripts/setup.sh" "$work/err" ||
  fail "run.sh -platform vnc: status $status, $(cat "$work/err")"
echo "the command line is answered as expected"
