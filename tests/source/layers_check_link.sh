#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The linker rejects an upward use: the probe (model code calling into drawing/, linked as the
# model layer is) must fail to link, with an undefined reference and not for any other reason,
# while every layer linked alone against the layers below it (cmake/layers.cmake) links.
#
#   layers_check_link.sh CMAKE BUILD_DIR
set -u
cmake=$1 build=$2
fail() { echo "FAIL: $*"; exit 1; }

out=$("$cmake" --build "$build" --target solis_layers_probe 2>&1) &&
    fail "the probe, model code that calls drawing code, linked as the model layer"
grep -q "undefined reference to .*EraseText" <<<"$out" ||
    fail "the probe failed, but not with the undefined reference to the drawing function:"$'\n'"$out"

for layer in gfx platform model drawing screens program desktop_platform; do
    out=$("$cmake" --build "$build" --target "solis_links_$layer" 2>&1) ||
        fail "the $layer layer does not link against the layers below it alone:"$'\n'"$out"
done
echo "layers link: each layer links alone against the layers below it; the upward probe does not"
