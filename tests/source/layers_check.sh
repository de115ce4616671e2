#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The source folders are layers. Each layer uses only the layers below it:
#     gfx < platform < model < drawing < screens < program
# Checks every quoted #include under src/ (and the ones in a fixture tree given as $1) against
# that order, that only platform/ names SDL, CUPS or the browser's headers, and that model/
# draws nothing. Prints each finding as FILE:LINE and fails if there is any.
set -u
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
src="$root/src"
[ -d "$src" ] || { echo "layers_check: no folder $src" >&2; exit 2; }

layers=(gfx platform model drawing screens program)
rank() {
    local i
    for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
    echo -1
}

status=0
found() { echo "$1"; status=1; }

while IFS= read -r -d '' file; do
    rel=${file#"$src"/}
    folder=${rel%%/*}
    own=$(rank "$folder")
    if [ "$own" -lt 0 ]; then
        found "$rel: in a folder that is no layer ($folder/); the layers are ${layers[*]}"
        continue
    fi
    while IFS=: read -r line target; do
        to=${target%%/*}
        [ "$to" = "$target" ] && continue          # same-folder include without a path
        theirs=$(rank "$to")
        if [ "$theirs" -lt 0 ]; then
            found "$rel:$line: includes \"$target\" from no layer"
        elif [ "$theirs" -gt "$own" ]; then
            found "$rel:$line: $folder/ includes \"$target\" from the higher layer $to/"
        fi
    done < <(grep -n -o -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" |
             sed -E 's/^([0-9]+):.*"([^"]+)"$/\1:\2/')
    if [ "$folder" != platform ]; then
        while IFS= read -r hit; do
            found "$rel:${hit%%:*}: only platform/ may include the machine's own headers"
        done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(SDL|cups/|emscripten)' "$file")
    fi
    if [ "$folder" = model ]; then
        while IFS= read -r hit; do
            found "$rel:${hit%%:*}: model/ draws nothing; drawing belongs in drawing/"
        done < <(grep -n -E '\bc\.g\b' "$file")
    fi
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) -print0 | sort -z)

[ "$status" -eq 0 ] && echo "layers_check: every include under $src points down"
exit "$status"
