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

// The choices of the mouse main menus' boxes: the menu bar's four, then the spreads (5..15) and
// the manual lookup.
namespace menu_choice {
inline constexpr int kQuit = 1;
inline constexpr int kOtherDeck = 3;
inline constexpr int kLookup = 16;
inline constexpr int kHelp = 17;
inline constexpr int kKeyboard = 18;  // the keyboard menu of the same deck
}  // namespace menu_choice

// The choices of a mouse reading screen's menu bar; its cards are choices 1 .. the spread's count.
namespace reading_choice {
inline constexpr int kMainMenu = 14;
inline constexpr int kQuit = 15;
inline constexpr int kPrint = 16;
inline constexpr int kHelp = 17;
}  // namespace reading_choice

// The boxes of the mouse main menus.
std::span<const Region> main_menu_boxes();
// The card backs of spread s (choice = position), then the four boxes of its menu bar.
std::span<const Region> reading_card_regions(int s);
std::span<const Region> reading_boxes(int s);

// The choice hit at (x, y) among regions, 0 for none.
int hit_choice(std::span<const Region> regions, int x, int y);

// The spread a main-menu box starts (0 when the choice is not a spread box).
int spread_for_menu_choice(int choice);

}  // namespace solis
