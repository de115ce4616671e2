// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Image blocks: the picture format of every card, card-back, lady and title picture.
//
// Layout: two little-endian 16-bit words, width - 1 and height - 1, then the rows top first.
// Each row is four plane rows, plane 3 first, each ceil(width / 8) bytes, leftmost pixel in
// bit 7; bits past the width are ignored. A pixel's colour is 8*p3 + 4*p2 + 2*p1 + p0.
// Bytes after the last row are ignored.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace solis {

struct ImageBlock {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height palette indices, row-major

    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Bytes one block of this size takes, header included.
std::size_t image_block_size(int width, int height);

// Decodes a block; nullopt when the bytes are too few for the size the header claims.
std::optional<ImageBlock> decode_image_block(std::span<const std::uint8_t> bytes);

// Encodes pixels (palette indices, only the low 4 bits are used) into a block.
std::vector<std::uint8_t> encode_image_block(const ImageBlock& image);

}  // namespace solis
