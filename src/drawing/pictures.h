// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture files: one image block each, drawn at a point. A file that is missing, unreadable,
// short, too large or that would not fit on the screen is drawn as a placeholder instead.

#include <cstddef>
#include <optional>
#include <string>

#include "drawing/style.h"
#include "gfx/image_block.h"
#include "model/context.h"

namespace solis {

// The loader's sizes are 16-bit: the file and its rounded-up buffer must stay within 65535 bytes.
inline constexpr std::size_t kMaxPictureBytes = 65535 - 16;

// The buffer a picture file of `file_size` bytes is read into: the size rounded down to a
// multiple of 16, plus 16 (so always 1 to 16 bytes more than the file).
constexpr std::size_t picture_buffer_size(std::size_t file_size) { return file_size / 16 * 16 + 16; }

// Reads a picture file the way the program always has (size, buffer rounded down to 16 plus 16,
// whole file read); nullopt when it cannot be used.
std::optional<ImageBlock> load_picture(Context& c, const std::string& name);
// Draws the picture at (x, y), or the placeholder of size w x h when it cannot be used.
void draw_picture(Context& c, const std::string& name, int x, int y, int w, int h);
// Draws an already loaded picture, or the placeholder when it is empty or would not fit.
void draw_block(Context& c, const std::optional<ImageBlock>& block, const std::string& name, int x, int y,
                int w, int h);
// The card back (buffer2) at (x, y), or its 68 x 96 placeholder.
void draw_card_back(Context& c, int x, int y);
// The picture of a card (1..78) at (7, 72), then the black strip under it; colour 0 left.
void draw_card_picture(Context& c, int card);
void Display4(Context& c);  // the picture of CardNo

// The placeholder: a dark grey box with a light grey outline and the file's name in white,
// 8 x 8 text. It changes no drawing state of the caller (colour, fill, text style).
inline constexpr int kPlaceholderFill = colour::kDarkGrey, kPlaceholderEdge = colour::kLightGrey,
                     kPlaceholderText = colour::kWhite;
void draw_placeholder(Context& c, const std::string& name, int x, int y, int w, int h);

}  // namespace solis
