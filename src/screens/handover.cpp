// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-overs the screens share: which main menu the input mode enters, the redraws on the way
// back from a reading or the lookup.

#include "screens/handover.h"

#include "drawing/frame.h"
#include "drawing/layouts.h"
#include "model/context.h"

namespace solis {

Screen reading_screen(const ScreenRef& ref) {
    return Screen{ref.input == Input::Mouse ? Screen::MouseReading : Screen::KeyReading, ref.deck, ref.spread};
}

Screen MouseCheckFor(Context& c, DeckId deck) {
    if (static_cast<std::uint16_t>(c.s.mouseyn) == 1) {  // only its low 16 bits count
        cursor_on(c);
        return Screen{Screen::MouseMenu, deck};
    }
    cursor_off(c);
    return Screen{Screen::KeyMenu, deck};
}

Screen MouseCheck(Context& c) { return MouseCheckFor(c, DeckId::Major22); }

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
    if (!screen_for_opt(c.s.opt, ref)) return Screen{Screen::KeyMenu};
    return reading_screen(ref);
}

Screen Optdisp13(Context& c) {
    EraseBoth(c);
    Lady(c);
    return Screen{Screen::Lookup};
}

}  // namespace solis
