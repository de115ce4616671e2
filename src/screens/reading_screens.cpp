// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/reading_screens.h"

#include "drawing/frame.h"
#include "drawing/info.h"
#include "drawing/layouts.h"
#include "drawing/revealed_position.h"
#include "model/context.h"
#include "model/reveal.h"
#include "screens/card_operations.h"
#include "screens/print.h"

namespace solis {

// Both the context update and the drawing take the one Reveal computed here, so the picture, the
// text and the card context agree on the card.
void reveal_position(Context& c, int s, DeckId deck, int k) {
    const Reveal r = reveal_of(c.s, s, deck, k);
    show_in_context(c.s, r);
    draw_reveal(c, r, read_reveal_text(c.data, r));
}

Screen keyboard_reading_screen(Context& c, int s, DeckId deck) {
    const Spread& sp = spread(s);
    const bool full = deck == DeckId::Full78;
    for (;;) {
        if (!kbhit(c)) continue;
        const int key = Get_One_Char(c);
        if (key == 'Q') quit(c);  // never returns
        // Letters map to positions from 'A' = 1: with ten cards 'J' gives 10 and 'K' falls through
        // to the switch.
        if (key >= 'A' && key < 'A' + sp.count) {
            if (full) cursor_off(c);
            reveal_position(c, s, deck, key - 'A' + 1);
            getch(c);
            // Opt repaints and picks the next screen from c.s.opt, not from s and deck.
            return Opt(c);
        }
        switch (key) {
            case 'P': {
                // Must be set before CheckPrint, which takes from it both the report to write and
                // the screen to return after an error. An empty result keeps this loop running
                // with nothing redrawn.
                c.s.SendBack = send_back_code(s, deck, Input::Keyboard);
                if (const auto back = CheckPrint(c)) return reading_screen(*back);
                break;
            }
            case 'Z':
                if (full) cursor_off(c);
                EraseText(c);
                SpreadHelp(c, s);
                getch(c);
                EraseText(c);
                Pattern(c);
                break;
            case keys::kEscByte:
                if (full) cursor_off(c);
                MainSet(c);
                return Screen{Screen::KeyMenu, deck};
            default: break;
        }
    }
}

}  // namespace solis
