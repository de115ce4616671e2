// SPDX-License-Identifier: GPL-3.0-or-later
// The picture converter: palette mapping, dithering, the PNG -> picture file round trip and the
// size limit of the loader.

#include "picture_convert.h"
#include "tools_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

namespace solis {
namespace {

using pictures::kPalette;
using pictures::RgbaImage;
using tools_test::ScratchDir;

RgbaImage filled(int w, int h, pictures::Rgb colour, std::uint8_t alpha = 255) {
    RgbaImage img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = colour.r;
        img.rgba[i + 1] = colour.g;
        img.rgba[i + 2] = colour.b;
        img.rgba[i + 3] = alpha;
    }
    return img;
}

void put(RgbaImage& img, int x, int y, pictures::Rgb c) {
    std::uint8_t* px = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
    px[0] = c.r;
    px[1] = c.g;
    px[2] = c.b;
    px[3] = 255;
}

// Palette entry i's colour maps to i, except the repeated 10 and 11, which map to 5 and 6.
constexpr int kIndexOfEntry[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 5, 6, 12, 13, 14, 15};

TEST(ToolsPutconv, PaletteColoursMapToTheirLowestIndex) {
    RgbaImage img{16, 1, {}};
    for (const pictures::Rgb& c : kPalette) img.rgba.insert(img.rgba.end(), {c.r, c.g, c.b, 255});
    const ImageBlock block = pictures::reduce_to_palette(img);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(block.at(i, 0), kIndexOfEntry[i]) << "entry " << i;
        EXPECT_EQ(pictures::nearest_colour(kPalette[i].r, kPalette[i].g, kPalette[i].b),
                  kIndexOfEntry[i]);
    }
}

TEST(ToolsPutconv, ExactPixelsStayExactAmongDitheredOnes) {
    // Pure red is far from every palette colour, so the error it leaves is large and all one
    // way; a lattice of exact pixels in it must not take any of that error.
    RgbaImage img = filled(40, 30, {0xff, 0x00, 0x00});
    for (int y = 0; y < 30; y += 2) {
        for (int x = 0; x < 40; x += 2) put(img, x, y, kPalette[(x / 2 + y / 2) % 16]);
    }
    const ImageBlock block = pictures::reduce_to_palette(img);
    for (int y = 0; y < 30; y += 2) {
        for (int x = 0; x < 40; x += 2)
            EXPECT_EQ(block.at(x, y), kIndexOfEntry[(x / 2 + y / 2) % 16]) << x << "," << y;
    }
}

TEST(ToolsPutconv, ScansRowsInAlternateDirections) {
    // Grey 127 sits just nearer to 85 (index 8) than to 170 (index 14). The first pixel scanned
    // takes 8 and passes its error on, which tips the next one to 14. Row 0 runs left to right;
    // row 1 (under a black row that passes no error) runs right to left.
    const pictures::Rgb grey{127, 127, 127};
    EXPECT_EQ(pictures::reduce_to_palette(filled(2, 1, grey)).pixels,
              (std::vector<std::uint8_t>{8, 14}));
    RgbaImage two_rows = filled(2, 2, grey);
    put(two_rows, 0, 0, kPalette[0]);
    put(two_rows, 1, 0, kPalette[0]);
    EXPECT_EQ(pictures::reduce_to_palette(two_rows).pixels,
              (std::vector<std::uint8_t>{0, 0, 14, 8}));
}

TEST(ToolsPutconv, FlatInBetweenColourIsDitheredToItsAverage) {
    const ImageBlock block = pictures::reduce_to_palette(filled(64, 64, {0x80, 0x80, 0x80}));
    std::set<int> used;
    double sum = 0;
    for (std::uint8_t p : block.pixels) {
        used.insert(p);
        sum += kPalette[p].r;
    }
    EXPECT_EQ(used, (std::set<int>{8, 14}));  // the greys either side of 0x80, nothing coloured
    EXPECT_NEAR(sum / static_cast<double>(block.pixels.size()), 128.0, 2.0);
    // No row drifts far from the average either.
    for (int y = 0; y < 64; ++y) {
        double row = 0;
        for (int x = 0; x < 64; ++x) row += kPalette[block.at(x, y)].r;
        EXPECT_NEAR(row / 64, 128.0, 12.0) << "row " << y;
    }
}

TEST(ToolsPutconv, TransparencyIsLaidOverBlack) {
    RgbaImage img = filled(4, 1, {0xff, 0xff, 0xff}, 0);
    put(img, 3, 0, {0xff, 0xff, 0xff});
    const ImageBlock block = pictures::reduce_to_palette(img);
    EXPECT_EQ(block.pixels, (std::vector<std::uint8_t>{0, 0, 0, 15}));
}

