#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check finds each kind of fault in a small fixture tree, and passes a clean one.
set -u
check="$(dirname "$0")/layers_check.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mk() { mkdir -p "$(dirname "$tmp/$1")"; printf '%s\n' "${@:2}" > "$tmp/$1"; }
mk src/gfx/s.h '#pragma once'
mk src/gfx/g.h '#pragma once' '#include "gfx/s.h"' '#include "platform/p.h"' '#include <SDL.h>'
mk src/platform/p.h '#pragma once' '#include <SDL.h>' '#include "gfx/s.h"'
mk src/model/a.h '#pragma once' '#include "platform/p.h"' '#include "drawing/b.h"'
mk src/drawing/b.h '#pragma once' '#include "model/a.h"' '#include "gfx/s.h"'
mk src/screens/c.cpp '#include "program/flow.h"' '#include <SDL2/SDL.h>' '#include "screens/c.h"'
mk src/program/flow.h '#pragma once' '#include "screens/c.h"'
mk src/model/d.cpp 'void f(Context& c) { c.g.bar(0, 0, 1, 1); }'
mk src/misc/e.h '#pragma once'

out=$(bash "$check" "$tmp"); status=$?
[ "$status" -eq 1 ] || fail "expected status 1, got $status"
expect=(
    'gfx/g.h:3: gfx/ includes "platform/p.h" from the higher layer platform/'
    'gfx/g.h:4: only platform/ may include'
    'misc/e.h: in a folder that is no layer'
    'model/a.h:3: model/ includes "drawing/b.h" from the higher layer drawing/'
    'model/d.cpp:1: model/ draws nothing'
    'screens/c.cpp:1: screens/ includes "program/flow.h" from the higher layer program/'
    'screens/c.cpp:2: only platform/ may include'
)
for e in "${expect[@]}"; do
    grep -qF "$e" <<<"$out" || fail "missing finding: $e"$'\n'"$out"
done
[ "$(grep -c . <<<"$out")" -eq ${#expect[@]} ] || fail "unexpected findings:"$'\n'"$out"

# The same tree with the faults mended passes.
rm -r "$tmp/src/misc" "$tmp/src/model/d.cpp"
mk src/gfx/g.h '#pragma once' '#include "gfx/s.h"'
mk src/model/a.h '#pragma once' '#include "platform/p.h"'
mk src/screens/c.cpp '#include "screens/c.h"' '#include "drawing/b.h"'
out=$(bash "$check" "$tmp") || fail "clean tree failed:"$'\n'"$out"
echo "layer check: all fixture cases found"
