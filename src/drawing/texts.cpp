// The interpretation texts on screen: six lines of a major card's house or overview text beside
// the picture, or the five lines of a full-deck text under it.

#include "drawing/texts.h"

#include "model/texts.h"

namespace solis {

namespace {

constexpr int kMajorX = 210, kMajorY = 360;
constexpr int kFullX = 35, kFullY = 380;
constexpr int kLineStep = 20;

void draw_major(Context& c, std::int64_t section_start) {
    const MajorText text = read_major_text(c, section_start);
    for (int i = 0; i < kMajorLines; ++i) c.g.outtextxy(kMajorX, kMajorY + kLineStep * i, text.line(i));
}

}  // namespace

void House(Context& c) {
    select_house(c);
    Text(c);
}

void Text(Context& c) { draw_major(c, c.s.TextStart); }

void Textfile(Context& c) { draw_major(c, kOverviewStart); }

void Text78(Context& c) {
    const FullText text = read_full_text(c);
    for (int i = 0; i < kFullLines; ++i) c.g.outtextxy(kFullX, kFullY + kLineStep * i, text.line(i));
}

}  // namespace solis
