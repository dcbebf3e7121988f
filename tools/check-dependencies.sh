#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Fails when a folder includes or links what tools/dependencies.txt does not allow it.
#   bash tools/check-dependencies.sh [BUILD_DIR]   (default build/, configured)
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 tools/check-dependencies.py "${1:-build}"
