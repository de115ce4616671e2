// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spread help screens' texts and the user's manual (drawn by info.h's screens).

#include <span>

namespace solis {

struct PlacedLine {
    int y;
    const char* text;
};
struct HelpScreen {
    const char* title;                    // null for a number that is no spread
    std::span<const char* const> lines;   // body lines from y = 125 in steps of 15; "" is blank
};
HelpScreen help_screen(int spread);
std::span<const PlacedLine> wisdom_lines();

}  // namespace solis
