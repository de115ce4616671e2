// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet of pictures beside their full-deck texts.

#include "picture_convert.h"
#include "text_sheet.h"
#include "tools_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace solis {
namespace {

using tools_test::ScratchDir;

// A card picture filled with one colour, with a pixel of another in its top left corner.
ImageBlock picture(std::uint8_t fill, std::uint8_t corner) {
    ImageBlock img{pictures::kSheetPictureWidth, pictures::kSheetPictureHeight, {}};
    // One odd pixel in the corner fixes the position: a picture drawn a pixel off would no longer
    // show `corner` at its expected origin.
    img.pixels.assign(static_cast<std::size_t>(img.width) * img.height, fill);
    img.pixels[0] = corner;
    return img;
}

void write_picture(const ScratchDir& dir, int card, const ImageBlock& img) {
    std::string error;
    ASSERT_TRUE(pictures::write_bytes(dir.file("card" + std::to_string(card) + ".put"),
                                      encode_image_block(img), error))
        << error;
}

void write_source(const ScratchDir& dir, int card, const std::string& text) {
    tools_test::Source s = tools_test::fixture_source(card);
    // The reference lets the loop change the source in place. Only the full-deck section is
    // replaced, and the others keep their fixture text; if no header matched, `text` would be
    // dropped without an error.
    for (auto& [header, lines] : s.sections) {
        if (header == "[full deck]") lines = {text};
    }
    tools_test::write_text(dir.file(texts::source_name(card)), s.render());
}

// Pixels of `colour` in the rectangle.
int count(const ImageBlock& img, int x0, int y0, int w, int h, std::uint8_t colour) {
    // The comparison adds 1 or 0 for each pixel. The rectangle has to lie inside the image, as
    // nothing here clips it.
    int n = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) n += img.at(x, y) == colour;
    }
    return n;
}

struct Deck {
    ScratchDir data, texts;
    // The two cards share neither fill nor corner colour, so swapped pictures would be noticed.
    // The writers are separate void functions partly because gtest's ASSERT macros cannot be used
    // directly in a constructor.
    Deck() {
        write_picture(data, 40, picture(12, 1));
        write_picture(data, 41, picture(4, 3));
        write_source(texts, 40, "A youth regards a fish peeping out of his cup.");
        write_source(texts, 41, "From a cloud a hand offers a cup.");
    }
};

TEST(ToolsTextSheet, EachPictureSitsBesideItsText) {
    Deck deck;
    // Both ends of the card range are included: 40 to 41 gives two cells.
    const pictures::TextSheet sheet = pictures::text_sheet(deck.data.str(), deck.texts.str(), 40, 41);
    EXPECT_EQ(sheet.faults, std::vector<std::string>{});
    // Two cells side by side have three gaps, at the left, between them and at the right. The
    // height has room for a single row, with a gap above and below.
    EXPECT_EQ(sheet.image.width, pictures::kSheetGap + 2 * (pictures::kSheetCellWidth + pictures::kSheetGap));
    EXPECT_EQ(sheet.image.height, pictures::kSheetGap + pictures::kSheetPictureHeight + pictures::kSheetGap);
    // `index` is the place on the sheet, counted from 0, not the card number: 0 is card 40 and 1
    // is card 41.
    const struct {
        int index;
        std::uint8_t fill, corner;
    } cards[] = {{0, 12, 1}, {1, 4, 3}};
    for (const auto& c : cards) {
        const int x = pictures::sheet_picture_x(c.index, 2), y = pictures::sheet_picture_y(c.index, 2);
        EXPECT_EQ(sheet.image.at(x, y), c.corner) << c.index;
        // All pixels but the corner must have the fill colour. Together with the check before it,
        // this shows that the picture was copied whole, with nothing drawn over it.
        EXPECT_EQ(count(sheet.image, x, y, pictures::kSheetPictureWidth, pictures::kSheetPictureHeight, c.fill),
                  pictures::kSheetPictureWidth * pictures::kSheetPictureHeight - 1)
            << c.index;
        // The text column starts one text gap to the right of the picture and is kSheetTextColumns
        // characters of 8 pixels wide.
        const int tx = x + pictures::kSheetPictureWidth + pictures::kSheetTextGap;
        // the title line in yellow, then the body in white below it; nothing red
        EXPECT_GT(count(sheet.image, tx, y, pictures::kSheetTextColumns * 8, 16, pictures::kSheetTitle), 40);
        // The minimum counts only show that text was drawn in that colour and area, so the exact
        // letter shapes are left open. The body is looked for from 32 rows below the top of the
        // picture, clear of the 16 rows checked for the title.
        EXPECT_GT(count(sheet.image, tx, y + 32, pictures::kSheetTextColumns * 8, 32, pictures::kSheetBody), 100);
        EXPECT_EQ(count(sheet.image, tx, y, pictures::kSheetTextColumns * 8, 300, pictures::kSheetFault), 0);
    }
}

