#include "screens/reading_screens.h"

#include "drawing/frame.h"
#include "drawing/info.h"
#include "drawing/layouts.h"
#include "drawing/texts.h"
#include "drawing/wrappers.h"
#include "model/headers.h"
#include "model/texts.h"
#include "screens/print.h"
#include "services/services.h"

namespace solis {

void reveal_position(Context& c, int s, DeckId deck, int k) {
    const Position& pos = spread(s).positions[k - 1];
    if (deck == DeckId::Major22) {
        if (pos.source == Source::DrawnHouse) c.s.T = c.s.Ts[k];
        PicIntN(c, k);
    } else {
        PicN(c, k);
    }
    if (pos.heading) c.g.outtextxy(210, 310, pos.heading);
    c.g.outtextxy(210, 330, pos.label);
    if (deck == DeckId::Full78) {
        Text78(c);
        return;
    }
    switch (pos.source) {
        case Source::DrawnHouse: House(c); break;
        case Source::FixedHouse:
            c.s.TextStart = house_section(pos.fixed_house);
            Text(c);
            break;
        case Source::Overview: Textfile(c); break;
    }
}

Screen keyboard_reading_screen(Context& c, int s, DeckId deck) {
    const Spread& sp = spread(s);
    const bool full = deck == DeckId::Full78;
    for (;;) {
        if (!kbhit(c)) continue;
        const int key = Get_One_Char(c);
        if (key >= 'A' && key < 'A' + sp.count) {
            if (full) cursor_off(c);
            reveal_position(c, s, deck, key - 'A' + 1);
            getch(c);
            return Opt(c);
        }
        switch (key) {
            case 'P': {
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
            case 27:
                if (full) cursor_off(c);
                MainSet(c);
                return Screen{Screen::KeyMenu, deck};
            case 'Q': quit(c);
            default: break;
        }
    }
}

}  // namespace solis
