// SPDX-License-Identifier: GPL-3.0-or-later
// Converting the frame to window pixels: the changed rectangles cover every change and little
// else, and the scaled conversion gives each screen pixel a whole square of its colour.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "gfx/frame_convert.h"

namespace solis {
namespace {

using Pixels = std::array<std::uint8_t, kScreenW * kScreenH>;

// Bands are half open: right and bottom are the first column and row no longer covered, so a band
// with top 20 and bottom 37 holds rows 20 to 36.
bool inside(const std::vector<Band>& bands, int x, int y) {
    for (const Band& b : bands)
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return true;
    return false;
}

TEST(GfxChangedBands, SameFramesGiveNothingAndSmallChangesGiveTheirOwnRectangles) {
    Pixels shown{}, now{};
    EXPECT_TRUE(changed_bands(now.data(), shown.data()).empty());
    // The drawn arrow moved: its old place at (10, 20) and its new one at (300, 200).
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 12; ++x) {
            // The old arrow is only in shown and the new one only in now, so both the place to
            // restore and the place to draw must be reported.
            shown[(20 + y) * kScreenW + 10 + x] = 16;
            now[(200 + y) * kScreenW + 300 + x] = 16;
        }
    const auto bands = changed_bands(now.data(), shown.data());
    ASSERT_EQ(bands.size(), 2u);
    // Band's fields are top, bottom, left, right. The arrow is 17 rows by 12 columns, so at (10,
    // 20) it ends before row 37 and column 22.
    EXPECT_EQ(bands[0], (Band{20, 37, 10, 22}));
    EXPECT_EQ(bands[1], (Band{200, 217, 300, 312}));
}

TEST(GfxChangedBands, EveryChangedPixelIsCoveredAndManyRunsBecomeOne) {
    struct Case { int changes; int row_step; };
    // The fixed seed gives the same points on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (const Case k : {Case{1, 0}, Case{40, 0}, Case{5000, 0}, Case{0, 2}}) {
        Pixels shown{}, now{};
        std::vector<std::pair<int, int>> changed;
        if (k.row_step) {
            // With a step of 2 there are 240 changed rows, each apart from the next by an
            // unchanged one, far more separate runs than the 24 bands allowed below.
            for (int y = 0; y < kScreenH; y += k.row_step) changed.push_back({y % kScreenW, y});
        } else {
            for (int i = 0; i < k.changes; ++i)
                changed.push_back({static_cast<int>(rng() % kScreenW), static_cast<int>(rng() % kScreenH)});
        }
        // Points drawn twice by the random generator do no harm: the pixel is 9 in now and 0 in
        // shown either way.
        for (auto [x, y] : changed) now[y * kScreenW + x] = 9;
        const auto bands = changed_bands(now.data(), shown.data());
        for (auto [x, y] : changed) EXPECT_TRUE(inside(bands, x, y)) << x << "," << y;
        EXPECT_LE(bands.size(), 24u);
        if (k.row_step) {
            EXPECT_EQ(bands.size(), 1u) << "every other row changed: one rectangle";
        }
        for (const Band& b : bands) {
            // Each band must cover at least one pixel, so an empty rectangle is an error even
            // though it would hide no change.
            EXPECT_LT(b.top, b.bottom);
            EXPECT_LT(b.left, b.right);
        }
    }
}

TEST(GfxConvertBand, EachPixelBecomesASquareOfItsColourAndNothingOutsideTheBandIsWritten) {
    std::mt19937 rng(11);
    Pixels frame;
    for (auto& v : frame) v = static_cast<std::uint8_t>(rng() % 18);
    std::uint32_t lut[256];
    // Each index used in the frame gets a colour of its own, for example 5 gives 0xFF050A0F, so a
    // wrong source pixel shows as a wrong colour.
    for (int i = 0; i < 256; ++i) lut[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x010203);
    for (int scale : {1, 2, 3}) {
        // The bands are the whole screen, a part that touches no edge, and the single pixel in the
        // last row and column.
        for (const Band band : {Band{0, kScreenH, 0, kScreenW}, Band{37, 90, 101, 333}, Band{479, 480, 639, 640}}) {
            // The pitch is three pixels longer than a row. Code that steps by the width instead of
            // the pitch would drift sideways from the second row on.
            const int w = kScreenW * scale, h = kScreenH * scale, pitch = w * 4 + 12;
            // Its top byte is 0x12 while the table's colours have 0xFF there, so an untouched
            // pixel can't be mistaken for a converted one.
            constexpr std::uint32_t kUntouched = 0x12345678u;
            std::vector<std::uint32_t> target(static_cast<std::size_t>(pitch / 4) * h, kUntouched);
            auto* base = reinterpret_cast<std::uint8_t*>(target.data());
            // The frame is passed from its start, but the target pointer must already stand at the
            // band's first pixel. For the middle band at scale 2 that is 74 rows of pitch plus 808
            // bytes.
            convert_band(frame.data(), lut, band, scale,
                         base + static_cast<std::ptrdiff_t>(band.top) * scale * pitch + band.left * scale * 4, pitch);
            int wrong = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Whole-number division takes a window pixel back to its screen pixel: at
                    // scale 3, columns 3 to 5 all come from screen column 1.
                    const int sx = x / scale, sy = y / scale;
                    const bool in = sx >= band.left && sx < band.right && sy >= band.top && sy < band.bottom;
                    const std::uint32_t want = in ? lut[frame[sy * kScreenW + sx]] : kUntouched;
                    if (target[static_cast<std::size_t>(y) * (pitch / 4) + x] != want) ++wrong;
                }
            EXPECT_EQ(wrong, 0) << "scale " << scale << " band " << band.top << ".." << band.bottom;
        }
    }
}

}  // namespace
}  // namespace solis
