// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard main menus of both decks, and the spread start they share with the mouse menus.

#include "screens/handover.h"

namespace solis {

inline const char* deck_title(DeckId deck) {
    return deck == DeckId::Major22 ? "                         Solis Tarot 22 Card Deck"
                                 : "                         Solis Tarot 78 Card Deck";
}
inline DeckId other_deck(DeckId deck) { return deck == DeckId::Major22 ? DeckId::Full78 : DeckId::Major22; }

// Draws the deck title on the menu bar in colour 14.
void draw_deck_title(Context& c, DeckId deck);

// Starts spread s: codes, music cue, menu bar, shuffle animation, layout, then the deal.
// (The mouse menus hide the cursor before the music cue.)
void start_spread(Context& c, int s, DeckId deck, Input input);

// The user's manual from a main menu: shown until a key, then the deck icon comes back.
void show_manual(Context& c);

Screen keyboard_main_menu(Context& c, DeckId deck);  // MainOpts / Main78Opts

}  // namespace solis
