#!/usr/bin/env bash
# Checks the format of the C++ files, builds everything and runs every test:
# the release build, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and short fuzzing runs of the number parser, the
# airfoil file readers and the design file reader.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# Every tracked C++ file must be in the committed format (.clang-format).
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "every C++ file is formatted"

jobs=$(nproc)
for preset in ci asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target parse_number_fuzzer coordinate_file_fuzzer \
  xfoil_polar_fuzzer csv_polar_fuzzer design_file_fuzzer

source scripts/services.sh

# Qt and fontconfig keep caches alive until exit; those are not our leaks.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

ctest --preset ci
ctest --preset asan

mkdir -p build/fuzz/corpus
build/fuzz/fuzz/parse_number_fuzzer -max_total_time=30 -print_final_stats=0 build/fuzz/corpus
echo "fuzzing of the number parser found no fault"
for reader in coordinate_file xfoil_polar csv_polar; do
  mkdir -p "build/fuzz/corpus_$reader"
  "build/fuzz/fuzz/${reader}_fuzzer" -max_total_time=30 -print_final_stats=0 "build/fuzz/corpus_$reader"
done
echo "fuzzing of the airfoil file readers found no fault"

# The example designs, the files of the first format version and designs with an own
# airfoil and the rotor window's settings seed the reader's corpus (read, never written to).
mkdir -p build/fuzz/design_corpus
build/fuzz/fuzz/design_file_fuzzer -max_total_time=30 -print_final_stats=0 build/fuzz/design_corpus examples \
  tests/document/version1 fuzz/design_seeds
echo "fuzzing of the design file reader found no fault"
