// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The manual card lookup: any of the 78 cards by its number, with both orientations' attributes
// and its full-deck text. Keyboard only.

#include <string>

#include "screens/handover.h"

namespace solis {

Screen ManualRead(Context& c);  // the lookup loop; every way out is another screen or the end

// Text cells (80 x 30 of 8 x 16, counted from 1) for the prompt and the entry field.
void set_text_cursor(Context& c, int col, int row);  // the console library's gotoxy
void writech(Context& c, unsigned char ch, int attr);  // attr 0: keep the cell's attribute

// The card-number table drawn by z: 31 lines of 43 characters.
std::string wisdom2_line(int i);
void Wisdom2(Context& c);  // draws the card-number table (not a second manual)

}  // namespace solis
