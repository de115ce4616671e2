// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser page is given besides the picture: the report as a plain text file, the words
// on the screen for a screen reader, and a tap as a press of the left button.

#include <gtest/gtest.h>

#include <string>

#include "gfx/graphics.h"
#include "platform/web_support.h"

namespace solis::web {
namespace {

TEST(PlatformWebReportText, PrinterLineEndsBecomeLineFeeds) {
    struct Case {
        std::string printed, file;
    };
    const Case cases[] = {
        {"TITLE \n\n\n\r", "TITLE \n\n\n"},
        {"one\n\rtwo\n\r", "one\ntwo\n"},
        {"blank follows\n\n\rnext\n\r", "blank follows\n\nnext\n"},
        // Only a carriage return right after a line feed is a printer line end.
        {"a\rb\n\r", "a\rb\n"},
        {"\r\n", "\r\n"},
        {"end\n", "end\n"},
        {"\n\r\r", "\n\r"},
        {"", ""},
        {std::string("nul\0byte\n\r", 10), std::string("nul\0byte\n", 9)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.printed);
        EXPECT_EQ(report_text_file(k.printed), k.file);
    }
}

TEST(PlatformWebReportText, AWholeReportKeepsEveryOtherByte) {
    std::string printed, want;
    for (int line = 0; line < 200; ++line) {
        const std::string text = "LINE " + std::to_string(line) + " \xB0 with a byte above 127";
        printed += text + (line % 7 == 0 ? "\n\n\r" : "\n\r");
        want += text + (line % 7 == 0 ? "\n\n" : "\n");
    }
    const std::string file = report_text_file(printed);
    EXPECT_EQ(file, want);
    EXPECT_EQ(file.find('\r'), std::string::npos);
}

// A screen with texts drawn on it, as the page's machine sees it.
struct Screen {
    Graphics g;
    ScreenText text;
    Screen() {
        g.set_text_hook(
            [](void* user, int x, int y, int w, int h, int colour, std::string_view t) {
                auto* self = static_cast<Screen*>(user);
                self->text.drawn(self->g.framebuffer().data(), x, y, w, h, colour, t);
            },
            this);
        g.cleardevice();
        g.settextstyle(0, 0, 1);
    }
    void write(int x, int y, int colour, const char* t) {
        g.setcolor(colour);
        g.outtextxy(x, y, t);
    }
    std::string now() { return text.current(g.framebuffer().data()); }
};

TEST(PlatformWebScreenText, TextsReadTopToBottomAndGoWhenErased) {
    Screen s;
    s.write(210, 330, 2, "THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:");
    s.write(210, 60, 12, "THE MAGICIAN");
    s.write(400, 60, 15, "Upright");
    s.write(210, 345, 14, "A new venture begins.");
    EXPECT_EQ(s.now(), "THE MAGICIAN  Upright\nTHE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:\nA new venture begins.");

    // The text area erased: its lines go, the header stays.
    s.g.setfillstyle(1, 0);
    s.g.bar(205, 320, 639, 479);
    EXPECT_EQ(s.now(), "THE MAGICIAN  Upright");

    // A picture over the header takes it too.
    ImageBlock block;
    block.width = 300;
    block.height = 20;
    block.pixels.assign(300 * 20, 4);
    s.g.putimage(200, 55, block);
    EXPECT_EQ(s.now(), "");
    EXPECT_EQ(s.text.size(), 0u);
}

TEST(PlatformWebScreenText, ADrawnAgainTextReplacesTheOldAndBlackTextIsNothing) {
    Screen s;
    s.write(5, 400, 15, "Error occurred with printer");
    s.write(5, 400, 15, "Error occurred with printer");
    EXPECT_EQ(s.now(), "Error occurred with printer");
    EXPECT_EQ(s.text.size(), 1u);
    // Written over in black: gone, and the black text is not read.
    s.write(5, 400, 0, "Error occurred with printer");
    EXPECT_EQ(s.now(), "");
    // Drawn off the screen or as spaces only: nothing to read.
    s.write(700, 10, 14, "outside");
    s.write(10, 10, 14, "   ");
    EXPECT_EQ(s.now(), "");
}

TEST(PlatformWebScreenText, CellsSideBySideAreOneWordAndACellWrittenAgainReplaces) {
    Screen s;
    const std::string prompt = "Enter New Card Number: ";
    for (std::size_t i = 0; i < prompt.size(); ++i) s.g.write_cell(54 + static_cast<int>(i), 9, prompt[i], 14, 0);
    s.g.write_cell(77, 9, '1', 15, 0);
    s.g.write_cell(78, 9, '7', 15, 0);
    EXPECT_EQ(s.now(), "Enter New Card Number: 17");
    // Backspace writes a space over the last digit; another digit goes in its place.
    s.g.write_cell(78, 9, ' ', 14, 0);
    EXPECT_EQ(s.now(), "Enter New Card Number: 1");
    s.g.write_cell(78, 9, '8', 15, 0);
    EXPECT_EQ(s.now(), "Enter New Card Number: 18");
    // A box-drawing character reads as a gap.
    s.g.write_cell(10, 20, 0xC4, 12, 0);
    s.g.write_cell(11, 20, 'x', 12, 0);
    EXPECT_EQ(s.now(), "Enter New Card Number: 18\nx");
}

TEST(PlatformWebScreenText, StrokeTitlesAreReadAndClearingTheScreenEndsEverything) {
    Screen s;
    s.g.settextstyle(4, 0, 4);
    s.write(165, 15, 3, "Solis Tarot");
    s.g.settextstyle(0, 0, 1);
    s.write(70, 430, 14, "Not for commercial use");
    EXPECT_EQ(s.now(), "Solis Tarot\nNot for commercial use");
    s.g.cleardevice();
    EXPECT_EQ(s.now(), "");
}

TEST(PlatformWebTap, PressedUntilTheProgramMovesOn) {
    TapLatch tap;
    EXPECT_FALSE(tap.pending());
    tap.tapped();
    EXPECT_TRUE(tap.pending());
    EXPECT_TRUE(tap.pending()) << "every look in the same pass sees it";
    tap.program_moved_on();
    EXPECT_FALSE(tap.pending()) << "the next pass does not";
    tap.program_moved_on();
    EXPECT_FALSE(tap.pending());
}

}  // namespace
}  // namespace solis::web
