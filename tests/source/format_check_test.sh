#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/format-check in a scratch repository: a misformatted changed line fails it, a
# well-formatted change passes, and a moved file counts only for the lines the move changed.
#   format_check_test.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
git init -q . && git config user.email t@example.org && git config user.name test
mkdir -p scripts src
cp "$src/scripts/format-check" scripts/ && cp "$src/.clang-format" .
# An old file that is not formatted: untouched, it is no fault of the change.
printf 'int old(int a,int b){return a+b;}\n' > src/old.cpp
printf 'int add(int a, int b) { return a + b; }\n' > src/add.cpp
git add -A && git commit -qm base

expect() {  # expect STATUS WHAT: runs the check on the last commit
    local want=$1 what=$2 got=0
    scripts/format-check >out.txt 2>&1 || got=$?
    if [ "$got" != "$want" ]; then
        echo "FAIL: $what: exit $got, wanted $want"; cat out.txt; exit 1
    fi
    echo "ok: $what"
}

printf 'int add(int a, int b) { return a + b; }\nint twice(int a) { return 2 * a; }\n' > src/add.cpp
git commit -qam "formatted"
expect 0 "a formatted change"

git mv src/old.cpp src/moved.cpp
printf 'int old(int a,int b){return a+b;}\nint one() { return 1; }\n' > src/moved.cpp
git add -A && git commit -qm "moved, one line added"
expect 0 "a move keeps its unformatted old lines"

printf 'int add(int a, int b) { return a + b; }\nint twice(int a) {return 2*a;}\n' > src/add.cpp
git commit -qam "misformatted"
expect 1 "a misformatted changed line"
grep -q 'return 2 \* a;' out.txt || { echo "FAIL: the fix is not shown"; cat out.txt; exit 1; }

printf 'int add(int a, int b) { return a + b; }\nint twice(int a) { return 2 * a; }\n' > src/add.cpp
git commit -qam "mended"
expect 0 "the misformatted line mended"
printf 'int add(int a, int b) { return a + b; }\nint twice(int a) { return 2 * a; }\nint  x;\n' > src/add.cpp
expect 1 "a misformatted line not committed yet"
