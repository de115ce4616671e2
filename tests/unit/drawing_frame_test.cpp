// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "drawing/boxes.h"
#include "drawing/frame.h"
#include "drawing/masks.h"
#include "drawing/pictures.h"
#include "drawing_fixture.h"

namespace solis {
namespace {

using namespace drawing_test;

// Checks the menu bar, its text masks, the erase functions and the card pictures by drawing them
// on a headless screen and reading the pixels back. Each drawing test sets up its own Rig, brings
// the screen to a known state, calls the drawing functions in the order under test, and compares
// the result with tables of rectangles or mask rows. Mask text is checked twice, as the strings
// from mask_lines and as glyphs read from the framebuffer. Most erase checks start from a colour
// the function does not paint, so both missed and stray pixels show.
constexpr const char* kDeckTitle = "                         Solis Tarot 22 Card Deck";

// A filled area with both corners included, and the palette index expected in it. The same type
// describes the fields of the menu bar and the regions the erase functions paint.
struct Rect {
    int left, top, right, bottom;
    int colour;
};

// The menu bar as the colour fields paint it, in painting order.
constexpr Rect kFieldRects[] = {
    {0, 0, 639, 70, 14}, {7, 5, 81, 17, 2},     {86, 5, 553, 17, 1},   {559, 5, 634, 17, 2},
    {7, 20, 81, 34, 3},  {87, 21, 558, 33, 12}, {559, 20, 634, 34, 3},
};

// Goes through the whole table without stopping, so the last rectangle over a point wins, as in
// painting. (10, 6) lies in the first two and gives 2; (83, 10) lies between two fields and gives
// 14; a point below the bar gives 0.
int field_colour_at(int x, int y) {
    int colour = 0;
    for (const Rect& r : kFieldRects)
        if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) colour = r.colour;
    return colour;
}

// Style 1 is the solid fill, so every pixel of the screen takes the colour and later changes can
// be counted against it.
void fill_screen(Graphics& g, int colour) {
    g.setfillstyle(1, colour);
    g.bar(0, 0, 639, 479);
}

TEST(DrawingFrame, StartupMaskPaintsEveryFieldWhole) {
    Rig rig;
    Context& c = rig.c;
    c.g.cleardevice();
    // Sets a font and size other than the ones expected at the end, so the last two checks show
    // that Startup_Mask puts them back itself.
    c.g.settextstyle(4, 0, 4);
    Startup_Mask(c);
    // Differences are summed and checked once, so a wrong field gives one failure instead of
    // thousands.
    int wrong = 0;
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) wrong += c.g.pixel(x, y) != field_colour_at(x, y);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(c.g.getcolor(), 0);
    EXPECT_EQ(c.g.textfont(), 0);
    EXPECT_EQ(c.g.textsize(), 1);
}

// The masks as they must read, typed out for two of them.
const std::vector<std::string> kMainRows = {
    "[=========*==========================================================*=========]",
    "| Q. Quit |                                                          | X. Deck |",
    "<=========#==========================================================#=========>",
    "| W. Mouse|                  Card Spread Selection Menu              | Z. Help |",
    "<=========^=*===========*=================*===========*==========*===^=========>",
    "| A. Star   | B. Celtic | C. Quest & Ans  | D. Daily  | E. 3 PPF | F. Classic  |",
    "<===========#===========#=================#===========#==========#=============>",
    "| G. Planet | H. French | I. Consequences | J. Weekly | K. 9 PPF | L. Manual   |",
    "{===========^===========^=================^===========^==========^=============}",
};
// The rules between text rows must fit the cells on both sides. In row 6 the crosses at columns 13
// and 26 continue an edge from row 5 to row 7, the up tees at 48 and 67 end one from above, and
// the down tees at 40 and 61 start one for the row below.
const std::vector<std::string> kCelticRows = {
    "[=========*==========================================================*=========]",
    "| Q. Quit |                                                          | Esc Main|",
    "<=========#==========================================================#=========>",
    "| P. Print|                        Celtic Cross                      | Z. Help |",
    "<=========^==*============*=====================*==================*=^=========>",
    "| A. Subject | B. Forces  | C. Expected Result  | D. Problem Root  | E. Recent |",
    "<============#============#=============*=======^============*=====^===========>",
    "| F. Future  | G. Present | H. External | I. Hopes and Fears | J. Final Result |",
    "{============^============^=============^====================^=================}",
};

