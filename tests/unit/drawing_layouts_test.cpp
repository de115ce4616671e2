// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "drawing/frame.h"
#include "drawing/layouts.h"
#include "drawing/pictures.h"
#include "drawing_fixture.h"
#include "gfx/fonts.h"

namespace solis {
namespace {

using namespace drawing_test;

// Each layout drawn on a black screen with a banded card back, against its golden frame
// (tests/golden/layout_NN.rle): where every card lies, the strip over its last rows, and its
// position letter.
TEST(DrawingLayouts, EveryLayoutPutsItsCardsStripsAndLetters) {
    for (int pattern = 1; pattern <= 11; ++pattern) {
        // A new rig for each pattern keeps the cards of one layout out of the next one's golden
        // frame.
        Rig rig;
        Context& c = rig.c;
        // The card back is set in memory, so the frames do not depend on a card.put file.
        c.s.buffer2 = banded_card_back();
        c.s.pattern = pattern;
        c.g.cleardevice();
        Pattern(c);
        char name[16];
        // The number is padded to two digits, so pattern 3 is compared with layout_03. The longest
        // name has nine characters and fits the buffer with its end mark.
        std::snprintf(name, sizeof name, "layout_%02d", pattern);
        EXPECT_EQ(compare_golden(c.g, name), "") << "pattern " << pattern;
    }
}

TEST(DrawingLayouts, OtherPatternsDrawNothing) {
    // 65537 is 65536 + 1 and would turn into pattern 1 if only the low 16 bits were used. Pattern
    // has to look at the whole value, unlike Display4, which takes card 65536 + 5 as card 5.
    for (const int pattern : {0, 12, -1, 13, 65537}) {
        Rig rig;
        Context& c = rig.c;
        c.s.buffer2 = fixture_card_back();
        c.s.pattern = pattern;
        // Filling with 5 instead of black makes a black strip or line visible as a change.
        c.g.setfillstyle(1, 5);
        c.g.bar(0, 0, 639, 479);
        Pattern(c);
        EXPECT_EQ(count_not(c.g, 0, 0, 639, 479, 5), 0) << pattern;
    }
}

TEST(DrawingLayouts, CelticCardBHidesAllOfAButItsTop44Rows) {
    Rig rig;
    Context& c = rig.c;
    const ImageBlock back = fixture_card_back();
    c.s.buffer2 = back;
    c.s.pattern = 2;
    c.g.cleardevice();
    Pattern(c);
    // A at (332, 211): its rows 0..43 show.
    EXPECT_TRUE(block_shows(c.g, back, 332, 211, 0, 44));
    // From y = 255 on the card is B's, starting again from its first row, down to where D covers it.
    for (int r = 0; r < 92; ++r) {
        // Row 255 is where A's row 44 would be (211 + 44). Finding the back's row 0 there shows
        // that B lies on top. The 92 rows compared end at y 346.
        bool row_is_b = true;
        for (int x = 0; x < 68; ++x) row_is_b = row_is_b && c.g.pixel(332 + x, 255 + r) == back.at(x, r);
        EXPECT_TRUE(row_is_b) << "B's row " << r;
    }
    EXPECT_NE(back.at(10, 44), back.at(10, 0));  // the fixture's rows can be told apart
}

TEST(DrawingLayouts, DailyCardStandsWhereTheDeckIconStands) {
    Rig rig;
    Context& c = rig.c;
    c.s.buffer2 = fixture_card_back();
    c.g.cleardevice();
    Deck(c);
    // The frame is copied because the second drawing reuses the same framebuffer.
    const std::vector<std::uint8_t> deck(c.g.framebuffer().begin(), c.g.framebuffer().end());
    c.g.cleardevice();
    c.s.pattern = 4;
    Pattern(c);
    int differ = 0;
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            // The layout adds a position letter that the deck icon does not have. Its 8 by 8 cell
            // is left out of the comparison and read separately below.
            const bool letter = x >= 370 && x < 378 && y >= 216 && y < 224;
            if (!letter) differ += c.g.pixel(x, y) != deck[static_cast<std::size_t>(y) * kScreenW + x];
        }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(read_char(c.g, 370, 216, 2), 'A');
}

TEST(DrawingLayouts, WithoutACardBackTheLayoutShowsPlaceholders) {
    Rig rig;
    Context& c = rig.c;
    // The test sets no buffer2 and writes no card.put, so Pattern has no card back to draw.
    c.s.pattern = 9;
    c.g.cleardevice();
    Pattern(c);
    for (const int x : {230, 362, 494}) {
        EXPECT_EQ(count_not(c.g, x, 200, x + 67, 200, kPlaceholderEdge), 0) << x;
        // A box 68 pixels wide has room for eight characters, which is the whole name here. They
        // start 2 pixels in, and the row is 200 + (96 - 8) / 2 = 244.
        EXPECT_EQ(read_text(c.g, x + 2, 244, 8, kPlaceholderText), "card.put") << x;
        // The card covers rows 200 to 295, so the black strip lies over its last two rows even
        // when the card is a placeholder.
        EXPECT_EQ(count_not(c.g, x, 294, x + 66, 295, 0), 0) << x;
    }
    EXPECT_EQ(read_text(c.g, 220, 200, 1, 2), "A");
}

// A machine that photographs the screen at every pause, to watch the shuffle step by step.
class SnapshotPlatform final : public Platform {
public:
    // One full copy of the frame for each pause, at the same index as its length in pauses.
    std::vector<std::vector<std::uint8_t>> shots;
    std::vector<int> pauses;

