// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Double-line box tables in code page 437: the menu-bar masks and the card-number table are both
// drawn as rows of cells between vertical bars, with border rows above, between and below them.

#include <string>
#include <vector>

namespace solis {

// Code page 437 box-drawing bytes.
namespace box {
inline constexpr char kVertical = '\xBA';     // double vertical
inline constexpr char kHorizontal = '\xCD';   // double horizontal
inline constexpr char kTopLeft = '\xC9';
inline constexpr char kTopRight = '\xBB';
inline constexpr char kBottomLeft = '\xC8';
inline constexpr char kBottomRight = '\xBC';
inline constexpr char kLeftTee = '\xCC';
inline constexpr char kRightTee = '\xB9';
inline constexpr char kDownTee = '\xCB';      // a bar continues below
inline constexpr char kUpTee = '\xCA';        // a bar continues above
inline constexpr char kCross = '\xCE';
inline constexpr char kBlock = '\xDB';        // full block, fills its cell
}  // namespace box

// The cells of one text row, left to right, each with its own spaces.
using BoxCells = std::vector<std::string>;

// A text row: a bar, then each cell followed by a bar.
std::string box_text_row(const BoxCells& cells);

// The whole table for n text rows: 2n + 1 lines, border lines at the even indices and the text
// rows at the odd ones. A border line opens with the left corner or tee and closes with the right
// one; between them each column crosses (a bar above and below), tees down (a bar only below),
// tees up (a bar only above) or runs straight. All lines are as wide as the widest text row.
std::vector<std::string> build_box(const std::vector<BoxCells>& text_rows);

}  // namespace solis
