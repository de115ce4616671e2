// SPDX-License-Identifier: GPL-3.0-or-later
// The card headers on screen: name and titles in the gothic font, attribute lines by orientation,
// the text settings left for the reading screens, and the two screen dispatchers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/card_header.h"
#include "model/catalogue.h"
#include "model/header_lines.h"
#include "screens/card_operations.h"
#include "support/test_machine.h"

namespace solis {
namespace {

// Draws card headers on a headless machine and compares the pixels with a reference or counts them
// by region. draw_expected paints the reference on a separate Graphics from texts written out
// here, so a change in the card catalogue shows up as a difference. The first two tests call
// draw_screen_header directly; the last two go through PicInt and Head78, which take the card from
// CardNo and differ in erasing, in the cards they accept and in setting Offset. Each case builds
// its own Context, so no settings or pixels carry over.
struct Box {
    int x0, y0, x1, y1;
};

// Both corners belong to the box, so {210, 240, 639, 247} covers eight rows.
int count_colour(const Graphics& g, Box b, int colour) {
    int n = 0;
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x)
            if (g.pixel(x, y) == colour) ++n;
    return n;
}

// Counts pixels of any colour but 0, the background. Where this equals count_colour for the same
// box, nothing there was drawn in another colour.
int count_drawn(const Graphics& g, Box b) {
    int n = 0;
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x)
            if (g.pixel(x, y) != 0) ++n;
    return n;
}

// A header drawn from the texts written out here, at the places and in the styles the screen
// form uses: gothic size 4 in colour 12 for name and titles, then the bitmap font.
struct Expected {
    const char* name;
    const char* title1;
    const char* title2;
    // Colour of the attribute lines, also left as the current colour when there are none.
    int colour;
    std::vector<std::pair<int, const char*>> lines;  // y, text
};

// Mirrors the settings the header must leave as well as its pixels: the closing style and colour
// calls run even when e.lines is empty, because the first test goes on to draw a label with them.
void draw_expected(Graphics& g, const Expected& e) {
    g.settextjustify(0, 2);
    g.settextstyle(4, 0, 4);
    g.setcolor(12);
    g.outtextxy(210, 80, e.name);
    g.outtextxy(210, 120, e.title1);
    if (e.title2 != nullptr) g.outtextxy(210, 160, e.title2);
    g.settextstyle(0, 0, 1);
    g.setcolor(e.colour);
    for (const auto& [y, text] : e.lines) g.outtextxy(210, y, text);
}

struct ScreenCase {
    int card;
    // 1 gives the positive lines in colour 15, 2 the reversed lines in 14, and 3 both pairs in 3.
    // The other values used here, 0 and 9, give no attribute lines and leave colour 12.
    int positive;
    Expected expected;
};

// The texts are compared by their pixels, so spelling and spacing must match what the program
// draws, including where the single and the combined views of one card differ.
const ScreenCase kScreenCases[] = {
    {1, 1,
     {"1  The Magician", "The Magus of Power", nullptr, 15,
      {{240, "POSITIVE ATTRIBUTES: WILL MASTERY AND SKILL"},
       {260, "EDUCATION FATE HEALING HEALTH LAW SCHOLARSHIP"}}}},
    {1, 2,
     {"1  The Magician", "The Magus of Power", nullptr, 14,
      {{240, "REVERSED ATTRIBUTES: TIMID HESITATION SHYNESS"}, {260, "CONCEIT DECEPTION MISFORTUNE PRETENDERS"}}}},
    {10, 2,
     {"10  Wheel of Fortune", "The Lord of the", "Forces of Life", 14,
      {{240, "REVERSED ATTRIBUTES: CHANGE OF FORTUNE NEW BEGINNING"},
       {260, "APATHETIC CRUEL DISPASSIONATE INDISCRET INDIFFERENT"}}}},
    {10, 3,
     {"10  Wheel of Fortune", "The Lord of the", "Forces of Life", 3,
      {{240, "POSITIVE ATTRIBUTES: CHANGE OF FORTUNE NEW BEGINNING"},
       {260, "CALM ENDURANCE FORGIVENESS PATIENCE PERSEVERANCE"},
       {300, "REVERSED ATTRIBUTES: SAME AS ABOVE OVER A LONGER TIME"},
       {320, "APATHETIC CRUEL DISPASSIONATE INDISCRET INDIFFERENT"}}}},
    {31, 3,
     {"31  Five Batons", "The Lord of Strife", nullptr, 3,
      {{240, "POSITIVE ATTRIBUTES: STRIFE AND COMPETITION."},
       {260, "CLASHING AMBITIONS.  A STRUGGLE FOR POSITION."},
       {300, "REVERSED ATTRIBUTES: UNNECESSARY COMPETITION OR"},
       {320, "CONFLICT.  TRICKERY AND DISPUTES AVOIDED."}}}},
    {63, 3,
     {"63  Nine Swords", "The Lord of", "Dispair and Cruelty", 3,
      {{240, "POSITIVE ATTRIBUTES: NIGHTMARES, SUFFERING AND"},
       {260, "DEPRESSION BECAUSE OF LOSS OR SCANDAL."},
       {300, "REVERSED ATTRIBUTES: DESPAIR AND SHAME."},
       {320, "DOUBT, SUSPICION AND CRUEL GOSSIP."}}}},
    {63, 1,
     {"63  Nine Swords", "The Lord of", "Dispair and Cruelty", 15,
      {{240, "POSITIVE ATTRIBUTES: NIGHTMARES, SUFFERING AND"}, {260, "DEPRESSIONBECAUSE OF LOSS OR SCANDAL."}}}},
    {45, 0, {"45  Five Cups", "The Lord of ", "Loss in Pleasure", 12, {}}},
    {22, 9, {"22  The Fool", "The Spirit of the Aether", nullptr, 12, {}}},
};

