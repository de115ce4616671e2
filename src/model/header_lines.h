// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Card headers as data: the lines of a card's screen form in an orientation. drawing/card_header.cpp
// draws them; the printer form is printer_form (model/catalogue.h).

namespace solis {

// The lines of a card's screen form: name, one or two titles, and the attribute lines its
// orientation shows (1 upright, 2 reversed: two lines; 3 both: four; anything else: none).
struct ScreenHeader {
    const char* name = nullptr;  // null: no card, nothing is drawn
    const char* title1 = nullptr;
    const char* title2 = nullptr;  // null for cards with one title line
    int orientation = 0;
    int attribute_count = 0;
    const char* attributes[4] = {};
};

// The screen form of card `number` (1..78) in an orientation; no card for any other number.
ScreenHeader screen_header(int number, int orientation);

}  // namespace solis