TEST(ToolsTextSheet, WhatIsMissingIsMarkedAndNamed) {
    struct Case {
        const char* what;
        // A plain function pointer is enough as long as the lambdas capture nothing; each gets the
        // deck it changes as its argument.
        void (*change)(Deck&);
        std::string fault;  // after the folder
        bool crossed_out;   // the picture of card 40
    };
    // In the picture cut short, nine bytes of 5 make the header read 0x0505 = 1285 for both width
    // - 1 and height - 1. It thus declares 1286x1286, far more than the five bytes left could
    // fill.
    const Case cases[] = {
        {"no picture", [](Deck& d) { std::filesystem::remove(d.data.file("card40.put")); }, "/card40.put: missing",
         true},
        {"a picture cut short",
         [](Deck& d) { tools_test::write_text(d.data.file("card40.put"), std::string(9, '\x05')); },
         "/card40.put: not an image block", true},
        {"no text file", [](Deck& d) { std::filesystem::remove(d.texts.file("card40.txt")); }, "/card40.txt: missing",
         false},
        {"no full-deck text", [](Deck& d) { tools_test::write_text(d.texts.file("card40.txt"), "card 40: Page\n"); },
         "/card40.txt: no [full deck] text", false},
        {"a text too long for its cell",
         [](Deck& d) {
             std::string text;
             // 120 times five characters makes 600, more than the cell has room for.
             for (int i = 0; i < 120; ++i) text += "word ";
             write_source(d.texts, 40, text);
         },
         "/card40.txt: the text runs past its cell", false},
    };
    for (const Case& c : cases) {
        Deck deck;
        c.change(deck);
        const pictures::TextSheet sheet = pictures::text_sheet(deck.data.str(), deck.texts.str(), 40, 41);
        // This has to be an ASSERT, because faults[0] is read below. Exactly one fault also means
        // that the untouched card 41 reports nothing.
        ASSERT_EQ(sheet.faults.size(), 1u) << c.what;
        // Picture files live in the data folder and text files in the texts folder, so the
        // extension in the expected fault tells which path comes before it.
        const std::string& dir = c.fault.find(".put") != std::string::npos ? deck.data.str() : deck.texts.str();
        EXPECT_EQ(sheet.faults[0], dir + c.fault) << c.what;
        const int x = pictures::sheet_picture_x(0, 2), y = pictures::sheet_picture_y(0, 2);
        // Card 40's own colours are 12 and 1, neither of them the fault colour, so any such pixel
        // here comes from the crossing out. A fault in the text must leave the picture without
        // one.
        const int red_in_picture =
            count(sheet.image, x, y, pictures::kSheetPictureWidth, pictures::kSheetPictureHeight, pictures::kSheetFault);
        EXPECT_EQ(red_in_picture > 0, c.crossed_out) << c.what;
        // the other card is drawn all the same
        EXPECT_EQ(sheet.image.at(pictures::sheet_picture_x(1, 2), pictures::sheet_picture_y(1, 2)), 3) << c.what;
    }
}

}  // namespace
}  // namespace solis
