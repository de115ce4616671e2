// SPDX-License-Identifier: GPL-3.0-or-later
// The headless machine's keys and cursor, and the pace of a held mouse button.

#include <gtest/gtest.h>

#include <vector>

#include "gfx/graphics.h"
#include "model/context.h"
#include "support/test_machine.h"

namespace solis {
namespace {

TEST(PlatformKeys, KeysArriveInTheClassicForm) {
    struct Case { std::uint16_t key; int cur; };
    const Case cases[] = {{'q', 81}, {'Q', 81}, {'a', 65}, {'7', 55}, {keys::kEsc, 27},
                          {keys::kEnter, 13}, {keys::kBackspace, 8}, {keys::kUp, 256 - 0x48},
                          {keys::kF1, 256 - 0x3B}, {0x0000, 0}};
    for (const Case& k : cases) {
        TestMachine p;
        Context c(p, DataDir("."));
        p.push_key(k.key);
        ASSERT_TRUE(kbhit(c));
        EXPECT_EQ(Get_One_Char(c), k.cur) << std::hex << k.key;
        EXPECT_EQ(c.s.CurKey, k.cur);
        p.push_idle();
        EXPECT_FALSE(kbhit(c)) << "the key was consumed";
    }
}

TEST(PlatformMouse, CursorHidesNestAndShowsDoNotStack) {
    TestMachine p;
    p.has_mouse = true;
    ASSERT_TRUE(p.mouse_reset());
    EXPECT_FALSE(p.cursor_visible());
    p.cursor_show();
    EXPECT_TRUE(p.cursor_visible());
    p.cursor_show();  // on a visible cursor: no change
    p.cursor_hide();
    EXPECT_FALSE(p.cursor_visible());
    p.cursor_show();
    p.cursor_hide();
    p.cursor_hide();
    p.cursor_show();
    EXPECT_FALSE(p.cursor_visible()) << "two hides need two shows";
    p.cursor_show();
    EXPECT_TRUE(p.cursor_visible());
}

TEST(PlatformMouse, WithoutAMouseShowAndHideDoNothing) {
    TestMachine p;
    EXPECT_FALSE(p.mouse_reset());
    p.cursor_show();
    EXPECT_FALSE(p.cursor_visible());
}

// The virtual times (ms) at which the screens act on the button, polling as a mouse screen does:
// the keyboard once per pass, then the button twice.
std::vector<std::uint64_t> acting_times(TestMachine& p, Context& c) {
    std::vector<std::uint64_t> acted;
    while (p.events_left() > 0) {
        kbhit(c);
        const int first = leftb_pressed(c), second = leftb_pressed(c);
        EXPECT_EQ(first, second) << "one answer per pass, at " << p.virtual_ms;
        if (first) acted.push_back(p.virtual_ms);
    }
    return acted;
}

TEST(PlatformMouse, AClickOfAnyOrdinaryLengthActsOnce) {
    for (int held_ms : {0, 5, 20, 40, 60, 80, 100, 120, 140, 490}) {
        TestMachine p;
        Context c(p, DataDir("."));
        p.push_move(50, 60);
        p.push_down();
        p.push_idle(held_ms);  // each pump is one virtual ms
        p.push_up();
        p.push_idle(3);
        EXPECT_EQ(acting_times(p, c).size(), 1u) << "held " << held_ms << " ms";
        std::int16_t x = 0, y = 0;
        mouse_position(c, x, y);
        EXPECT_EQ(x, 50);
        EXPECT_EQ(y, 60);
    }
}

TEST(PlatformMouse, AHeldButtonRepeatsAfterAFirstDelayAtASteadyPace) {
    TestMachine p;
    Context c(p, DataDir("."));
    p.push_down();
    p.push_idle(1400);
    p.push_up();
    p.push_idle(600);  // released: nothing more
    const std::vector<std::uint64_t> acted = acting_times(p, c);
    ASSERT_EQ(acted.size(), 4u);
    EXPECT_EQ(acted[1] - acted[0], PressPacer::kFirstRepeatMs);
    EXPECT_EQ(acted[2] - acted[1], PressPacer::kRepeatMs);
    EXPECT_EQ(acted[3] - acted[2], PressPacer::kRepeatMs);
}

TEST(PlatformMouse, PacerTellsNewPressesSpentPressesAndLatePasses) {
    struct Poll {
        bool down;
        std::uint32_t presses;
        std::uint64_t at;
        bool spend_before;
        bool acts;
    };
    const std::vector<std::vector<Poll>> cases = {
        // A release and a new press between two polls: the second press acts at once.
        {{true, 1, 0, false, true}, {true, 1, 10, false, false}, {true, 2, 20, false, true}},
        // A spent press (it printed) never acts again, however long it is held; the next one does.
        {{true, 1, 0, false, true}, {true, 1, 600, true, false}, {true, 1, 5000, false, false},
         {false, 1, 5001, false, false}, {true, 2, 5002, false, true}},
        // A pass that comes late acts once, and the pace goes on from there, with no burst.
        {{true, 1, 0, false, true}, {true, 1, 2000, false, true}, {true, 1, 2010, false, false},
         {true, 1, 2399, false, false}, {true, 1, 2400, false, true}},
        // A press first seen after a pause (it began inside it) acts when seen.
        {{false, 0, 0, false, false}, {true, 1, 300, false, true}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        PressPacer pacer;
        for (const Poll& poll : cases[i]) {
            if (poll.spend_before) pacer.spend();
            EXPECT_EQ(pacer.poll(poll.down, poll.presses, poll.at), poll.acts) << "case " << i << " at " << poll.at;
        }
    }
}

}  // namespace
}  // namespace solis
