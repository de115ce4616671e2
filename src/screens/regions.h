// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Click regions of the mouse screens. A region is hit when left < x < right and top < y < bottom.

#include <cstdint>
#include <span>

namespace solis {

struct Region {
    std::int16_t choice;
    std::int16_t left, right, top, bottom;
    bool hit(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};

// The boxes of the mouse main menus (choices 1, 3, 18, 17 and the spreads 5..16).
std::span<const Region> main_menu_boxes();
// The card backs of spread s (choice = position), then the four boxes (14..17) of its menu bar.
std::span<const Region> reading_card_regions(int s);
std::span<const Region> reading_boxes(int s);

// The choice hit at (x, y) among regions, 0 for none.
int hit_choice(std::span<const Region> regions, int x, int y);

// The spread a main-menu box starts (0 when the choice is not a spread box).
int spread_for_menu_choice(int choice);

}  // namespace solis
