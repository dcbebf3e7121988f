# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Reads a desktop entry back as a launcher does, from the desktop entry rules alone, so the
# tests check the written file against an independent reader. Sourced by the install tests.

# desktop_value FILE KEY: prints the key's value with a string value's escapes undone.
desktop_value() {
    local raw out="" i c
    raw=$(grep -m 1 "^$2=" "$1") || {
        echo "no $2 key in $1" >&2
        return 1
    }
    raw=${raw#*=}
    for ((i = 0; i < ${#raw}; i++)); do
        c=${raw:i:1}
        if [ "$c" = '\' ]; then
            i=$((i + 1))
            case ${raw:i:1} in
            s) out+=' ' ;; n) out+=$'\n' ;; t) out+=$'\t' ;; r) out+=$'\r' ;; '\') out+='\' ;;
            *)
                echo "unknown escape \\${raw:i:1} in $2" >&2
                return 1
                ;;
            esac
        else
            out+=$c
        fi
    done
    printf '%s' "$out"
}

# desktop_group_value FILE GROUP KEY: as desktop_value, for the key in the group [GROUP].
desktop_group_value() {
    local group status=0
    group=$(mktemp)
    awk -v wanted="[$2]" '/^\[/ { inside = ($0 == wanted) } inside' "$1" >"$group"
    desktop_value "$group" "$3" || status=$?
    rm -f "$group"
    return "$status"
}

# exec_argv VALUE: splits an Exec value into the array exec_args: arguments apart at blanks,
# double quotes group, inside them a backslash escapes '"' '`' '$' '\'; "%%" is '%', and any
# other field code or an unquoted reserved character is an error.
exec_argv() {
    local v=$1 i c arg="" quoted=no have=no
    exec_args=()
    for ((i = 0; i < ${#v}; i++)); do
        c=${v:i:1}
        if [ "$c" = '%' ]; then
            i=$((i + 1))
            if [ "${v:i:1}" != '%' ]; then
                echo "field code %${v:i:1} in Exec" >&2
                return 1
            fi
            arg+=% have=yes
        elif [ "$quoted" = yes ]; then
            if [ "$c" = '\' ]; then
                i=$((i + 1))
                case ${v:i:1} in
                '"' | '`' | '$' | '\') arg+=${v:i:1} ;;
                *)
                    echo "bad escape \\${v:i:1} in Exec" >&2
                    return 1
                    ;;
                esac
            elif [ "$c" = '"' ]; then
                quoted=no
            else
                arg+=$c
            fi
        elif [ "$c" = ' ' ]; then
            [ "$have" = yes ] && exec_args+=("$arg")
            arg="" have=no
        elif [ "$c" = '"' ]; then
            quoted=yes have=yes
        else
            case $c in
            [\`\$\\\'\"\&\;\|\<\>\(\)\*\?\#\~])
                echo "unquoted '$c' in Exec" >&2
                return 1
                ;;
            esac
            arg+=$c have=yes
        fi
    done
    if [ "$quoted" = yes ]; then
        echo "unclosed quote in Exec" >&2
        return 1
    fi
    [ "$have" = yes ] && exec_args+=("$arg")
    if [ "${#exec_args[@]}" -eq 0 ]; then
        echo "empty Exec" >&2
        return 1
    fi
}
