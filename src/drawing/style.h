// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screens' colours and text sizes, each named once.
//
// The palette entries the screens draw in, by what they show once Initscreen
// (program/startup.cpp) has set the palette, with the parts that use them. The other entries
// appear only in the pictures. A drawing call takes an entry, so a colour is changed in
// Initscreen's table, not here.

namespace solis::colour {

inline constexpr int kBlack = 0;      // the background, erased areas, the mask lines
inline constexpr int kBlue = 1;       // the deck title cell
inline constexpr int kRed = 2;        // the Quit cells, position letters, "Press any key..."
inline constexpr int kOrange = 3;     // titles, the Help cell, both orientations' attributes
inline constexpr int kDarkGrey = 8;   // a missing picture's placeholder
inline constexpr int kCyan = 12;      // the menu title cell, card names, the card-number table
inline constexpr int kLightGrey = 14; // the menu bar, the frame, body text, reversed attributes
inline constexpr int kWhite = 15;     // upright attributes, the print messages

}  // namespace solis::colour

namespace solis {

// Text sizes: the stroke fonts' titles (4 is the font's own size) and the 8 x 8 bitmap text.
inline constexpr int kTitleSize = 4;
inline constexpr int kBitmapSize = 1;

}  // namespace solis
