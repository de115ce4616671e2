// SPDX-License-Identifier: GPL-3.0-or-later
// A long random use of the whole program over the real data files: seeded keys and clicks
// anywhere, on machines with and without a mouse. Every run must end cleanly, either because
// the script ran out or on a quit (a quit key, or the button down on the quit box), and the
// program is started again after each quit until the events are used up.

#include <gtest/gtest.h>

#include <string>

#include "../../bench/random_session.h"

namespace solis {
namespace {

constexpr std::size_t kEvents = 100000;
constexpr std::size_t kEventsPerRun = 1000;

TEST(Soak, RandomKeysAndClicksAnywhereEndCleanly) {
    const DataDir data(SOLIS_BUILD_DATA_DIR);
    soak::RandomUser user(20240611u);
    std::size_t used = 0;
    int runs = 0, key_quits = 0, box_quits = 0, mouse_runs = 0;
    while (used < kEvents) {
        const soak::Run r = user.run_once(data, kEventsPerRun);
        SCOPED_TRACE("run " + std::to_string(runs) + " after " + std::to_string(used) + " events");
        ++runs;
        if (r.mouse) ++mouse_runs;
        ASSERT_EQ(r.status, 0);
        ASSERT_GT(r.consumed, 0u);
        if (r.script_ended) {
            EXPECT_EQ(r.consumed, r.events.size()) << "the run ended as if out of script with events left";
        } else if (soak::is_quit_key(r.events[r.consumed - 1])) {
            // The program takes an event only when it has no key in hand, so a quit key is the
            // last event it took.
            ++key_quits;
        } else {
            const soak::Pointer at = soak::pointer_after(r.events, r.consumed);
            EXPECT_TRUE(soak::on_quit_box(at)) << "ended after event kind " << r.events[r.consumed - 1].kind
                                               << " with the pointer at " << at.x << "," << at.y
                                               << (at.down ? " (down)" : " (up)");
            ++box_quits;
        }
        used += r.consumed;
    }
    EXPECT_GE(used, kEvents);
    // The mix must reach every way of ending and both kinds of machine, or the run proves little.
    EXPECT_GT(key_quits, 0);
    EXPECT_GT(box_quits, 0);
    EXPECT_LT(key_quits + box_quits, runs);
    EXPECT_GT(mouse_runs, 0);
    EXPECT_LT(mouse_runs, runs);
    std::printf("soak: %zu events in %d runs (%d ended by a quit key, %d on the quit box, %d with a mouse)\n", used,
                runs, key_quits, box_quits, mouse_runs);
}

}  // namespace
}  // namespace solis
