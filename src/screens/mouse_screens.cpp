// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/mouse_screens.h"

#include <optional>

#include "drawing/frame.h"
#include "drawing/info.h"
#include "drawing/layouts.h"
#include "model/context.h"
#include "screens/menus.h"
#include "screens/print.h"
#include "screens/reading_screens.h"
#include "screens/regions.h"

namespace solis {

namespace {
constexpr int kMouseMenuPauseMs = 400;  // after the deck title, before the menu answers
}  // namespace

Screen mouse_main_menu(Context& c, DeckId deck) {
    draw_deck_title(c, deck);
    delay(c, kMouseMenuPauseMs);
    c.s.count = 0;
    // The menu shows the cursor on every pass of a loop that passes without pause, so the cursor
    // is shown at once however many hides the keyboard menus made, even when the wait for input
    // lets the loop pass only once per event.
    cursor_on_all(c);
    for (;;) {
        if (kbhit(c)) {
            // Only Q acts here; every other key is dropped.
            if (Get_One_Char(c) == 'Q') quit(c);
        }
        c.s.choice = 0;
        cursor_on_all(c);
        if (!leftb_pressed(c)) continue;
        if (leftb_pressed(c)) {
            mouse_position(c, c.s.x, c.s.y);
            c.s.choice = static_cast<std::int16_t>(hit_choice(main_menu_boxes(), c.s.x, c.s.y));
        }
        if (c.s.choice == menu_choice::kQuit) quit(c);  // the quit box; never returns
        switch (c.s.choice) {
            case 0: break;
            case menu_choice::kOtherDeck:
                cursor_off(c);
                EraseTrilogyMain(c);
                MaskMain(c);
                return Screen{Screen::MouseMenu, other_deck(deck)};
            case menu_choice::kKeyboard:
                cursor_off(c);
                return Screen{Screen::KeyMenu, deck};
            case menu_choice::kHelp:
                cursor_off(c);
                show_manual(c);
                cursor_on(c);
                break;
            case menu_choice::kLookup:
                cursor_off(c);
                music_cue(c, kLookupTrack);
                return ManualSet(c);
            default:
                if (const int s = spread_for_menu_choice(c.s.choice)) {
                    start_spread(c, s, deck, Input::Mouse);
                    return Screen{Screen::MouseReading, deck, s};
                }
                break;
        }
    }
}

namespace {

// Esc and Q on a mouse reading screen; other keys do nothing.
std::optional<Screen> mouse_reading_key(Context& c, DeckId deck) {
    const int key = Get_One_Char(c);
    if (key == 'Q') quit(c);
    if (key != keys::kEscByte) return std::nullopt;
    cursor_off(c);
    EraseMain(c);
    MaskMain(c);
    if (deck == DeckId::Full78 || c.s.count == 1) {
        EraseBoth(c);
        Lady(c);
    } else {
        EraseText(c);
    }
    Deck(c);
    return MouseCheckFor(c, deck);
}

}  // namespace

Screen mouse_reading_screen(Context& c, int s, DeckId deck) {
    const Spread& sp = spread(s);
    cursor_on(c);
    c.s.count = 0;
    for (;;) {
        c.s.choice = 0;
        if (kbhit(c)) {
            if (auto next = mouse_reading_key(c, deck)) return *next;
        }
        if (!leftb_pressed(c)) continue;
        if (leftb_pressed(c) && c.s.count == 1) return Opt(c);
        if (leftb_pressed(c) && c.s.count == 0) {
            mouse_position(c, c.s.x, c.s.y);
            int choice = hit_choice(reading_card_regions(s), c.s.x, c.s.y);
            if (choice == 0) choice = hit_choice(reading_boxes(s), c.s.x, c.s.y);
            c.s.choice = static_cast<std::int16_t>(choice);
        }
        const int choice = c.s.choice;
        if (choice >= 1 && choice <= sp.count) {
            c.s.count = 1;
            cursor_off(c);
            reveal_position(c, s, deck, choice);
            continue;
        }
        if (choice == reading_choice::kQuit) quit(c);  // the quit box; never returns
        switch (choice) {
            case reading_choice::kMainMenu:
                cursor_off(c);
                MainSet(c);
                return Screen{Screen::MouseMenu, deck};
            case reading_choice::kPrint: {
                cursor_off(c);
                c.s.SendBack = send_back_code(s, deck, Input::Mouse);
                if (const auto back = CheckPrint(c)) return reading_screen(*back);
                cursor_on(c);
                break;
            }
            case reading_choice::kHelp:
                cursor_off(c);
                EraseText(c);
                SpreadHelp(c, s);
                getch(c);
                EraseText(c);
                Pattern(c);
                cursor_on(c);
                break;
            default: break;
        }
    }
}

}  // namespace solis
