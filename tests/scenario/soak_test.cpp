// A long random use of the whole program over the real data files: seeded keys and clicks
// anywhere, on machines with and without a mouse. Every run must end cleanly, either because
// the script ran out or on a quit key, and the program is started again after each quit until
// the events are used up.

#include <gtest/gtest.h>

#include <string>

#include "../../bench/random_session.h"

namespace solis {
namespace {

constexpr std::size_t kEvents = 100000;
constexpr std::size_t kEventsPerRun = 4000;

TEST(Soak, RandomKeysAndClicksAnywhereEndCleanly) {
    const DataDir data(SOLIS_BUILD_DATA_DIR);
    soak::RandomUser user(20240611u);
    std::size_t used = 0;
    int runs = 0, quits = 0, mouse_runs = 0;
    while (used < kEvents) {
        const soak::Run r = user.run_once(data, kEventsPerRun);
        SCOPED_TRACE("run " + std::to_string(runs) + " after " + std::to_string(used) + " events");
        ++runs;
        if (r.mouse) ++mouse_runs;
        ASSERT_EQ(r.status, 0);
        ASSERT_GT(r.consumed, 0u);
        if (r.script_ended) {
            EXPECT_EQ(r.consumed, r.events.size()) << "the run ended as if out of script with events left";
        } else {
            ++quits;
            // The program takes an event only when it has no key in hand, so the quit key is
            // the last event it took.
            const soak::Event& last = r.events[r.consumed - 1];
            EXPECT_TRUE(soak::is_quit_key(last)) << "ended on event kind " << last.kind << " key " << last.key;
        }
        used += r.consumed;
    }
    EXPECT_GE(used, kEvents);
    // The mix must reach both ways of ending and both kinds of machine, or the run proves little.
    EXPECT_GT(quits, 0);
    EXPECT_LT(quits, runs);
    EXPECT_GT(mouse_runs, 0);
    EXPECT_LT(mouse_runs, runs);
    std::printf("soak: %zu events in %d runs (%d ended by a quit key, %d with a mouse)\n", used, runs, quits,
                mouse_runs);
}

}  // namespace
}  // namespace solis