    // Input stays silent and the mouse absent, so nothing from the user can influence the shuffle.
    bool key_waiting() override { return false; }
    std::uint16_t read_key() override { return 0; }
    bool mouse_reset() override { return false; }
    bool left_button() override { return false; }
    void mouse_position(int& x, int& y) override { x = y = 0; }
    std::int64_t calendar_seconds() override { return 0; }
    // Returns at once, so the test takes no real waiting time. The frame must be copied here,
    // since the next card is drawn into the same framebuffer.
    void delay(int ms) override {
        pauses.push_back(ms);
        shots.emplace_back(gfx_.framebuffer().begin(), gfx_.framebuffer().end());
    }
    // This clock never advances, so code run on this platform must not wait for it to reach a
    // later time.
    std::uint64_t monotonic_ms() override { return 0; }
    PrinterPort& printer() override { return printer_; }
    void run_command(const std::string&) override {}
    bool closed() const override { return false; }
    void restore_text_mode() override {}

private:
    CapturePrinter printer_;
};

TEST(DrawingLayouts, ShuffleFansNineteenCardBacksOutToTheRight) {
    SnapshotPlatform platform;
    // The directory can't supply a card.put, which is why the back is put into buffer2 before
    // Circle runs.
    Context c(platform, DataDir("/nonexistent"));
    const ImageBlock back = fixture_card_back();
    c.s.buffer2 = back;
    c.g.setfillstyle(1, 7);  // so that the black lines show wherever they are drawn
    c.g.bar(0, 0, 639, 479);
    Circle(c);
    // The cards step 20 pixels to the right, except for the third, which is only 10 from the
    // second (215 to 225).
    const int xs[19] = {195, 215, 225, 245, 265, 285, 305, 325, 345, 365, 385, 405, 425, 445, 465, 485, 505, 525, 545};
    // Must stop the test on a mismatch, since the loop indexes shots up to 18.
    ASSERT_EQ(platform.shots.size(), 19u);
    for (int k = 0; k < 19; ++k) {
        const auto& shot = platform.shots[k];
        // The frame is stored row by row, so a pixel is found at y * kScreenW + x.
        auto at = [&shot](int x, int y) { return shot[static_cast<std::size_t>(y) * kScreenW + x]; };
        const int x0 = xs[k];
        int wrong = 0;
        // Only 94 of the card's rows are compared: they cover y 216 to 309, and the black line is
        // at 310.
        for (int y = 0; y < 94; ++y)
            for (int x = 0; x < 68; ++x) wrong += at(x0 + x, 216 + y) != back.at(x, y);
        EXPECT_EQ(wrong, 0) << "card " << k << " on top";
        // The line under the first two cards is as wide as the card; from the third on it reaches
        // 10 pixels further. For the card at 225 it runs from 225 to 302.
        const int line_end = x0 + (k < 2 ? 67 : 77);
        for (int x = x0; x <= line_end; ++x) EXPECT_EQ(at(x, 310), 0) << "card " << k << " x " << x;
        // The pixel after the line still has the background colour, which fixes the line's end and
        // shows that the text area has not been cleared at this pause.
        EXPECT_EQ(at(line_end + 1, 310), 7) << "card " << k;
        // The one before still shows left of it.
        if (k > 0) {
            int hidden = 0;
            // Only the columns left free by the newer card are compared: 20 of them, or 10 between
            // the second and third cards.
            for (int y = 0; y < 94; ++y)
                for (int x = 0; x < x0 - xs[k - 1]; ++x) hidden += at(xs[k - 1] + x, 216 + y) != back.at(x, y);
            EXPECT_EQ(hidden, 0) << "card " << k - 1 << " under card " << k;
        }
    }
    EXPECT_EQ(platform.pauses, std::vector<int>(19, 100));
}

TEST(DrawingLayouts, ShuffleTakesNineteenPausesAndLeavesTheTextAreaEmpty) {
    Rig rig;
    Context& c = rig.c;
    c.s.buffer2 = fixture_card_back();
    c.g.setfillstyle(1, 5);
    c.g.bar(0, 0, 639, 479);
    const std::uint64_t before = rig.platform.virtual_ms;
    Circle(c);
    // The time is read from the rig's virtual clock, so the expected 1900 ms do not pass for real.
    EXPECT_EQ(rig.platform.virtual_ms - before, 19u * 100u);
    EXPECT_EQ(count_not(c.g, 193, 71, 634, 475, 0), 0);
    // The cleared area is 442 columns (193 to 634) by 405 rows (71 to 475). All the remaining
    // pixels must still be 5, so Circle leaves nothing outside the text area.
    EXPECT_EQ(count_of(c.g, 0, 0, 639, 479, 5), kScreenW * kScreenH - 442 * 405);
}

TEST(DrawingLayouts, CardPictureIsTakenByItsNumber) {
    const struct {
        // The last case shows that the card number is reduced to its low 16 bits: 65541 gives 5.
        std::int32_t card_no;
        const char* file;
    } cases[] = {{1, "card1.put"}, {22, "card22.put"}, {78, "card78.put"}, {65536 + 5, "card5.put"}};
    for (const auto& tc : cases) {
        Rig rig;
        Context& c = rig.c;
        // The remainders for these cases are 1, 1, 1 and 0, so none of them shares a fixture
        // number with card6.put.
        const ImageBlock pic = fixture_picture(tc.card_no % 7);
        rig.write_picture(tc.file, pic);
        rig.write_picture("card6.put", fixture_picture(6));  // a card that must not be drawn
        c.g.setfillstyle(1, 9);
        c.g.bar(0, 0, 639, 479);
        // The pen starts at 4 so that the 0 read back at the end must have been set by Display4.
        c.g.setcolor(4);
        c.s.CardNo = tc.card_no;
        Display4(c);
        EXPECT_TRUE(block_shows(c.g, pic, 7, 72)) << tc.file;
        // The picture ends at row 371; the black strip takes the three rows below it.
        EXPECT_EQ(count_not(c.g, 7, 372, 188, 374, 0), 0) << tc.file;
        EXPECT_EQ(count_not_outside(c.g, 7, 72, 188, 374, 9), 0) << tc.file;
        EXPECT_EQ(c.g.getcolor(), 0) << tc.file;
    }
}

TEST(DrawingLayouts, CardPictureOfNoCardDrawsNothing) {
    // 65536 becomes 0 in its low 16 bits and 100000 becomes 34464, so neither turns into a card
    // from 1 to 78.
    for (const std::int32_t card_no : {0, 79, -1, 65536, 100000}) {
        Rig rig;
        Context& c = rig.c;
        // With these files in place, an empty screen can only come from the number being refused,
        // not from a picture that could not be found.
        rig.write_picture("card0.put", fixture_picture(0));
        rig.write_picture("card79.put", fixture_picture(0));
        c.g.setfillstyle(1, 9);
        c.g.bar(0, 0, 639, 479);
        c.s.CardNo = card_no;
        Display4(c);
        EXPECT_EQ(count_not(c.g, 0, 0, 639, 479, 9), 0) << card_no;
        // The pen is set to 0 even when no card is drawn.
        EXPECT_EQ(c.g.getcolor(), 0) << card_no;
    }
}

TEST(DrawingLayouts, MissingCardPictureShowsItsPlaceholder) {
    Rig rig;
    Context& c = rig.c;
    c.g.cleardevice();
    c.s.CardNo = 40;
    Display4(c);
    // The placeholder takes the picture's own box, rows 72 to 371, and the strip below it is drawn
    // as it is for a real card.
    EXPECT_EQ(count_not(c.g, 7, 72, 188, 72, kPlaceholderEdge), 0);
    EXPECT_EQ(count_not(c.g, 7, 371, 188, 371, kPlaceholderEdge), 0);
    // The name is centred: 7 + 51 = 58 across and 72 + 146 = 218 down.
    EXPECT_EQ(read_text(c.g, 7 + (182 - 80) / 2, 72 + 146, 10, kPlaceholderText), "card40.put");
    EXPECT_EQ(count_not(c.g, 7, 372, 188, 374, 0), 0);
}

}  // namespace
}  // namespace solis
