// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/deal.h"

#include <array>

namespace solis {

Generator& deal_generator() {
    static Generator gen;
    return gen;
}

int shuffle_deal(Generator& gen, std::uint16_t seed, int n, State& s) {
    gen.seed(seed);
    std::array<std::int16_t, 78> order{};
    std::array<bool, 79> taken{};
    int have = 0;
    while (have < n) {
        const int r = gen.next() % n + 1;
        if (taken[r]) continue;
        taken[r] = true;
        order[have++] = static_cast<std::int16_t>(r);
    }
    for (int k = 1; k <= 13; ++k) s.CardNumbers[k] = order[k];
    return order[0];
}

void draw_houses(Generator& gen, State& s) {
    for (int k = 1; k <= 12; ++k) s.Ts[k] = gen.next() % 12 + 1;
}

void draw_orientations(Generator& gen, State& s) {
    for (int k = 1; k <= 13; ++k) s.P[k] = gen.next() % 2 + 1;
}

namespace {
std::uint16_t clock_seed(Context& c) { return static_cast<std::uint16_t>(c.p.calendar_seconds() & 0xFFFF); }
}  // namespace

void Shuffle(Context& c) { shuffle_deal(deal_generator(), clock_seed(c), 22, c.s); }
void Shuffle78(Context& c) { shuffle_deal(deal_generator(), clock_seed(c), 78, c.s); }
void Rand23(Context& c) { draw_houses(deal_generator(), c.s); }
void PosNeg(Context& c) { draw_orientations(deal_generator(), c.s); }

}  // namespace solis
