// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of the menu-bar masks (drawn by frame.h's masks).

#include <string>
#include <vector>

namespace solis {

// The nine 80-character lines (code page 437) of a mask: the main menu, a spread by its index
// 1..11, or the manual lookup. Empty for any other number.
inline constexpr int kMainMaskId = 0;
inline constexpr int kManualMaskId = 12;
std::vector<std::string> mask_lines(int mask);

}  // namespace solis
