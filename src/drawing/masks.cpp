// SPDX-License-Identifier: GPL-3.0-or-later
// The menu-bar masks: nine lines of box text over the menu bar's colour fields. Each mask is
// given by its cells; the border lines follow from where the cells' bars fall.

#include "drawing/masks.h"

#include <array>
#include <cstring>
#include <string_view>

#include "drawing/boxes.h"
#include "model/spreads.h"

namespace solis {

namespace {

// One cell: `lead` spaces, the text, `pad` spaces.
struct Cell {
    // A null text ends the row, while "" is a real cell that can still be widened by its padding.
    const char* text;
    int pad = 0;
    int lead = 0;
};

// A row that uses all seven cells, such as the first one of "Week", has no end marker; the array's
// end stops it.
constexpr int kRowCells = 7;  // the most cells a row of names holds

struct MaskText {
    // The lookup key: for a spread it must equal the short_name in the spread table, or that
    // spread gets no mask.
    const char* name;       // spread short name, or "Main" / "Manual"
    const char* right1;     // row 1, right cell
    const char* left3;      // row 3, left cell
    const char* title;      // row 3, middle cell
    // Counted from 0, with the left border bar in column 0.
    int title_col;          // screen column of the title's first character
    // The texts plus one bar between neighbours must fill the 78 columns inside the border. In
    // "Main" the six cells take 11 + 11 + 17 + 11 + 10 + 13 = 73, and five bars make 78. Changing
    // a label therefore means adjusting its spaces or its pad.
    std::array<Cell, kRowCells> row5;
    std::array<Cell, kRowCells> row7;
};

// The side cells are 9 characters wide, which puts the next bar at column 10.
constexpr const char* kMain = " Esc Main";
constexpr const char* kPrint = " P. Print";
// One cell across the whole inside of the box: 80 columns less the two border bars.
constexpr Cell kEmptyRow{"", 78};
constexpr Cell kEnd{nullptr};

// clang-format off
constexpr MaskText kMasks[] = {
    {"Main", " X. Deck ", " W. Mouse", "Card Spread Selection Menu", 29,
     {{{" A. Star   "}, {" B. Celtic "}, {" C. Quest & Ans  "}, {" D. Daily  "}, {" E. 3 PPF "},
       {" F. Classic  "}, kEnd}},
     {{{" G. Planet "}, {" H. French "}, {" I. Consequences "}, {" J. Weekly "}, {" K. 9 PPF "},
       {" L. Manual   "}, kEnd}}},
    {"Star", kMain, kPrint, "Star Spread", 36,
     {{{" A. Question "}, {" B. Reason "}, {" C. Considerations "}, {" D. Solution/Advice "},
       {" E. Result "}, kEnd}},
     {{kEmptyRow, kEnd}}},
    {"Celtic", kMain, kPrint, "Celtic Cross", 35,
     {{{" A. Subject "}, {" B. Forces  "}, {" C. Expected Result  "}, {" D. Problem Root  "},
       {" E. Recent "}, kEnd}},
     {{{" F. Future  "}, {" G. Present "}, {" H. External "}, {" I. Hopes and Fears "},
       {" J. Final Result "}, kEnd}}},
    {"QA", kMain, kPrint, "Question and Answer Spread", 28,
     {{{" A. Question "}, {" B. Reason for Asking "}, {" C. Root of Problem "},
       {" D. Considerations  "}, kEnd}},
     {{{" E. Advice   "}, {" F. Guidance / Advice "}, {" G. Result of Current Action ", 12}, kEnd}}},
    {"Daily", kMain, kPrint, "Daily Horoscope", 34,
     {{{" A. Daily Horoscope      "}, {"", 52}, kEnd}},
     {{kEmptyRow, kEnd}}},
    {"PPF3", kMain, kPrint, "3 Card Past, Present, Future", 27,
     {{{" A. Past   "}, {" B. Present "}, {" C. Future "}, {"", 41}, kEnd}},
     {{kEmptyRow, kEnd}}},
    {"Class", kMain, kPrint, "Classic Horoscope Spread", 29,
     {{{" 1st Card "}, {" 2nd Card "}, {" 3rd Card "}, {" 4th Card "}, {" 5th Card "}, {" 6th Card "},
       {" 7th Card   "}}},
     {{{" 8th Card "}, {" 9th Card "}, {" 10th Card"}, {" 11th Card"}, {" 12th Card"},
       {" Comprehensive Overview"}, kEnd}}},
    {"CC", kMain, kPrint, "Planetary Spread", 33,
     {{{" A. The Home  "}, {" B. Business     "}, {" C. Relationships "},
       {" D. Fame and Achievements "}, kEnd}},
     {{{" E. Adversity "}, {" F. Acquisitions "}, {" G. Restrictions  "},
       {" H. Comprehensive Overview"}, kEnd}}},
    {"French", kMain, kPrint, "French Cross", 35,
     {{{" A. Things Happening Now "}, {" B. Hopes and Dreams "}, {" C. Strength and Security     "},
       kEnd}},
     {{{" D. Support / Opposition "}, {" E. Something in the Future that will surprise you  "}, kEnd}}},
    {"CS", kMain, kPrint, "Consequences Spread", 32,
     {{{" A. Problem  "}, {" B. Root of the Problem   "}, {" C. Past   "}, {" D. Future   "},
       {" E. Advice "}, kEnd}},
     {{{" F. Outside Influences   "}, {" G. Final Outcome or Consequences ", 18}, kEnd}}},
    {"Week", kMain, kPrint, "Weekly Horoscope", 33,
     {{{" A. Day 1 "}, {" B. Day 2 "}, {" C. Day 3 "}, {" D. Day 4 "}, {" E. Day 5 "}, {" F. Day 6  "},
       {" G. Day 7  "}}},
     {{kEmptyRow, kEnd}}},
    {"PPF9", kMain, kPrint, "9 Card Past, Present, Future", 27,
     {{{" A. Past     "}, {" B. Domination "}, {" C. Opposition   "}, {" D. Present    "},
       {" E. Direction "}, kEnd}},
     {{{" F. Future   "}, {" G. Domination "}, {" H. Influences   "}, {" I. Final Result or Outcome   "},
       kEnd}}},
    {"Manual", kMain, "         ", "Manual Card Selection", 31,
     {{{"Enter the Card Number and Press the Return Button", 13, 16}, kEnd}},
     {{kEmptyRow, kEnd}}},
};
// clang-format on

constexpr int kTitleCellFirstCol = 11;  // the title cell follows the bar at column 10
// What remains of 80 columns after four bars and two side cells of 9.
constexpr int kTitleCellWidth = 58;

// A negative count gives an empty string; cast directly, it would become a huge size and the
// string constructor would throw.
std::string spaces(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

std::string cell_text(const Cell& cell) { return spaces(cell.lead) + cell.text + spaces(cell.pad); }

// Copies cells up to the first null text, so anything placed after kEnd is ignored.
BoxCells cells_of(const std::array<Cell, kRowCells>& row) {
    BoxCells cells;
    for (const Cell& cell : row) {
        if (!cell.text) break;
        cells.push_back(cell_text(cell));
    }
    return cells;
}

// Compares characters, not pointers. The result points into the static table and stays valid.
const MaskText* find_mask(std::string_view name) {
    for (const MaskText& m : kMasks)
        if (name == m.name) return &m;
    return nullptr;
}

// The two special ids are tested first, and the range check ensures that spread() is called just
// with an index from 1 to kSpreadCount.
const MaskText* mask_for(int mask) {
    if (mask == kMainMaskId) return find_mask("Main");
    if (mask == kManualMaskId) return find_mask("Manual");
    if (mask >= 1 && mask <= kSpreadCount) return find_mask(spread(mask).short_name);
    return nullptr;
}

}  // namespace

std::vector<std::string> mask_lines(int mask) {
    const MaskText* m = mask_for(mask);
    if (!m) return {};
    // For "Star" the title column 36 gives 36 - 11 = 25 spaces before the title. Its 11 characters
    // then leave 58 - 25 - 11 = 22 after it, so the cell keeps its width of 58.
    const int lead = m->title_col - kTitleCellFirstCol;
    const int trail = kTitleCellWidth - lead - static_cast<int>(std::strlen(m->title));
    // Four text rows, which with the border lines above, between and below them make the nine
    // lines. That is why the fields are numbered 1, 3, 5 and 7.
    const std::vector<BoxCells> rows = {
        {" Q. Quit ", spaces(58), m->right1},
        {m->left3, spaces(lead) + m->title + spaces(trail), " Z. Help "},
        cells_of(m->row5),
        cells_of(m->row7),
    };
    return build_box(rows);
}

}  // namespace solis