// PNG in, picture file out, decoded again: exact colours come back as their indices, the header
// holds width - 1 and height - 1, and rows take ceil(width / 8) bytes per plane.
TEST(ToolsPutconv, RoundTripThroughAPictureFile) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1, 1}, Case{8, 3}, Case{13, 5}, Case{182, 300}, Case{68, 96}}) {
        ScratchDir dir;
        RgbaImage img{c.width, c.height, {}};
        std::vector<std::uint8_t> expected;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const int entry = (x * 7 + y * 3) % 16;
                const pictures::Rgb& col = kPalette[entry];
                img.rgba.insert(img.rgba.end(), {col.r, col.g, col.b, 255});
                expected.push_back(static_cast<std::uint8_t>(kIndexOfEntry[entry]));
            }
        }
        std::string error;
        ASSERT_TRUE(pictures::write_png(dir.file("in.png"), img, error)) << error;
        std::ostringstream err;
        ASSERT_EQ(pictures::putconv_main({dir.file("in.png"), dir.file("out.put")}, err), 0)
            << err.str();

        const std::optional<std::vector<std::uint8_t>> bytes =
            pictures::read_bytes(dir.file("out.put"));
        ASSERT_TRUE(bytes);
        const std::size_t stride = static_cast<std::size_t>((c.width + 7) / 8);
        EXPECT_EQ(bytes->size(), 4 + static_cast<std::size_t>(c.height) * 4 * stride)
            << c.width << "x" << c.height;
        EXPECT_EQ((*bytes)[0] | ((*bytes)[1] << 8), c.width - 1);
        EXPECT_EQ((*bytes)[2] | ((*bytes)[3] << 8), c.height - 1);
        const std::optional<ImageBlock> back = decode_image_block(*bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->pixels, expected) << c.width << "x" << c.height;
    }
}

TEST(ToolsPutconv, PlaneBitsOfANarrowRow) {
    // 13 pixels: colours 15 then 1 x 12. Plane 3 row: 1000 0000 0000 0; bits past the width zero.
    ScratchDir dir;
    RgbaImage img = filled(13, 1, kPalette[1]);
    put(img, 0, 0, kPalette[15]);
    std::string error;
    ASSERT_TRUE(pictures::write_png(dir.file("in.png"), img, error)) << error;
    std::ostringstream err;
    ASSERT_EQ(pictures::putconv_main({dir.file("in.png"), dir.file("out.put")}, err), 0)
        << err.str();
    EXPECT_EQ(
        *pictures::read_bytes(dir.file("out.put")),
        (std::vector<std::uint8_t>{12, 0, 0, 0, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0xFF, 0xF8}));
}

TEST(ToolsPutconv, RefusesPicturesLargerThanTheLoaderHolds) {
    // 304 wide is 38 bytes a plane row: 431 rows make 65516 bytes, 432 rows 65668, past 65519.
    struct Case {
        int width, height;
        bool accepted;
    };
    for (const Case c : {Case{304, 431, true}, Case{304, 432, false}, Case{640, 204, true},
                         Case{640, 205, false}}) {
        ScratchDir dir;
        std::string error;
        ASSERT_TRUE(
            pictures::write_png(dir.file("in.png"), filled(c.width, c.height, kPalette[4]), error))
            << error;
        std::ostringstream err;
        const int rc = pictures::putconv_main({dir.file("in.png"), dir.file("out.put")}, err);
        EXPECT_EQ(rc, c.accepted ? 0 : 1) << c.width << "x" << c.height;
        EXPECT_EQ(std::filesystem::exists(dir.file("out.put")), c.accepted);
        if (!c.accepted) {
            const std::string bytes = std::to_string(image_block_size(c.width, c.height));
            EXPECT_EQ(err.str(), "putconv: " + dir.file("in.png") + ": a " +
                                     std::to_string(c.width) + "x" + std::to_string(c.height) +
                                     " picture needs " + bytes +
                                     " bytes, more than the 65519 a picture file may hold\n");
        } else {
            EXPECT_LE(std::filesystem::file_size(dir.file("out.put")), 65519u);
        }
    }
}

TEST(ToolsPutconv, RefusesWhatIsNotAPng) {
    ScratchDir dir;
    tools_test::write_text(dir.file("in.png"), "<svg/>");
    std::ostringstream err;
    EXPECT_EQ(pictures::putconv_main({dir.file("in.png"), dir.file("out.put")}, err), 1);
    EXPECT_EQ(err.str().rfind("putconv: " + dir.file("in.png") + ": ", 0), 0u) << err.str();
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.put")));
}

}  // namespace
}  // namespace solis
