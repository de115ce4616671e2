// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "drawing/frame.h"
#include "drawing/layouts.h"
#include "drawing/pictures.h"
#include "platform/fonts.h"
#include "drawing_fixture.h"

namespace solis {
namespace {

using namespace drawing_test;

// Each layout position as "card x y | strip left top right bottom (or none) | letter x y".
const std::map<int, std::vector<const char*>> kPlaces = {
    {1, {
        "360 100 | 360 192 427 194 | B 350 100",
        "225 204 | 225 296 291 298 | D 215 204",
        "494 204 | 494 296 560 298 | E 484 204",
        "279 315 | 275 407 346 411 | A 269 315",
        "444 315 | 440 407 512 411 | C 434 315",
    }},
    {2, {
        "565 71 | 565 165 631 165 | J 555 71",
        "332 119 | 332 213 398 213 | C 322 119",
        "565 163 | 565 257 631 257 | I 555 163",
        "219 212 | 219 306 286 306 | F 199 212",
        "332 211 | none | A 322 212",
        "451 212 | 317 306 517 306 | E 440 212",
        "332 255 | 332 349 398 349 | B 322 255",
        "565 255 | 565 349 631 349 | H 555 255",
        "332 347 | 332 441 398 441 | D 322 347",
        "565 347 | 565 441 631 441 | G 555 347",
    }},
    {3, {
        "350 100 | 345 192 417 195 | B 340 100",
        "229 220 | 223 312 295 315 | E 219 220",
        "350 220 | 345 312 417 315 | A 340 220",
        "471 220 | 465 312 539 315 | D 461 220",
        "350 340 | 350 432 560 434 | C 340 340",
    }},
    {4, {
        "380 216 | 380 310 447 310 | A 370 216",
    }},
    {5, {
        "230 100 | 230 194 296 195 | A 220 100",
        "362 100 | 362 194 428 195 | B 352 100",
        "494 100 | 494 194 560 195 | C 484 100",
        "362 218 | 359 311 430 312 | D 352 218",
        "230 335 | 228 429 297 429 | E 220 335",
        "362 335 | 359 429 430 429 | F 352 335",
        "494 335 | 490 429 562 429 | G 484 335",
    }},
    {6, {
        "230 100 | 230 194 296 195 | C 220 100",
        "362 100 | 362 194 428 195 | B 352 100",
        "494 100 | 494 194 560 195 | D 484 100",
        "362 218 | 359 311 430 312 | A 352 218",
        "230 335 | 228 429 297 429 | E 220 335",
        "362 335 | 359 429 430 429 | F 352 335",
        "494 335 | 490 429 562 429 | G 484 335",
    }},
    {7, {
        "361 100 | 361 194 427 194 | A 351 100",
        "272 216 | 270 310 341 310 | B 262 216",
        "448 216 | 445 310 521 310 | C 438 216",
        "229 345 | 227 439 296 439 | D 219 345",
        "317 345 | 316 439 395 439 | E 307 345",
        "405 345 | 402 439 475 439 | F 395 345",
        "493 345 | 491 439 563 439 | G 483 345",
    }},
    {8, {
        "229 100 | 226 194 296 194 | H 219 100",
        "361 100 | 361 194 427 194 | G 351 100",
        "494 100 | 494 194 560 194 | F 484 100",
        "229 219 | 229 313 295 313 | A 219 219",
        "494 219 | 494 313 560 313 | E 484 219",
        "229 335 | 229 429 295 429 | B 219 335",
        "361 335 | 361 429 427 429 | C 351 335",
        "494 335 | 494 429 560 429 | D 484 335",
    }},
    {9, {
        "230 200 | 230 294 296 295 | A 220 200",
        "362 200 | 362 294 428 295 | B 352 200",
        "494 200 | 494 294 560 295 | C 484 200",
    }},
    {10, {
        "230 100 | 230 194 296 195 | A 220 100",
        "362 100 | 362 194 428 195 | B 352 100",
        "494 100 | 494 194 560 195 | C 484 100",
        "230 200 | 228 293 297 294 | D 220 200",
        "362 200 | 359 293 430 294 | E 352 200",
        "494 200 | 490 293 562 294 | F 484 200",
        "230 300 | 228 394 297 394 | G 220 300",
        "362 300 | 359 394 430 394 | H 352 300",
        "494 300 | 490 394 562 394 | I 484 300",
    }},
    {11, {
        "220 100 | 220 192 286 195 | L 210 100",
        "305 100 | 305 192 371 195 | K 295 100",
        "390 100 | 390 192 501 195 | J 380 100",
        "475 100 | 475 192 541 195 | I 465 100",
        "560 100 | 560 192 628 195 | H 550 100",
        "220 200 | 220 292 286 295 | A 210 200",
        "390 200 | 390 292 456 295 | M 380 200",
        "560 200 | 560 292 626 295 | G 550 200",
        "220 300 | 220 392 286 394 | B 210 300",
        "305 300 | 305 392 371 394 | C 295 300",
        "390 300 | 390 392 456 394 | D 380 300",
        "475 300 | 475 392 541 394 | E 465 300",
        "560 300 | 560 392 626 394 | F 550 300",
    }},
};

struct Place {
    int cx, cy;
    bool strip;
    int sl, st, sr, sb;
    char letter;
    int lx, ly;
};

Place parse(const char* text) {
    Place p{};
    char letter = 0;
    if (std::sscanf(text, "%d %d | %d %d %d %d | %c %d %d", &p.cx, &p.cy, &p.sl, &p.st, &p.sr, &p.sb, &letter, &p.lx,
                    &p.ly) == 9) {
        p.strip = true;
    } else {
        EXPECT_EQ(std::sscanf(text, "%d %d | none | %c %d %d", &p.cx, &p.cy, &letter, &p.lx, &p.ly), 5) << text;
    }
    p.letter = letter;
    return p;
}

// The screen a layout must leave on a black screen, painted here pixel by pixel.
using Screen = std::vector<std::uint8_t>;

Screen expected_layout(int pattern, const ImageBlock& back) {
    Screen s(static_cast<std::size_t>(kScreenW) * kScreenH, 0);
    auto set = [&s](int x, int y, int c) {
        if (x >= 0 && y >= 0 && x < kScreenW && y < kScreenH) s[static_cast<std::size_t>(y) * kScreenW + x] = c;
    };
    std::vector<Place> places;
    for (const char* text : kPlaces.at(pattern)) places.push_back(parse(text));
    for (const Place& p : places) {
        for (int y = 0; y < back.height; ++y)
            for (int x = 0; x < back.width; ++x) set(p.cx + x, p.cy + y, back.at(x, y));
        if (p.strip)
            for (int y = p.st; y <= p.sb; ++y)
                for (int x = p.sl; x <= p.sr; ++x) set(x, y, 0);
    }
    for (const Place& p : places) {
        const std::uint8_t* glyph = fonts::kBitmap8x8[static_cast<unsigned char>(p.letter)];
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (glyph[y] & (0x80 >> x)) set(p.lx + x, p.ly + y, 2);
    }
    return s;
}

int differences(const Graphics& g, const Screen& want) {
    int n = 0;
    for (std::size_t i = 0; i < want.size(); ++i) n += g.framebuffer()[i] != want[i];
    return n;
}

TEST(DrawingLayouts, EveryLayoutPutsItsCardsStripsAndLetters) {
    for (const auto& [pattern, places] : kPlaces) {
        Rig rig;
        Context& c = rig.c;
        c.s.buffer2 = fixture_card_back();
        c.s.pattern = pattern;
        c.g.cleardevice();
        Pattern(c);
        EXPECT_EQ(differences(c.g, expected_layout(pattern, *c.s.buffer2)), 0) << "pattern " << pattern;
        for (const char* text : places) {
            const Place p = parse(text);
            EXPECT_EQ(read_char(c.g, p.lx, p.ly, 2), p.letter) << "pattern " << pattern << ": " << text;
        }
    }
}

TEST(DrawingLayouts, OtherPatternsDrawNothing) {
    for (const int pattern : {0, 12, -1, 13, 65537}) {
        Rig rig;
        Context& c = rig.c;
        c.s.buffer2 = fixture_card_back();
        c.s.pattern = pattern;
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
    const std::vector<std::uint8_t> deck(c.g.framebuffer().begin(), c.g.framebuffer().end());
    c.g.cleardevice();
    c.s.pattern = 4;
    Pattern(c);
    int differ = 0;
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            const bool letter = x >= 370 && x < 378 && y >= 216 && y < 224;
            if (!letter) differ += c.g.pixel(x, y) != deck[static_cast<std::size_t>(y) * kScreenW + x];
        }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(read_char(c.g, 370, 216, 2), 'A');
}

TEST(DrawingLayouts, WithoutACardBackTheLayoutShowsPlaceholders) {
    Rig rig;
    Context& c = rig.c;
    c.s.pattern = 9;
    c.g.cleardevice();
    Pattern(c);
    for (const int x : {230, 362, 494}) {
        EXPECT_EQ(count_not(c.g, x, 200, x + 67, 200, kPlaceholderEdge), 0) << x;
        EXPECT_EQ(read_text(c.g, x + 2, 244, 8, kPlaceholderText), "card.put") << x;
        EXPECT_EQ(count_not(c.g, x, 294, x + 66, 295, 0), 0) << x;
    }
    EXPECT_EQ(read_text(c.g, 220, 200, 1, 2), "A");
}

// A machine that photographs the screen at every pause, to watch the shuffle step by step.
class SnapshotPlatform final : public Platform {
public:
    std::vector<std::vector<std::uint8_t>> shots;
    std::vector<int> pauses;