TEST(DrawingFrame, MaskLinesReadAsTyped) {
    const struct {
        int mask;
        const std::vector<std::string>* rows;
    } cases[] = {{kMainMaskId, &kMainRows}, {3, &kCelticRows}};
    for (const auto& tc : cases) {
        const std::vector<std::string> lines = mask_lines(tc.mask);
        // Must be an ASSERT, because the loop below indexes nine rows.
        ASSERT_EQ(lines.size(), 9u);
        for (int r = 0; r < 9; ++r) EXPECT_EQ(lines[r], boxes((*tc.rows)[r])) << "mask " << tc.mask << " row " << r;
    }
}

// What every mask's title row must hold: the title at its column inside the title cell.
struct MaskCase {
    // The legends are nine characters wide, filling columns 70..78 of row 1 and 1..9 of row 3.
    // title_col counts from 0 at the left edge of the 80-character line, not from the start of the
    // title cell.
    int mask;
    const char* right1;
    const char* left3;
    const char* title;
    int title_col;
};
// The title columns are listed, not computed, as titles are not exactly centred: "Star Spread" at
// 36 has 25 spaces before it in its cell and 22 after it. A new mask needs an entry here to be
// covered by the tests that loop over this table.
constexpr MaskCase kMaskCases[] = {
    {kMainMaskId, " X. Deck ", " W. Mouse", "Card Spread Selection Menu", 29},
    {1, " Esc Main", " P. Print", "Star Spread", 36},
    {2, " Esc Main", " P. Print", "Question and Answer Spread", 28},
    {3, " Esc Main", " P. Print", "Celtic Cross", 35},
    {4, " Esc Main", " P. Print", "French Cross", 35},
    {5, " Esc Main", " P. Print", "Daily Horoscope", 34},
    {6, " Esc Main", " P. Print", "Weekly Horoscope", 33},
    {7, " Esc Main", " P. Print", "Planetary Spread", 33},
    {8, " Esc Main", " P. Print", "Consequences Spread", 32},
    {9, " Esc Main", " P. Print", "3 Card Past, Present, Future", 27},
    {10, " Esc Main", " P. Print", "9 Card Past, Present, Future", 27},
    {11, " Esc Main", " P. Print", "Classic Horoscope Spread", 29},
    {kManualMaskId, " Esc Main", "         ", "Manual Card Selection", 31},
};

// The main and manual masks have drawing functions of their own; every other id is passed on to
// SpreadMask, so callers should hand in only ids from kMaskCases.
void draw_mask_by_id(Context& c, int mask) {
    if (mask == kMainMaskId) MaskMain(c);
    else if (mask == kManualMaskId) ManualMask(c);
    else SpreadMask(c, mask);
}

TEST(DrawingFrame, EveryMaskHasItsLegendsAndTitle) {
    for (const MaskCase& tc : kMaskCases) {
        const std::vector<std::string> lines = mask_lines(tc.mask);
        ASSERT_EQ(lines.size(), 9u) << tc.mask;
        for (const std::string& line : lines) EXPECT_EQ(line.size(), 80u) << tc.mask;
        // The parts add up to the full line: 11 for the left cell with its edges, 58 for the
        // middle, then an edge, 9 for the legend and the last edge, 80 in all.
        EXPECT_EQ(lines[1], boxes("| Q. Quit |") + std::string(58, ' ') + boxes("|") + tc.right1 + boxes("|"));
        const std::string title_row = lines[3];
        EXPECT_EQ(title_row.substr(0, 11), boxes("|") + tc.left3 + boxes("|")) << tc.mask;
        EXPECT_EQ(title_row.substr(static_cast<std::size_t>(tc.title_col), std::string(tc.title).size()), tc.title);
        EXPECT_EQ(title_row.substr(69), boxes("| Z. Help |")) << tc.mask;
        // Only spaces around the title inside its cell.
        std::string cell = title_row.substr(11, 58);
        // Subtracting 11 turns the line column into a cell column, so 29 becomes 18. The title is
        // overwritten with as many spaces, which keeps the cell at 58 characters for the
        // comparison below.
        cell.replace(static_cast<std::size_t>(tc.title_col - 11), std::string(tc.title).size(),
                     std::string(tc.title).size(), ' ');
        EXPECT_EQ(cell, std::string(58, ' ')) << tc.mask;
    }
    // Ids outside the table give an empty list, not blank lines.
    EXPECT_TRUE(mask_lines(13).empty());
    EXPECT_TRUE(mask_lines(-1).empty());
}

