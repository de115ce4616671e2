// textsheet: card pictures, each beside its full-deck text, on one PNG, so that picture and
// word can be checked against each other in one look.
//
//   textsheet OUT.png DATA_DIR TEXTS_DIR [FIRST [LAST]]
//
// DATA_DIR holds the built pictures (cardN.put), TEXTS_DIR the text sources (cardNN.txt). The
// cards FIRST..LAST (default 23..78, the minor cards) go four to a row, each picture at its own
// size in the screen colours with its number, name and text beside it in the program's 8 x 16
// font. A missing picture is crossed out and a missing text says so in red; either is named on
// stderr and makes the exit status 1, but the sheet is still written.

#include "picture_convert.h"
#include "platform/fonts.h"
#include "texts_pack.h"

#include <algorithm>
#include <iostream>
#include <string_view>

namespace {

using solis::ImageBlock;
using namespace solis::pictures;

constexpr int kColumns = 4;
constexpr int kGap = 12;
constexpr int kPictureWidth = 182;
constexpr int kPictureHeight = 300;
constexpr int kTextGap = 10;
constexpr int kTextColumns = 34;  // characters per text line
constexpr int kGlyphWidth = 8, kGlyphHeight = 16;
constexpr int kTextWidth = kTextColumns * kGlyphWidth;
constexpr int kCellWidth = kPictureWidth + kTextGap + kTextWidth;
constexpr int kCellHeight = kPictureHeight;
constexpr int kTextLines = kCellHeight / kGlyphHeight;  // title, blank line, body

constexpr std::uint8_t kBackground = 8;  // dark grey
constexpr std::uint8_t kTitle = 7;       // yellow
constexpr std::uint8_t kBody = 15;       // white
constexpr std::uint8_t kFault = 2;       // red

void set(ImageBlock& sheet, int x, int y, std::uint8_t colour) {
    if (x < 0 || y < 0 || x >= sheet.width || y >= sheet.height) return;
    sheet.pixels[static_cast<std::size_t>(y) * sheet.width + x] = colour;
}

void text(ImageBlock& sheet, int x, int y, std::string_view line, std::uint8_t colour) {
    for (unsigned char c : line) {
        const std::uint8_t* glyph = solis::fonts::kBitmap8x16[c];
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int col = 0; col < kGlyphWidth; ++col) {
                if (glyph[row] & (0x80 >> col)) set(sheet, x + col, y + row, colour);
            }
        }
        x += kGlyphWidth;
    }
}

void cross_out(ImageBlock& sheet, int x, int y) {
    for (int i = 0; i < kPictureHeight; ++i) {
        const int across = i * kPictureWidth / kPictureHeight;
        set(sheet, x + across, y + i, kFault);
        set(sheet, x + kPictureWidth - 1 - across, y + i, kFault);
    }
}

// The card's name from its source's first line "card N: Name", or "".
std::string card_name(std::string_view content) {
    const std::size_t colon = content.find(':');
    const std::size_t end = content.find_first_of("\r\n");
    if (colon == std::string_view::npos || (end != std::string_view::npos && end < colon)) return {};
    std::string_view name = content.substr(colon + 1, end == std::string_view::npos ? end : end - colon - 1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    return std::string(name);
}

int parse_card_number(const char* arg) {
    const std::string_view s(arg);
    if (s.empty() || s.size() > 2 || !std::all_of(s.begin(), s.end(), [](char c) {
            return c >= '0' && c <= '9';
        })) {
        return 0;
    }
    const int n = std::stoi(std::string(s));
    return n >= 1 && n <= solis::texts::kCards ? n : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 6) {
        std::cerr << "usage: textsheet OUT.png DATA_DIR TEXTS_DIR [FIRST [LAST]]\n";
        return 2;
    }
    const std::string out = argv[1], data_dir = argv[2], texts_dir = argv[3];
    const int first = argc > 4 ? parse_card_number(argv[4]) : 23;
    const int last = argc > 5 ? parse_card_number(argv[5]) : (argc > 4 ? first : 78);
    if (first == 0 || last == 0 || last < first) {
        std::cerr << "textsheet: cards are numbered 1 to 78, FIRST no greater than LAST\n";
        return 2;
    }
    const int count = last - first + 1;
    const int columns = std::min(kColumns, count);
    const int rows = (count + columns - 1) / columns;

    ImageBlock sheet;
    sheet.width = kGap + columns * (kCellWidth + kGap);
    sheet.height = kGap + rows * (kCellHeight + kGap);
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, kBackground);

    int faults = 0;
    for (int card = first; card <= last; ++card) {
        const int i = card - first;
        const int x = kGap + i % columns * (kCellWidth + kGap);
        const int y = kGap + i / columns * (kCellHeight + kGap);
        const int tx = x + kPictureWidth + kTextGap;

        const std::string picture_path = data_dir + "/card" + std::to_string(card) + ".put";
        const std::optional<std::vector<std::uint8_t>> bytes = read_bytes(picture_path);
        const std::optional<ImageBlock> picture =
            bytes ? solis::decode_image_block(*bytes) : std::nullopt;
        if (picture) {
            for (int py = 0; py < std::min(picture->height, kPictureHeight); ++py) {
                for (int px = 0; px < std::min(picture->width, kPictureWidth); ++px) {
                    set(sheet, x + px, y + py, picture->at(px, py));
                }
            }
        } else {
            std::cerr << "textsheet: " << picture_path
                      << (bytes ? ": not an image block\n" : ": missing\n");
            cross_out(sheet, x, y);
            ++faults;
        }

        const std::string source = solis::texts::source_name(card);
        const std::string text_path = texts_dir + "/" + source;
        const std::optional<std::vector<std::uint8_t>> raw = read_bytes(text_path);
        const std::string content = raw ? std::string(raw->begin(), raw->end()) : std::string();
        std::vector<solis::texts::Problem> problems;
        const solis::texts::CardSource parsed =
            solis::texts::parse_card(source, content, card, problems);
        const std::optional<solis::texts::Text>& full = parsed.sections[solis::texts::kFullDeck];

        std::string title = std::to_string(card) + " " + card_name(content);
        if (title.size() > static_cast<std::size_t>(kTextColumns)) title.resize(kTextColumns);
        text(sheet, tx, y, title, kTitle);
        if (!raw || !full) {
            std::cerr << "textsheet: " << text_path
                      << (raw ? ": no [full deck] text\n" : ": missing\n");
            text(sheet, tx, y + 2 * kGlyphHeight, raw ? "no full-deck text" : "no text file", kFault);
            ++faults;
            continue;
        }
        std::vector<std::string> lines = solis::texts::wrap_words(full->body, kTextColumns);
        const std::size_t room = kTextLines - 2;
        if (lines.size() > room) {
            std::cerr << "textsheet: " << text_path << ": the text runs past its cell\n";
            lines.resize(room);
            lines.back() = lines.back().substr(0, kTextColumns - 3) + "...";
            ++faults;
        }
        for (std::size_t l = 0; l < lines.size(); ++l) {
            text(sheet, tx, y + static_cast<int>(l + 2) * kGlyphHeight, lines[l], kBody);
        }
    }

    std::string error;
    if (!write_png_indexed(out, sheet, error)) {
        std::cerr << "textsheet: " << out << ": " << error << "\n";
        return 1;
    }
    return faults == 0 ? 0 : 1;
}