// The header is drawn exactly as the texts above, and leaves the default font at size 1,
// left/top justification and the attribute colour (12 without attribute lines) in force: a
// label drawn next lands where the reading screens expect it.
TEST(DrawingCardHeader, DrawsTheCardsLinesAndLeavesTheSettings) {
    for (const ScreenCase& sc : kScreenCases) {
        SCOPED_TRACE("card " + std::to_string(sc.card) + " orientation " + std::to_string(sc.positive));
        TestMachine platform;
        Context c(platform, DataDir("."));
        c.g.settextjustify(1, 0);  // whatever the screen left; the header sets its own
        c.g.settextstyle(1, 0, 2);
        c.s.Positive = sc.positive;
        draw_screen_header(c, sc.card);

        EXPECT_EQ(c.g.getcolor(), sc.expected.colour);
        EXPECT_EQ(c.g.textfont(), 0);
        EXPECT_EQ(c.g.textsize(), 1);

        Graphics expected;
        draw_expected(expected, sc.expected);
        // The same label goes on both screens, each under the settings its header left. A wrong
        // justification, font or size would shift or reshape it on one of them and fail the
        // comparison, even if the headers themselves match.
        c.g.outtextxy(210, 330, "THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:");
        expected.outtextxy(210, 330, "THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:");
        EXPECT_TRUE(c.g.framebuffer() == expected.framebuffer());
    }
}

// Where each part of the header lands, checked on the pixels of its row band.
TEST(DrawingCardHeader, NameTitlesAndAttributesKeepToTheirRows) {
    struct BandCase {
        int card;
        int positive;
        bool second_title;
        int attribute_colour;  // 0: none drawn
        // Both orientations are shown, which fills four attribute rows instead of two.
        bool both_view;
    };
    const BandCase cases[] = {
        {1, 1, false, 15, false}, {2, 2, true, 14, false}, {10, 3, true, 3, true},
        {23, 1, true, 15, false}, {9, 0, false, 0, false}, {78, 3, false, 3, true},
    };
    for (const BandCase& bc : cases) {
        SCOPED_TRACE("card " + std::to_string(bc.card) + " orientation " + std::to_string(bc.positive));
        TestMachine platform;
        Context c(platform, DataDir("."));
        c.s.Positive = bc.positive;
        draw_screen_header(c, bc.card);
        const Graphics& g = c.g;

        EXPECT_EQ(count_drawn(g, {0, 0, 209, 479}), 0) << "nothing left of the text column";
        EXPECT_EQ(count_drawn(g, {0, 0, 639, 79}), 0) << "nothing above the name line";
        const int name = count_colour(g, {210, 80, 639, 119}, 12);
        EXPECT_GT(name, 0);
        // With equal counts, every pixel in the name band is in colour 12.
        EXPECT_EQ(name, count_drawn(g, {210, 80, 639, 119}));
        EXPECT_GT(count_colour(g, {210, 120, 639, 159}, 12), 0);
        if (bc.second_title) {
            EXPECT_GT(count_colour(g, {210, 160, 639, 199}, 12), 0);
        } else {
            // A card with one title must leave the second title's band empty rather than move
            // anything up into it.
            EXPECT_EQ(count_drawn(g, {210, 160, 639, 199}), 0);
        }
        EXPECT_EQ(count_drawn(g, {210, 200, 639, 239}), 0);

        // One band per possible attribute line, eight pixels high like the bitmap font. The first
        // pair holds the lines of a single view; the second pair is used only when both
        // orientations are shown.
        const std::vector<Box> attribute_rows = {{210, 240, 639, 247}, {210, 260, 639, 267},
                                                 {210, 300, 639, 307}, {210, 320, 639, 327}};
        int rows_drawn = 0;
        for (const Box& row : attribute_rows) {
            const int drawn = count_drawn(g, row);
            if (drawn > 0) {
                ++rows_drawn;
                // Comparing with the row's own total rejects a line drawn partly in another
                // colour.
                EXPECT_EQ(count_colour(g, row, bc.attribute_colour), drawn);
            }
        }
        EXPECT_EQ(rows_drawn, bc.attribute_colour == 0 ? 0 : bc.both_view ? 4 : 2);
        EXPECT_EQ(count_drawn(g, {210, 328, 639, 479}), 0) << "nothing below the attribute lines";
        EXPECT_EQ(g.getcolor(), bc.attribute_colour == 0 ? 12 : bc.attribute_colour);
    }
}

