#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Sets up a fresh Debian 12 machine, builds, then starts the game or runs every test.
#   bash run.sh game    build and start Tarnwick
#   bash run.sh test    build and run every test, also under the sanitizers
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)
mode=${1:-}
jobs=$(nproc 2>/dev/null || echo 2)

install_packages() { # install_packages LIST...: the packages of the lists that are missing
    local missing=() p
    for p in $(cat "$@" | grep -v '^#'); do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

build() { # build DIR [cmake options...]
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$jobs"
}

case "$mode" in
game)
    # A player's build: what the game needs to build and run, the two programs, in a folder of
    # its own so that the test build is not reconfigured.
    install_packages tools/packages.txt
    build build-game -DTARNWICK_BUILD_TESTS=OFF -DTARNWICK_BUILD_BENCH=OFF
    exec ./build-game/screens/tarnwick
    ;;
test)
    install_packages tools/packages.txt tools/packages-test.txt
    status=0
    passed=0
    failed=0
    logs=$(mktemp -d)
    run_ctest() { # run_ctest DIR TIMEOUT
        local log="$logs/$(basename "$1").log"
        (cd "$1" && ctest --output-on-failure --parallel "$jobs" --timeout "$2") 2>&1 |
            tee "$log" || status=1
        local line
        line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
        if [ -n "$line" ]; then
            local total bad
            total=$(echo "$line" | sed -E 's/.*out of ([0-9]+).*/\1/')
            bad=$(echo "$line" | sed -E 's/.* ([0-9]+) tests? failed.*/\1/')
            passed=$((passed + total - bad))
            failed=$((failed + bad))
        else
            status=1
        fi
    }
    check() { # check SCRIPT [ARGS...]: one pass or fail in the summary
        if bash "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); status=1; fi
    }
    check tools/check-format.sh
    # Warnings fail the test builds; players' builds (run.sh game) only show them.
    build build -DTARNWICK_WERROR=ON
    # What each folder may use, and the naming and lint rules, on this build's sources.
    check tools/check-dependencies.sh build
    check tools/check-tidy.sh build
    run_ctest build 600
    build build-asan -DTARNWICK_SANITIZE=ON -DTARNWICK_BUILD_BENCH=OFF -DTARNWICK_WERROR=ON
    # Leaks inside the system's own libraries (fontconfig, X, audio) are not ours to mend.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    run_ctest build-asan 900
    unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
    for extra in tools/test-*.sh; do
        if [ -e "$extra" ]; then check "$extra"; fi
    done
    bash tools/run-benchmarks.sh build
    echo "tests: $passed passed, $failed failed"
    exit "$status"
    ;;
*)
    echo "usage: bash run.sh game|test" >&2
    exit 2
    ;;
esac
