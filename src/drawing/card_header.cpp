// SPDX-License-Identifier: GPL-3.0-or-later
// Card headers on screen: the screen form drawn beside the card picture. Which lines a card shows
// in an orientation is model/header_lines.cpp's; where and in which colours they go is this file's.

#include "drawing/card_header.h"

#include "drawing/style.h"

namespace solis {

namespace {

constexpr int kLeft = 210;  // the text column right of the card picture

// Text settings of the header.
constexpr int kNameColour = colour::kCyan;
constexpr int kNameY = 80, kTitle1Y = 120, kTitle2Y = 160;

// The attribute lines: where each goes (the single views use the first two rows), and their
// colour by orientation.
constexpr int kAttributeY[4] = {240, 260, 300, 320};
struct AttributeColour {
    int orientation;
    int colour;
};
constexpr AttributeColour kColours[] = {{1, colour::kWhite}, {2, colour::kLightGrey}, {3, colour::kOrange}};

}  // namespace

void draw_header(Context& c, const ScreenHeader& h) {
    if (h.name == nullptr) return;
    Graphics& g = c.g;

    g.settextjustify(kLeftText, kTopText);
    g.settextstyle(TextFont::Gothic, kTitleSize);
    g.setcolor(kNameColour);
    g.outtextxy(kLeft, kNameY, h.name);
    g.outtextxy(kLeft, kTitle1Y, h.title1);
    if (h.title2 != nullptr) g.outtextxy(kLeft, kTitle2Y, h.title2);

    g.settextstyle(TextFont::Bitmap, kBitmapSize);
    for (const AttributeColour& a : kColours) {
        if (a.orientation != h.orientation) continue;
        g.setcolor(a.colour);
        for (int i = 0; i < h.attribute_count; ++i) g.outtextxy(kLeft, kAttributeY[i], h.attributes[i]);
    }
}

void draw_screen_header(Context& c, int number, int orientation) {
    draw_header(c, screen_header(number, orientation));
}

}  // namespace solis
