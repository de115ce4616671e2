// SPDX-License-Identifier: GPL-3.0-or-later
// The interpretation texts on screen: six lines of a major card's house or overview text beside
// the picture, or the five lines of a full-deck text under it. Drawn in the colour, font and
// justification in force.

#include "drawing/card_text.h"

namespace solis {

namespace {

constexpr int kMajorX = 210, kMajorY = 360;
constexpr int kFullX = 35, kFullY = 380;
constexpr int kLineStep = 20;

}  // namespace

void draw_major_text(Context& c, const MajorText& text) {
    for (int i = 0; i < kMajorLines; ++i) c.g.outtextxy(kMajorX, kMajorY + kLineStep * i, text.line(i));
}

void draw_full_text(Context& c, const FullText& text) {
    for (int i = 0; i < kFullLines; ++i) c.g.outtextxy(kFullX, kFullY + kLineStep * i, text.line(i));
}

}  // namespace solis