TEST(DrawingFrame, PositionRowsCarryTheirCells) {
    const std::vector<std::string> star = mask_lines(1);
    EXPECT_EQ(star[5], boxes("| A. Question | B. Reason | C. Considerations | D. Solution/Advice | E. Result |"));
    // With no positions in the second row, the row is a single empty cell between the outer edges.
    EXPECT_EQ(star[7], boxes("|") + std::string(78, ' ') + boxes("|"));
    // The last cell is padded with spaces up to column 79, where the right edge stands, so a
    // changed label needs a changed space count to keep the line at 80.
    EXPECT_EQ(mask_lines(2)[7], boxes("| E. Advice   | F. Guidance / Advice | G. Result of Current Action ") +
                                    std::string(12, ' ') + boxes("|"));
    EXPECT_EQ(mask_lines(8)[7], boxes("| F. Outside Influences   | G. Final Outcome or Consequences ") +
                                    std::string(18, ' ') + boxes("|"));
    EXPECT_EQ(mask_lines(kManualMaskId)[5], boxes("|") + std::string(16, ' ') +
                                                "Enter the Card Number and Press the Return Button" +
                                                std::string(13, ' ') + boxes("|"));
}

TEST(DrawingFrame, MasksReadBackFromTheScreen) {
    for (const MaskCase& tc : kMaskCases) {
        // A new machine for each mask, so that text left by the previous one can't make a check
        // pass or fail.
        Rig rig;
        Context& c = rig.c;
        c.g.cleardevice();
        Startup_Mask(c);
        draw_mask_by_id(c, tc.mask);
        const std::vector<std::string> lines = mask_lines(tc.mask);
        // Row 8 covers y = 64..71, but the bar's background ends at y = 70. On the black line
        // below it, colour 0 ink can't be told from the screen, so only seven pixel rows are
        // compared there.
        for (int r = 0; r < 9; ++r) EXPECT_EQ(read_text(c.g, 0, 8 * r, 80, 0, r == 8 ? 7 : 8), lines[r]) << tc.mask << " row " << r;
    }
}

TEST(DrawingFrame, MaskTextLandsOnItsColourField) {
    // Text cells (row, first column, last column) and the field colour beneath them.
    const struct {
        int row, first, last, colour;
    } areas[] = {
        {1, 1, 9, 2},    // Quit
        {1, 70, 78, 2},  // row 1, right legend
        {3, 1, 9, 3},    // row 3, left legend
        {3, 11, 68, 12}, // title
        {3, 70, 78, 3},  // Help
        {5, 1, 78, 14},  // position names
        {7, 1, 78, 14},
    };
    for (const MaskCase& tc : kMaskCases) {
        Rig rig;
        Context& c = rig.c;
        c.g.cleardevice();
        Startup_Mask(c);
        draw_mask_by_id(c, tc.mask);
        const std::vector<std::string> lines = mask_lines(tc.mask);
        for (const auto& a : areas) {
            for (int col = a.first; col <= a.last; ++col) {
                const int x = 8 * col, y = 8 * a.row;
                const int ink = count_of(c.g, x, y, x + 7, y + 7, 0);
                const int field = count_of(c.g, x, y, x + 7, y + 7, a.colour);
                // An 8 x 8 cell has 64 pixels, and each must be black ink or the field's own
                // colour. A cell that sticks out of its field or holds a third colour falls short
                // of 64.
                EXPECT_EQ(ink + field, 64) << "mask " << tc.mask << " row " << a.row << " col " << col;
                // A space has no ink to look for; any other character must leave some, or the sum
                // above would also hold for a cell where nothing was drawn.
                if (lines[a.row][col] != ' ') {
                    EXPECT_GT(ink, 0) << tc.mask << " " << a.row << " " << col;
                }
            }
        }
        // The deck title's place in row 1 stays plain blue.
        EXPECT_EQ(count_not(c.g, 88, 8, 551, 15, 1), 0) << tc.mask;
    }
}

TEST(DrawingFrame, OnlyMaskMainDrawsTheFrame) {
    Rig rig;
    Context& c = rig.c;
    c.g.cleardevice();
    Startup_Mask(c);
    SpreadMask(c, 1);
    ManualMask(c);
    // The spread and manual masks are drawn first, so this shows that neither touches the area
    // below the bar before MaskMain adds the outlines.
    EXPECT_EQ(count_not(c.g, 0, 71, 639, 479, 0), 0);
    MaskMain(c);
    // Both outlines have their top edge at y = 70, the bar's last row, which has colour 14
    // already. That is why the pixel total further down starts at y = 71.
    for (const Rect& r : {Rect{0, 70, 639, 479, 14}, Rect{3, 70, 636, 476, 14}}) {
        EXPECT_EQ(count_not(c.g, r.left, r.top, r.right, r.top, 14), 0);
        EXPECT_EQ(count_not(c.g, r.left, r.bottom, r.right, r.bottom, 14), 0);
        EXPECT_EQ(count_not(c.g, r.left, r.top, r.left, r.bottom, 14), 0);
        EXPECT_EQ(count_not(c.g, r.right, r.top, r.right, r.bottom, 14), 0);
    }
    // Nothing but the two outlines below the menu bar: below y = 70 the outer one has 640 + 2 * 408
    // pixels, the inner one 634 + 2 * 405.
    EXPECT_EQ(count_of(c.g, 0, 71, 639, 479, 14), 1456 + 1444);
}

