// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor level over many keyboard menus: every keyboard main menu hides the cursor and hides
// nest, yet the mouse main menu shows it at once, and the Star reading screen, a reveal and the
// layout again follow as usual, however many keyboard menus came before.

#include <gtest/gtest.h>

#include "harness.h"

namespace solis::test {
namespace {

TEST(CursorLevel, MouseMenusShowThePointerAtOnceAfterAnyNumberOfKeyboardMenus) {
    for (const int switches : {2, 60}) {
        Scenario sc;
        auto& p = sc.p;
        p.has_mouse = true;
        p.push_key(' ');
        p.push_click(40, 28);  // "W. Mouse": the keyboard menus
        for (int i = 0; i < switches; ++i) p.push_key('x');
        p.push_snapshot();     // 0: keyboard main menu
        p.push_key('w');       // back to the mouse main menu
        p.push_snapshot();     // 1: its first pass
        p.push_click(50, 43);  // "A. Star"
        p.push_snapshot();     // 2: the layout
        p.push_click(281, 316);
        p.push_snapshot();     // 3: position A revealed
        p.push_click(300, 460);
        p.push_snapshot();     // 4: the layout again
        p.push_key('Q');
        ASSERT_EQ(sc.run(), 0) << switches;
        EXPECT_FALSE(p.script_ended()) << switches;
        ASSERT_EQ(p.snapshot_cursor.size(), 5u) << switches;
        EXPECT_EQ(p.snapshot_cursor, (std::vector<bool>{false, true, true, false, true})) << switches;
        EXPECT_TRUE(shows_text(p.snapshots[1], 40, 8, "                         Solis Tarot 22 Card Deck", 14));
        const char* a = "THE QUESTION IS CONTAINED IN THE FOLLOWING:";
        EXPECT_TRUE(shows_text(p.snapshots[3], 210, 330, a, 15) || shows_text(p.snapshots[3], 210, 330, a, 14))
            << switches;
        EXPECT_EQ(p.snapshots[2], p.snapshots[4]) << switches;
    }
}

}  // namespace
}  // namespace solis::test
