// SPDX-License-Identifier: GPL-3.0-or-later
// The deal and the spread catalogue.

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "model/deal.h"
#include "model/spreads.h"
#include "support/test_machine.h"

namespace solis {
namespace {

// Deals cards with fixed seeds and compares the result with known values, then checks the spread
// table and the screen codes built on it. A deal runs in steps that share one Generator and one
// State: shuffle_deal seeds and fills the cards, then draw_houses and draw_orientations carry on
// from there, so their order is part of the expected numbers. The dealt arrays are used from index
// 1, and this helper drops the unused slot 0 before they are compared.
template <std::size_t N, typename T>
std::array<int, N - 1> slots(const std::array<T, N>& a) {
    std::array<int, N - 1> out{};
    for (std::size_t k = 1; k < N; ++k) out[k - 1] = a[k];
    return out;
}

TEST(ModelDeal, SeedOneOnTheMajorArcana) {
    State s;
    Generator g;
    // The card returned is missing from the thirteen dealt ones: 17 isn't in the list below.
    EXPECT_EQ(shuffle_deal(g, 1, 22, s), 17) << "the card set aside";
    draw_houses(g, s);
    draw_orientations(g, s);
    EXPECT_EQ(slots(s.CardNumbers), (std::array<int, 13>{21, 5, 13, 19, 12, 18, 14, 3, 7, 8, 22, 1, 2}));
    EXPECT_EQ(slots(s.Ts), (std::array<int, 12>{7, 6, 4, 3, 2, 6, 2, 6, 11, 6, 6, 9}));
    EXPECT_EQ(slots(s.P), (std::array<int, 13>{1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 2}));
}

TEST(ModelDeal, SeedOneOnTheFullDeckLeavesTheHousesAlone) {
    State s;
    // Filled with 4 beforehand, so the loop at the end can tell that a full-deck deal without
    // draw_houses leaves the houses as they were.
    s.Ts = {0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    Generator g;
    EXPECT_EQ(shuffle_deal(g, 1, 78, s), 35);
    draw_orientations(g, s);
    EXPECT_EQ(slots(s.CardNumbers), (std::array<int, 13>{53, 63, 77, 20, 46, 17, 5, 51, 62, 26, 7, 31, 78}));
    EXPECT_EQ(slots(s.P), (std::array<int, 13>{2, 1, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 2}));
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(s.Ts[k], 4);
}

TEST(ModelDeal, EveryDealFillsThirteenDifferentCardsAndValidDraws) {
    for (int n : {22, 78}) {
        // A step of 97 samples 676 seeds spread over the 16-bit range instead of trying all 65536.
        for (int seed = 0; seed < 65536; seed += 97) {
            State s;
            Generator g;
            const int aside = shuffle_deal(g, static_cast<std::uint16_t>(seed), n, s);
            draw_houses(g, s);
            draw_orientations(g, s);
            // Starting with the card set aside proves that it is not dealt as well: 13 dealt cards
            // and this one must make 14 different numbers.
            std::set<int> cards{aside};
            for (int k = 1; k <= 13; ++k) {
                ASSERT_GE(s.CardNumbers[k], 1);
                ASSERT_LE(s.CardNumbers[k], n);
                cards.insert(s.CardNumbers[k]);
                ASSERT_TRUE(s.P[k] == 1 || s.P[k] == 2);
            }
            // There are twelve houses but thirteen cards and orientations, so this loop stops one
            // earlier.
            for (int k = 1; k <= 12; ++k) ASSERT_TRUE(s.Ts[k] >= 1 && s.Ts[k] <= 12);
            ASSERT_EQ(cards.size(), 14u) << "deck " << n << " seed " << seed;
        }
    }
}

TEST(ModelDeal, TheClockSeedsEveryShuffle) {
    TestMachine p;
    Context c(p, DataDir("."));
    p.clock_seconds = 0x10001;  // only the low 16 bits count: the same as seed 1
    Shuffle(c);
    Rand23(c);
    PosNeg(c);
    EXPECT_EQ(c.s.CardNumbers[1], 21);
    EXPECT_EQ(c.s.Ts[1], 7);
    EXPECT_EQ(c.s.P[13], 2);
    // The generator has been used since the first shuffle, yet the first card is again that of
    // seed 1, 53, because the clock seeds this shuffle too.
    Shuffle78(c);
    EXPECT_EQ(c.s.CardNumbers[1], 53);
}

TEST(ModelSpreads, CodesMapOneToOneOntoTheFortyFourScreens) {
    std::set<int> opts, sends;
    for (int s = 1; s <= kSpreadCount; ++s)
        for (DeckId d : {DeckId::Major22, DeckId::Full78})
            for (Input in : {Input::Keyboard, Input::Mouse}) {
                // Eleven spreads, two decks and two inputs give 44 screens. Each screen has two
                // separate codes, and both must lead back to the same spread, deck and input.
                const int o = opt_code(s, d, in), b = send_back_code(s, d, in);
                opts.insert(o);
                sends.insert(b);
                ScreenRef r{};
                ASSERT_TRUE(screen_for_opt(o, r));
                EXPECT_EQ(r.spread, s);
                EXPECT_EQ(r.deck, d);
                EXPECT_EQ(r.input, in);
                ASSERT_TRUE(screen_for_send_back(b, r));
                EXPECT_EQ(r.spread, s);
                EXPECT_EQ(r.deck, d);
                EXPECT_EQ(r.input, in);
            }
    EXPECT_EQ(opts.size(), 44u);
    EXPECT_EQ(sends.size(), 44u);
    // With 44 different codes, a smallest of 1 and a largest of 44 leave no gaps.
    EXPECT_EQ(*opts.begin(), 1);
    EXPECT_EQ(*opts.rbegin(), 44);
    ScreenRef r{};
    EXPECT_FALSE(screen_for_opt(0, r));
    EXPECT_FALSE(screen_for_opt(45, r));
}

TEST(ModelSpreads, TheCataloguesRows) {
    struct Row { int s; char key; int opt_k22, opt_k78, opt_m22, opt_m78, pattern, count, track, send_k22, send_k78, send_m22, send_m78; };
    // The opt codes are the spread number plus 0, 11, 22 or 33 in column order. The send-back
    // codes have no such tie to the spread number, but start from the mouse code for 22 cards: add
    // 11 for the keyboard and 22 for the full deck, so spread 1 has 3, 14, 25 and 36.
    const Row rows[] = {
        {1, 'A', 1, 12, 23, 34, 1, 5, 2, 14, 36, 3, 25},    {2, 'C', 2, 13, 24, 35, 7, 7, 3, 16, 38, 5, 27},
        {3, 'B', 3, 14, 25, 36, 2, 10, 5, 19, 41, 8, 30},   {4, 'H', 4, 15, 26, 37, 3, 5, 6, 20, 42, 9, 31},
        {5, 'D', 5, 16, 27, 38, 4, 1, 13, 13, 35, 2, 24},   {6, 'J', 6, 17, 28, 39, 5, 7, 11, 15, 37, 4, 26},
        {7, 'G', 7, 18, 29, 40, 8, 8, 10, 18, 40, 7, 29},   {8, 'I', 8, 19, 30, 41, 6, 7, 9, 17, 39, 6, 28},
        {9, 'E', 9, 20, 31, 42, 9, 3, 4, 21, 43, 10, 32},   {10, 'K', 10, 21, 32, 43, 10, 9, 12, 22, 44, 11, 33},
        {11, 'F', 11, 22, 33, 44, 11, 13, 8, 12, 34, 1, 23},
    };
    for (const Row& r : rows) {
        const Spread& sp = spread(r.s);
        SCOPED_TRACE(sp.name);
        // Compares addresses, so the key lookup must return the very entry of the table that
        // spread() refers to.
        EXPECT_EQ(spread_for_key(r.key), &sp);
        EXPECT_EQ(opt_code(r.s, DeckId::Major22, Input::Keyboard), r.opt_k22);
        EXPECT_EQ(opt_code(r.s, DeckId::Full78, Input::Keyboard), r.opt_k78);
        EXPECT_EQ(opt_code(r.s, DeckId::Major22, Input::Mouse), r.opt_m22);
        EXPECT_EQ(opt_code(r.s, DeckId::Full78, Input::Mouse), r.opt_m78);
        EXPECT_EQ(sp.pattern, r.pattern);
        EXPECT_EQ(sp.count, r.count);
        EXPECT_EQ(sp.track, r.track);
        EXPECT_EQ(send_back_code(r.s, DeckId::Major22, Input::Keyboard), r.send_k22);
        EXPECT_EQ(send_back_code(r.s, DeckId::Full78, Input::Keyboard), r.send_k78);
        EXPECT_EQ(send_back_code(r.s, DeckId::Major22, Input::Mouse), r.send_m22);
        EXPECT_EQ(send_back_code(r.s, DeckId::Full78, Input::Mouse), r.send_m78);
        // The last position is the overview except on the Daily, Weekly and French Cross spreads.
        const bool has_overview = r.s != 4 && r.s != 5 && r.s != 6;
        // Positions are stored from 0, so the last one is at count - 1; the loop below makes sure
        // that no earlier one is an overview.
        EXPECT_EQ(sp.positions[static_cast<std::size_t>(sp.count - 1)].source == Source::Overview, has_overview);
        for (int k = 0; k < sp.count - 1; ++k) EXPECT_NE(sp.positions[static_cast<std::size_t>(k)].source, Source::Overview);
    }
    EXPECT_EQ(spread_for_key('L'), nullptr);
    // The Planetary spread reads house 12 for both E and G; the Classic Horoscope house k at k.
    EXPECT_EQ(spread(7).positions[4].fixed_house, 12);
    EXPECT_EQ(spread(7).positions[6].fixed_house, 12);
    // House k sits at index k - 1; index 12 is the thirteenth position, which has no heading of
    // its own.
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(spread(11).positions[static_cast<std::size_t>(k - 1)].fixed_house, k);
    EXPECT_EQ(spread(11).positions[12].heading, nullptr);
}

}  // namespace
}  // namespace solis
