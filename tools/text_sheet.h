// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sheet of card pictures, each beside its full-deck text, for checking picture against word.
// Cards go four to a row, each picture at its own size in the screen colours, its number, name
// and text beside it in the program's 8 x 16 font.

#include "gfx/image_block.h"

#include <string>
#include <vector>

namespace solis::pictures {

inline constexpr int kSheetGap = 12;
inline constexpr int kSheetColumns = 4;
inline constexpr int kSheetPictureWidth = 182, kSheetPictureHeight = 300;
inline constexpr int kSheetTextGap = 10;
inline constexpr int kSheetTextColumns = 34;  // characters per text line
inline constexpr int kSheetCellWidth = kSheetPictureWidth + kSheetTextGap + kSheetTextColumns * 8;

inline constexpr std::uint8_t kSheetBackground = 8;  // dark grey
inline constexpr std::uint8_t kSheetTitle = 7;       // yellow
inline constexpr std::uint8_t kSheetBody = 15;       // white
inline constexpr std::uint8_t kSheetFault = 2;       // red: a crossed-out picture, a missing text

struct TextSheet {
    ImageBlock image;
    std::vector<std::string> faults;  // a missing or unreadable picture or text, a text too long
};

// Cards first..last (1..78, first <= last) from the pictures in data_dir (cardN.put) and the
// sources in texts_dir (cardNN.txt). Whatever is missing is marked on the sheet and named in the
// faults; the rest is drawn all the same.
TextSheet text_sheet(const std::string& data_dir, const std::string& texts_dir, int first, int last);

// Top left corner of the picture of the card at `index` (0 for the first card on the sheet).
int sheet_picture_x(int index, int count);
int sheet_picture_y(int index, int count);

}  // namespace solis::pictures
