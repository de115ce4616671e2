// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/frame_convert.h"

#include <array>
#include <cstring>

namespace solis {

namespace {
constexpr int kJoinGap = 4;    // rows of no change that still join two runs
constexpr int kMostBands = 24; // beyond this one rectangle is cheaper than many
}  // namespace

std::vector<Band> changed_bands(const std::uint8_t* now, const std::uint8_t* shown) {
    std::vector<Band> bands;
    for (int y = 0; y < kScreenH; ++y) {
        const std::uint8_t* a = now + static_cast<std::size_t>(y) * kScreenW;
        const std::uint8_t* b = shown + static_cast<std::size_t>(y) * kScreenW;
        if (std::memcmp(a, b, kScreenW) == 0) continue;
        // The row is known to differ somewhere, so both scans stop at a changed column and need no
        // bounds check.
        int left = 0, right = kScreenW;
        while (a[left] == b[left]) ++left;
        while (a[right - 1] == b[right - 1]) --right;
        // As bottom is exclusive, the difference is the number of unchanged rows between: after a
        // band with bottom 10, row 14 still joins it (4 rows, 10 to 13), while row 15 starts a new
        // one.
        if (!bands.empty() && y - bands.back().bottom <= kJoinGap) {
            Band& last = bands.back();
            last.bottom = y + 1;
            if (left < last.left) last.left = left;
            if (right > last.right) last.right = right;
        } else {
            bands.push_back(Band{y, y + 1, left, right});
        }
    }
    if (static_cast<int>(bands.size()) > kMostBands) {
        // Bands are in row order, so the first and last give the vertical extent. Left and right
        // start inverted, so the first band replaces both.
        Band all{bands.front().top, bands.back().bottom, kScreenW, 0};
        for (const Band& b : bands) {
            if (b.left < all.left) all.left = b.left;
            if (b.right > all.right) all.right = b.right;
        }
        bands.assign(1, all);
    }
    return bands;
}

// The band is not clipped here: it must lie within the frame, and dst must have room for its
// scaled rows.
void convert_band(const std::uint8_t* frame, const std::uint32_t* lut, const Band& band, int scale,
                  std::uint8_t* dst, int pitch) {
    const int width = band.right - band.left;
    if (width <= 0 || scale < 1) return;
    const std::size_t row_bytes = static_cast<std::size_t>(width) * scale * sizeof(std::uint32_t);
    // Scale 2: each value's two pixels side by side, in memory order.
    std::array<std::uint64_t, 256> pairs;
    // At this scale all 256 entries of lut are read, whatever values the band holds; at other
    // scales pairs stays unset and unread.
    if (scale == 2)
        for (int i = 0; i < 256; ++i) {
            const std::uint32_t two[2] = {lut[i], lut[i]};
            std::memcpy(&pairs[i], two, 8);
        }
    for (int y = band.top; y < band.bottom; ++y) {
        const std::uint8_t* src = frame + static_cast<std::size_t>(y) * kScreenW + band.left;
        // Target rows count from the band's top: with top 100 and scale 2, frame row 103 starts at
        // target row 6.
        std::uint8_t* first = dst + static_cast<std::ptrdiff_t>(y - band.top) * scale * pitch;
        auto* out = reinterpret_cast<std::uint32_t*>(first);
        if (scale == 1) {
            for (int x = 0; x < width; ++x) out[x] = lut[src[x]];
        } else if (scale == 2) {
            // Both rows in one pass, a pixel pair per store, instead of copying the first row
            // down afterwards.
            std::uint8_t* below = first + pitch;
            for (int x = 0; x < width; ++x) {
                const std::uint64_t v = pairs[src[x]];
                std::memcpy(first + 8 * x, &v, 8);
                std::memcpy(below + 8 * x, &v, 8);
            }
            // Both target rows are already written, so the copying below is skipped.
            continue;
        } else {
            for (int x = 0; x < width; ++x)
                for (int k = 0; k < scale; ++k) out[x * scale + k] = lut[src[x]];
        }
        // Repeats the finished row downwards: no copies at scale 1, two at scale 3. Only row_bytes
        // are copied, so target pixels beside the band keep their contents.
        for (int k = 1; k < scale; ++k) std::memcpy(first + static_cast<std::ptrdiff_t>(k) * pitch, first, row_bytes);
    }
}

}  // namespace solis