TEST(DrawingFrame, DeckTitleOutlivesEraseMain) {
    Rig rig;
    Context& c = rig.c;
    c.g.cleardevice();
    Startup_Mask(c);
    MaskMain(c);
    c.g.setcolor(14);
    // The 25 leading spaces take 200 pixels, so the visible title starts at x = 240, the place
    // where it is read back below.
    c.g.outtextxy(40, 8, kDeckTitle);
    EraseMain(c);
    SpreadMask(c, 3);
    // Read in colour 14, the title's own; the black mask text around it counts as background here,
    // just as the title does when the rows are read in colour 0.
    EXPECT_EQ(read_text(c.g, 240, 8, 24, 14), "Solis Tarot 22 Card Deck");
    const std::vector<std::string> celtic = mask_lines(3);
    // In colour 0 every line reads as the Celtic mask: nothing of the main menu is left.
    for (int r = 0; r < 9; ++r) EXPECT_EQ(read_text(c.g, 0, 8 * r, 80, 0, r == 8 ? 7 : 8), celtic[r]) << r;
}

TEST(DrawingFrame, EraseTrilogyMainTakesTheDeckTitle) {
    Rig rig;
    Context& c = rig.c;
    c.g.cleardevice();
    Startup_Mask(c);
    MaskMain(c);
    c.g.setcolor(14);
    c.g.outtextxy(40, 8, kDeckTitle);
    // This function also clears x = 192..479 of row 1, which covers the title's 24 characters at x
    // = 240..431. MaskMain is then drawn again to show that the full menu comes back over the
    // erased strips.
    EraseTrilogyMain(c);
    MaskMain(c);
    EXPECT_EQ(count_not(c.g, 88, 8, 551, 15, 1), 0);
    const std::vector<std::string> main_rows = mask_lines(kMainMaskId);
    for (int r = 0; r < 9; ++r) EXPECT_EQ(read_text(c.g, 0, 8 * r, 80, 0, r == 8 ? 7 : 8), main_rows[r]) << r;
}

TEST(DrawingFrame, EachStripRepaintsOnlyItsColumns) {
    // The screen starts in a colour no strip uses; afterwards exactly these rectangles changed.
    const std::vector<Rect> erase_main = {
        {568, 8, 631, 15, 2},   // row 1, columns 71..78
        {16, 24, 79, 31, 3},    // row 3, columns 2..9
        {184, 24, 487, 31, 12}, // row 3, columns 23..60
        {0, 34, 639, 66, 14},   // the rows of position names
    };
    // EraseTrilogyMain is expected to do all that EraseMain does plus this one strip. The
    // rectangles don't overlap, so their order in the list has no effect.
    std::vector<Rect> erase_trilogy = {{192, 8, 479, 15, 1}};  // row 1, columns 24..59
    erase_trilogy.insert(erase_trilogy.end(), erase_main.begin(), erase_main.end());
    const struct {
        const char* name;
        void (*erase)(Context&);
        const std::vector<Rect>* rects;
    } cases[] = {{"EraseMain", EraseMain, &erase_main}, {"EraseTrilogyMain", EraseTrilogyMain, &erase_trilogy}};
    for (const auto& tc : cases) {
        Rig rig;
        Context& c = rig.c;
        fill_screen(c.g, 5);
        tc.erase(c);
        int wrong = 0;
        for (int y = 0; y < kScreenH; ++y)
            for (int x = 0; x < kScreenW; ++x) {
                int want = 5;
                for (const Rect& r : *tc.rects)
                    if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) want = r.colour;
                // Compares the whole screen, so a strip one pixel too wide fails just as one too
                // narrow does.
                wrong += c.g.pixel(x, y) != want;
            }
        EXPECT_EQ(wrong, 0) << tc.name;
    }
}

