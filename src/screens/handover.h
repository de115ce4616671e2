// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen hands over: the screen to enter next. Every interactive screen runs until it
// hands over and returns one of these; program/flow.cpp enters it. Nothing nests from one screen
// to the next.

#include <cstdint>

#include "model/context.h"
#include "model/spreads.h"

namespace solis {

struct Screen {
    enum Kind : std::uint8_t { KeyMenu, MouseMenu, KeyReading, MouseReading, Lookup } kind = KeyMenu;
    DeckId deck = DeckId::Major22;
    int spread = 0;  // reading screens only
    bool operator==(const Screen&) const = default;
};

Screen reading_screen(const ScreenRef& ref);

// Shared redraws and hand-overs.
Screen MouseCheck(Context& c);    // the 22-card main menu of the input mode
Screen MouseCheckFor(Context& c, DeckId deck);
void MainSet(Context& c);   // back from a reading screen to a main menu
Screen ManualSet(Context& c);  // opens the manual card lookup
void ReadScreen(Context& c);   // redraw of a spread screen
Screen Opt(Context& c);        // back to the reading screen in use after a reveal
Screen Optdisp13(Context& c);  // back to the lookup's prompt after a card was shown there

}  // namespace solis
