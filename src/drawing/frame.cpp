// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/frame.h"

#include "drawing/boxes.h"
#include "drawing/masks.h"
#include "drawing/pictures.h"
#include "drawing/style.h"
#include "model/spreads.h"

namespace solis {

namespace {

struct Field {
    int left, top, right, bottom;
    int colour;
    int seed_x, seed_y;
};

// The menu bar's colour fields, painted in this order.
constexpr Field kFields[] = {
    {0, 0, 639, 70, colour::kLightGrey, 1, 1},    // background
    {7, 5, 81, 17, colour::kRed, 8, 8},           // Quit cell
    {86, 5, 553, 17, colour::kBlue, 87, 6},       // deck title cell
    {559, 5, 634, 17, colour::kRed, 560, 6},      // row 1, right cell
    {7, 20, 81, 34, colour::kOrange, 8, 21},      // row 3, left cell
    {87, 21, 558, 33, colour::kCyan, 89, 22},     // title cell
    {559, 20, 634, 34, colour::kOrange, 561, 22}, // Help cell
};

// Erase strips: blocks over the cells of one legend, in the legend's field colour.
struct Strip {
    int colour;
    int y;
    int first_col, blocks;
};
constexpr Strip kDeckTitleStrip = {colour::kBlue, 8, 24, 36};
constexpr Strip kMenuStrips[] = {
    {colour::kRed, 8, 71, 8},     // row 1, right legend
    {colour::kOrange, 24, 2, 8},  // row 3, left legend
    {colour::kCyan, 24, 23, 38},  // title
};

// Areas of the screen: left, top, right and bottom, all included.
struct Area {
    int left, top, right, bottom;
};
constexpr Area kFrames[] = {{0, 70, 639, 479}, {3, 70, 636, 476}};  // the double frame
constexpr Area kNameRows = {0, 34, 639, 66};                        // the rows of spread and position names
constexpr Area kTextArea = {193, 71, 634, 475};                     // right of the picture
constexpr Area kBothAreas = {6, 71, 634, 475};                      // the picture and the text area
constexpr Area kLadyStrip = {5, 372, 188, 374};                     // black under the lady picture
constexpr int kDeckX = 380, kDeckY = 216;
constexpr Area kDeckLine = {380, 310, 447, 310};  // black under the deck icon

void draw_strip(Context& c, const Strip& s) {
    c.g.settextstyle(TextFont::Bitmap, kBitmapSize);
    c.g.setcolor(s.colour);
    std::string text(static_cast<std::size_t>(s.first_col), ' ');
    text.append(static_cast<std::size_t>(s.blocks), box::kBlock);
    c.g.outtextxy(0, s.y, text);
}

void fill(Context& c, int colour, const Area& a) {
    c.g.setfillstyle(kSolidFill, colour);
    c.g.bar(a.left, a.top, a.right, a.bottom);
}

void draw_mask(Context& c, int mask) {
    c.g.settextstyle(TextFont::Bitmap, kBitmapSize);
    c.g.setcolor(colour::kBlack);
    const std::vector<std::string> lines = mask_lines(mask);
    for (std::size_t r = 0; r < lines.size(); ++r) c.g.outtextxy(0, static_cast<int>(8 * r), lines[r]);
}

}  // namespace

void Startup_Mask(Context& c) {
    for (const Field& f : kFields) {
        c.g.setcolor(f.colour);
        c.g.rectangle(f.left, f.top, f.right, f.bottom);
        c.g.setfillstyle(kSolidFill, f.colour);
        c.g.floodfill(f.seed_x, f.seed_y, f.colour);
    }
    c.g.settextstyle(TextFont::Bitmap, kBitmapSize);
    c.g.setcolor(colour::kBlack);
}

void MaskMain(Context& c) {
    draw_mask(c, kMainMaskId);
    c.g.setcolor(colour::kLightGrey);
    for (const Area& a : kFrames) c.g.rectangle(a.left, a.top, a.right, a.bottom);
}

void SpreadMask(Context& c, int spread) {
    if (spread >= 1 && spread <= kSpreadCount) draw_mask(c, spread);
}

void ManualMask(Context& c) { draw_mask(c, kManualMaskId); }

void EraseMain(Context& c) {
    for (const Strip& s : kMenuStrips) draw_strip(c, s);
    fill(c, colour::kLightGrey, kNameRows);
}

void EraseTrilogyMain(Context& c) {
    draw_strip(c, kDeckTitleStrip);
    EraseMain(c);
}

void EraseText(Context& c) { fill(c, colour::kBlack, kTextArea); }

void EraseBoth(Context& c) { fill(c, colour::kBlack, kBothAreas); }

void Lady(Context& c) {
    draw_picture(c, "maidam.put", kPictureX, kPictureY, kPictureW, kPictureH);
    fill(c, colour::kBlack, kLadyStrip);
}

void Deck1(Context& c) { c.s.buffer2 = load_picture(c, "card.put"); }

void Deck(Context& c) {
    draw_card_back(c, kDeckX, kDeckY);
    fill(c, colour::kBlack, kDeckLine);
}

}  // namespace solis
