#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Fails when a tracked C++ file differs from what clang-format makes of it. Versions format
# differently, so the check runs one version only: the one Debian 12 ships.
set -euo pipefail
cd "$(dirname "$0")/.."
wanted=14
format=clang-format-$wanted
if ! command -v "$format" >/dev/null; then
    format=clang-format
fi
version=$("$format" --version 2>/dev/null | sed -nE 's/.*version ([0-9]+)\..*/\1/p')
if [ "$version" != "$wanted" ]; then
    echo "format: needs clang-format $wanted, found ${version:-none} (install clang-format-$wanted)" >&2
    exit 1
fi
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h')
[ -z "$files" ] && exit 0
"$format" --dry-run --Werror $files
echo "format: $(echo "$files" | wc -l) files clean (clang-format $version)"
