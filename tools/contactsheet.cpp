// SPDX-License-Identifier: GPL-3.0-or-later
// contactsheet: all 80 pictures of a data directory on one PNG, for looking over the deck.
//
//   contactsheet OUT.png DIR
//
// Cards 1 to 78 in rows of ten, then the card back and the lady, each at its own size, in the
// screen colours, with its card number (or BACK, LADY) under it. A missing or unreadable picture
// leaves its cell crossed out, is named on stderr and makes the exit status 1.

#include "picture_convert.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>

namespace {

using solis::ImageBlock;
using namespace solis::pictures;

// Cell geometry in pixels: a gap stands before the first column and row and after each one, so
// columns start 190 apart (182 + 8) and rows 324 apart (300 + 16 + 8). The colours further down
// are palette indexes, not RGB values.
constexpr int kColumns = 10;
constexpr int kGap = 8;
constexpr int kCellWidth = 182;
constexpr int kCellHeight = 300;
constexpr int kLabelHeight = 16;
constexpr int kScale = 2;                // label glyphs are 3x5, drawn 6x10
constexpr std::uint8_t kBackground = 8;  // dark grey
constexpr std::uint8_t kLabel = 15;      // white
constexpr std::uint8_t kMissing = 2;     // red cross over an empty cell

// One label character as five rows of three cells, where '#' is drawn and anything else leaves the
// sheet as it was.
struct Glyph {
    char c;
    std::array<std::string_view, 5> rows;
};

// Holds just the digits and the letters of BACK and LADY; a label with any other character needs a
// new entry here and a larger array size.
constexpr std::array<Glyph, 17> kGlyphs = {{
    {'0', {"###", "#.#", "#.#", "#.#", "###"}},
    {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}},
    {'3', {"###", "..#", ".##", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}},
    {'5', {"###", "#..", "###", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "###"}},
    {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}},
    {'9', {"###", "#.#", "###", "..#", "###"}},
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
}};

// Drops points outside the sheet, so callers may draw past its edges. It does not keep a drawing
// inside its own cell.
void set(ImageBlock& sheet, int x, int y, std::uint8_t colour) {
    if (x < 0 || y < 0 || x >= sheet.width || y >= sheet.height) return;
    sheet.pixels[static_cast<std::size_t>(y) * sheet.width + x] = colour;
}

// Here x and y are the top left corner of the first glyph. A character without a glyph draws
// nothing but still takes up its space.
void label(ImageBlock& sheet, int x, int y, std::string_view text) {
    for (char c : text) {
        for (const Glyph& g : kGlyphs) {
            if (g.c != c) continue;
            for (int row = 0; row < 5; ++row) {
                for (int col = 0; col < 3; ++col) {
                    if (g.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] != '#')
                        continue;
                    // Paints one glyph cell as a 2x2 block: d = 0 to 3 gives the offsets (0,0),
                    // (1,0), (0,1) and (1,1).
                    for (int d = 0; d < kScale * kScale; ++d) {
                        set(sheet, x + col * kScale + d % kScale, y + row * kScale + d / kScale,
                            kLabel);
                    }
                }
            }
        }
        // Three glyph columns and one blank, 8 pixels at scale 2.
        x += 4 * kScale;
    }
}

void cross_out(ImageBlock& sheet, int x, int y) {
    for (int i = 0; i < kCellHeight; ++i) {
        // Runs from 0 on the top row to 299 * 182 / 300 = 181 on the last, so both diagonals end
        // in the cell's corners. The cell is taller than wide, so one point per row leaves no
        // holes.
        const int across = i * kCellWidth / kCellHeight;
        set(sheet, x + across, y + i, kMissing);
        set(sheet, x + kCellWidth - 1 - across, y + i, kMissing);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: contactsheet OUT.png DIR\n";
        return 2;
    }
    const std::string out = argv[1];
    const std::string dir = argv[2];
    const std::vector<PictureFile> files = picture_files();
    // Rounds up so that a part-filled last row counts: 80 files give (80 + 9) / 10 = 8 rows, and a
    // sheet of 1908 x 2600.
    const int rows = (static_cast<int>(files.size()) + kColumns - 1) / kColumns;

    ImageBlock sheet;
    sheet.width = kGap + kColumns * (kCellWidth + kGap);
    sheet.height = kGap + rows * (kCellHeight + kLabelHeight + kGap);
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, kBackground);

    int faults = 0;
    for (std::size_t n = 0; n < files.size(); ++n) {
        const int x = kGap + static_cast<int>(n) % kColumns * (kCellWidth + kGap);
        const int y = kGap + static_cast<int>(n) / kColumns * (kCellHeight + kLabelHeight + kGap);
        const PictureFile& file = files[n];
        // The number is the position in the list, which holds only while picture_files() puts the
        // cards first and in order. The label is drawn before loading, so a crossed-out cell is
        // named too.
        label(sheet, x, y + kCellHeight + 3,
              file.card ? std::to_string(n + 1) : (file.name == "card.put" ? "BACK" : "LADY"));

        const std::string path = dir + "/" + file.name;
        const std::optional<std::vector<std::uint8_t>> bytes = read_bytes(path);
        const std::optional<ImageBlock> picture =
            bytes ? solis::decode_image_block(*bytes) : std::nullopt;
        if (!picture) {
            std::cerr << "contactsheet: " << path
                      << (bytes ? ": not an image block\n" : ": missing\n");
            cross_out(sheet, x, y);
            ++faults;
            continue;
        }
        // Crops a larger picture to its cell, keeping it off the label and its neighbours; a
        // smaller one sits top left on the background.
        for (int py = 0; py < std::min(picture->height, kCellHeight); ++py) {
            for (int px = 0; px < std::min(picture->width, kCellWidth); ++px) {
                set(sheet, x + px, y + py, picture->at(px, py));
            }
        }
    }

    std::string error;
    // The sheet is written even after faults; they show only in the exit status.
    if (!write_png_indexed(out, sheet, error)) {
        std::cerr << "contactsheet: " << out << ": " << error << "\n";
        return 1;
    }
    return faults == 0 ? 0 : 1;
}
