// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/layouts.h"

#include <array>
#include <cstdint>
#include <string>

#include "drawing/frame.h"
#include "drawing/pictures.h"
#include "drawing/style.h"
#include "model/context.h"

namespace solis {

namespace {

// One position of a layout: the card back, the black strip over its last rows (none where
// left < 0) and the position letter.
struct Place {
    // Top left corner of the card back on the screen.
    short card_x, card_y;
    // Screen coordinates, not offsets from the card: moving a card means moving its strip and its
    // letter as well.
    short strip_left, strip_top, strip_right, strip_bottom;
    char letter;
    // Usually 10 pixels left of the card and level with its top, though a few Celtic Cross letters
    // differ slightly.
    short letter_x, letter_y;
};

struct Layout {
    int pattern;
    // How many entries of places are in use. The rest are zero-filled, so a count set too high
    // would draw a back at (0, 0).
    int count;
    // The order is the drawing order, not the letter order: where two cards overlap, the later
    // entry ends up on top.
    std::array<Place, kMaxPositions> places;
};

// The Weekly Horoscope's places; the Consequences spread lays its cards on the same ones.
constexpr std::array<Place, kMaxPositions> kWeeklyPlaces = {{
    {230, 100, 230, 194, 296, 195, 'A', 220, 100},
    {362, 100, 362, 194, 428, 195, 'B', 352, 100},
    {494, 100, 494, 194, 560, 195, 'C', 484, 100},
    {362, 218, 359, 311, 430, 312, 'D', 352, 218},
    {230, 335, 228, 429, 297, 429, 'E', 220, 335},
    {362, 335, 359, 429, 430, 429, 'F', 352, 335},
    {494, 335, 490, 429, 562, 429, 'G', 484, 335},
}};

// The same places with other letters, one per place in order.
constexpr std::array<Place, kMaxPositions> with_letters(std::array<Place, kMaxPositions> places,
                                                        const char* letters) {
    // Works on a copy, so kWeeklyPlaces keeps its own letters. With "CBDAEFG" the top row reads C,
    // B, D and the middle card becomes A. Places beyond the end of the string keep their letters.
    // As the layouts are constexpr, a string longer than the array would fail to compile.
    for (std::size_t i = 0; letters[i]; ++i) places[i].letter = letters[i];
    return places;
}

// clang-format off
constexpr Layout kLayouts[] = {
    {1, 5, {{  // Star
        {360, 100, 360, 192, 427, 194, 'B', 350, 100},
        {225, 204, 225, 296, 291, 298, 'D', 215, 204},
        {494, 204, 494, 296, 560, 298, 'E', 484, 204},
        {279, 315, 275, 407, 346, 411, 'A', 269, 315},
        {444, 315, 440, 407, 512, 411, 'C', 434, 315},
    }}},
    {2, 10, {{  // Celtic Cross: B is drawn over the lower part of A
        {565, 71, 565, 165, 631, 165, 'J', 555, 71},
        {332, 119, 332, 213, 398, 213, 'C', 322, 119},
        {565, 163, 565, 257, 631, 257, 'I', 555, 163},
        {219, 212, 219, 306, 286, 306, 'F', 199, 212},
        {332, 211, -1, 0, 0, 0, 'A', 322, 212},
        {451, 212, 317, 306, 517, 306, 'E', 440, 212},
        {332, 255, 332, 349, 398, 349, 'B', 322, 255},
        {565, 255, 565, 349, 631, 349, 'H', 555, 255},
        {332, 347, 332, 441, 398, 441, 'D', 322, 347},
        {565, 347, 565, 441, 631, 441, 'G', 555, 347},
    }}},
    {3, 5, {{  // French Cross
        {350, 100, 345, 192, 417, 195, 'B', 340, 100},
        {229, 220, 223, 312, 295, 315, 'E', 219, 220},
        {350, 220, 345, 312, 417, 315, 'A', 340, 220},
        {471, 220, 465, 312, 539, 315, 'D', 461, 220},
        {350, 340, 350, 432, 560, 434, 'C', 340, 340},
    }}},
    {4, 1, {{  // Daily Horoscope: where the deck icon stands
        {380, 216, 380, 310, 447, 310, 'A', 370, 216},
    }}},
    {5, 7, kWeeklyPlaces},  // Weekly Horoscope
    {6, 7, with_letters(kWeeklyPlaces, "CBDAEFG")},  // Consequences: the weekly places, other letters
    {7, 7, {{  // Question and Answer
        {361, 100, 361, 194, 427, 194, 'A', 351, 100},
        {272, 216, 270, 310, 341, 310, 'B', 262, 216},
        {448, 216, 445, 310, 521, 310, 'C', 438, 216},
        {229, 345, 227, 439, 296, 439, 'D', 219, 345},
        {317, 345, 316, 439, 395, 439, 'E', 307, 345},
        {405, 345, 402, 439, 475, 439, 'F', 395, 345},
        {493, 345, 491, 439, 563, 439, 'G', 483, 345},
    }}},
    {8, 8, {{  // Planetary: eight cards around an empty middle
        {229, 100, 226, 194, 296, 194, 'H', 219, 100},
        {361, 100, 361, 194, 427, 194, 'G', 351, 100},
        {494, 100, 494, 194, 560, 194, 'F', 484, 100},
        {229, 219, 229, 313, 295, 313, 'A', 219, 219},
        {494, 219, 494, 313, 560, 313, 'E', 484, 219},
        {229, 335, 229, 429, 295, 429, 'B', 219, 335},
        {361, 335, 361, 429, 427, 429, 'C', 351, 335},
        {494, 335, 494, 429, 560, 429, 'D', 484, 335},
    }}},
    {9, 3, {{  // 3 card Past, Present, Future
        {230, 200, 230, 294, 296, 295, 'A', 220, 200},
        {362, 200, 362, 294, 428, 295, 'B', 352, 200},
        {494, 200, 494, 294, 560, 295, 'C', 484, 200},
    }}},
    {10, 9, {{  // 9 card Past, Present, Future
        {230, 100, 230, 194, 296, 195, 'A', 220, 100},
        {362, 100, 362, 194, 428, 195, 'B', 352, 100},
        {494, 100, 494, 194, 560, 195, 'C', 484, 100},
        {230, 200, 228, 293, 297, 294, 'D', 220, 200},
        {362, 200, 359, 293, 430, 294, 'E', 352, 200},
        {494, 200, 490, 293, 562, 294, 'F', 484, 200},
        {230, 300, 228, 394, 297, 394, 'G', 220, 300},
        {362, 300, 359, 394, 430, 394, 'H', 352, 300},
        {494, 300, 490, 394, 562, 394, 'I', 484, 300},
    }}},
    {11, 13, {{  // Classic Horoscope: twelve houses around the overview card M
        {220, 100, 220, 192, 286, 195, 'L', 210, 100},
        {305, 100, 305, 192, 371, 195, 'K', 295, 100},
        {390, 100, 390, 192, 501, 195, 'J', 380, 100},
        {475, 100, 475, 192, 541, 195, 'I', 465, 100},
        {560, 100, 560, 192, 628, 195, 'H', 550, 100},
        {220, 200, 220, 292, 286, 295, 'A', 210, 200},
        {390, 200, 390, 292, 456, 295, 'M', 380, 200},
        {560, 200, 560, 292, 626, 295, 'G', 550, 200},
        {220, 300, 220, 392, 286, 394, 'B', 210, 300},
        {305, 300, 305, 392, 371, 394, 'C', 295, 300},
        {390, 300, 390, 392, 456, 394, 'D', 380, 300},
        {475, 300, 475, 392, 541, 394, 'E', 465, 300},
        {560, 300, 560, 392, 626, 394, 'F', 550, 300},
    }}},
};
// clang-format on

// The shuffle: nineteen card backs fanning out to the right, the third step only 10 pixels.
constexpr int kShuffleSteps = 19;
constexpr int kShuffleX = 195, kShuffleY = 216, kShuffleStep = 20, kShortStep = 10;
// The first two backs get a line of 67 pixels and the later ones 77. The line lies 94 rows below
// the top of the backs, 216 + 94 = 310.
constexpr int kShuffleLineY = 310, kFirstLines = 2, kFirstLine = 67, kLine = 77;
// The pause follows each of the nineteen backs, the last included, so the pauses add up to 1900.
constexpr int kShuffleStepMs = 100;
// From the third back on, the position is 10 less than a steady step of 20 would give: 195, 215,
// 225, 245 and so on. The last, i = 18, is 195 + 360 - 10 = 545.
constexpr int shuffle_x(int i) { return kShuffleX + kShuffleStep * i - (i >= 2 ? kShuffleStep - kShortStep : 0); }
constexpr int shuffle_line(int i) { return i < kFirstLines ? kFirstLine : kLine; }
constexpr int kShuffleLastX = 545;
// Checks both ends of the fan at compile time, so a change to the start, a step or the number of
// backs must be matched in kShuffleLastX.
static_assert(shuffle_x(1) == kShuffleX + kShuffleStep && shuffle_x(kShuffleSteps - 1) == kShuffleLastX);

}  // namespace

// Draws the backs from left to right without erasing, so each new one goes over whatever it
// overlaps. The loop runs to its end before the function returns.
void Circle(Context& c) {
    for (int i = 0; i < kShuffleSteps; ++i) {
        const int x = shuffle_x(i);
        draw_card_back(c, x, kShuffleY);
        c.g.setcolor(colour::kBlack);
        // Must follow the back, whose lower rows it blackens. For the third back it runs from 225
        // to 302.
        c.g.line(x, kShuffleLineY, x + shuffle_line(i), kShuffleLineY);
        delay(c, kShuffleStepMs);
    }
    EraseText(c);
}

// Looks the pattern up by its number, not by its place in the table, and stops at the first match.
// It does not clear the area first, and it leaves the pen red and the bitmap font selected.
void Pattern(Context& c) {
    for (const Layout& layout : kLayouts) {
        if (layout.pattern != c.s.pattern) continue;
        for (int i = 0; i < layout.count; ++i) {
            const Place& p = layout.places[i];
            draw_card_back(c, p.card_x, p.card_y);
            // Skips just the strip; the back is already drawn. Celtic Cross card A has none of its
            // own: E's strip, drawn later from x = 317 to 517 at y = 306, crosses A's columns, and
            // then B goes over A's lower part.
            if (p.strip_left < 0) continue;
            c.g.setfillstyle(kSolidFill, colour::kBlack);
            c.g.bar(p.strip_left, p.strip_top, p.strip_right, p.strip_bottom);
        }
        c.g.setcolor(colour::kRed);
        c.g.settextstyle(TextFont::Bitmap, kBitmapSize);
        // A second pass, so that no back or strip drawn later can cover a letter.
        for (int i = 0; i < layout.count; ++i) {
            const Place& p = layout.places[i];
            c.g.outtextxy(p.letter_x, p.letter_y, std::string(1, p.letter));
        }
        return;
    }
}

}  // namespace solis
