// SPDX-License-Identifier: GPL-3.0-or-later
// The work behind one key on a reading screen, over the real data files: a reveal (card picture,
// header, label and interpretation text, exactly what the reading screens draw) and the way back
// to the layout (card column and text area cleared, lady and layout drawn again). Every position
// of every spread of both decks, on the headless machine, after a fresh deal per round.
//
//   reveal_bench DATA_DIR [ROUNDS]
//
// What a user waits for after the key is this work plus one present of the window (see
// present_bench).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "drawing/frame.h"
#include "model/deal.h"
#include "model/spreads.h"
#include "program/startup.h"
#include "screens/reading_screens.h"
#include "support/test_machine.h"

namespace {

using solis::bench::now_us;

struct Worst {
    double us = 0;
    int spread = 0, position = 0;
    solis::DeckId deck = solis::DeckId::Major22;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: reveal_bench DATA_DIR [ROUNDS]\n");
        return 2;
    }
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    solis::TestMachine machine;
    solis::Context c(machine, solis::DataDir(argv[1]));
    solis::Initscreen(c);
    solis::Deck1(c);
    if (!c.s.buffer2) std::fprintf(stderr, "warning: no card back in %s; is that the data directory?\n", argv[1]);

    solis::Generator gen;
    std::vector<double> reveal[2], back[2];
    Worst worst;
    std::uint64_t generation = c.g.generation();
    for (int round = 0; round < rounds; ++round) {
        for (const solis::DeckId deck : {solis::DeckId::Major22, solis::DeckId::Full78}) {
            const bool full = deck == solis::DeckId::Full78;
            solis::shuffle_deal(gen, static_cast<std::uint16_t>(1000 + round), full ? 78 : 22, c.s);
            if (!full) solis::draw_houses(gen, c.s);
            solis::draw_orientations(gen, c.s);
            for (int s = 1; s <= solis::kSpreadCount; ++s) {
                const solis::Spread& sp = solis::spread(s);
                c.s.opt = solis::opt_code(s, deck, solis::Input::Keyboard);
                c.s.pattern = sp.pattern;
                solis::SpreadMask(c, s);
                solis::ReadScreen(c);
                for (int k = 1; k <= sp.count; ++k) {
                    const double t0 = now_us();
                    solis::reveal_position(c, s, deck, k);
                    const double t1 = now_us();
                    solis::ReadScreen(c);
                    const double t2 = now_us();
                    reveal[full].push_back(t1 - t0);
                    back[full].push_back(t2 - t1);
                    if (t1 - t0 > worst.us) worst = {t1 - t0, s, k, deck};
                }
            }
        }
    }
    const bool drew = c.g.generation() != generation;

    std::printf("data: %s, %d rounds over all %zu positions of each deck%s\n", argv[1], rounds,
                reveal[0].size() / static_cast<std::size_t>(rounds), drew ? "" : " (NOTHING WAS DRAWN)");
    solis::bench::print_summary("reveal, 22-card deck", solis::bench::summarise(reveal[0]));
    solis::bench::print_summary("reveal, full deck", solis::bench::summarise(reveal[1]));
    std::vector<double> all = reveal[0];
    all.insert(all.end(), reveal[1].begin(), reveal[1].end());
    solis::bench::print_summary("reveal, both decks", solis::bench::summarise(all));
    std::vector<double> all_back = back[0];
    all_back.insert(all_back.end(), back[1].begin(), back[1].end());
    solis::bench::print_summary("back to the layout", solis::bench::summarise(all_back));
    std::printf("slowest reveal: %.1f us (%s, position %d, %s deck)\n", worst.us, solis::spread(worst.spread).short_name,
                worst.position, worst.deck == solis::DeckId::Full78 ? "full" : "22-card");
    return 0;
}
