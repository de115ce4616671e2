// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Font tables compiled into the program (generated at build time by tools/fontgen).

#include <cstdint>

namespace solis::fonts {

// 8 x 8 and 8 x 16 bitmap glyphs, indexed by code page 437 byte; bit 7 is the leftmost pixel.
extern const std::uint8_t kBitmap8x8[256][8];
extern const std::uint8_t kBitmap8x16[256][16];

// Hershey stroke glyphs for ASCII 32..126. Coordinates in font units, y down, the cap line at
// about -12 and the baseline at 9; {-128, -128} lifts the pen.
struct StrokeVertex {
    std::int8_t x, y;
};
struct StrokeGlyph {
    std::int8_t left, right;  // advance = right - left
    std::uint16_t first, count;
};
struct StrokeFont {
    const StrokeGlyph* glyphs;
    const StrokeVertex* vertices;
};

extern const StrokeFont kGothic;
extern const StrokeFont kTriplex;

}  // namespace solis::fonts
