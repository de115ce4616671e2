// Card headers on screen: the screen form drawn beside the card picture, and the two
// dispatchers the reading screens call.

#include "drawing/headers.h"

#include "drawing/frame.h"
#include "model/catalogue.h"
#include "model/headers.h"

namespace solis {

namespace {

constexpr int kLeft = 210;  // the text column right of the card picture

// Text settings of the header.
constexpr int kJustifyLeft = 0, kJustifyTop = 2;
constexpr int kNameColour = 12;
constexpr int kTitleSize = 4;
constexpr int kNameY = 80, kTitle1Y = 120, kTitle2Y = 160;

// Attribute lines by orientation: colour, then where each shown line goes.
struct AttributeView {
    int orientation;
    int colour;
    int first_line;  // 0..3 of the both view: upright 1, upright 2, reversed 1, reversed 2
    int count;
    int y[4];
};

constexpr AttributeView kViews[] = {
    {1, 15, 0, 2, {240, 260}},
    {2, 14, 2, 2, {240, 260}},
    {3, 3, 0, 4, {240, 260, 300, 320}},
};

bool in_range(long number, int last) { return number >= 1 && number <= last; }

}  // namespace

void draw_screen_header(Context& c, int number) {
    if (!in_range(number, kCardCount)) return;
    const Card& k = card(number);
    Graphics& g = c.g;

    g.settextjustify(kJustifyLeft, kJustifyTop);
    g.settextstyle(static_cast<int>(TextFont::Gothic), 0, kTitleSize);
    g.setcolor(kNameColour);
    g.outtextxy(kLeft, kNameY, k.name_line);
    g.outtextxy(kLeft, kTitle1Y, k.title1);
    if (k.title2 != nullptr) g.outtextxy(kLeft, kTitle2Y, k.title2);

    g.settextstyle(static_cast<int>(TextFont::Bitmap), 0, 1);
    const char* single_view[4] = {k.upright1, k.upright2, k.reversed1, k.reversed2};
    for (const AttributeView& v : kViews) {
        if (v.orientation != c.s.Positive) continue;
        g.setcolor(v.colour);
        for (int i = 0; i < v.count; ++i) {
            // The both view has its own wording for a few lines.
            const int line = v.first_line + i;
            const char* text = v.orientation == 3 ? both_view_line(number, line) : single_view[line];
            g.outtextxy(kLeft, v.y[i], text);
        }
    }
}

void PicInt(Context& c) {
    EraseText(c);
    if (!in_range(c.s.CardNo, 22)) return;
    draw_screen_header(c, c.s.CardNo);
    c.s.Offset = major_record(c.s.CardNo);
}

void Head78(Context& c) {
    if (!in_range(c.s.CardNo, kCardCount)) return;
    draw_screen_header(c, c.s.CardNo);
}

}  // namespace solis