    bool key_waiting() override { return false; }
    std::uint16_t read_key() override { return 0; }
    bool mouse_reset() override { return false; }
    bool left_button() override { return false; }
    void mouse_position(int& x, int& y) override { x = y = 0; }
    std::int64_t calendar_seconds() override { return 0; }
    void delay(int ms) override {
        pauses.push_back(ms);
        shots.emplace_back(gfx_.framebuffer().begin(), gfx_.framebuffer().end());
    }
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
    Context c(platform, DataDir("/nonexistent"));
    const ImageBlock back = fixture_card_back();
    c.s.buffer2 = back;
    c.g.setfillstyle(1, 7);  // so that the black lines show wherever they are drawn
    c.g.bar(0, 0, 639, 479);
    Circle(c);
    const int xs[19] = {195, 215, 225, 245, 265, 285, 305, 325, 345, 365, 385, 405, 425, 445, 465, 485, 505, 525, 545};
    ASSERT_EQ(platform.shots.size(), 19u);
    for (int k = 0; k < 19; ++k) {
        const auto& shot = platform.shots[k];
        auto at = [&shot](int x, int y) { return shot[static_cast<std::size_t>(y) * kScreenW + x]; };
        const int x0 = xs[k];
        int wrong = 0;
        for (int y = 0; y < 94; ++y)
            for (int x = 0; x < 68; ++x) wrong += at(x0 + x, 216 + y) != back.at(x, y);
        EXPECT_EQ(wrong, 0) << "card " << k << " on top";
        const int line_end = x0 + (k < 2 ? 67 : 77);
        for (int x = x0; x <= line_end; ++x) EXPECT_EQ(at(x, 310), 0) << "card " << k << " x " << x;
        EXPECT_EQ(at(line_end + 1, 310), 7) << "card " << k;
        // The one before still shows left of it.
        if (k > 0) {
            int hidden = 0;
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
    EXPECT_EQ(rig.platform.virtual_ms - before, 19u * 100u);
    EXPECT_EQ(count_not(c.g, 193, 71, 634, 475, 0), 0);
    EXPECT_EQ(count_of(c.g, 0, 0, 639, 479, 5), kScreenW * kScreenH - 442 * 405);
}

TEST(DrawingLayouts, CardPictureIsTakenByItsNumber) {
    const struct {
        std::int32_t card_no;
        const char* file;
    } cases[] = {{1, "card1.put"}, {22, "card22.put"}, {78, "card78.put"}, {65536 + 5, "card5.put"}};
    for (const auto& tc : cases) {
        Rig rig;
        Context& c = rig.c;
        const ImageBlock pic = fixture_picture(tc.card_no % 7);
        rig.write_picture(tc.file, pic);
        rig.write_picture("card6.put", fixture_picture(6));  // a card that must not be drawn
        c.g.setfillstyle(1, 9);
        c.g.bar(0, 0, 639, 479);
        c.g.setcolor(4);
        c.s.CardNo = tc.card_no;
        Display4(c);
        EXPECT_TRUE(block_shows(c.g, pic, 7, 72)) << tc.file;
        EXPECT_EQ(count_not(c.g, 7, 372, 188, 374, 0), 0) << tc.file;
        EXPECT_EQ(count_not_outside(c.g, 7, 72, 188, 374, 9), 0) << tc.file;
        EXPECT_EQ(c.g.getcolor(), 0) << tc.file;
    }
}

TEST(DrawingLayouts, CardPictureOfNoCardDrawsNothing) {
    for (const std::int32_t card_no : {0, 79, -1, 65536, 100000}) {
        Rig rig;
        Context& c = rig.c;
        rig.write_picture("card0.put", fixture_picture(0));
        rig.write_picture("card79.put", fixture_picture(0));
        c.g.setfillstyle(1, 9);
        c.g.bar(0, 0, 639, 479);
        c.s.CardNo = card_no;
        Display4(c);
        EXPECT_EQ(count_not(c.g, 0, 0, 639, 479, 9), 0) << card_no;
        EXPECT_EQ(c.g.getcolor(), 0) << card_no;
    }
}

TEST(DrawingLayouts, MissingCardPictureShowsItsPlaceholder) {
    Rig rig;
    Context& c = rig.c;
    c.g.cleardevice();
    c.s.CardNo = 40;
    Display4(c);
    EXPECT_EQ(count_not(c.g, 7, 72, 188, 72, kPlaceholderEdge), 0);
    EXPECT_EQ(count_not(c.g, 7, 371, 188, 371, kPlaceholderEdge), 0);
    EXPECT_EQ(read_text(c.g, 7 + (182 - 80) / 2, 72 + 146, 10, kPlaceholderText), "card40.put");
    EXPECT_EQ(count_not(c.g, 7, 372, 188, 374, 0), 0);
}

}  // namespace
}  // namespace solis
