/*
 * Turns a Screen value into the call that runs it, and holds the redraws and hand-overs that
 * screens share. A hand-over does its drawing or cursor change first, then returns the next Screen
 * instead of entering it; run_screen is the one function here that enters screens.
 */
#include "shell/flow.h"

#include "input/mouse_screens.h"
#include "input/services.h"
#include "lookup/lookup.h"
#include "reading/screens.h"
#include "screen/frame.h"
#include "screen/layouts.h"
#include "shell/menus.h"

namespace solis {

Screen reading_screen(const ScreenRef& ref) {
    return Screen{ref.input == Input::Mouse ? Screen::MouseReading : Screen::KeyReading, ref.deck, ref.spread};
}

Screen run_screen(Context& c, const Screen& screen) {
    switch (screen.kind) {
        case Screen::KeyMenu: return keyboard_main_menu(c, screen.deck);
        case Screen::MouseMenu: return mouse_main_menu(c, screen.deck);
        case Screen::KeyReading: return keyboard_reading_screen(c, screen.spread, screen.deck);
        case Screen::MouseReading: return mouse_reading_screen(c, screen.spread, screen.deck);
        case Screen::Lookup: return ManualRead(c);
    }
    // Reached only when kind holds none of the enumerators; the default is the 22-card keyboard
    // menu.
    return Screen{};
}

Screen MouseCheckFor(Context& c, DeckId deck) {
    // Only the low 16 bits count: 1 selects the mouse menu, while 0xFFFF or 0 selects the keyboard
    // menu.
    if ((c.s.mouseyn & 0xFFFF) == 1) {
        cursor_on(c);
        return Screen{Screen::MouseMenu, deck};
    }
    cursor_off(c);
    return Screen{Screen::KeyMenu, deck};
}

Screen MouseCheck(Context& c) { return MouseCheckFor(c, DeckId::Major22); }
Screen MouseCheck78(Context& c) { return MouseCheckFor(c, DeckId::Full78); }

void MainSet(Context& c) {
    EraseMain(c);
    MaskMain(c);
    EraseText(c);
    Deck(c);
}

Screen ManualSet(Context& c) {
    cursor_off(c);
    EraseMain(c);
    EraseText(c);
    ManualMask(c);
    Lady(c);
    return Screen{Screen::Lookup};
}

void ReadScreen(Context& c) {
    EraseBoth(c);
    Lady(c);
    Pattern(c);
}

Screen Opt(Context& c) {
    ReadScreen(c);
    ScreenRef ref{};
    // The redraw is already done when opt names no reading screen; the result is then the keyboard
    // menu with the default 22-card deck.
    if (!screen_for_opt(c.s.opt, ref)) return Screen{Screen::KeyMenu};
    return reading_screen(ref);
}

// Unlike ManualSet, this leaves the cursor alone and does not call ManualMask.
Screen Optdisp13(Context& c) {
    EraseBoth(c);
    Lady(c);
    return Screen{Screen::Lookup};
}

}  // namespace solis
