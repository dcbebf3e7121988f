#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Both programs started where no display can be opened: no DISPLAY at all, a display that
# nothing answers on, a display platform that does not exist. Each must end with status 1 and
# one line that names the display it tried, not Qt's abort and its advice to reinstall; in the
# player's language, and in English under a C locale.
set -euo pipefail
: "${TARNWICK_BIN:?}" "${UNINSTALL_BIN:?}"
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-nodisplay.XXXXXX")
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_RUNTIME_DIR="$work"
unset WAYLAND_DISPLAY
# English unless a case names a language.
unset LANGUAGE LC_ALL LC_MESSAGES LANG

# A display number with no server behind it.
free=900
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

failures=0
# program, environment settings, text the line must hold
cases=(
    "tarnwick|-u DISPLAY QT_QPA_PLATFORM=xcb|DISPLAY is not set"
    "tarnwick|DISPLAY=:$free QT_QPA_PLATFORM=xcb|\":$free\""
    "tarnwick|DISPLAY=:$free QT_QPA_PLATFORM=nosuch|\"nosuch\""
    "uninstall|-u DISPLAY QT_QPA_PLATFORM=xcb|display \"\""
    "uninstall|DISPLAY=:$free QT_QPA_PLATFORM=xcb|\":$free\""
    "uninstall|DISPLAY=:$free QT_QPA_PLATFORM=nosuch|nosuch"
    "uninstall|DISPLAY=:$free QT_QPA_PLATFORM=xcb LANGUAGE=de LANG=de_DE.UTF-8|: kann die Anzeige „:$free“ nicht öffnen (Plattform xcb)"
    "uninstall|DISPLAY=:$free QT_QPA_PLATFORM=xcb LANGUAGE=de LC_ALL=C|: cannot open the display \":$free\" (platform xcb)"
)
for c in "${cases[@]}"; do
    IFS='|' read -r program settings expected <<<"$c"
    bin=$TARNWICK_BIN
    [ "$program" = uninstall ] && bin=$UNINSTALL_BIN
    status=0
    # shellcheck disable=SC2086 # the settings are words for env
    (cd "$work" && timeout 30 env $settings "$bin") >"$work/out" 2>&1 || status=$?
    lines=$(wc -l <"$work/out")
    line=$(head -n 1 "$work/out")
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [[ "$line" != "$program: "* ]] ||
        [[ "$line" != *"$expected"* ]]; then
        echo "FAIL: $program with $settings: status $status, $lines lines:"
        sed 's/^/    /' "$work/out"
        failures=$((failures + 1))
    else
        echo "ok: $program with $settings: $line"
    fi
done
[ "$failures" -eq 0 ]
