// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shuffling and dealing: the clock-seeded generator, the cards of a deal, houses and orientations.

#include <cstdint>

#include "model/context.h"

namespace solis {

// The 32-bit multiply-add generator whose stream every deal draws from.
class Generator {
public:
    void seed(std::uint16_t s) { state_ = s; }
    int next() {
        state_ = state_ * kMultiplier + 1u;
        return static_cast<int>((state_ >> kDropBits) & kOutputMask);  // 15 bits, 0..32767
    }

private:
    static constexpr std::uint32_t kMultiplier = 22695477u;
    static constexpr int kDropBits = 16;
    static constexpr std::uint32_t kOutputMask = 0x7FFF;

    std::uint32_t state_ = 1;
};

// Shuffles n cards with the seed and writes positions 1..13 (the first card drawn is set aside).
// Returns the card set aside.
int shuffle_deal(Generator& gen, std::uint16_t seed, int n, State& s);
void draw_houses(Generator& gen, State& s);        // T1 .. T12
void draw_orientations(Generator& gen, State& s);  // P1 .. P13

// The operations the menus call, each seeding from the calendar clock where the deal starts.
void Shuffle(Context& c);
void Shuffle78(Context& c);
void Rand23(Context& c);
void PosNeg(Context& c);

// The stream shared by Shuffle, Rand23 and PosNeg within one run.
Generator& deal_generator();

}  // namespace solis
