#!/usr/bin/env bash
# The program's module of what it makes on first use (libesintar-windows.so)
# calls into the program's own libraries, which the program holds and
# exports: every symbol the module leaves undefined must be defined by the
# program or by a library the module names, or the program's first rotor
# window, 3D view, STEP file or sound would fail to load the module.
# Usage: module_symbols_check.sh <esintar> <libesintar-windows.so>
set -euo pipefail
export LC_ALL=C
program=$1
module=$2

defined=$(mktemp)
trap 'rm -f "$defined"' EXIT
{
  nm -D --defined-only "$program" | awk '{print $3}'
  for library in $(ldd "$module" | awk '$3 ~ /^\// {print $3} $1 ~ /^\// {print $1}'); do
    nm -D --defined-only "$library" | awk '{print $3}'
  done
} | sed 's/@.*//' | sort -u >"$defined"

# Weak references (w, v) may stay undefined.
missing=$(nm -D --undefined-only "$module" | awk '$1 == "U" {print $2}' | sed 's/@.*//' | sort -u |
  comm -23 - "$defined")
if [ -n "$missing" ]; then
  echo "FAIL: the module needs symbols that neither the program nor its libraries define" \
    "(add their library to program_libraries in src/shell/CMakeLists.txt):" >&2
  echo "$missing" | c++filt | head -20 >&2
  exit 1
fi

# The definitions both hold (inline functions' statics, templates' members,
# type information: the module's weak and unique symbols) must be exported
# by the program, so that the module uses the program's one copy; the
# program exports only what its module needs (src/shell/module_exports.cmake).
exported=$(mktemp)
trap 'rm -f "$defined" "$exported"' EXIT
nm -D --defined-only "$program" | awk '{print $3}' | sed 's/@.*//' | sort -u >"$exported"
unshared=$(comm -12 <(nm -D --defined-only "$module" | awk '$2 ~ /^[WVu]$/ {print $3}' | sed 's/@.*//' | sort -u) \
  <(nm --defined-only "$program" | awk '$2 ~ /^[A-Zu]$/ {print $3}' | sort -u) | comm -23 - "$exported")
if [ -n "$unshared" ]; then
  echo "FAIL: the program holds definitions that the module holds too but does not export them" \
    "(the module would use copies of its own):" >&2
  echo "$unshared" | c++filt | head -20 >&2
  exit 1
fi
echo "every one of the module's $(nm -D --undefined-only "$module" | wc -l) undefined symbols is defined"
