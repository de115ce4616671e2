#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the calls between files behind one key press on a reading screen (docs/ARCHITECTURE.md,
# "A key press, from the window to a reveal"): builds the portable sources of TREE with
# bench/reveal_hops.cpp at -O0 with -finstrument-functions, runs the Celtic Cross and its A key on
# the headless machine, and from the kbhit that sees the key counts every call whose callee lies
# in another file than its caller (a header and its .cpp as one file).
#
#   bench/reveal_hops.sh [TREE [BUILD]]
#
# TREE is a source tree (this one by default; any commit checked out with git worktree will do),
# BUILD a native build folder of this tree with the fonts table and the data files built
# (b/ or build/ by default). Prints the figures and the calls, one a line.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
tree=$(cd "${1:-$here}" && pwd)
build=${2:-}
if [ -z "$build" ]; then
    for b in "$here/b" "$here/build"; do [ -f "$b/gen/fonts_data.cpp" ] && { build=$b; break; }; done
fi
[ -f "$build/gen/fonts_data.cpp" ] && [ -d "$build/data" ] ||
    { echo "reveal_hops: no native build with gen/fonts_data.cpp and data/ (give it as BUILD)" >&2; exit 2; }
build=$(cd "$build" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The fonts table names the header where the tree keeps it.
fonts_header=$(cd "$tree/src" && ls */fonts.h | head -1)
sed -E "s#\"[a-z]+/fonts\.h\"#\"$fonts_header\"#" "$build/gen/fonts_data.cpp" > "$work/fonts_data.cpp"

# The portable sources: no window, no browser, no CUPS, no program entry.
mapfile -t sources < <(cd "$tree" && find src -name '*.cpp' | sort |
    grep -v -E '/(main|web_main|sdl_[a-z_]+|web_platform|system_printer|cups_library|x11_input_bound|window_icon)\.cpp$')
objs=()
for s in "${sources[@]}" bench/reveal_hops.cpp fonts_data.cpp; do
    case $s in
        bench/*) in="$here/$s"; flags=() ;;
        fonts_data.cpp) in="$work/$s"; flags=() ;;
        *) in="$tree/$s"; flags=(-finstrument-functions -finstrument-functions-exclude-file-list=/usr/) ;;
    esac
    o="$work/$(echo "$s" | tr / _).o"
    g++ -std=c++20 -O0 -g -fno-pie "${flags[@]}" -I"$tree/src" -I"$tree" \
        -DSOLIS_INSTALLED_DATA_DIR=\"/nonexistent\" -DSOLIS_VERSION=\"0\" -c "$in" -o "$o" &
    objs+=("$o")
    while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
done
wait
g++ -no-pie "${objs[@]}" -o "$work/reveal_hops" -lpthread -ldl
"$work/reveal_hops" "$build/data" "$work/log" || true

python3 - "$work/reveal_hops" "$work/log" "$tree/src/" <<'PY'
import os, re, subprocess, sys
exe, log, src = sys.argv[1:]
events = [(l[0], int(l[2:], 16)) for l in open(log)]
addrs = sorted({a for _, a in events})
res = subprocess.run(['addr2line', '-f', '-C', '-e', exe] + ['%x' % a for a in addrs],
                     capture_output=True, text=True, check=True).stdout.split('\n')
name, where = {}, {}
for i, a in enumerate(addrs):
    name[a] = res[2 * i]
    f = res[2 * i + 1].split(':')[0]
    f = os.path.normpath(f)
    where[a] = os.path.splitext(f[len(src):])[0] if f.startswith(src) else None

def short(a):
    return re.sub(r'\(.*', '', name[a]).replace('solis::', '')

def structor(a):
    n = short(a).split('::')
    return len(n) >= 2 and (n[-1] == n[-2] or n[-1] == '~' + n[-2])

first = lambda n, start=0: next(i for i in range(start, len(events))
                                if events[i][0] == 'E' and short(events[i][1]) == n)
reveal = first('reveal_position')
kb = max(i for i in range(reveal) if events[i][0] == 'E' and short(events[i][1]) == 'kbhit')
again = first('keyboard_reading_screen', reveal)
depth, stack = 0, []
for i in range(kb):
    if events[i][0] == 'E': stack.append(events[i][1])
    else: stack.pop()
screen_file = where[stack[-1]]

def count(end):
    st = list(stack)
    calls = own = 0
    files = {screen_file}
    edges = set()
    lines = []
    for i in range(kb, end + 1):
        kind, a = events[i]
        if kind == 'X':
            st.pop()
            continue
        caller = st[-1]
        st.append(a)
        if where[a] is None or where[caller] is None or where[a] == where[caller]:
            continue
        calls += 1
        edges.add((caller, a))
        files.add(where[a])
        layer = where[a].split('/')[0]
        mine = layer not in ('platform', 'gfx') and not structor(a)
        own += mine
        lines.append('%3d %s %s/%s -> %s (%s)' % (calls, '*' if mine else ' ', where[caller], short(caller),
                                                 where[a], short(a)))
    return calls, own, len(files), lines, len(edges)

ret = next(i for i in range(reveal, len(events)) if events[i][0] == 'X' and events[i][1] == events[reveal][1])
c1, o1, f1, l1, e1 = count(ret)
c2, o2, f2, l2, e2 = count(again)
print('until reveal_position returns: %d calls into another file, %d of them between the program\'s own files '
      '(not into platform/ or gfx/, constructors and destructors left out), %d files' % (c1, o1, f1))
print('round trip, until %s is entered again: %d calls, %d own, %d files' % (short(events[again][1]), c2, o2, f2))
print('distinct calls (one caller calling one callee, however often): %d until the card is on screen, %d round trip' % (e1, e2))
print('(* = a call between the program\'s own files)')
print('\n'.join(l2[:c1]))
print('--- reveal_position has returned')
print('\n'.join(l2[c1:]))
PY
