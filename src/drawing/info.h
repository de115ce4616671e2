// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Information screens: the title screen, the notices, the user's manual and the spread help.

#include <array>
#include <span>

#include "drawing/help_texts.h"
#include "model/context.h"

namespace solis {

void Intro(Context& c);  // the title screen (plays the title cue when music is on)
void Notices(Context& c);
void Wisdom(Context& c);                  // the user's manual
void SpreadHelp(Context& c, int spread);  // Starhelp .. PPF9help, by spread index 1..11

// The texts behind the screens (the help screens and the manual in help_texts.h).
struct TitleTexts {
    const char* title;                    // gothic, at (165, 20)
    const char* subtitle;                 // gothic, at (165, 50)
    std::array<const char*, 4> notices;   // 8 x 8 text from (73, 430), 10 pixels apart
};
const TitleTexts& title_texts();

struct NoticesTexts {
    const char* heading;                  // gothic, at (200, 75)
    std::span<const PlacedLine> lines;    // 8 x 8 text at x = 200
};
NoticesTexts notices_texts();

// Where the screens in the text area put their parts.
inline constexpr int kInfoX = 200, kInfoTitleY = 75, kInfoBodyY = 125, kInfoBodyStep = 15;
inline constexpr int kInfoCloseY = 455;
inline constexpr const char* kPressAnyKey = "Press any key to continue...";

}  // namespace solis
