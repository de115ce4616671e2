// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface, the palette, image blocks, the key table and the cursor.

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics.h"
#include "support/test_machine.h"
#include "platform/image_block.h"
#include "program/flow.h"
#include "services/services.h"

namespace solis {
namespace {

// Checks the drawing surface, the colour palette, the packed picture format, key translation, the
// cursor and the pace of a held mouse button. Surface tests draw on a fresh Graphics and then read
// single pixels or scan the whole screen, so stray pixels count as failures too. Key and mouse
// tests queue events on a TestMachine, and a Context built over it takes them back through the
// calls the program's screens use. The order of those calls matters, because a key is consumed
// once and a press is paced by the polls made before.
TEST(PlatformPalette, StartUpSequenceGivesTheProgramsColours) {
    TestMachine p;
    Context c(p, DataDir("."));
    Initscreen(c);
    // Components run from 0 to 63. The numbering is the program's own: entry 4 is green and 14 is
    // light grey, while 5 and 10 share one colour, as do 6 and 11, so two different indexes can
    // look alike.
    const Rgb6 expected[16] = {{0, 0, 0},    {0, 0, 42},   {42, 0, 0},   {63, 42, 21}, {0, 42, 0},   {21, 63, 21},
                               {42, 21, 0},  {63, 63, 21}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {42, 21, 0},
                               {0, 42, 42},  {21, 63, 63}, {42, 42, 42}, {63, 63, 63}};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(c.g.colour(i), expected[i]) << "entry " << i;
}

// Both corners belong to the bar: 10 to 12 by 20 to 21 is 3 x 2 = 6 pixels. The scan goes one
// pixel further on every side to catch an off-by-one edge.
TEST(PlatformSurface, BarFillsCornersAndNoMore) {
    Graphics g;
    g.setfillstyle(1, 5);
    g.bar(10, 20, 12, 21);
    for (int y = 19; y <= 22; ++y)
        for (int x = 9; x <= 13; ++x) {
            const bool inside = x >= 10 && x <= 12 && y >= 20 && y <= 21;
            EXPECT_EQ(g.pixel(x, y), inside ? 5 : 0) << x << "," << y;
        }
}

TEST(PlatformSurface, PicturesAndBarsPartlyOffTheScreenDrawOnlyTheirVisiblePart) {
    ImageBlock img;
    img.width = 9;
    img.height = 7;
    // Values run from 1 to 15 and are never 0, so a picture pixel can't be mistaken for untouched
    // background.
    for (int i = 0; i < 9 * 7; ++i) img.pixels.push_back(static_cast<std::uint8_t>(1 + i % 15));
    struct Case {
        int x, y;
    };
    // At -5,-3 only columns 5 to 8 and rows 3 to 6 remain, 16 pixels. At x = -9 the picture is
    // exactly its own width off the left edge, and at 640 it starts just past the right one, so
    // both must draw nothing.
    const Case places[] = {{-5, -3}, {635, 477}, {-8, 470}, {632, -6}, {-9, 0}, {640, 10}, {300, 200}};
    for (const Case& at : places) {
        Graphics g;
        g.putimage(at.x, at.y, img);
        int wrong = 0;
        for (int y = 0; y < kScreenH; ++y)
            for (int x = 0; x < kScreenW; ++x) {
                // Each screen position is mapped back into the picture, which catches both a
                // shifted source column after clipping and a row that wraps to the other side.
                const int c = x - at.x, r = y - at.y;
                const int want = c >= 0 && c < img.width && r >= 0 && r < img.height ? img.at(c, r) : 0;
                if (g.pixel(x, y) != want) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "picture at " << at.x << "," << at.y;
    }
    struct Bar {
        int left, top, right, bottom;
    };
    // The bar 5,5,3,3 has its corners reversed: no x is both >= 5 and <= 3, so the test expects
    // nothing drawn, not swapped corners. The last bar covers the screen exactly.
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

TEST(PlatformSurface, RectangleIsAOnePixelOutline) {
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

TEST(PlatformSurface, FloodFillStopsAtTheBorderColour) {
    Graphics g;
    g.setcolor(2);
    g.rectangle(0, 0, 6, 6);
    g.setfillstyle(1, 2);
    // The last argument is the colour that stops the fill. Outline and fill are both 2, so the
    // whole 7 x 7 square must read 2, and the two pixels just outside show that nothing leaked.
    g.floodfill(3, 3, 2);
    for (int y = 0; y <= 6; ++y)
        for (int x = 0; x <= 6; ++x) EXPECT_EQ(g.pixel(x, y), 2);
    EXPECT_EQ(g.pixel(7, 3), 0);
    EXPECT_EQ(g.pixel(3, 7), 0);
}

TEST(PlatformText, SpaceDrawsNothingAndFullBlockFillsItsCell) {
    Graphics g;
    g.setcolor(15);
    g.settextstyle(0, 0, 1);
    g.outtextxy(100, 100, " ");
    for (int y = 100; y < 108; ++y)
        for (int x = 100; x < 108; ++x) EXPECT_EQ(g.pixel(x, y), 0);
    // 0xDB is the full block of the PC character set. At size 1 it must light all 64 pixels of the
    // 8 x 8 cell whose top left is the given point.
    g.outtextxy(100, 100, "\xDB");
    for (int y = 100; y < 108; ++y)
        for (int x = 100; x < 108; ++x) EXPECT_EQ(g.pixel(x, y), 15);
}

TEST(PlatformText, GlyphsNotWhollyOnScreenAreSkipped) {
    struct Case { int x, y; bool drawn; };
    // A cell at x = 632 ends in column 639, the last one; at 633 it would need column 640. The
    // glyph is then dropped whole, not clipped, unlike pictures and bars. Rows work alike: 472 + 7
    // = 479.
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

TEST(PlatformText, GothicTitlesFitTheTextColumn) {
    Graphics g;
    g.settextstyle(4, 0, 4);
    g.setcolor(12);
    g.outtextxy(210, 80, "The Lord of Material Trouble");
    // These start values let the first lit pixel set the box. If nothing is drawn, right stays 0
    // and the check against 500 fails.
    int right = 0, top = kScreenH, bottom = 0;
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x)
            if (g.pixel(x, y)) { right = std::max(right, x); top = std::min(top, y); bottom = std::max(bottom, y); }
    EXPECT_LT(right, kScreenW);
    EXPECT_GT(right, 500);  // and it is not drawn tiny
    EXPECT_GE(bottom - top + 1, 22);
    EXPECT_LE(bottom - top + 1, 40);
}

TEST(PlatformImageBlock, DecodesAHandMadeBlockNarrowerThanAByte) {
    // 3 x 2 pixels: row 0 colours 15, 0, 9; row 1 colours 1, 8, 6.
    const std::uint8_t bytes[] = {
        2, 0, 1, 0,
        0b10100000, 0b10000000, 0b10000000, 0b10100000,  // planes 3, 2, 1, 0 of row 0
        0b01000000, 0b00100000, 0b00100000, 0b10000000,  // row 1
        0xEE,                                            // trailing bytes are ignored
    };
    // The header holds width - 1 and height - 1, low byte first. Each row then has one byte per
    // plane, leftmost pixel in the top bit. Pixel 2 of row 0 has bits 1, 0, 0, 1 in planes 3 to 0,
    // which makes 9.
    const auto img = decode_image_block(bytes);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, 3);
    ASSERT_EQ(img->height, 2);
    const int expected[2][3] = {{15, 0, 9}, {1, 8, 6}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(img->at(x, y), expected[y][x]) << x << "," << y;
}

TEST(PlatformImageBlock, EveryWidthAroundWholeBytesRoundTrips) {
    // Rows are padded to whole bytes per plane: width 8 takes one byte, 9 takes two. The widths on
    // either side of such steps are where padding errors show.
    for (const int width : {1, 7, 8, 9, 15, 16, 17, 63, 64, 65}) {
        ImageBlock img;
        img.width = width;
        img.height = 3;
        for (int i = 0; i < width * 3; ++i) img.pixels.push_back(static_cast<std::uint8_t>((i * 11 + width) % 16));
        const auto back = decode_image_block(encode_image_block(img));
        ASSERT_TRUE(back) << width;
        EXPECT_EQ(back->pixels, img.pixels) << "width " << width;
    }
}

TEST(PlatformImageBlock, EncodeDecodeRoundTripAndShortInput) {
    ImageBlock img;
    img.width = 13;
    img.height = 5;
    for (int i = 0; i < 13 * 5; ++i) img.pixels.push_back(static_cast<std::uint8_t>((i * 7) % 16));
    const auto bytes = encode_image_block(img);
    EXPECT_EQ(bytes.size(), image_block_size(13, 5));
    // 13 pixels need 2 bytes per plane, so 4 header bytes plus 5 rows x 4 planes x 2 bytes make
    // 44.
    EXPECT_EQ(bytes.size(), 4u + 5 * 4 * 2);
    const auto back = decode_image_block(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, img.pixels);
    // One missing byte must refuse the whole block instead of giving a partial picture; three
    // bytes don't even hold the header.
    EXPECT_FALSE(decode_image_block(std::span(bytes).first(bytes.size() - 1)));
    EXPECT_FALSE(decode_image_block(std::span(bytes).first(3)));
}

TEST(PlatformKeys, KeysArriveInTheClassicForm) {
    struct Case { std::uint16_t key; int cur; };
    // Letters arrive in upper case. Keys without a character give 256 minus their scan code: up is
    // 256 - 72 = 184, F1 is 256 - 59 = 197. Even a key word of 0 counts as a waiting key.
    const Case cases[] = {{'q', 81}, {'Q', 81}, {'a', 65}, {'7', 55}, {keys::kEsc, 27},
                          {keys::kEnter, 13}, {keys::kBackspace, 8}, {keys::kUp, 256 - 0x48},
                          {keys::kF1, 256 - 0x3B}, {0x0000, 0}};
    for (const Case& k : cases) {
        TestMachine p;
        Context c(p, DataDir("."));
        p.push_key(k.key);
        ASSERT_TRUE(kbhit(c));
        EXPECT_EQ(Get_One_Char(c), k.cur) << std::hex << k.key;
        EXPECT_EQ(c.s.CurKey, k.cur);
        p.push_idle();
        EXPECT_FALSE(kbhit(c)) << "the key was consumed";
    }
}

TEST(PlatformMouse, CursorHidesNestAndShowsDoNotStack) {
    TestMachine p;
    p.has_mouse = true;
    ASSERT_TRUE(p.mouse_reset());
    EXPECT_FALSE(p.cursor_visible());
    p.cursor_show();
    EXPECT_TRUE(p.cursor_visible());
    p.cursor_show();  // on a visible cursor: no change
    // A single hide is enough here. If the second show had been counted, the cursor would still be
    // visible.
    p.cursor_hide();
    EXPECT_FALSE(p.cursor_visible());
    p.cursor_show();
    p.cursor_hide();
    p.cursor_hide();
    p.cursor_show();
    EXPECT_FALSE(p.cursor_visible()) << "two hides need two shows";
    p.cursor_show();
    EXPECT_TRUE(p.cursor_visible());
}

TEST(PlatformMouse, WithoutAMouseShowAndHideDoNothing) {
    TestMachine p;
    EXPECT_FALSE(p.mouse_reset());
    p.cursor_show();
    EXPECT_FALSE(p.cursor_visible());
}

// The virtual times (ms) at which the screens act on the button, polling as a mouse screen does:
// the keyboard once per pass, then the button twice.
std::vector<std::uint64_t> acting_times(TestMachine& p, Context& c) {
    std::vector<std::uint64_t> acted;
    // Polling lasts as long as the scripted events, so the idle time a test pushes after the
    // release also gets watched for unwanted acts.
    while (p.events_left() > 0) {
        kbhit(c);
        const int first = leftb_pressed(c), second = leftb_pressed(c);
        EXPECT_EQ(first, second) << "one answer per pass, at " << p.virtual_ms;
        // Two true answers in one pass are recorded as one act.
        if (first) acted.push_back(p.virtual_ms);
    }
    return acted;
}

TEST(PlatformMouse, AClickOfAnyOrdinaryLengthActsOnce) {
    // With 0 the release directly follows the press and must still count as a click; 490 stays
    // just short of the first repeat.
    for (int held_ms : {0, 5, 20, 40, 60, 80, 100, 120, 140, 490}) {
        TestMachine p;
        Context c(p, DataDir("."));
        p.push_move(50, 60);
        p.push_down();
        p.push_idle(held_ms);  // each pump is one virtual ms
        p.push_up();
        p.push_idle(3);
        EXPECT_EQ(acting_times(p, c).size(), 1u) << "held " << held_ms << " ms";
        std::int16_t x = 0, y = 0;
        mouse_position(c, x, y);
        EXPECT_EQ(x, 50);
        EXPECT_EQ(y, 60);
    }
}

TEST(PlatformMouse, AHeldButtonRepeatsAfterAFirstDelayAtASteadyPace) {
    TestMachine p;
    Context c(p, DataDir("."));
    p.push_down();
    // Long enough for the press, the first repeat and two steady ones, but too short for a third.
    p.push_idle(1400);
    p.push_up();
    p.push_idle(600);  // released: nothing more
    const std::vector<std::uint64_t> acted = acting_times(p, c);
    ASSERT_EQ(acted.size(), 4u);
    EXPECT_EQ(acted[1] - acted[0], PressPacer::kFirstRepeatMs);
    EXPECT_EQ(acted[2] - acted[1], PressPacer::kRepeatMs);
    EXPECT_EQ(acted[3] - acted[2], PressPacer::kRepeatMs);
}

TEST(PlatformMouse, PacerTellsNewPressesSpentPressesAndLatePasses) {
    // The count of presses tells a new press from a held one when the button is down at both
    // polls. spend_before marks the press as used up just before that poll, and acts is the
    // expected answer.
    struct Poll {
        bool down;
        std::uint32_t presses;
        std::uint64_t at;
        bool spend_before;
        bool acts;
    };
    // In the third list the poll at 2000 answers all overdue repeats with one act. The next is due
    // 400 ms after that poll, so 2399 stays quiet and 2400 acts.
    const std::vector<std::vector<Poll>> cases = {
        // A release and a new press between two polls: the second press acts at once.
        {{true, 1, 0, false, true}, {true, 1, 10, false, false}, {true, 2, 20, false, true}},
        // A spent press (it printed) never acts again, however long it is held; the next one does.
        {{true, 1, 0, false, true}, {true, 1, 600, true, false}, {true, 1, 5000, false, false},
         {false, 1, 5001, false, false}, {true, 2, 5002, false, true}},
        // A pass that comes late acts once, and the pace goes on from there, with no burst.
        {{true, 1, 0, false, true}, {true, 1, 2000, false, true}, {true, 1, 2010, false, false},
         {true, 1, 2399, false, false}, {true, 1, 2400, false, true}},
        // A press first seen after a pause (it began inside it) acts when seen.
        {{false, 0, 0, false, false}, {true, 1, 300, false, true}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The pacer remembers earlier polls, so each list needs its own, polled in time order.
        PressPacer pacer;
        for (const Poll& poll : cases[i]) {
            if (poll.spend_before) pacer.spend();
            EXPECT_EQ(pacer.poll(poll.down, poll.presses, poll.at), poll.acts) << "case " << i << " at " << poll.at;
        }
    }
}

}  // namespace
}  // namespace solis