TEST(DrawingCardHeader, PicIntErasesTheTextAreaAndSetsTheRecord) {
    // Card 5 gets a header. Cards 23 and 0 get none from PicInt, but their text area is still
    // erased.
    for (int card_no : {5, 23, 0}) {
        SCOPED_TRACE("CardNo " + std::to_string(card_no));
        TestMachine platform;
        Context c(platform, DataDir("."));
        c.g.setfillstyle(1, 5);
        c.g.bar(0, 0, 639, 479);  // something everywhere, text area included
        c.s.CardNo = card_no;
        c.s.Positive = 1;
        // A starting value that PicInt would not set for these cards, so the check at the end can
        // tell a written Offset from an untouched one.
        c.s.Offset = 7;
        PicInt(c);

        Graphics expected;
        expected.setfillstyle(1, 5);
        expected.bar(0, 0, 639, 479);
        expected.setfillstyle(1, 0);
        // The area PicInt must clear. The colour 5 left around it shows that the erase stops at
        // exactly these edges.
        expected.bar(193, 71, 634, 475);
        if (card_no == 5) {
            draw_expected(expected, {"5  The Hierophant", "The Pope", "The Magus of the Eternal", 15,
                                     {{240, "POSITIVE ATTRIBUTES: TRADITION FAITH CONFORMITY"},
                                      {260, "COUNSEL EDUCATION INSTITUTIONS MARRIAGE RITUAL"}}});
        }
        EXPECT_TRUE(c.g.framebuffer() == expected.framebuffer());
        // Only the card that gets a header has its record set; the others keep the 7.
        EXPECT_EQ(c.s.Offset, card_no == 5 ? 1 : 7);
    }
}

TEST(DrawingCardHeader, Head78DrawsEveryCardWithoutErasing) {
    TestMachine platform;
    Context c(platform, DataDir("."));
    // This point lies inside the area PicInt clears, so it survives only if Head78 does not erase.
    c.g.putpixel(630, 470, 5);  // in the text area, away from the header
    c.s.CardNo = 23;
    c.s.Positive = 2;
    c.s.Offset = 7;
    Head78(c);

    Graphics expected;
    expected.putpixel(630, 470, 5);
    draw_expected(expected, {"23  King of Batons", "The Prince of the", "Chariot of Fire", 14,
                             {{240, "REVERSED ATTRIBUTES: AN INTOLERANT PERSON FILLED"},
                              {260, "WITH PREJUDICE AND RUTHLESSNESS.  INSENSITIVE PERSON."}}});
    EXPECT_TRUE(c.g.framebuffer() == expected.framebuffer());
    // Unlike PicInt, Head78 leaves Offset alone.
    EXPECT_EQ(c.s.Offset, 7);

    // The numbers just below and just above the 78 cards must draw nothing at all, so the whole
    // screen is counted.
    for (int outside : {0, 79}) {
        TestMachine blank;
        Context b(blank, DataDir("."));
        b.s.CardNo = outside;
        b.s.Positive = 1;
        Head78(b);
        EXPECT_EQ(count_drawn(b.g, {0, 0, 639, 479}), 0) << outside;
    }
}

}  // namespace
}  // namespace solis
