// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/lookup.h"

#include <array>
#include <optional>
#include <vector>

#include "drawing/boxes.h"
#include "drawing/frame.h"
#include "drawing/layouts.h"
#include "drawing/pictures.h"
#include "drawing/style.h"
#include "model/catalogue.h"
#include "model/context.h"
#include "screens/card_operations.h"

namespace solis {

namespace {

// Prompt texts and echoed digits: light grey and white on black.
constexpr int kPromptAttr = 0x0E;
constexpr int kDigitAttr = 0x0F;

constexpr int kFieldLength = 2;
constexpr int kFieldCol = 77, kFieldRow = 9;
constexpr int kPreviousCol = 29, kEnterCol = 54;  // the two prompts, on the field's row

// A cell attribute: the foreground colour in the low four bits, the background in the next four.
constexpr int kColourBits = 4, kColourMask = 0x0F;

// Numbers the lookup answers besides the cards 1..78.
constexpr int kBackToMenu = 88, kQuitProgram = 99;

// The card-number table: its heading, 31 lines of 8 pixels, and the example under it.
constexpr int kTableX = 224, kTableHeadingY = 158, kTableY = 174, kTableExampleY = 430;
constexpr int kTableLines = 31;

struct Edit {
    bool accepted = false;        // value_ok 1
    std::optional<Screen> leave;  // Esc: the screen to enter
};

void write_cell(Context& c, unsigned char ch, int attr) {
    Graphics& g = c.g;
    const int col = c.s.text_col, row = c.s.text_row;
    if (attr == 0) attr = (g.cell_bg(col, row) << kColourBits) | g.cell_fg(col, row);
    g.write_cell(col, row, ch, attr & kColourMask, (attr >> kColourBits) & kColourMask);
}

void put_text(Context& c, int col, int row, const std::string& text, int attr) {
    set_text_cursor(c, col, row);
    for (unsigned char ch : text) {
        write_cell(c, ch, attr);
        ++c.s.text_col;
    }
}

// The line editor, for a field of `length` digits at the cursor.
Edit input(Context& c, int length) {
    std::string entry;
    bool first = true;
    for (;;) {
        const int key = getch(c);
        if (key == keys::kBackspaceByte) {
            if (!entry.empty()) {
                --c.s.text_col;
                writech(c, ' ', 0);
                entry.pop_back();
            }
        } else if (key == keys::kEnterByte) {
            if (!entry.empty()) c.s.input_string = entry;
            else put_text(c, c.s.text_col, c.s.text_row, std::string(static_cast<std::size_t>(length), ' '), 0);
            return Edit{true, std::nullopt};
        } else if (key == keys::kEscByte) {
            c.s.card_number = 0;
            EraseTrilogyMain(c);
            MaskMain(c);
            EraseText(c);
            Deck(c);
            return Edit{false, MouseCheck(c)};
        } else if (key == 'q') {
            quit(c);
        } else if (key == 'z') {
            Wisdom2(c);
        } else if (key >= '0' && key <= '9' && static_cast<int>(entry.size()) < length) {
            if (first) {
                const int col = c.s.text_col;
                put_text(c, col, c.s.text_row, std::string(static_cast<std::size_t>(length), ' '), 0);
                c.s.text_col = static_cast<std::int16_t>(col);
                first = false;
            }
            write_cell(c, static_cast<unsigned char>(key), kDigitAttr);
            ++c.s.text_col;
            entry.push_back(static_cast<char>(key));
        }
    }
}

Edit get_input(Context& c) {
    put_text(c, kFieldCol, kFieldRow, "  ", kPromptAttr);
    set_text_cursor(c, kFieldCol, kFieldRow);
    Edit e = input(c, kFieldLength);
    if (e.accepted && !c.s.input_string.empty()) c.s.card_number = static_cast<std::int16_t>(std::stoi(c.s.input_string));
    return e;
}

// The end of a card display: its text, a key, then back to the prompt.
Screen Manual2(Context& c) {
    c.g.setcolor(colour::kCyan);
    Text78(c);
    getch(c);
    return Optdisp13(c);
}

}  // namespace

void set_text_cursor(Context& c, int col, int row) {
    c.s.text_col = static_cast<std::int16_t>(col);
    c.s.text_row = static_cast<std::int16_t>(row);
}

void writech(Context& c, unsigned char ch, int attr) { write_cell(c, ch, attr); }

std::string wisdom2_line(int i) {
    // Built once: a header row and one row per rank, cells of 8, 8, 6, 8 and 7 characters.
    static const std::vector<std::string> kTable = [] {
        static constexpr int kRankCount = 14;
        static constexpr int kSuitFirst[4] = {23, 37, 51, 65};  // the King of each suit
        static constexpr const char* kRanks[kRankCount] = {"King",  "Queen", "Knight", "Page", "Ace",
                                                           "Two",   "Three", "Four",   "Five", "Six",
                                                           "Seven", "Eight", "Nine",   "Ten"};
        std::vector<BoxCells> rows{{"        ", " Batons ", " Cups ", " Swords ", " Coins "}};
        for (int rank = 0; rank < kRankCount; ++rank) {
            std::string name = std::string(" ") + kRanks[rank];
            name.resize(8, ' ');
            const auto num = [rank](int first) { return std::to_string(first + rank); };
            rows.push_back({name, "   " + num(kSuitFirst[0]) + "   ", "  " + num(kSuitFirst[1]) + "  ",
                            "   " + num(kSuitFirst[2]) + "   ", "   " + num(kSuitFirst[3]) + "  "});
        }
        return build_box(rows);
    }();
    return i >= 0 && i < static_cast<int>(kTable.size()) ? kTable[static_cast<std::size_t>(i)] : std::string();
}

void Wisdom2(Context& c) {
    Graphics& g = c.g;
    g.settextstyle(TextFont::Bitmap, kBitmapSize);
    g.setcolor(colour::kRed);
    g.outtextxy(kTableX, kTableHeadingY, "Enter the face value of the Major Arcane (1 - 22).");
    g.setcolor(colour::kCyan);
    for (int i = 0; i < kTableLines; ++i) g.outtextxy(kTableX, kTableY + 8 * i, wisdom2_line(i));
    g.setcolor(colour::kRed);
    g.outtextxy(kTableX, kTableExampleY, "Example: The Ten of Coins = 78");
}

Screen ManualRead(Context& c) {
    c.s.Positive = 3;
    for (;;) {
        if (leftb_pressed(c)) c.s.count = 1;
        // The number is padded so that a shorter number never leaves a digit of the last one.
        std::string previous = std::to_string(static_cast<std::int16_t>(c.s.CardNo));  // its low 16 bits
        previous.resize(3, ' ');
        put_text(c, kPreviousCol, kFieldRow, "Previous Card Number: " + previous, kPromptAttr);
        put_text(c, kEnterCol, kFieldRow, "Enter New Card Number: ", kPromptAttr);
        const Edit e = get_input(c);
        if (e.leave) return *e.leave;
        const int n = c.s.card_number;
        if (n >= 1 && n <= kCardCount) {
            c.s.CardNo = n;
            EraseBoth(c);
            Display4(c);
            draw_screen_header(c, n);
            return Manual2(c);
        } else if (n == kBackToMenu) {
            EraseMain(c);
            MaskMain(c);
            EraseText(c);
            Deck(c);
            return MouseCheck(c);
        } else if (n == kQuitProgram) {
            quit(c);
        }
    }
}

}  // namespace solis
