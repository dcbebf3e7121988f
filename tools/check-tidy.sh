#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# clang-tidy 14 with the checks of .clang-tidy (naming, bugprone, performance) over every C++
# file of ours that the build compiles, and the headers they include; fails on any finding.
#   bash tools/check-tidy.sh [BUILD_DIR]   (default build/, built: its compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
wanted=14
tidy=clang-tidy-$wanted
runner=run-clang-tidy-$wanted
if ! command -v "$tidy" >/dev/null || ! command -v "$runner" >/dev/null; then
    echo "tidy: needs clang-tidy $wanted (install clang-tidy)" >&2
    exit 1
fi
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy: no $build/compile_commands.json: build first" >&2
    exit 1
fi
# Constants are lowerCamel: camelBack alone would let a "k" prefix through (kName).
if git grep -nE '\bk[A-Z][a-z][A-Za-z0-9]*\b' -- '*.cpp' '*.h' | grep -v 'benchmark::k' >&2; then
    echo "tidy: constants above are named kName; the README asks for lowerCamel" >&2
    exit 1
fi
# Our folders only: not what the build generates (moc, resources) in build*/.
folders=$(git ls-files '*.cpp' '*.h' | grep / | cut -d/ -f1 | sort -u | paste -sd'|')
jobs=${TARNWICK_TIDY_JOBS:-$(nproc 2>/dev/null || echo 2)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log="$work/log"
# The build's commands, less the one option clang does not know (GCC's vectoriser cost model).
sed 's/ -fvect-cost-model=dynamic//g' "$build/compile_commands.json" >"$work/compile_commands.json"
if "$runner" -clang-tidy-binary "$(command -v "$tidy")" -p "$work" -quiet -j "$jobs" \
    -header-filter="^$root/($folders)/" "^$root/($folders)/.*\.cpp$" >"$log" 2>&1; then
    echo "tidy: $(grep -cE "\"file\": \"$root/($folders)/.*\.cpp\"" "$build/compile_commands.json") files clean (clang-tidy $wanted)"
else
    sed -E 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '(warning|error):' |
        grep -vE 'warnings? treated as errors?' | sort -u >&2 || cat "$log" >&2
    echo "tidy: findings above (.clang-tidy)" >&2
    exit 1
fi
