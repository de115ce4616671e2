// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse screens: the exclusive box edges, the card-back regions, the held button, and the keys
// that act on mouse screens.

#include <gtest/gtest.h>

#include "harness.h"

namespace solis::test {
namespace {

const char* kTitle22 = "                         Solis Tarot 22 Card Deck";
const char* kTitle78 = "                         Solis Tarot 78 Card Deck";

Scenario mouse_scenario() {
    Scenario sc;
    sc.p.has_mouse = true;
    sc.p.push_key(' ');
    return sc;
}

bool star_a_shown(const Frame& f) {
    const char* a = "THE QUESTION IS CONTAINED IN THE FOLLOWING:";
    return shows_text(f, 210, 330, a, 15) || shows_text(f, 210, 330, a, 14);
}

// Snapshots every `step` ms of the virtual clock for `ms`, with the button as the script left it.
void sample(TestMachine& p, int ms, int step = 50) {
    for (int t = 0; t < ms; t += step) {
        p.push_pause(step);
        p.push_snapshot();
    }
}

// The gaps between the moments the screen was drawn on from `from` on, in virtual ms.
std::vector<std::uint64_t> drawing_gaps(const TestMachine& p, std::uint64_t from) {
    std::vector<std::uint64_t> at;
    for (std::uint64_t t : p.frame_changed_ms)
        if (t >= from) at.push_back(t);
    std::vector<std::uint64_t> gaps;
    for (std::size_t i = 1; i < at.size(); ++i) gaps.push_back(at[i] - at[i - 1]);
    return gaps;
}

TEST(MouseMenu, BoxEdgesAreExclusive) {
    // Presses that must do nothing on the main menu.
    for (auto [x, y] : {std::pair{82, 10}, std::pair{100, 40}, std::pair{300, 51}, std::pair{600, 18},
                        std::pair{600, 19}, std::pair{5, 10}, std::pair{320, 240}}) {
        Scenario sc = mouse_scenario();
        sc.p.push_idle();
        sc.p.push_snapshot();
        sc.p.push_click(x, y);
        sc.p.push_snapshot();
        sc.p.push_key('Q');
        ASSERT_EQ(sc.run(), 0) << x << "," << y;
        EXPECT_FALSE(sc.p.script_ended()) << "Q ended the run";
        ASSERT_EQ(sc.p.snapshots.size(), 2u);
        EXPECT_EQ(sc.p.snapshots[0], sc.p.snapshots[1]) << x << "," << y;
    }
    // One pixel inside the Quit box quits at once.
    Scenario sc = mouse_scenario();
    sc.p.push_click(81, 10);
    sc.p.push_key('A');
    EXPECT_EQ(sc.run(), 0);
    EXPECT_FALSE(sc.p.script_ended());
    EXPECT_EQ(sc.p.events_left(), 2u) << "the press quit before the rest of the script";
}

TEST(MouseMenu, KeysOtherThanQAreDroppedAndDeckAndModeBoxesWork) {
    Scenario sc = mouse_scenario();
    auto& p = sc.p;
    p.push_idle();
    p.push_snapshot();  // 0
    p.push_keys("abx");
    p.push_key(keys::kEsc);
    p.push_snapshot();  // 1: unchanged
    p.push_click(600, 10);  // X. Deck
    p.push_snapshot();  // 2: 78-card mouse menu
    p.push_click(40, 28);   // W. Mouse: the keyboard menu of the same deck
    p.push_snapshot();  // 3
    p.push_key('w');        // back to the mouse menu, since a mouse is there
    p.push_snapshot();  // 4
    p.push_key('Q');
    ASSERT_EQ(sc.run(), 0);
    ASSERT_EQ(p.snapshots.size(), 5u);
    EXPECT_EQ(p.snapshots[0], p.snapshots[1]);
    EXPECT_TRUE(shows_text(p.snapshots[2], 40, 8, kTitle78, 14));
    EXPECT_TRUE(shows_text(p.snapshots[3], 40, 8, kTitle78, 14));
    EXPECT_TRUE(p.cursor_visible());
}

TEST(MouseMenu, AHeldDeckBoxTogglesAtTheRepeatPace) {
    Scenario sc = mouse_scenario();
    auto& p = sc.p;
    p.push_idle();
    p.push_move(600, 10);  // X. Deck
    p.push_snapshot();     // 0: the moment of the press
    p.push_down();
    p.push_pause(3000);
    p.push_up();
    p.push_pause(1000);    // released: no more toggles
    p.push_snapshot();     // 1
    p.push_key('Q');
    p.watch_frames = true;
    ASSERT_EQ(sc.run(), 0);
    // Each toggle draws the other deck's title, then the title's 400 ms pause: the first repeat
    // comes 500 ms after the press (held through that pause), then one every 400 ms, and none after
    // the release.
    const std::vector<std::uint64_t> gaps = drawing_gaps(p, p.snapshot_ms[0]);
    ASSERT_GE(gaps.size(), 7u) << "toggles after the first, in more than 3 s";
    EXPECT_NEAR(static_cast<double>(gaps[0]), 500.0, 5.0);
    for (std::size_t i = 1; i < gaps.size(); ++i) EXPECT_NEAR(static_cast<double>(gaps[i]), 400.0, 5.0) << i;
    const bool even = (gaps.size() + 1) % 2 == 0;
    EXPECT_TRUE(shows_text(p.snapshots[1], 40, 8, even ? kTitle22 : kTitle78, 14));
}

TEST(MouseMenu, HelpStaysUntilAKeyAndIgnoresPresses) {
    Scenario sc = mouse_scenario();
    auto& p = sc.p;
    p.push_idle();
    p.push_snapshot();      // 0
    p.push_click(600, 28);  // Z. Help
    p.push_click(300, 300); // a press does not close it
    p.push_snapshot();      // 1
    p.push_key(' ');
    p.push_idle();
    p.push_snapshot();      // 2
    p.push_key('Q');
    ASSERT_EQ(sc.run(), 0);
    ASSERT_EQ(p.snapshots.size(), 3u);
    EXPECT_TRUE(shows_text(p.snapshots[1], 200, 75, "Solis Tarot User's Manual", 3, 4, 4));
    EXPECT_EQ(p.snapshots[0], p.snapshots[2]);
}

// On a reading screen: where a press reveals a position and where it does nothing.
struct RegionCase {
    int box_x, box_y;  // the spread's main-menu box
    int x, y;
    const char* label;  // null: nothing happens
};

TEST(MouseReading, CardBackRegionsAreExclusive) {
    const char* a_star = "THE QUESTION IS CONTAINED IN THE FOLLOWING:";
    const char* a_celtic = "THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:";
    const char* b_celtic = "THE IMMEDIATE INFLUANCES ON THE SITUATION:";
    const RegionCase cases[] = {
        {50, 43, 300, 250, nullptr}, {50, 43, 281, 316, a_star},   {50, 43, 280, 316, nullptr},
        {148, 43, 333, 230, a_celtic}, {148, 43, 394, 230, a_celtic}, {148, 43, 360, 300, b_celtic},
        {148, 43, 360, 254, nullptr}, {148, 43, 360, 255, nullptr},
    };
    for (const RegionCase& k : cases) {
        Scenario sc = mouse_scenario();
        auto& p = sc.p;
        p.push_click(k.box_x, k.box_y);
        p.push_idle();
        p.push_snapshot();  // 0: layout
        p.push_click(k.x, k.y);
        p.push_idle();
        p.push_snapshot();  // 1
        p.push_key('Q');
        ASSERT_EQ(sc.run(), 0);
        ASSERT_EQ(p.snapshots.size(), 2u);
        if (k.label) {
            EXPECT_TRUE(shows_text(p.snapshots[1], 210, 330, k.label, 14) ||
                        shows_text(p.snapshots[1], 210, 330, k.label, 15))
                << k.x << "," << k.y;
            EXPECT_FALSE(p.cursor_visible()) << "hidden while a card is shown";
        } else {
            EXPECT_EQ(p.snapshots[0], p.snapshots[1]) << k.x << "," << k.y;
            EXPECT_TRUE(p.cursor_visible());
        }
    }
}

TEST(MouseReading, AnOrdinaryClickOnACardLeavesItShown) {
    for (int held_ms : {0, 20, 40, 60, 80, 100, 120, 140}) {
        Scenario sc = mouse_scenario();
        auto& p = sc.p;
        p.push_click(50, 43);  // Star
        p.push_idle();
        p.push_move(281, 316);
        p.push_down();
        if (held_ms > 0) p.push_pause(held_ms);
        p.push_up();
        sample(p, 1000, 100);
        p.push_key('Q');
        ASSERT_EQ(sc.run(), 0);
        ASSERT_EQ(p.snapshots.size(), 10u);
        for (std::size_t i = 0; i < p.snapshots.size(); ++i)
            EXPECT_TRUE(star_a_shown(p.snapshots[i])) << "held " << held_ms << " ms, sample " << i;
    }
}

TEST(MouseReading, AHeldButtonAlternatesRevealAndLayoutAtTheRepeatPace) {
    Scenario sc = mouse_scenario();
    auto& p = sc.p;
    p.push_click(50, 43);  // Star
    p.push_idle();
    p.push_move(281, 316);
    p.push_snapshot();     // 0: the moment of the press
    p.push_down();         // this pass reveals A
    p.push_pause(2000);
    p.push_snapshot();     // 1
    p.push_up();
    p.push_pause(1000);
    p.push_snapshot();     // 2: released: it stays as it was
    p.push_key('Q');
    p.watch_frames = true;
    ASSERT_EQ(sc.run(), 0);
    // Revealed at the press, the layout back at 500 ms, the card again at 900, the layout at 1300
    // and the card at 1700 ms; nothing after the release.
    const std::vector<std::uint64_t> gaps = drawing_gaps(p, p.snapshot_ms[0]);
    ASSERT_EQ(gaps.size(), 4u);
    EXPECT_NEAR(static_cast<double>(gaps[0]), 500.0, 5.0);
    for (std::size_t i = 1; i < gaps.size(); ++i) EXPECT_NEAR(static_cast<double>(gaps[i]), 400.0, 5.0) << i;
    EXPECT_FALSE(star_a_shown(p.snapshots[0]));
    EXPECT_TRUE(star_a_shown(p.snapshots[1]));
    EXPECT_EQ(p.snapshots[2], p.snapshots[1]);
}

TEST(MouseReading, AHeldPrintBoxPrintsOneReport) {
    for (int held_ms : {0, 100, 3000}) {
        Scenario sc = mouse_scenario();
        auto& p = sc.p;
        p.push_click(50, 43);  // Star
        p.push_idle();
        p.push_move(40, 28);   // P. Print
        p.push_down();
        if (held_ms > 0) p.push_pause(held_ms);
        p.push_up();
        p.push_idle(3);
        p.push_click(40, 28);  // a second click is a second report
        p.push_idle(3);
        p.push_key('Q');
        ASSERT_EQ(sc.run(), 0);
        EXPECT_EQ(p.capture.reports.size(), 2u) << "held " << held_ms << " ms";
    }
}

TEST(MouseReading, APressWhileACardIsShownOnlyBringsTheLayoutBack) {
    for (auto [x, y] : {std::pair{40, 10}, std::pair{40, 28}, std::pair{600, 10}, std::pair{600, 28}}) {
        Scenario sc = mouse_scenario();
        auto& p = sc.p;
        p.push_click(50, 43);
        p.push_idle();
        p.push_snapshot();       // 0: layout
        p.push_click(281, 316);  // reveal A
        p.push_click(x, y);      // a box: only the layout comes back
        p.push_idle();
        p.push_snapshot();       // 1
        p.push_key('Q');
        ASSERT_EQ(sc.run(), 0) << x << "," << y;
        EXPECT_FALSE(sc.p.script_ended());
        ASSERT_EQ(p.snapshots.size(), 2u);
        EXPECT_EQ(p.snapshots[0], p.snapshots[1]) << x << "," << y;
        EXPECT_TRUE(p.capture.reports.empty());
    }
}

TEST(MouseReading, BoxesPrintHelpAndGoBack) {
    Scenario sc = mouse_scenario();
    auto& p = sc.p;
    p.push_click(580, 43);  // Classic Horoscope
    p.push_idle();
    p.push_snapshot();      // 0
    p.push_click(40, 28);   // P. Print
    p.push_idle();
    p.push_snapshot();      // 1
    p.push_click(600, 28);  // Z. Help
    p.push_snapshot();      // 2
    p.push_key(' ');
    p.push_idle();
    p.push_snapshot();      // 3
    p.push_click(560, 10);  // on the Classic screen the Esc box starts right of 560
    p.push_idle();
    p.push_snapshot();      // 4: unchanged
    p.push_click(561, 10);
    p.push_idle();
    p.push_snapshot();      // 5: the main menu
    p.push_key('Q');
    ASSERT_EQ(sc.run(), 0);
    ASSERT_EQ(p.snapshots.size(), 6u);
    ASSERT_EQ(p.capture.reports.size(), 1u);
    EXPECT_EQ(p.capture.reports[0].rfind("THE CLASSIC HOROSCOPE SPREAD \n\n\n\r", 0), 0u);
    EXPECT_EQ(p.snapshots[0], p.snapshots[1]);
    EXPECT_TRUE(shows_text(p.snapshots[2], 200, 75, "The Classic Horoscope", 3, 4, 4));
    EXPECT_EQ(p.snapshots[0], p.snapshots[3]);
    EXPECT_EQ(p.snapshots[0], p.snapshots[4]);
    EXPECT_TRUE(shows_text(p.snapshots[5], 232, 24, "Card Spread Selection Menu", 0));
    EXPECT_TRUE(p.cursor_visible());
}

TEST(MouseReading, EscGoesToTheSameDecksMouseMenuWithOrWithoutACardShown) {
    struct Case { bool full; bool revealed; };
    for (const Case& k : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        Scenario sc = mouse_scenario();
        auto& p = sc.p;
        if (k.full) p.push_click(600, 10);
        p.push_click(50, 43);
        if (k.revealed) p.push_click(281, 316);
        p.push_idle();
        p.push_keys("ac");  // letters do nothing here
        p.push_key(keys::kEsc);
        p.push_idle(2);
        p.push_snapshot();
        p.push_key('Q');
        ASSERT_EQ(sc.run(), 0);
        ASSERT_EQ(p.snapshots.size(), 1u);
        const auto& f = p.snapshots[0];
        EXPECT_TRUE(shows_text(f, 40, 8, k.full ? kTitle78 : kTitle22, 14)) << k.full << k.revealed;
        EXPECT_TRUE(shows_text(f, 232, 24, "Card Spread Selection Menu", 0));
        EXPECT_EQ(count_colour(f, 210, 330, 633, 337, 15) + count_colour(f, 210, 330, 633, 337, 14), 0)
            << "no label left behind";
        EXPECT_TRUE(p.cursor_visible());
    }
}

TEST(MouseReading, PrinterErrorComesBackToTheSameScreenWithTheCursorShown) {
    Scenario sc = mouse_scenario();
    auto& p = sc.p;
    p.capture.status_byte = 0x08;
    p.push_click(50, 43);
    p.push_idle();
    p.push_snapshot();     // 0
    p.push_click(40, 28);  // P. Print
    p.push_snapshot();     // 1: the message
    p.push_key(' ');
    p.push_idle();
    p.push_snapshot();     // 2
    p.push_click(281, 316);
    p.push_idle();
    p.push_snapshot();     // 3: still the Star screen
    p.push_key('Q');
    ASSERT_EQ(sc.run(), 0);
    ASSERT_EQ(p.snapshots.size(), 4u);
    EXPECT_TRUE(shows_text(p.snapshots[1], 5, 400, "Error occurred with printer", 15));
    EXPECT_EQ(p.snapshots[0], p.snapshots[2]);
    const char* a = "THE QUESTION IS CONTAINED IN THE FOLLOWING:";
    EXPECT_TRUE(shows_text(p.snapshots[3], 210, 330, a, 15) || shows_text(p.snapshots[3], 210, 330, a, 14));
}

}  // namespace
}  // namespace solis::test
