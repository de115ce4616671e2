// SPDX-License-Identifier: GPL-3.0-or-later
// Time of one deal of each deck: the shuffle of 22 or 78 cards into the thirteen positions, and
// on the 22-card deck the houses as well, then the orientations; both as the menus call them
// (through the clock-seeded operations) and on the bare generator with a new seed each time.
//
//   deal_bench [ROUNDS]

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/bench_util.h"
#include "model/deal.h"
#include "support/test_machine.h"

namespace {

using solis::bench::now_us;

// Times `rounds` calls in batches of 100 and returns the time per call of each batch.
template <typename F>
std::vector<double> per_call(int rounds, F&& call) {
    constexpr int kBatch = 100;
    std::vector<double> out;
    for (int done = 0; done < rounds; done += kBatch) {
        const double start = now_us();
        for (int i = 0; i < kBatch; ++i) call(done + i);
        out.push_back((now_us() - start) / kBatch);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(100, std::atoi(argv[1])) : 200000;
    solis::TestMachine machine;
    machine.advance_calendar_with_delays = true;
    solis::Context c(machine, solis::DataDir("."));
    solis::Generator gen;
    long checksum = 0;

    const auto deal22 = per_call(rounds, [&](int i) {
        solis::shuffle_deal(gen, static_cast<std::uint16_t>(i), 22, c.s);
        solis::draw_houses(gen, c.s);
        solis::draw_orientations(gen, c.s);
        checksum += c.s.CardNumbers[1] + c.s.Ts[12] + c.s.P[13];
    });
    const auto deal78 = per_call(rounds, [&](int i) {
        solis::shuffle_deal(gen, static_cast<std::uint16_t>(i), 78, c.s);
        solis::draw_orientations(gen, c.s);
        checksum += c.s.CardNumbers[1] + c.s.P[13];
    });
    const auto menu22 = per_call(rounds, [&](int i) {
        machine.clock_seconds = i;
        solis::Shuffle(c);
        solis::Rand23(c);
        solis::PosNeg(c);
        checksum += c.s.CardNumbers[13];
    });
    const auto menu78 = per_call(rounds, [&](int i) {
        machine.clock_seconds = i;
        solis::Shuffle78(c);
        solis::PosNeg(c);
        checksum += c.s.CardNumbers[13];
    });

    std::printf("%d deals each, timed in batches of 100 (checksum %ld)\n", rounds, checksum);
    solis::bench::print_summary("deal 22 (cards+houses+ori)", solis::bench::summarise(deal22));
    solis::bench::print_summary("deal 78 (cards+orientation)", solis::bench::summarise(deal78));
    solis::bench::print_summary("Shuffle+Rand23+PosNeg", solis::bench::summarise(menu22));
    solis::bench::print_summary("Shuffle78+PosNeg", solis::bench::summarise(menu78));
    return 0;
}
