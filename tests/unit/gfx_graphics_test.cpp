// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface, its palette and its text.

#include <gtest/gtest.h>

#include "gfx/graphics.h"
#include "program/startup.h"
#include "support/test_machine.h"

namespace solis {
namespace {

// Draws on a fresh Graphics surface and reads pixels back one at a time, so both what a call
// paints and what it leaves alone are checked. A new surface is expected to read 0 everywhere,
// which makes 0 the mark of an untouched pixel. Colour, fill style and text style are state held
// by the surface, so they are set before the shape or text that uses them. The palette test goes
// through a Context instead, and Initscreen must run before the colours are read.
TEST(GfxPalette, StartUpSequenceGivesTheProgramsColours) {
    TestMachine p;
    Context c(p, DataDir("."));
    Initscreen(c);
    const Rgb6 expected[16] = {{0, 0, 0},    {0, 0, 42},   {42, 0, 0},   {63, 42, 21}, {0, 42, 0},   {21, 63, 21},
                               {42, 21, 0},  {63, 63, 21}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {42, 21, 0},
                               {0, 42, 42},  {21, 63, 63}, {42, 42, 42}, {63, 63, 63}};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(c.g.colour(i), expected[i]) << "entry " << i;
}

TEST(GfxSurface, BarFillsCornersAndNoMore) {
    Graphics g;
    g.setfillstyle(1, 5);
    g.bar(10, 20, 12, 21);
    for (int y = 19; y <= 22; ++y)
        for (int x = 9; x <= 13; ++x) {
            // Both corners belong to the bar, so 10,20 to 12,21 covers 3 x 2 pixels; the loops
            // look one pixel beyond it on each side.
            const bool inside = x >= 10 && x <= 12 && y >= 20 && y <= 21;
            EXPECT_EQ(g.pixel(x, y), inside ? 5 : 0) << x << "," << y;
        }
}

TEST(GfxSurface, PicturesAndBarsPartlyOffTheScreenDrawOnlyTheirVisiblePart) {
    ImageBlock img;
    img.width = 9;
    img.height = 7;
    // Colours run from 1 to 15 and skip 0, so a picture pixel can't pass for background.
    for (int i = 0; i < 9 * 7; ++i) img.pixels.push_back(static_cast<std::uint8_t>(1 + i % 15));
    struct Case {
        int x, y;
    };
    // At x -9 the 9-pixel-wide picture ends at column -1, and at x 640 it starts past the last
    // column, 639, so both must leave the screen empty.
    const Case places[] = {{-5, -3}, {635, 477}, {-8, 470}, {632, -6}, {-9, 0}, {640, 10}, {300, 200}};
    for (const Case& at : places) {
        Graphics g;
        g.putimage(at.x, at.y, img);
        int wrong = 0;
        for (int y = 0; y < kScreenH; ++y)
            for (int x = 0; x < kScreenW; ++x) {
                const int c = x - at.x, r = y - at.y;
                const int want = c >= 0 && c < img.width && r >= 0 && r < img.height ? img.at(c, r) : 0;
                if (g.pixel(x, y) != want) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "picture at " << at.x << "," << at.y;
    }
    struct Bar {
        int left, top, right, bottom;
    };
    // The bar from 5,5 to 3,3 has its right edge left of its left edge, so no pixel counts as
    // inside and nothing may be drawn.
    const Bar bars[] = {{-3, -3, 2, 2}, {637, 477, 700, 500}, {5, 5, 3, 3}, {-50, 100, -1, 120}, {0, 0, 639, 479}};
    for (const Bar& b : bars) {
        Graphics g;
        g.setfillstyle(1, 6);
        g.bar(b.left, b.top, b.right, b.bottom);
        int wrong = 0;
        for (int y = 0; y < kScreenH; ++y)
            for (int x = 0; x < kScreenW; ++x) {
                const bool inside = x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
                if (g.pixel(x, y) != (inside ? 6 : 0)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "bar " << b.left << "," << b.top << " to " << b.right << "," << b.bottom;
    }
}

TEST(GfxSurface, RectangleIsAOnePixelOutline) {
    Graphics g;
    g.setcolor(3);
    g.rectangle(5, 5, 9, 8);
    EXPECT_EQ(g.pixel(5, 5), 3);
    EXPECT_EQ(g.pixel(9, 8), 3);
    EXPECT_EQ(g.pixel(7, 5), 3);
    EXPECT_EQ(g.pixel(5, 7), 3);
    EXPECT_EQ(g.pixel(7, 6), 0);  // inside stays empty
    EXPECT_EQ(g.pixel(10, 5), 0);
}

TEST(GfxSurface, FloodFillStopsAtTheBorderColour) {
    Graphics g;
    g.setcolor(2);
    g.rectangle(0, 0, 6, 6);
    // The fill uses the border's own colour, so outline and interior both read 2 afterwards and
    // the whole 7 x 7 square can be checked against one value.
    g.setfillstyle(1, 2);
    g.floodfill(3, 3, 2);
    for (int y = 0; y <= 6; ++y)
        for (int x = 0; x <= 6; ++x) EXPECT_EQ(g.pixel(x, y), 2);
    EXPECT_EQ(g.pixel(7, 3), 0);
    EXPECT_EQ(g.pixel(3, 7), 0);
}

TEST(GfxText, SpaceDrawsNothingAndFullBlockFillsItsCell) {
    Graphics g;
    g.setcolor(15);
    g.settextstyle(0, 0, 1);
    g.outtextxy(100, 100, " ");
    for (int y = 100; y < 108; ++y)
        for (int x = 100; x < 108; ++x) EXPECT_EQ(g.pixel(x, y), 0);
    g.outtextxy(100, 100, "\xDB");
    for (int y = 100; y < 108; ++y)
        for (int x = 100; x < 108; ++x) EXPECT_EQ(g.pixel(x, y), 15);
}

TEST(GfxText, GlyphsNotWhollyOnScreenAreSkipped) {
    struct Case { int x, y; bool drawn; };
    // A glyph cell is 8 pixels square: at x 632 it ends on column 639 and is drawn, while at 633
    // it would need column 640 and is dropped whole rather than clipped.
    const Case cases[] = {{632, 0, true}, {633, 0, false}, {0, 472, true}, {0, 473, false}, {-1, 0, false}};
    for (const Case& k : cases) {
        Graphics g;
        g.setcolor(15);
        g.outtextxy(k.x, k.y, "\xDB");
        int lit = 0;
        for (int y = 0; y < kScreenH; ++y)
            for (int x = 0; x < kScreenW; ++x) lit += g.pixel(x, y) != 0;
        EXPECT_EQ(lit, k.drawn ? 64 : 0) << k.x << "," << k.y;
    }
}

TEST(GfxText, GothicTitlesFitTheTextColumn) {
    Graphics g;
    g.settextstyle(4, 0, 4);
    g.setcolor(12);
    g.outtextxy(210, 80, "The Lord of Material Trouble");
    // The scan narrows these to the edges of the ink; top starts at kScreenH so that the first lit
    // pixel lowers it.
    int right = 0, top = kScreenH, bottom = 0;
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x)
            if (g.pixel(x, y)) { right = std::max(right, x); top = std::min(top, y); bottom = std::max(bottom, y); }
    EXPECT_LT(right, kScreenW);
    EXPECT_GT(right, 500);  // and it is not drawn tiny
    EXPECT_GE(bottom - top + 1, 22);
    EXPECT_LE(bottom - top + 1, 40);
}

}  // namespace
}  // namespace solis
