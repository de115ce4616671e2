// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's mouse pointer: the classic arrow, white with a black edge, hot spot at its tip.

namespace solis::arrow {

inline constexpr int kWidth = 12;
inline constexpr int kHeight = 17;

// 'X' black, '.' white, ' ' clear.
inline constexpr const char* kRows[kHeight] = {
    "X           ", "XX          ", "X.X         ", "X..X        ", "X...X       ", "X....X      ",
    "X.....X     ", "X......X    ", "X.......X   ", "X........X  ", "X.....XXXXX ", "X..X..X     ",
    "X.X X..X    ", "XX  X..X    ", "X    X..X   ", "     X..X   ", "      XX    ",
};

}  // namespace solis::arrow
