#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Runs a test program where only the program itself can answer a name: in a network namespace
# of its own (own-netns.sh), so no name server is reached, and in a mount namespace of its own
# with an empty file over /etc/hosts. Both end with the program.
#   no-hosts-file.sh PROGRAM [ARGS...]
set -euo pipefail
source "$(dirname "$0")/own-netns.sh"
exec unshare --mount sh -c '[ ! -e /etc/hosts ] || mount --bind /dev/null /etc/hosts; exec "$0" "$@"' "$@"
