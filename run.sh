#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds, then starts the game or runs every test.
#   bash run.sh game    build and start Tarnwick
#   bash run.sh test    build and run every test, also under the sanitizers
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)
mode=${1:-}
jobs=$(nproc 2>/dev/null || echo 2)

install_packages() {
    local missing=() p
    for p in $(grep -v '^#' tools/packages.txt); do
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
    install_packages
    build build
    exec ./build/screens/tarnwick
    ;;
test)
    install_packages
    bash tools/check-format.sh
    build build
    (cd build && ctest --output-on-failure --parallel "$jobs" --timeout 600)
    build build-asan -DTARNWICK_SANITIZE=ON -DTARNWICK_BUILD_BENCH=OFF
    # Leaks inside the system's own libraries (fontconfig, X, audio) are not ours to mend.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    (cd build-asan && ctest --output-on-failure --parallel "$jobs" --timeout 900)
    for extra in tools/test-*.sh; do
        [ -e "$extra" ] && bash "$extra"
    done
    bash tools/run-benchmarks.sh build
    ;;
*)
    echo "usage: bash run.sh game|test" >&2
    exit 2
    ;;
esac
