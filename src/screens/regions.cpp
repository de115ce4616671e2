// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/regions.h"

#include <array>

namespace solis {

namespace {

// Each row is choice, left, right, top, bottom: the two x bounds come before the two y bounds. The
// bounds themselves do not count, so the box 5, 82, 4, 18 takes x 6 to 81 and y 5 to 17.
constexpr Region kMainBoxes[] = {
    {menu_choice::kQuit, 5, 82, 4, 18},     {menu_choice::kOtherDeck, 559, 634, 4, 18},
    {menu_choice::kKeyboard, 5, 82, 20, 34}, {menu_choice::kHelp, 559, 634, 19, 34},
    {5, 5, 98, 36, 50},    {6, 102, 194, 36, 50},  {9, 198, 338, 36, 50},  {11, 342, 434, 36, 50},
    {14, 438, 522, 36, 50}, {13, 526, 634, 36, 50}, {8, 5, 98, 52, 66},     {7, 102, 194, 52, 66},
    {10, 198, 338, 52, 66}, {12, 342, 434, 52, 66}, {15, 438, 522, 52, 66}, {menu_choice::kLookup, 526, 634, 52, 66},
};

// Main-menu choice -> spread index (choices 5..15; 16 is the manual lookup).
constexpr std::array<int, 17> kMenuChoiceSpread = {0, 0, 0, 0, 0, 1, 3, 4, 7, 2, 8, 5, 6, 11, 9, 10, 0};

constexpr Region kStar[] = {{1, 280, 342, 315, 407}, {2, 361, 424, 100, 192}, {3, 445, 509, 315, 407},
                            {4, 225, 289, 204, 296}, {5, 495, 559, 204, 296}};
// Box 1 is only 42 high where the others are 90 to 93, because box 2 starts right below it at 255.
// Enlarging box 1 to full height would make it take clicks meant for position 2, as the first
// match wins.
constexpr Region kCeltic[] = {{1, 332, 395, 212, 254}, {2, 332, 395, 255, 347}, {3, 332, 395, 117, 210},
                              {4, 332, 395, 349, 439}, {5, 451, 514, 212, 304}, {6, 220, 283, 212, 304},
                              {7, 566, 630, 348, 439}, {8, 566, 630, 256, 346}, {9, 566, 630, 164, 254},
                              {10, 566, 630, 71, 163}};
constexpr Region kFrench[] = {{1, 351, 415, 220, 313}, {2, 351, 415, 100, 193}, {3, 351, 415, 340, 433},
                              {4, 472, 535, 220, 313}, {5, 230, 294, 220, 313}};
// Positions run counter-clockwise round an empty centre, from the middle of the left side down,
// along the bottom, up the right and back across the top.
constexpr Region kPlanetary[] = {{1, 229, 294, 219, 312}, {2, 229, 294, 335, 428}, {3, 361, 426, 335, 428},
                                 {4, 494, 559, 335, 428}, {5, 494, 559, 219, 312}, {6, 494, 559, 100, 192},
                                 {7, 361, 426, 100, 192}, {8, 229, 294, 100, 192}};
constexpr Region kQA[] = {{1, 362, 426, 100, 192}, {2, 275, 337, 216, 309}, {3, 448, 513, 216, 309},
                          {4, 229, 294, 345, 437}, {5, 317, 382, 345, 437}, {6, 405, 470, 345, 437},
                          {7, 493, 558, 345, 437}};
// Position 1 is the centre here. kWeekly has the same seven places to within a pixel but numbers
// them row by row, with the centre as 4, so the two tables cannot stand in for each other.
constexpr Region kConsequences[] = {{1, 363, 426, 218, 310}, {2, 363, 426, 100, 192}, {3, 231, 294, 100, 192},
                                    {4, 495, 559, 100, 192}, {5, 230, 295, 335, 427}, {6, 363, 427, 335, 427},
                                    {7, 494, 559, 335, 427}};
constexpr Region kDaily[] = {{1, 381, 445, 216, 308}};
constexpr Region kWeekly[] = {{1, 231, 295, 100, 192}, {2, 363, 427, 100, 192}, {3, 494, 559, 100, 192},
                              {4, 362, 427, 218, 310}, {5, 230, 295, 335, 427}, {6, 363, 427, 335, 427},
                              {7, 494, 559, 335, 427}};
// Twelve cards form a counter-clockwise ring that starts at the middle of the left side; 13 is the
// centre.
constexpr Region kClassic[] = {{1, 220, 285, 200, 293},  {2, 220, 285, 300, 393},  {3, 305, 370, 300, 393},
                               {4, 390, 455, 300, 393},  {5, 475, 539, 300, 393},  {6, 561, 625, 300, 393},
                               {7, 561, 625, 200, 293},  {8, 561, 625, 100, 192},  {9, 475, 539, 100, 192},
                               {10, 390, 455, 100, 192}, {11, 306, 370, 100, 192}, {12, 220, 285, 100, 192},
                               {13, 390, 455, 200, 293}};
constexpr Region kPPF3[] = {{1, 231, 294, 200, 292}, {2, 363, 426, 200, 292}, {3, 495, 558, 200, 292}};
constexpr Region kPPF9[] = {{1, 231, 295, 100, 192}, {2, 363, 427, 100, 192}, {3, 495, 559, 100, 192},
                            {4, 231, 295, 200, 293}, {5, 363, 427, 200, 293}, {6, 495, 559, 200, 293},
                            {7, 231, 295, 300, 393}, {8, 363, 427, 300, 393}, {9, 495, 559, 300, 393}};

// Indexed by spread s - 1.
const std::span<const Region> kCards[11] = {kStar,   kQA,     kCeltic, kFrench, kDaily, kWeekly,
                                            kPlanetary, kConsequences, kPPF3, kPPF9, kClassic};

// Cards use choices 1 to 13 at most (kClassic), so the bar's codes from 14 up cannot be mistaken
// for a position.
constexpr Region kBoxes[] = {{reading_choice::kQuit, 5, 82, 4, 18},
                             {reading_choice::kMainMenu, 559, 634, 4, 18},
                             {reading_choice::kPrint, 5, 82, 20, 34},
                             {reading_choice::kHelp, 559, 634, 19, 34}};
// These must match the places of kDaily and kClassic in kCards, counted from 1. They select
// kBoxes560, where a click at x = 560 misses the main menu box that it would hit in kBoxes.
constexpr int kDailySpread = 5, kClassicSpread = 11;
// The Classic and Daily menu bars start their "Esc Main" box one pixel further right.
constexpr Region kBoxes560[] = {{reading_choice::kQuit, 5, 82, 4, 18},
                                {reading_choice::kMainMenu, 560, 634, 4, 18},
                                {reading_choice::kPrint, 5, 82, 20, 34},
                                {reading_choice::kHelp, 559, 634, 19, 34}};

}  // namespace

std::span<const Region> main_menu_boxes() { return kMainBoxes; }
// s must be 1 to 11, as the index is not checked; s = 3 gives kCards[2], the kCeltic table.
std::span<const Region> reading_card_regions(int s) { return kCards[s - 1]; }
std::span<const Region> reading_boxes(int s) {
    return (s == kClassicSpread || s == kDailySpread) ? std::span<const Region>(kBoxes560) : kBoxes;
}

// The first region in table order wins. With the main menu boxes, (150, 40) gives 6, while (100,
// 40) lies in the gap between 98 and 102 and gives 0, a value no table uses as a choice.
int hit_choice(std::span<const Region> regions, int x, int y) {
    for (const Region& r : regions)
        if (r.hit(x, y)) return r.choice;
    return 0;
}

// Choice 8 gives spread 7, kPlanetary. Choices 0 to 4 and 16 hold 0 in the table, while 17, 18 and
// negative values get 0 from the range check.
int spread_for_menu_choice(int choice) {
    return choice >= 0 && choice < static_cast<int>(kMenuChoiceSpread.size()) ? kMenuChoiceSpread[choice] : 0;
}

}  // namespace solis
