// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Card headers on screen.

#include "model/context.h"
#include "model/header_lines.h"

namespace solis {

// Draws a card's screen form (text settings left in force: default font size 1, left/top, the
// attribute colour, or 12 when no attribute lines were drawn). Draws nothing for no card.
void draw_header(Context& c, const ScreenHeader& h);
// The same for card `number` in an orientation.
void draw_screen_header(Context& c, int number, int orientation);

}  // namespace solis
