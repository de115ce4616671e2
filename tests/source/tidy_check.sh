#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the checks of .clang-tidy over every source file of src/ that the build
# compiles (its compile_commands.json), in parallel, and fails on any finding.
#
#   tests/source/tidy_check.sh CLANG_TIDY SOURCE_DIR BUILD_DIR
set -euo pipefail
tidy=$1 source=$2 build=$3

[ -f "$build/compile_commands.json" ] || { echo "FAIL: no $build/compile_commands.json" >&2; exit 1; }
mapfile -t files < <(grep -o '"file": *"[^"]*"' "$build/compile_commands.json" | sed 's/.*"\([^"]*\)"$/\1/' |
                     grep "^$source/src/" | sort -u)
[ "${#files[@]}" -gt 0 ] || { echo "FAIL: no file of $source/src in the compile commands" >&2; exit 1; }

jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
printf '%s\n' "${files[@]}" |
    xargs -P "$jobs" -n 2 "$tidy" -p "$build" --quiet >"$out" 2>/dev/null || status=$?

# A header included by many files is reported once per file; show each finding once.
findings=$(grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error):' "$out" | sort -u || true)
if [ -n "$findings" ]; then
    echo "$findings"
    echo "FAIL: clang-tidy found $(echo "$findings" | wc -l) problems in src/ (checks in .clang-tidy)" >&2
    exit 1
fi
if [ "$status" != 0 ]; then
    cat "$out"
    echo "FAIL: clang-tidy ended with status $status" >&2
    exit 1
fi
echo "clang-tidy: ${#files[@]} files of src/, no findings"
