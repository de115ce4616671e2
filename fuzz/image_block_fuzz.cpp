// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the image-block decoder: any bytes either decode to a picture of the size the header
// claims, with colours 0..15, or are refused as too short; what decodes re-encodes to the same
// picture, and drawing it anywhere stays on the screen.
//
// Input: the first four bytes are the drawing position (two little-endian 16-bit signed words),
// the rest is the block.

#include <cstdint>
#include <span>

#include "fuzz_support.h"
#include "gfx/graphics.h"
#include "gfx/image_block.h"

using namespace solis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const int x = static_cast<std::int16_t>(in.u16());
    const int y = static_cast<std::int16_t>(in.u16());
    const std::span<const std::uint8_t> bytes(in.rest(), in.rest_size());

    const auto block = decode_image_block(bytes);
    if (!block) {
        if (bytes.size() >= 4) {
            const int w = (bytes[0] | (bytes[1] << 8)) + 1, h = (bytes[2] | (bytes[3] << 8)) + 1;
            fuzz::check(bytes.size() < image_block_size(w, h), "a block of the full size was refused");
        }
        return 0;
    }
    fuzz::check(bytes.size() >= image_block_size(block->width, block->height), "decoded from too few bytes");
    fuzz::check(block->width == (bytes[0] | (bytes[1] << 8)) + 1, "width differs from the header");
    fuzz::check(block->height == (bytes[2] | (bytes[3] << 8)) + 1, "height differs from the header");
    fuzz::check(block->pixels.size() == static_cast<std::size_t>(block->width) * block->height,
                "pixel count differs from the size");
    for (const std::uint8_t p : block->pixels) fuzz::check(p < 16, "a colour outside 0..15");

    const std::vector<std::uint8_t> again = encode_image_block(*block);
    fuzz::check(again.size() == image_block_size(block->width, block->height), "encoded size differs");
    const auto round = decode_image_block(again);
    fuzz::check(round && round->width == block->width && round->height == block->height &&
                    round->pixels == block->pixels,
                "re-encoding changed the picture");

    Graphics g;
    g.putimage(x, y, *block);
    return 0;
}
