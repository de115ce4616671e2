// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's shared state: every process-wide variable, with its width and initial value.
// "long" variables are 32-bit, "int" variables 16-bit. The numbered families are arrays indexed
// by their number (entry 0 unused).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "gfx/image_block.h"

namespace solis {

inline constexpr int kMaxPositions = 13;         // positions of the largest spread
inline constexpr int kHouseCount = 12;           // houses a position can be dealt
inline constexpr std::int32_t kNoMusic = 10;     // Music's value when the music driver is missing
inline constexpr std::int16_t kMouseStart = 10;  // x and y before the first click

struct State {
    std::int32_t Music = 0;    // kNoMusic: no music
    std::int32_t mouseyn = 0;  // 1 mouse, 2 keyboard
    std::int32_t opt = 0;      // spread code 1..44 of the reading screen in use
    std::int32_t pattern = 0;  // layout code 1..11

    // The reading state, written only when a spread is started.
    std::array<std::int16_t, kMaxPositions + 1> CardNumbers{};  // CardNumber1 .. CardNumber13
    std::array<std::int32_t, kMaxPositions + 1> P{};            // P1 .. P13: 1 upright, 2 reversed
    std::array<std::int32_t, kHouseCount + 1> Ts{};             // T1 .. T12: houses 1..12

    // The card on show or being printed.
    std::int32_t T = 0;           // house of the position being interpreted
    std::int32_t CardNo = 0;      // card on show
    std::int16_t CardNumber = 0;  // card being printed
    std::int32_t Positive = 0;    // 1 upright, 2 reversed, 3 both
    std::int32_t Offset = 0;      // record of a major card in the major-arcana file
    std::int32_t TextStart = 0;   // byte offset of a section in that record
    std::int32_t SendBack = 0;    // print return code 1..44

    std::int16_t CurKey = 0;
    std::int16_t x = kMouseStart, y = kMouseStart;
    std::int16_t choice = 0;  // the box or card last clicked
    std::int16_t count = 0;   // not a count: 1 once a mouse reading screen has turned a card over

    // The card back, loaded once at start-up; empty when the file could not be read.
    std::optional<ImageBlock> buffer2;

    // The manual card lookup's own variables.
    std::int16_t card_number = 0;
    std::string input_string;
    std::int16_t text_col = 1, text_row = 1;  // the text cursor's cell
};

}  // namespace solis