// Both regions stay inside the inner outline that MaskMain draws at x = 3, x = 636 and y = 476, so
// erasing leaves the frame whole. They differ only in the left edge: EraseText starts at 193 and
// leaves the card column alone.
TEST(DrawingFrame, EraseTextAndEraseBothClearTheirRegions) {
    const struct {
        const char* name;
        void (*erase)(Context&);
        Rect region;
    } cases[] = {{"EraseText", EraseText, {193, 71, 634, 475, 0}}, {"EraseBoth", EraseBoth, {6, 71, 634, 475, 0}}};
    for (const auto& tc : cases) {
        Rig rig;
        Context& c = rig.c;
        fill_screen(c.g, 7);
        tc.erase(c);
        const Rect& r = tc.region;
        EXPECT_EQ(count_not(c.g, r.left, r.top, r.right, r.bottom, 0), 0) << tc.name;
        const int area = (r.right - r.left + 1) * (r.bottom - r.top + 1);
        // With the region known to be black, this count shows that nothing outside it changed. For
        // EraseText the area is 442 * 405 = 179010, which leaves 128190 pixels in colour 7.
        EXPECT_EQ(count_of(c.g, 0, 0, 639, 479, 7), kScreenW * kScreenH - area) << tc.name;
    }
}

TEST(DrawingFrame, LadyFillsTheCardColumn) {
    Rig rig;
    Context& c = rig.c;
    const ImageBlock lady = fixture_picture(3);
    // The file must be in the data directory before Lady is called, under this exact name.
    rig.write_picture("maidam.put", lady);
    fill_screen(c.g, 6);
    Lady(c);
    EXPECT_TRUE(block_shows(c.g, lady, 7, 72));
    // The picture covers y = 72..371, and this black strip of three rows follows directly below.
    // It starts two pixels further left than the picture, at x = 5.
    EXPECT_EQ(count_not(c.g, 5, 372, 188, 374, 0), 0);
    EXPECT_EQ(count_not_outside(c.g, 5, 72, 188, 374, 6), 0);
    EXPECT_EQ(count_of(c.g, 5, 72, 6, 371, 6), 2 * 300);  // left of the picture, above the strip
}

TEST(DrawingFrame, DeckIconIsTheKeptCardBack) {
    Rig rig;
    Context& c = rig.c;
    const ImageBlock back = fixture_card_back();
    rig.write_picture("card.put", back);
    Deck1(c);
    // An ASSERT, since the next line reads through the optional.
    ASSERT_TRUE(c.s.buffer2.has_value());
    EXPECT_EQ(c.s.buffer2->pixels, back.pixels);

    // The card back is read once: it still shows after its file is gone.
    std::filesystem::remove(rig.dir.path() / "card.put");
    c.g.cleardevice();
    Deck(c);
    // The black line at y = 310 runs over block row 94, as 216 + 94 = 310. The block is therefore
    // compared in two parts, rows 0..93 and row 95.
    EXPECT_TRUE(block_shows(c.g, back, 380, 216, 0, 94));
    EXPECT_EQ(count_not(c.g, 380, 310, 447, 310, 0), 0);
    EXPECT_TRUE(block_shows(c.g, back, 380, 216, 95, 96));
}

TEST(DrawingFrame, DeckWithoutACardBackShowsItsPlaceholder) {
    Rig rig;
    Context& c = rig.c;
    Deck1(c);
    // A missing file leaves the buffer empty, and Deck must still draw something in its place.
    EXPECT_FALSE(c.s.buffer2.has_value());
    c.g.cleardevice();
    Deck(c);
    // The 68 x 96 box: its outline above the strip, its fill and the file's name.
    EXPECT_EQ(count_not(c.g, 380, 216, 447, 216, kPlaceholderEdge), 0);
    // The sides are checked only down to y = 309, because the black line crosses them at y = 310;
    // the bottom edge at y = 311 lies below it and shows again.
    EXPECT_EQ(count_not(c.g, 380, 216, 380, 309, kPlaceholderEdge), 0);
    EXPECT_EQ(count_not(c.g, 447, 216, 447, 309, kPlaceholderEdge), 0);
    EXPECT_EQ(count_not(c.g, 380, 310, 447, 310, 0), 0);
    EXPECT_EQ(count_not(c.g, 380, 311, 447, 311, kPlaceholderEdge), 0);
    // Eight characters take 64 of the box's 68 pixels, so the name starts two pixels in from the
    // left edge.
    EXPECT_EQ(read_text(c.g, 382, 260, 8, kPlaceholderText), "card.put");
    // The rows above and below the box must still be black, so the placeholder keeps to the height
    // of the card back.
    EXPECT_EQ(count_not(c.g, 0, 0, 639, 215, 0), 0);
    EXPECT_EQ(count_not(c.g, 0, 312, 639, 479, 0), 0);
}

}  // namespace
}  // namespace solis
