// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/menus.h"

#include "drawing/frame.h"
#include "drawing/info.h"
#include "drawing/layouts.h"
#include "drawing/style.h"
#include "model/context.h"
#include "model/deal.h"

namespace solis {

namespace {
constexpr int kDeckTitleX = 40, kDeckTitleY = 8;
}  // namespace

void draw_deck_title(Context& c, DeckId deck) {
    c.g.settextstyle(TextFont::Bitmap, kBitmapSize);
    c.g.settextjustify(kLeftText, kTopText);
    c.g.setcolor(colour::kLightGrey);
    c.g.outtextxy(kDeckTitleX, kDeckTitleY, deck_title(deck));
}

void start_spread(Context& c, int s, DeckId deck, Input input) {
    const Spread& sp = spread(s);
    // Opt turns this code back into a reading screen after a reveal, so it must match the deck,
    // spread and input in use.
    c.s.opt = opt_code(s, deck, input);
    c.s.pattern = sp.pattern;
    if (input == Input::Mouse) cursor_off(c);
    music_cue(c, sp.track);
    EraseMain(c);
    SpreadMask(c, s);
    EraseText(c);
    Circle(c);
    Pattern(c);
    if (deck == DeckId::Major22) {
        Shuffle(c);
        Rand23(c);
        PosNeg(c);
    } else {
        Shuffle78(c);
        PosNeg(c);
    }
}

void show_manual(Context& c) {
    EraseText(c);
    Wisdom(c);
    getch(c);
    EraseText(c);
    Deck(c);
}

Screen keyboard_main_menu(Context& c, DeckId deck) {
    cursor_off(c);
    draw_deck_title(c, deck);
    for (;;) {
        // The loop polls, and a character is fetched only once one is waiting.
        if (!kbhit(c)) continue;
        const int key = Get_One_Char(c);
        if (key == 'Q') quit(c);  // never returns
        // The result of spread_for_key is used without a null test, so this range must stay within
        // the keys it knows.
        if (key >= 'A' && key <= 'K') {
            const Spread* sp = spread_for_key(key);
            start_spread(c, sp->index, deck, Input::Keyboard);
            return Screen{Screen::KeyReading, deck, sp->index};
        }
        switch (key) {
            case 'L': music_cue(c, kLookupTrack); return ManualSet(c);
            // With mouseyn at 1 this enters the mouse menu; otherwise it comes back to the
            // keyboard menu of the same deck.
            case 'W': return MouseCheckFor(c, deck);
            // The title is drawn on entry to a menu, so the bar is redrawn here before the other
            // deck's menu takes over.
            case 'X':
                EraseTrilogyMain(c);
                MaskMain(c);
                return Screen{Screen::KeyMenu, other_deck(deck)};
            // The manual returns to this same loop, so the deck stays as chosen.
            case 'Z': show_manual(c); break;
            default: break;  // everything else, Esc and P included, does nothing here
        }
    }
}

}  // namespace solis
