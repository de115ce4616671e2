// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reading screens' shared reveal and the keyboard reading screens (one engine serves all 22).

#include "screens/handover.h"

namespace solis {

// Shows position k of spread s: the picture and header, the heading and label, and the text from
// the deck's source. Exactly what every reading screen shows for that position.
void reveal_position(Context& c, int s, DeckId deck, int k);

Screen keyboard_reading_screen(Context& c, int s, DeckId deck);  // StarOpts .. Class78Opts

}  // namespace solis
