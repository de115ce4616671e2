// SPDX-License-Identifier: GPL-3.0-or-later
// Image blocks: decoding, encoding and the round trip between them.

#include <gtest/gtest.h>

#include <vector>

#include "gfx/image_block.h"

namespace solis {
namespace {

// Checks the layout of an image block from both sides: a block written out by hand is decoded, and
// generated pixels are encoded and decoded back. A block is a four-byte header, holding width - 1
// and height - 1 low byte first, then each row as four bit planes, highest plane first, padded to
// whole bytes. The first pixel of row 0 has a 1 in all four planes, which gives 15.
TEST(GfxImageBlock, DecodesAHandMadeBlockNarrowerThanAByte) {
    // 3 x 2 pixels: row 0 colours 15, 0, 9; row 1 colours 1, 8, 6.
    const std::uint8_t bytes[] = {
        2, 0, 1, 0,
        0b10100000, 0b10000000, 0b10000000, 0b10100000,  // planes 3, 2, 1, 0 of row 0
        0b01000000, 0b00100000, 0b00100000, 0b10000000,  // row 1
        0xEE,                                            // trailing bytes are ignored
    };
    const auto img = decode_image_block(bytes);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, 3);
    ASSERT_EQ(img->height, 2);
    const int expected[2][3] = {{15, 0, 9}, {1, 8, 6}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(img->at(x, y), expected[y][x]) << x << "," << y;
}

TEST(GfxImageBlock, EveryWidthAroundWholeBytesRoundTrips) {
    for (const int width : {1, 7, 8, 9, 15, 16, 17, 63, 64, 65}) {
        ImageBlock img;
        img.width = width;
        img.height = 3;
        for (int i = 0; i < width * 3; ++i) img.pixels.push_back(static_cast<std::uint8_t>((i * 11 + width) % 16));
        const auto back = decode_image_block(encode_image_block(img));
        ASSERT_TRUE(back) << width;
        EXPECT_EQ(back->pixels, img.pixels) << "width " << width;
    }
}

TEST(GfxImageBlock, EncodeDecodeRoundTripAndShortInput) {
    ImageBlock img;
    img.width = 13;
    img.height = 5;
    for (int i = 0; i < 13 * 5; ++i) img.pixels.push_back(static_cast<std::uint8_t>((i * 7) % 16));
    const auto bytes = encode_image_block(img);
    EXPECT_EQ(bytes.size(), image_block_size(13, 5));
    // Thirteen pixels need 2 bytes per plane, so 5 rows of 4 planes take 40 bytes after the 4-byte
    // header.
    EXPECT_EQ(bytes.size(), 4u + 5 * 4 * 2);
    const auto back = decode_image_block(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, img.pixels);
    // One missing byte is enough to refuse the block, and 3 bytes don't even hold the header.
    EXPECT_FALSE(decode_image_block(std::span(bytes).first(bytes.size() - 1)));
    EXPECT_FALSE(decode_image_block(std::span(bytes).first(3)));
}

}  // namespace
}  // namespace solis
