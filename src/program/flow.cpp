// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop's dispatch: enters the screen a hand-over names.

#include "program/flow.h"

#include "screens/lookup.h"
#include "screens/menus.h"
#include "screens/mouse_screens.h"
#include "screens/reading_screens.h"

namespace solis {

// Tells the platform which kind of screen comes next and for which deck, then runs that screen and
// returns the one it hands over to. The announcement comes first because the screen's function
// returns only at its hand-over.
Screen run_screen(Context& c, const Screen& screen) {
    const bool full = screen.deck == DeckId::Full78;
    switch (screen.kind) {
        case Screen::KeyMenu:
        case Screen::MouseMenu: c.p.entering_screen(Platform::Entering::MainMenu, full); break;
        case Screen::KeyReading:
        case Screen::MouseReading: c.p.entering_screen(Platform::Entering::Reading, full); break;
        case Screen::Lookup: c.p.entering_screen(Platform::Entering::Lookup, full); break;
    }
    switch (screen.kind) {
        case Screen::KeyMenu: return keyboard_main_menu(c, screen.deck);
        case Screen::MouseMenu: return mouse_main_menu(c, screen.deck);
        case Screen::KeyReading: return keyboard_reading_screen(c, screen.spread, screen.deck);
        case Screen::MouseReading: return mouse_reading_screen(c, screen.spread, screen.deck);
        case Screen::Lookup: return ManualRead(c);
    }
    // Reached only if kind holds a value that none of the cases names; the caller then gets a
    // default Screen.
    return Screen{};
}

}  // namespace solis
