// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/deal.h"

#include <array>

#include "model/catalogue.h"

namespace solis {

// Deals cards, houses and orientations from one Generator that lives for the whole run. A shuffle
// reseeds it and the other draws carry on from its current state, so the order of the calls
// decides the outcome.
Generator& deal_generator() {
    static Generator gen;
    return gen;
}

int shuffle_deal(Generator& gen, std::uint16_t seed, int n, State& s) {
    gen.seed(seed);
    std::array<std::int16_t, kCardCount> order{};
    std::array<bool, kCardCount + 1> taken{};
    int have = 0;
    while (have < n) {
        const int r = gen.next() % n + 1;
        // Repeats are drawn again, so each number 1..n comes up once; n above kCardCount would
        // overrun both arrays.
        if (taken[r]) continue;
        taken[r] = true;
        order[have++] = static_cast<std::int16_t>(r);
    }
    // Starts at order[1], leaving out the card returned below.
    for (int k = 1; k <= kMaxPositions; ++k) s.CardNumbers[k] = order[k];
    return order[0];
}

void draw_houses(Generator& gen, State& s) {
    for (int k = 1; k <= kHouseCount; ++k) s.Ts[k] = gen.next() % kHouseCount + 1;
}

void draw_orientations(Generator& gen, State& s) {
    for (int k = 1; k <= kMaxPositions; ++k) s.P[k] = gen.next() % 2 + 1;
}

namespace {
std::uint16_t clock_seed(Context& c) {
    return static_cast<std::uint16_t>(c.p.calendar_seconds());
}  // the low 16 bits
}  // namespace

void Shuffle(Context& c) { shuffle_deal(deal_generator(), clock_seed(c), kMajorCount, c.s); }
void Shuffle78(Context& c) { shuffle_deal(deal_generator(), clock_seed(c), kCardCount, c.s); }
void Rand23(Context& c) { draw_houses(deal_generator(), c.s); }
void PosNeg(Context& c) { draw_orientations(deal_generator(), c.s); }

}  // namespace solis
