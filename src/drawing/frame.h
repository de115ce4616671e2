// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen frame: menu-bar colour fields, the masks (menu bars, their text in masks.h), the
// frame, the erase regions, the lady picture and the deck icon.

#include "model/context.h"

namespace solis {

void Startup_Mask(Context& c);
void MaskMain(Context& c);
void SpreadMask(Context& c, int spread);  // StarMask .. PPF9Mask, by spread index 1..11
void ManualMask(Context& c);
void EraseMain(Context& c);
void EraseTrilogyMain(Context& c);
void EraseText(Context& c);
void EraseBoth(Context& c);
void Lady(Context& c);
void Deck1(Context& c);  // loads "card.put" into buffer2
void Deck(Context& c);   // the deck icon at (380, 216)

// Size of the picture drawn where no card is on show, and of the card back.
inline constexpr int kPictureW = 182, kPictureH = 300;
inline constexpr int kPictureX = 7, kPictureY = 72;  // where the card or lady picture goes
inline constexpr int kCardBackW = 68, kCardBackH = 96;

}  // namespace solis
