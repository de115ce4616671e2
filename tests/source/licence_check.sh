#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the program, its tools, tests and scripts names its licence in an SPDX line
# near its top. Lists the files that do not and exits 1 when there are any.
#   licence_check.sh ROOT
set -u
root=${1:?usage: licence_check.sh ROOT}
missing=0
while IFS= read -r -d '' f; do
    if ! head -n 5 "$f" | grep -q 'SPDX-License-Identifier: '; then
        echo "${f#"$root"/}: no SPDX-License-Identifier line in its first 5 lines"
        missing=$((missing + 1))
    fi
done < <(find "$root/CMakeLists.txt" "$root/src" "$root/tests" "$root/tools" "$root/bench" "$root/fuzz" \
              "$root/scripts" "$root/cmake" "$root/.ci" \
              \( -name node_modules -o -name golden \) -prune -o -type f \
              \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' -o -name '*.py' -o -name '*.sh' -o -name '*.mjs' \
                 -o -name '*.js' -o -name '*.html' -o -name '*.cmake' -o -name CMakeLists.txt \
                 -o -path "$root/scripts/*" -o -path "$root/.ci/*" -o -name run \) -print0 | sort -z)
[ "$missing" = 0 ] || { echo "$missing file(s) without a licence line"; exit 1; }
echo "every source file names its licence"
