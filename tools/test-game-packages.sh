#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# The players' build (`run.sh game`) needs only the packages of tools/packages.txt: it
# configures and builds the game as that command does, under strace, and fails when the build
# opened or ran a file of a package that a fresh Debian 12 machine with only that list would
# lack (one of the tests' packages, or anything else installed here beyond the list, what it
# depends on and the base system). It also fails when the list brings in a sound server.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-lean.XXXXXX")
trap 'rm -rf "$work"' EXIT

# What the list installs: its packages and everything they depend on (no recommendations,
# as run.sh installs them), plus the base system of every Debian machine.
mapfile -t wanted < <(grep -v '^#' tools/packages.txt | grep -v '^$')
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${wanted[@]}" 2>/dev/null |
    sed -nE 's/^ *([|] *)?(Pre)?Depends: <?([^ >]+)>?.*/\3/p; s/^([^ <][^ ]*)$/\1/p' |
    sed 's/:any$//' | sort -u >"$work/closure"
for server in pulseaudio pipewire-pulse; do
    if grep -qx "$server" "$work/closure"; then
        echo "lean build: tools/packages.txt brings in the sound server $server" >&2
        exit 1
    fi
done
dpkg-query -W -f='${Package} ${Priority} ${Essential}\n' |
    awk '$2 == "required" || $2 == "important" || $3 == "yes" {print $1}' >"$work/base"
sort -u "$work/closure" "$work/base" >"$work/allowed"
dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" {print $2}' |
    sort -u >"$work/installed"
comm -23 "$work/installed" "$work/allowed" >"$work/extra"

build="$work/build"
strace -f -qq --successful-only -e trace=openat,open,execve -o "$work/trace" \
    cmake -S "$root" -B "$build" -G Ninja -DTARNWICK_BUILD_TESTS=OFF \
    -DTARNWICK_BUILD_BENCH=OFF >"$work/configure.log" 2>&1 ||
    { tail -n 30 "$work/configure.log"; exit 1; }
strace -f -qq --successful-only -e trace=openat,open,execve -o "$work/trace-build" \
    cmake --build "$build" --parallel 4 >"$work/build.log" 2>&1 ||
    { tail -n 30 "$work/build.log"; exit 1; }
cat "$work/trace-build" >>"$work/trace"

python3 - "$work" <<'EOF'
import os, re, sys
work = sys.argv[1]

def place(path):
    # The folder resolved (/lib is /usr/lib here), the name itself not: a package's symbolic
    # link that leads to another package's file is not that file.
    folder, name = os.path.split(path)
    return os.path.join(os.path.realpath(folder), name)

# Read when present, needed by nothing: configuration, message catalogues and the linker's
# optional plugins. Shared libraries the loader opens are what their programs depend on, or
# what a plugin does.
ignored = ("/etc/", "/usr/share/locale/", "/usr/lib/bfd-plugins/")
loaded = re.compile(r"\.so\.[0-9]")
touched = set()
for line in open(os.path.join(work, "trace"), errors="replace"):
    m = re.search(r'(?:openat|open|execve)\((?:AT_FDCWD, |\d+, )?"([^"]+)"', line)
    if m and m.group(1).startswith("/"):
        path = place(m.group(1))
        if not path.startswith(ignored) and not loaded.search(path):
            touched.add(path)
offenders = {}
for package in open(os.path.join(work, "extra")).read().split():
    for name in (package, package + ":amd64"):
        listing = "/var/lib/dpkg/info/%s.list" % name
        if not os.path.exists(listing):
            continue
        for path in open(listing):
            path = place(path.rstrip("\n"))
            if path in touched and not os.path.isdir(path):
                offenders.setdefault(package, path)
if offenders:
    for package, path in sorted(offenders.items()):
        print("lean build: used %s of %s, which tools/packages.txt does not bring in"
              % (path, package), file=sys.stderr)
    sys.exit(1)
print("lean build: %d files used, none outside what tools/packages.txt brings in" % len(touched))
EOF
