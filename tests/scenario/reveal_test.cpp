// SPDX-License-Identifier: GPL-3.0-or-later
// Every position of every spread, on both decks and with keyboard and mouse, reveals the dealt
// card with its header, the position's heading and label, and the text from the right source.

#include <gtest/gtest.h>

#include "harness.h"
#include "model/catalogue.h"
#include "model/deal.h"
#include "model/spreads.h"
#include "screens/regions.h"

namespace solis::test {
namespace {

// Runs one complete reading per test and checks every revealed card against a deal worked out
// separately. script_readings queues all input before the run and takes one snapshot per position,
// so snapshot k - 1 belongs to position k. Afterwards seed_one_deal repeats the deal from the
// model with seed 1, and the test looks for its cards, orientations and houses in the snapshots.
// The two agree only while the program uses the same seed and the same order of draws.
State seed_one_deal(DeckId deck) {
    State s;
    Generator g;
    shuffle_deal(g, 1, deck == DeckId::Major22 ? 22 : 78, s);
    // All the draws share g, so skipping or moving this one would change the orientations expected
    // after it.
    if (deck == DeckId::Major22) draw_houses(g, s);
    draw_orientations(g, s);
    return s;
}

// Centre of each main-menu spread box, by spread index.
struct Point { int x, y; };
// Entry 0 is a filler, since spreads are numbered from 1.
const Point kMenuBox[12] = {{0, 0},   {50, 43},  {268, 43}, {148, 43}, {148, 59}, {388, 43},
                            {388, 59}, {50, 59}, {268, 59}, {480, 43}, {480, 59}, {580, 43}};

// The midpoint keeps the click clear of the region's edges, which do not count as hits. A position
// without a region gives (0, 0).
Point card_centre(int s, int k) {
    for (const Region& r : reading_card_regions(s))
        if (r.choice == k) return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    return {0, 0};
}

void script_readings(Scenario& sc, int s, DeckId deck, Input input) {
    TestMachine& p = sc.p;
    const Spread& sp = spread(s);
    p.push_key(' ');  // the opening screen
    if (input == Input::Keyboard) {
        if (deck == DeckId::Full78) p.push_key('x');
        p.push_key(static_cast<std::uint16_t>(sp.key + 32));  // lower case works as well
        for (int k = 1; k <= sp.count; ++k) {
            p.push_key(static_cast<std::uint16_t>('A' + k - 1));
            p.push_snapshot();
            p.push_key(' ');
        }
    } else {
        p.has_mouse = true;
        if (deck == DeckId::Full78) p.push_click(600, 10);
        p.push_click(kMenuBox[s].x, kMenuBox[s].y);
        for (int k = 1; k <= sp.count; ++k) {
            const Point c = card_centre(s, k);
            p.push_click(c.x, c.y);
            p.push_snapshot();
            p.push_click(300, 460);  // anywhere: the layout comes back
        }
    }
    p.push_key(keys::kEsc);
    p.push_key('Q');
}

class RevealTest : public ::testing::TestWithParam<std::tuple<int, DeckId, Input>> {};

TEST_P(RevealTest, EveryPositionShowsItsCardHeaderLabelAndText) {
    const auto [s, deck, input] = GetParam();
    const Spread& sp = spread(s);
    Scenario sc;
    script_readings(sc, s, deck, input);
    ASSERT_EQ(sc.run(), 0);
    ASSERT_FALSE(sc.p.script_ended()) << "the run should end on Q";
    // One snapshot per position must exist before the loop indexes them.
    ASSERT_EQ(static_cast<int>(sc.p.snapshots.size()), sp.count);
    const State deal = seed_one_deal(deck);
    for (int k = 1; k <= sp.count; ++k) {
        SCOPED_TRACE("position " + std::to_string(k));
        const Frame& f = sc.p.snapshots[static_cast<std::size_t>(k - 1)];
        const int n = deal.CardNumbers[k];
        const bool reversed = deal.P[k] == 2;
        const int colour = reversed ? 14 : 15;
        const Position& pos = sp.positions[static_cast<std::size_t>(k - 1)];
        EXPECT_TRUE(shows_text(f, 210, 80, card(n).name_line, 12, 4, 4)) << "card " << n;
        EXPECT_TRUE(shows_text(f, 210, 240, reversed ? card(n).reversed1 : card(n).upright1, colour));
        EXPECT_TRUE(shows_text(f, 210, 330, pos.label, colour));
        // Without a heading, its row (y 310 to 317) must hold no pixel in the text colour.
        if (pos.heading) EXPECT_TRUE(shows_text(f, 210, 310, pos.heading, colour));
        else EXPECT_EQ(count_colour(f, 210, 310, 633, 317, colour), 0);
        if (deck == DeckId::Full78) {
            for (int i = 0; i < 5; ++i) EXPECT_TRUE(shows_text(f, 35, 380 + 20 * i, full_line(n, i), colour));
            continue;
        }
        // Section 12 serves every source but the two below. House numbers count from 1 and
        // sections from 0, so house 5 reads section 4.
        int section = 12;
        if (pos.source == Source::DrawnHouse) section = deal.Ts[k] - 1;
        if (pos.source == Source::FixedHouse) section = pos.fixed_house - 1;
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(shows_text(f, 210, 360 + 20 * i, major_line(major_record(n), section, reversed, i), colour))
                << "line " << i << " of section " << section;
    }
}

// The test framework needs a unique name for each combination, made of letters, digits or
// underscores.
std::string name_of(const ::testing::TestParamInfo<RevealTest::ParamType>& info) {
    const auto [s, deck, input] = info.param;
    return std::string(spread(s).short_name) + (deck == DeckId::Major22 ? "22" : "78") +
           (input == Input::Mouse ? "Mouse" : "Keys");
}

// Range leaves out its end, so spreads 1 to 11 run on two decks with two inputs: 44 tests.
INSTANTIATE_TEST_SUITE_P(AllSpreads, RevealTest,
                         ::testing::Combine(::testing::Range(1, 12), ::testing::Values(DeckId::Major22, DeckId::Full78),
                                            ::testing::Values(Input::Keyboard, Input::Mouse)),
                         name_of);

}  // namespace
}  // namespace solis::test
