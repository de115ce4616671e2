// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning the 640 x 480 frame of palette indices into window pixels, only where it changed.
// No SDL here: the window backends call these with the pixels of their surface or texture.

#include <cstdint>
#include <vector>

#include "gfx/graphics.h"

namespace solis {

// A rectangle of the frame, half-open: rows top..bottom-1, columns left..right-1.
struct Band {
    int top = 0, bottom = 0, left = 0, right = 0;
    bool operator==(const Band&) const = default;
};

// The rectangles that cover every pixel where `now` differs from `shown`: runs of changed rows,
// each as wide as the changed columns of its rows. Runs closer than a few rows are joined, and a
// frame with very many runs gives one rectangle, so that a present sends few pieces.
std::vector<Band> changed_bands(const std::uint8_t* now, const std::uint8_t* shown);

// Writes the band of the frame, each pixel as a scale x scale square of lut[value] (the table has an
// entry for every value the frame holds), into 32-bit pixels: `dst` is where the band's top-left
// pixel goes, `pitch` the bytes per target row.
void convert_band(const std::uint8_t* frame, const std::uint32_t* lut, const Band& band, int scale,
                  std::uint8_t* dst, int pitch);

}  // namespace solis
