// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the sheet of pictures beside their texts.

#include "text_sheet.h"

#include "gfx/fonts.h"
#include "picture_convert.h"
#include "texts_pack.h"

#include <algorithm>
#include <string_view>

namespace solis::pictures {

namespace {

constexpr int kGlyphWidth = 8, kGlyphHeight = 16;
// 300 / 16 rounds down to 18 lines. Title and blank line take two, which leaves 16 for the body.
constexpr int kTextLines = kSheetPictureHeight / kGlyphHeight;  // title, blank line, body

// Drawing outside the sheet is dropped here, so the callers need no clipping of their own. The
// cast makes the offset a size_t product instead of an int one.
void set(ImageBlock& sheet, int x, int y, std::uint8_t colour) {
    if (x < 0 || y < 0 || x >= sheet.width || y >= sheet.height) return;
    sheet.pixels[static_cast<std::size_t>(y) * sheet.width + x] = colour;
}

// Sets the lit dots and leaves the others as they were, so the background shows through. Nothing
// wraps here: the caller cuts lines to the cell's width. The unsigned loop variable keeps bytes
// above 127 from becoming negative glyph numbers.
void text(ImageBlock& sheet, int x, int y, std::string_view line, std::uint8_t colour) {
    for (unsigned char c : line) {
        const std::uint8_t* glyph = fonts::kBitmap8x16[c];
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int col = 0; col < kGlyphWidth; ++col) {
                // The top bit of a glyph row is its leftmost dot.
                if (glyph[row] & (0x80 >> col)) set(sheet, x + col, y + row, colour);
            }
        }
        x += kGlyphWidth;
    }
}

void cross_out(ImageBlock& sheet, int x, int y) {
    for (int i = 0; i < kSheetPictureHeight; ++i) {
        // Multiplied before dividing, since 182 / 300 alone would be 0. Row 0 gives 0 and row 299
        // gives 181, so both strokes run from corner to corner.
        const int across = i * kSheetPictureWidth / kSheetPictureHeight;
        set(sheet, x + across, y + i, kSheetFault);
        set(sheet, x + kSheetPictureWidth - 1 - across, y + i, kSheetFault);
    }
}

// The card's name from its source's first line "card N: Name", or "".
std::string card_name(std::string_view content) {
    const std::string_view first = content.substr(0, content.find_first_of("\r\n"));
    const std::size_t colon = first.find(':');
    if (colon == std::string_view::npos) return {};
    std::string_view name = first.substr(colon + 1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    return std::string(name);
}

// At least 1 even for an empty sheet, because the positions and the row count divide by it.
int columns_for(int count) { return std::min(kSheetColumns, std::max(count, 1)); }

}  // namespace

// The remainder is the column. A cell is 182 + 10 + 34 * 8 = 464 wide, so with four columns index
// 5 stands in column 1 at 12 + 476 = 488.
int sheet_picture_x(int index, int count) {
    return kSheetGap + index % columns_for(count) * (kSheetCellWidth + kSheetGap);
}

int sheet_picture_y(int index, int count) {
    return kSheetGap + index / columns_for(count) * (kSheetPictureHeight + kSheetGap);
}

TextSheet text_sheet(const std::string& data_dir, const std::string& texts_dir, int first, int last) {
    TextSheet out;
    const int count = std::max(last - first + 1, 0);
    const int columns = columns_for(count);
    // Rounds up: 10 cards in 4 columns give 13 / 4 = 3 rows. No cards give no rows, and the sheet
    // is just the top gap high.
    const int rows = (count + columns - 1) / columns;
    ImageBlock& sheet = out.image;
    sheet.width = kSheetGap + columns * (kSheetCellWidth + kSheetGap);
    sheet.height = kSheetGap + rows * (kSheetPictureHeight + kSheetGap);
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, kSheetBackground);

    for (int card = first; card <= last; ++card) {
        const int x = sheet_picture_x(card - first, count);
        const int y = sheet_picture_y(card - first, count);
        const int tx = x + kSheetPictureWidth + kSheetTextGap;

        const std::string picture_path = data_dir + "/card" + std::to_string(card) + ".put";
        const std::optional<std::vector<std::uint8_t>> bytes = read_bytes(picture_path);
        const std::optional<ImageBlock> picture = bytes ? decode_image_block(*bytes) : std::nullopt;
        if (picture) {
            // A picture larger than its frame is cropped so that it cannot run into the text; a
            // smaller one leaves background around it.
            for (int py = 0; py < std::min(picture->height, kSheetPictureHeight); ++py) {
                for (int px = 0; px < std::min(picture->width, kSheetPictureWidth); ++px) {
                    set(sheet, x + px, y + py, picture->at(px, py));
                }
            }
        } else {
            out.faults.push_back(picture_path + (bytes ? ": not an image block" : ": missing"));
            cross_out(sheet, x, y);
        }

        const std::string source = texts::source_name(card);
        const std::string text_path = texts_dir + "/" + source;
        const std::optional<std::vector<std::uint8_t>> raw = read_bytes(text_path);
        // A missing file is parsed as empty text. Its title then has the number and no name, and
        // raw decides below which fault is reported.
        const std::string content = raw ? std::string(raw->begin(), raw->end()) : std::string();
        std::vector<texts::Problem> problems;  // the texts check reports these; here it is drawn or not
        const texts::CardSource parsed = texts::parse_card(source, content, card, problems);
        const std::optional<texts::Text>& full = parsed.sections[texts::kFullDeck];

        std::string title = std::to_string(card) + " " + card_name(content);
        if (title.size() > static_cast<std::size_t>(kSheetTextColumns)) title.resize(kSheetTextColumns);
        text(sheet, tx, y, title, kSheetTitle);
        if (!raw || !full) {
            out.faults.push_back(text_path + (raw ? ": no [full deck] text" : ": missing"));
            // Two lines down, where the body would have begun.
            text(sheet, tx, y + 2 * kGlyphHeight, raw ? "no full-deck text" : "no text file", kSheetFault);
            continue;
        }
        std::vector<std::string> lines = texts::wrap_words(full->body, kSheetTextColumns);
        const std::size_t room = kTextLines - 2;
        if (lines.size() > room) {
            out.faults.push_back(text_path + ": the text runs past its cell");
            // Keeps 16 lines and shortens the last to at most 31 characters, so that with the
            // three dots it still fits the 34 columns.
            lines.resize(room);
            lines.back() = lines.back().substr(0, kSheetTextColumns - 3) + "...";
        }
        for (std::size_t l = 0; l < lines.size(); ++l) {
            text(sheet, tx, y + static_cast<int>(l + 2) * kGlyphHeight, lines[l], kSheetBody);
        }
    }
    return out;
}

}  // namespace solis::pictures
