// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 78-card catalogue: names, esoteric titles and attribute lines, and for each major card its
// record in the major-arcana interpretation file.

#include <string>

namespace solis {

struct Card {
    const char* name_line;  // "1  The Magician"
    const char* title1;
    const char* title2;     // null for cards with one title line
    const char* upright1;
    const char* upright2;
    const char* reversed1;
    const char* reversed2;
};

inline constexpr int kCardCount = 78;
inline constexpr int kMajorCount = 22;  // the Major Arcana, cards 1..22
inline constexpr int kWheelOfFortune = 10;

const Card& card(int number);  // 1..78

// The four lines of the both-orientations view (upright 1, upright 2, reversed 1, reversed 2).
const char* both_view_line(int number, int line);  // line 0..3

// Record number (1..25) of a major card (1..22) in the major-arcana file.
int major_record(int number);

// The card's name as printed ("THE MAGICIAN"; card 10 "THE WHEEL OF FORTUNE").
std::string printer_name(int number);

// "Card Number 1 - ", the start of the printed name line; the title lines are indented by its
// length (16 for cards 1..9, 17 for 10..78) so that they start under the card's name.
std::string printer_prefix(int number);
int printer_indent(int number);

// The whole printer form of a card in an orientation (1 upright, 2 reversed, anything else: no
// attribute lines), line ends included.
std::string printer_form(int number, int orientation);

}  // namespace solis
