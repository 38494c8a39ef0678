#!/bin/bash
# Writes the worked example's blade with the program's STL writer and lets
# admesh check it: every repair it would make (a disconnected edge, a
# degenerate or reversed facet, a wrong normal, a hole), more than one part
# or a volume that is not positive fails the test.
set -euo pipefail
writer=$1
file=$2
"$writer" "$file"
report=$(admesh "$file" 2>&1)
echo "$report"
fail=0
for line in "Facets with 1 disconnected edge" "Facets with 2 disconnected edges" \
  "Facets with 3 disconnected edges" "Total disconnected facets" "Degenerate facets" \
  "Edges fixed" "Facets removed" "Facets added" "Facets reversed" "Backwards edges" \
  "Normals fixed"; do
  values=$(grep -E "^$line +:" <<<"$report" | sed -E 's/^[^:]*: *//; s/ +Volume.*//') ||
    { echo "admesh did not report '$line'"; fail=1; continue; }
  for value in $values; do
    if [ "$value" != 0 ]; then
      echo "admesh: $line: $values"
      fail=1
    fi
  done
done
grep -Eq '^Number of parts +: +1 ' <<<"$report" || { echo "admesh: not one part"; fail=1; }
volume=$(grep -Eo 'Volume +: +[-0-9.e+]+' <<<"$report" | awk '{print $3}')
awk -v v="$volume" 'BEGIN { exit !(v > 0) }' || { echo "admesh: volume $volume"; fail=1; }
exit $fail
