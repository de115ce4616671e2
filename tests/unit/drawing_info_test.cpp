// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <set>
#include <string>

#include "drawing/frame.h"
#include "drawing/help_texts.h"
#include "drawing/info.h"
#include "drawing_fixture.h"

namespace solis {
namespace {

using namespace drawing_test;

// Holds the arguments of one outtextxy call. The text pointer is only borrowed, so the string has
// to outlive the comparison.
struct Placed {
    int x, y;
    const char* text;
};

// Pixels of one colour in a band of the screen that differ from the same texts drawn in gothic
// on a clean surface.
int gothic_mismatches(const Graphics& g, std::initializer_list<Placed> texts, int colour, int top, int bottom) {
    // The reference goes through the same font and drawing code as the screen under test, so this
    // checks text, place, style and colour, not the shapes of the letters.
    Graphics ref;
    ref.settextstyle(4, 0, 4);
    ref.setcolor(colour);
    for (const Placed& t : texts) ref.outtextxy(t.x, t.y, t.text);
    int n = 0;
    // Both ends of the band are included. A pixel counts when just one of the two surfaces has the
    // colour there, so missing ink and stray ink both add to the result, while pixels in other
    // colours are ignored on both sides.
    for (int py = top; py <= bottom; ++py)
        for (int px = 0; px < kScreenW; ++px) n += (g.pixel(px, py) == colour) != (ref.pixel(px, py) == colour);
    return n;
}
int gothic_mismatches(const Graphics& g, int x, int y, const char* text, int colour, int top, int bottom) {
    // The double braces make a list of one Placed, which picks the overload above.
    return gothic_mismatches(g, {{x, y, text}}, colour, top, bottom);
}

// Measures on a throwaway surface in the same style as the reference drawing, so callers can check
// that a text fits without drawing a screen.
int gothic_width(const char* text) {
    Graphics g;
    g.settextstyle(4, 0, 4);
    return g.textwidth(text);
}

void expect_body_line(const Graphics& g, int y, const std::string& text, int colour, const std::string& where) {
    EXPECT_EQ(read_text(g, kInfoX, y, text.size(), colour), text) << where << " at y " << y;
    // Nothing else on the line, in any colour.
    const int right = kInfoX + 8 * static_cast<int>(text.size());
    // Here right is one past the last 8-pixel character cell. A text that reaches beyond column
    // 634 leaves no rest of the line to look at, so the check is skipped for it.
    if (right <= 634) {
        EXPECT_EQ(count_not(g, right, y, 634, y + 7, 0), 0) << where << " at y " << y;
    }
}

// Only the title, the line count and the two end lines are pinned. The lines between them are
// taken from help_screen itself when the drawn screen is compared.
struct HelpCase {
    int spread;
    const char* title;
    std::size_t lines;
    const char* first;
    const char* last;
};
// One entry for each spread number from 1 to 11; the tests below treat 0 and 12 as the nearest
// numbers without a help screen.
constexpr HelpCase kHelpCases[] = {
    {1, "The Star Spread", 17, "This is a five point question and answer spread.",
     "question given the present circumstances."},
    {2, "Question and Answer", 19, "The first card indicates the question being answered.",
     "question given the present circumstances."},
    {3, "The Celtic Cross", 21, "The first card describes the querent or topic.",
     "given the outside influences on the matter."},
    {4, "The French Cross", 21, "This version of the French Cross uses a count of five",
     "being a finite end, it is a surprise final result."},
    {5, "Daily Horoscope", 4, "The Daily Horoscope displays one card.  That card",
     "of their environment on a higher personal level."},
    {6, "Weekly Horoscope", 11, "The Weekly Horoscope spread covers a period for",
     "influences will impact the final outcome."},
    {7, "The Planetary Spread", 21, "This spread is similar to the Classic Horoscope",
     "The eighth provides a comprehensive overview."},
    {8, "The Consequences Spread", 19, "This spread is used for guidance regarding",
     "consequence of any contemplated course of action."},
    {9, "3 Card Past, Present, Future", 17, "The Past, Present, Future spread traditionally uses",
     "the tense they represent."},
    {10, "9 Card Past, Present, Future", 14, "The first three cards represent the past, past",
     "tense they represent."},
    {11, "The Classic Horoscope", 18, "The Classic Horoscope spread is one of the most",
     "used but the interpretations are more general."},
};

TEST(DrawingInfo, HelpScreensHoldTheirTexts) {
    for (const HelpCase& tc : kHelpCases) {
        const HelpScreen help = help_screen(tc.spread);
        ASSERT_NE(help.title, nullptr) << tc.spread;
        EXPECT_STREQ(help.title, tc.title);
        // This has to be an ASSERT: the expected counts are all above zero, so passing it proves
        // that front() and back() have a line to return.
        ASSERT_EQ(help.lines.size(), tc.lines) << tc.title;
        EXPECT_STREQ(help.lines.front(), tc.first);
        EXPECT_STREQ(help.lines.back(), tc.last);
        // 54 characters of 8 pixels take 432 columns, which fits the text area's 442 columns from
        // 193 to 634.
        for (const char* line : help.lines) EXPECT_LE(std::strlen(line), 54u) << line;
    }
    // A null title is how help_screen reports that a number has no screen.
    EXPECT_EQ(help_screen(0).title, nullptr);
    EXPECT_EQ(help_screen(12).title, nullptr);
}

TEST(DrawingInfo, HelpScreensDrawTitleBodyAndClosingLine) {
    for (const HelpCase& tc : kHelpCases) {
        // Each spread gets a new rig, so ink left from the previous help screen can't hide a
        // missing line or show up as a stray one.
        Rig rig;
        Context& c = rig.c;
        c.g.cleardevice();
        SpreadHelp(c, tc.spread);
        const HelpScreen help = help_screen(tc.spread);
        // The title is in colour 3 and the body in 14, so body ink would not count as a mismatch
        // even if it reached into this band.
        EXPECT_EQ(gothic_mismatches(c.g, kInfoX, kInfoTitleY, tc.title, 3, 71, 124), 0) << tc.title;
        int y = kInfoBodyY;
        for (const char* line : help.lines) {
            // Walks down by the same step for each line and also requires the rest of the line to
            // be black, so a line drawn too long or twice at different places is noticed.
            expect_body_line(c.g, y, line, 14, tc.title);
            y += kInfoBodyStep;
        }
        expect_body_line(c.g, kInfoCloseY, kPressAnyKey, 2, tc.title);
        // Only the text area is drawn on.
        EXPECT_EQ(count_not(c.g, 0, 0, 639, 70, 0) + count_not(c.g, 0, 71, 192, 479, 0) +
                      count_not(c.g, 635, 71, 639, 479, 0) + count_not(c.g, 193, 476, 634, 479, 0),
                  0)
            << tc.title;
        // The title needs font 4. SpreadHelp must have gone back to font 0 by the time it returns,
        // or text drawn next without setting a style would come out in gothic.
        EXPECT_EQ(c.g.textfont(), 0);
    }
}

TEST(DrawingInfo, LongestHelpEndsAboveTheClosingLine) {
    Rig rig;
    Context& c = rig.c;
    c.g.cleardevice();
    SpreadHelp(c, 3);
    // Spread 3 has 21 lines, the highest count in kHelpCases. Its last line is 43 characters long
    // and fills rows 425 to 432.
    EXPECT_EQ(read_text(c.g, kInfoX, 425, 43, 14), "given the outside influences on the matter.");
    // These fifteen rows must stay black across the whole text area, which keeps the body and the
    // closing line apart.
    EXPECT_EQ(count_not(c.g, 193, 440, 634, 454, 0), 0);
}

TEST(DrawingInfo, HelpForNoSpreadDrawsNothing) {
    // The values are the neighbours of the valid range on both sides and a negative number.
    for (const int s : {0, 12, -3}) {
        Rig rig;
        rig.c.g.cleardevice();
        SpreadHelp(rig.c, s);
        EXPECT_EQ(count_not(rig.c.g, 0, 0, 639, 479, 0), 0) << s;
    }
}

TEST(DrawingInfo, ManualHidesTheCursorAndShowsItsLines) {
    Rig rig;
    Context& c = rig.c;
    // The mouse has to be present before the reset, since the reset must succeed before the cursor
    // is shown.
    rig.platform.has_mouse = true;
    ASSERT_TRUE(rig.platform.mouse_reset());
    rig.platform.cursor_show();
    // Without this check the test could pass with a cursor that had never been visible, and would
    // say nothing about Wisdom hiding it.
    ASSERT_TRUE(rig.platform.cursor_visible());
    c.g.cleardevice();
    Wisdom(c);
    EXPECT_FALSE(rig.platform.cursor_visible());

    // The band stops at row 114 because the manual's first line starts at 115, ten rows higher
    // than the first place used on the notices screen.
    EXPECT_EQ(gothic_mismatches(c.g, kInfoX, kInfoTitleY, "Solis Tarot User's Manual", 3, 71, 114), 0);
    const auto lines = wisdom_lines();
    // Guards the front(), back() and lines[7] accesses that follow.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines.front().y, 115);
    EXPECT_STREQ(lines.front().text, "Think about your question before you select an");
    // The space at the end belongs to the expected text; EXPECT_STREQ fails if it is trimmed from
    // the table.
    EXPECT_STREQ(lines[7].text, "keyboard key or use the mouse on the back of the ");
    EXPECT_EQ(lines.back().y, 415);
    EXPECT_STREQ(lines.back().text, "before running this program.");
    for (const PlacedLine& line : lines) expect_body_line(c.g, line.y, line.text, 14, "manual");
    // This line is in colour 3 like the title. At y 435 it lies far below the band compared for
    // the title, so it does not disturb that count.
    expect_body_line(c.g, 435, "For entertainment only -- Not for commercial use.", 3, "manual");
    expect_body_line(c.g, kInfoCloseY, kPressAnyKey, 2, "manual");
}

TEST(DrawingInfo, NoticesFitTheirPlaces) {
    const NoticesTexts notices = notices_texts();
    // Gothic text is measured in pixels, while the body lines below are simply counted at 8 pixels
    // a character.
    EXPECT_LE(kInfoX + gothic_width(notices.heading), 634);
    // The allowed rows form groups 15 pixels apart, with wider gaps of 25 or 30 between groups,
    // for example 155 to 180 and 265 to 295. Lines may leave places unused, but may not stand
    // between them.
    const std::set<int> places = {125, 140, 155, 180, 195, 210, 225, 250, 265, 295, 310, 325, 340, 355, 370};
    std::set<int> used;
    for (const PlacedLine& line : notices.lines) {
        EXPECT_TRUE(places.count(line.y)) << line.y;
        // insert reports false for a y that is already in the set, so two lines that would be
        // drawn over each other fail here.
        EXPECT_TRUE(used.insert(line.y).second) << line.y;
        EXPECT_LE(std::strlen(line.text), 54u) << line.text;
    }
}

std::string joined_notices() {
    std::string all;
    // The added space keeps the last word of one line apart from the first word of the next. Lines
    // that already end in a space give two, which the loop below reduces to one.
    for (const PlacedLine& line : notices_texts().lines) (all += line.text) += ' ';
    // One space between words, however the lines were broken.
    std::string out;
    // A space is dropped only when the last character kept is also a space, so "files  installed"
    // becomes "files installed". A single space at either end stays.
    for (char ch : all)
        if (!(ch == ' ' && !out.empty() && out.back() == ' ')) out += ch;
    return out;
}

TEST(DrawingInfo, NoticesCarryTheRequiredAcknowledgements) {
    // Searching the joined text lets an acknowledgement run over several lines, so moving a line
    // break does not fail the test as long as the wording stays.
    const std::string all = joined_notices();
    for (const char* must : {"This program uses SBFMDRV, SBMIDI, SBSIM and MUSIC files installed with Sound Blaster.",
                             "The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the "
                             "U. S. National Bureau of Standards.",
                             "James Hurt, Cognition, Inc.", "public domain", "console-setup",
                             // Where the music comes from, in words a desktop user knows.
                             "Music plays when an outside MUSIC program is installed and an SBSIM entry is found"})
        EXPECT_NE(all.find(must), std::string::npos) << must;
    const NoticesTexts notices = notices_texts();
    for (const PlacedLine& line : notices.lines) {
        // This acknowledgement is also tied to its rows: a line at y 295 must carry the first part
        // and a line at y 310 the rest.
        if (line.y == 295) {
            EXPECT_STREQ(line.text, "This program uses SBFMDRV, SBMIDI, SBSIM");
        }
        if (line.y == 310) {
            EXPECT_STREQ(line.text, "and MUSIC files installed with Sound Blaster.");
        }
    }
}

TEST(DrawingInfo, NoticesScreenShowsEveryLine) {
    Rig rig;
    Context& c = rig.c;
    c.g.cleardevice();
    Notices(c);
    const NoticesTexts notices = notices_texts();
    // The three colours separate the parts: 3 for the heading, 14 for the lines and 2 for the
    // closing line.
    EXPECT_EQ(gothic_mismatches(c.g, kInfoX, kInfoTitleY, notices.heading, 3, 71, 124), 0);
    for (const PlacedLine& line : notices.lines) expect_body_line(c.g, line.y, line.text, 14, "notices");
    expect_body_line(c.g, kInfoCloseY, kPressAnyKey, 2, "notices");
}

TEST(DrawingInfo, TitleTextsFitTheScreen) {
    const TitleTexts& t = title_texts();
    // The five spaces in front and the two behind are part of the title. They count towards the
    // width measured next and move the visible words to the right of x 165.
    EXPECT_STREQ(t.title, "     Solis Tarot  ");
    EXPECT_LE(165 + gothic_width(t.title), 640);
    EXPECT_LE(165 + gothic_width(t.subtitle), 640);
    EXPECT_GT(std::strlen(t.subtitle), 0u);
    for (const char* line : t.notices) {
        ASSERT_NE(line, nullptr);
        EXPECT_GT(std::strlen(line), 0u);
        // The notices start at x 73, so the limit allows 70 characters: 73 + 8 * 70 = 633.
        EXPECT_LE(73 + 8 * static_cast<int>(std::strlen(line)), 633) << line;
    }
}

TEST(DrawingInfo, TitleScreenPlaysItsCueOnlyWithMusic) {
    // The value 0 is the one that runs the command, and 10 must run nothing. Music can't be read
    // here as a flag that is on when it is not zero.
    const struct {
        std::int32_t music;
        std::vector<std::string> commands;
    } cases[] = {{0, {"MUSIC /Q /START:1"}}, {10, {}}};
    for (const auto& tc : cases) {
        Rig rig;
        rig.c.s.Music = tc.music;
        rig.c.g.cleardevice();
        Intro(rig.c);
        EXPECT_EQ(rig.platform.commands, tc.commands) << tc.music;
    }
}

TEST(DrawingInfo, TitleScreenShowsThePictureAndBlacksOutTheUnderscores) {
    Rig rig;
    Context& c = rig.c;
    // A block of one colour makes each picture pixel predictable, so the expected colour below can
    // be worked out from the position alone.
    rig.write_picture("card22.put", solid_block(182, 300, 5));
    // With a grey screen instead of a black one, the underscores in colour 0 can be seen outside
    // the picture too. It also shows that Intro leaves the rows around the picture as they were.
    c.g.setfillstyle(1, 7);
    c.g.bar(0, 0, 639, 479);
    Intro(c);
    const TitleTexts& t = title_texts();
    // Both texts go into one reference because they share the colour and the band. Compared one at
    // a time, each would count the other's ink as a mismatch.
    EXPECT_EQ(gothic_mismatches(c.g, {{165, 20, t.title}, {165, 50, t.subtitle}}, 3, 0, 99), 0);

    // The twelve underscores in the title's pen and colour 0, drawn after the picture.
    Graphics pen;
    pen.setfillstyle(1, 7);
    pen.bar(0, 0, 639, 479);
    pen.settextstyle(4, 0, 4);
    pen.setcolor(0);
    pen.outtextxy(220, 373, "____________");
    int inked = 0, wrong = 0;
    for (int y = 100; y < 430; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            // The order of the choice follows the order of drawing: an underscore wins over the
            // picture, and the picture over the background. At (231, 100) with no underscore the
            // result is 5, and at (231, 410), below the picture's last row 399, it is 7.
            const bool under = pen.pixel(x, y) == 0;
            const bool picture = x >= 231 && x <= 412 && y <= 399;
            const int want = under ? 0 : picture ? 5 : 7;
            inked += under;
            wrong += c.g.pixel(x, y) != want;
        }
    // If the reference held no underscore pixels, the comparison could not tell whether Intro had
    // drawn them, so some ink is required.
    EXPECT_GT(inked, 0);
    EXPECT_EQ(wrong, 0);
    for (std::size_t i = 0; i < t.notices.size(); ++i)
        EXPECT_EQ(read_text(c.g, 73, 430 + 10 * static_cast<int>(i), std::strlen(t.notices[i]), 14), t.notices[i]);
}

TEST(DrawingInfo, TitleScreenWithoutItsPictureShowsThePlaceholder) {
    Rig rig;
    Context& c = rig.c;
    c.g.cleardevice();
    Intro(c);
    // No picture file is written here. The top edge runs from 231 to 412, the 182 columns the
    // picture would have filled.
    EXPECT_EQ(count_not(c.g, 231, 100, 412, 100, 14), 0);
    // Ten characters take 80 pixels, so the centred name starts at 231 + 51 = 282. Its row is 100
    // + (300 - 8) / 2 = 246.
    EXPECT_EQ(read_text(c.g, 231 + (182 - 80) / 2, 100 + 146, 10, 15), "card22.put");
}

}  // namespace
}  // namespace solis
