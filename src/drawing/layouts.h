// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shuffle animation, the spread layouts of card backs and the card picture.

#include "model/context.h"

namespace solis {

void Circle(Context& c);    // the shuffle animation, a fan of card backs; ends with the text area cleared
void Pattern(Context& c);   // layout `pattern` (1..11; anything else draws nothing)
// The picture of a card (1..78) at (7, 72), then the black strip under it; colour 0 left.
void draw_card_picture(Context& c, int card);
void Display4(Context& c);  // the picture of CardNo

}  // namespace solis
