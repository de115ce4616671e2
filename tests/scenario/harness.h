// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program on the headless machine, over fixture data files whose texts name their own
// place in the file, so a test can tell which text a screen shows.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "program/startup.h"
#include "support/test_machine.h"

namespace solis::test {

using Frame = std::array<std::uint8_t, kScreenW * kScreenH>;

// A data directory with a "solis.txt" whose line i of every text reads "R<record> S<section>
// <U|V> L<i>", and a "starot.txt" whose line i of card n reads "CARD <n> LINE <i>". No pictures:
// the program draws its placeholders.
const std::string& fixture_dir();

// The text of line i (0..5) of a major-arcana text, as the fixture holds it (53 characters).
std::string major_line(int record, int section, bool reversed, int i);
// Line i (0..4) of card n's full-deck text (75 characters).
std::string full_line(int card, int i);

struct Scenario {
    TestMachine p;
    RunOptions options;
    int status = -1;
    int run(const std::string& dir = fixture_dir()) {
        status = run_program(p, DataDir(dir), options);
        return status;
    }
};

// True when every pixel that `text` sets, drawn at (x, y) in the given font, size and colour, has
// that colour in the frame.
bool shows_text(const Frame& f, int x, int y, std::string_view text, int colour, int font = 0, int size = 1);
// Number of pixels of colour c in the rectangle.
int count_colour(const Frame& f, int left, int top, int right, int bottom, int c);
// True when the rectangle holds only colour c.
bool all_colour(const Frame& f, int left, int top, int right, int bottom, int c);

}  // namespace solis::test
