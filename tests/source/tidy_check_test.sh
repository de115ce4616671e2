#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The clang-tidy check, with the tree's own .clang-tidy, finds each kind of fault in a small
# fixture tree (a raw number, a function over the length limit, a use after a move, a header's
# fault seen from two files, reported once), and passes the same tree mended.
#
#   tests/source/tidy_check_test.sh CLANG_TIDY SOURCE_DIR
set -u
tidy=$1 source=$2
check="$(dirname "$0")/tidy_check.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp "$source/.clang-tidy" "$tmp/.clang-tidy"
mkdir -p "$tmp/src" "$tmp/build"
long_body=$(for i in $(seq 1 75); do echo "    n += 1;"; done)
cat >"$tmp/src/h.h" <<'H'
#pragma once
inline int colour() { return 13; }
H
cat >"$tmp/src/a.cpp" <<A
#include <string>
#include <utility>
#include "h.h"
constexpr int kLimit = 640;  // a named constant passes
int pixels(int w) { return w * kLimit; }
int delay_ms() { return 3000; }
std::size_t moved(std::string s) {
    std::string t = std::move(s);
    return s.size() + t.size();
}
int long_one() {
    int n = 0;
$long_body
    return n;
}
A
cat >"$tmp/src/b.cpp" <<'B'
#include "h.h"
int twice() { return 2 * colour(); }
B
compdb() {
    local sep=""
    echo "["
    for f in "$@"; do
        printf '%s{"directory": "%s", "file": "%s", "arguments": ["c++", "-std=c++20", "-I%s/src", "-c", "%s"]}\n' \
            "$sep" "$tmp/build" "$tmp/src/$f" "$tmp" "$tmp/src/$f"
        sep=","
    done
    echo "]"
}
compdb a.cpp b.cpp >"$tmp/build/compile_commands.json"

out=$(bash "$check" "$tidy" "$tmp" "$tmp/build" 2>&1); status=$?
[ "$status" -eq 1 ] || fail "expected status 1, got $status"$'\n'"$out"
expect=(
    'src/a.cpp:6:25: error: 3000 is a magic number'
    'src/a.cpp:9:12: error: '"'"'s'"'"' used after it was moved'
    'src/a.cpp:11:5: error: function '"'"'long_one'"'"' exceeds recommended size'
    'src/h.h:2:30: error: 13 is a magic number'
)
for e in "${expect[@]}"; do
    grep -qF "$e" <<<"$out" || fail "missing finding: $e"$'\n'"$out"
done
[ "$(grep -c 'error:' <<<"$out")" -eq ${#expect[@]} ] || fail "unexpected findings:"$'\n'"$out"

# The same tree mended passes.
cat >"$tmp/src/h.h" <<'H'
#pragma once
constexpr int kCyan = 13;
inline int colour() { return kCyan; }
H
cat >"$tmp/src/a.cpp" <<'A'
#include <string>
#include "h.h"
constexpr int kLimit = 640;
constexpr int kPauseMs = 3000;
int pixels(int w) { return w * kLimit; }
int delay_ms() { return kPauseMs; }
std::size_t kept(const std::string& s) { return s.size(); }
A
out=$(bash "$check" "$tidy" "$tmp" "$tmp/build" 2>&1) || fail "the mended tree fails:"$'\n'"$out"

# No file of src/ in the compile commands is a failure, not a pass.
echo "[]" >"$tmp/build/compile_commands.json"
bash "$check" "$tidy" "$tmp" "$tmp/build" >/dev/null 2>&1 && fail "an empty compile database passes"
echo "tidy check: finds each fault, passes the mended tree"
