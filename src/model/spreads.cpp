// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/spreads.h"

namespace solis {

namespace {

// These one-letter names fill the source column of kSpreads. Rows with H or O carry 0 as
// fixed_house, since choose_section in reveal.cpp reads that field for a fixed house alone. The
// full deck ignores the column: reveal_of returns before it looks at the source.
constexpr Source H = Source::DrawnHouse;
// A row with F must give a house from 1 to 12, because house_section turns it into a byte offset
// unchecked: the Planetary spread's house 4 becomes (4 - 1) * 660 = 1980. Positions may share a
// house, as positions 5 and 7 of that spread share house 12.
constexpr Source F = Source::FixedHouse;
constexpr Source O = Source::Overview;

// Entry h - 1 belongs to house h, so the order matters: classic_position and classic_house both
// index by it. The domains text serves twice, as the position's label in kSpreads and through
// classic_house, so a change of wording here reaches both.
constexpr ClassicHouse kClassic[12] = {
    {"THE FIRST HOUSE GOVERNS:", "EGO, INITIATIVE, PHYSICAL APPEARANCE, TEMPERAMENT",
     "THE FIRST HOUSE GOVERNS THE FOLLOWING: \n\r"},
    {"THE SECOND HOUSE GOVERNS:", "INCOME, FINANCE, PROSPECT, MONEY, POSESSION, SECURITY",
     "THE SECOND HOUSE GOVERNS THE FOLLOWING: \n\r"},
    {"THE THIRD HOUSE GOVERNS:", "BUSINESS, COMMUNICATION, NEIGHBORS, PERCEPTION, POWER",
     "THE THIRD HOUSE GOVERNS THE FOLLOWING: \n\r"},
    {"THE FOURTH HOUSE GOVERNS:", "ENVIRONMENT, FAMILY, HOME, LATER LIFE, PARENTS",
     "THE FOURTH HOUSE GOVERNS THE FOLLOWING: \n\r"},
    {"THE FIFTH HOUSE GOVERNS:", "AMUSEMENT, CHILDREN, CREATIVE EXPRESSION, RECREATION",
     "THE FIFTH HOUSE GOVERNS THE FOLLOWING: \n\r"},
    {"THE SIXTH HOUSE GOVERNS:", "ANIMALS, HEALTH, WORK, WORRY, SOCIAL SERVICES",
     "THE SIXTH HOUSE GOVERNS THE FOLLOWING: \n\r"},
    {"THE SEVENTH HOUSE GOVERNS:", "DIVORCE, FRIENDS, MARRIAGE, PARTNERSHIPS",
     "THE SEVENTH HOUSE GOVERNS THE FOLLOWING: \n\r"},
    {"THE EIGHTH HOUSE GOVERNS:", "JOINT FINANCES, LEGACIES, REGENERATION, TRANSITIONS",
     "THE EIGHTH HOUSE GOVERNS THE FOLLOWING: \n\r"},
    {"THE NINTH HOUSE GOVERNS:", "BELIEF, INTELLECT, JOURNEYS, LAW, PROTECTION, SOCIETY",
     "THE NINTH HOUSE GOVERNS THE FOLLOWING: \n\r"},
    {"THE TENTH HOUSE GOVERNS:", "ACHIEVEMENTS, CAREER, HONOR, SOCIAL STATUS, AUTHORITY",
     "THE TENTH HOUSE GOVERNS THE FOLLOWING: \n\r"},
    {"THE ELEVENTH HOUSE GOVERNS:", "CHARITY, FRIENDS, GROUP ACTIVITIES, HOBBIES, HOPES",
     "THE ELEVENTH HOUSE GOVERNS THE FOLLOWING: \n\r"},
    {"THE TWELFTH HOUSE GOVERNS:", "BETRAYALS, ENEMIES, RESTRICTIONS, SECRETS, TREACHERY",
     "THE TWELFTH HOUSE GOVERNS THE FOLLOWING: \n\r"},
};

// Position k of the Classic Horoscope is tied to house k, so k must be 1..12. The house's domains
// become the label and its heading the extra line: k = 3 gives fixed house 3 with "THE THIRD HOUSE
// GOVERNS:". Position 13, the overview, is written out in the table instead.
constexpr Position classic_position(int k) {
    return {kClassic[k - 1].domains, F, k, kClassic[k - 1].heading};
}

// clang-format off
const Spread kSpreads[kSpreadCount] = {
    {1, 'A', "Star", "Star", 1, 2, 3, 5,
     {{{"THE QUESTION IS CONTAINED IN THE FOLLOWING:", H, 0, nullptr},
       {"THE REASON FOR ASKING THE QUESTION:", H, 0, nullptr},
       {"FACTORS TO CONSIDER:", H, 0, nullptr},
       {"SOLUTION OR ADVICE:", H, 0, nullptr},
       {"THE RESULT OF YOUR PRESENT COURSE OF ACTION:", O, 0, nullptr}}},
     "THE STAR SPREAD \n\n\n\r"},
    {2, 'C', "QA", "Question and Answer", 7, 3, 5, 7,
     {{{"THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:", H, 0, nullptr},
       {"THE REASON FOR ASKING THE QUESTION:", H, 0, nullptr},
       {"THE ROOT OF THE PROBLEM:", H, 0, nullptr},
       {"FACTORS TO CONSIDER:", H, 0, nullptr},
       {"ADVICE TO CONSIDER:", H, 0, nullptr},
       {"SOMETHING TO THINK ABOUT:", H, 0, nullptr},
       {"THE RESULT OF YOUR PRESENT COURSE OF ACTION:", O, 0, nullptr}}},
     "THE QUESTION AND ANSWER SPREAD \n\n\n\r"},
    {3, 'B', "Celtic", "Celtic Cross", 2, 5, 8, 10,
     {{{"THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:", H, 0, nullptr},
       {"THE IMMEDIATE INFLUANCES ON THE SITUATION:", H, 0, nullptr},
       {"THE EXPECTED RESULTS OF THE QUERENT:", H, 0, nullptr},
       {"THE SOURCE OR ROOT OF THE PROBLEM:", H, 0, nullptr},
       {"THE IMMEDIATE PAST EFFECTING THE SITUATION:", H, 0, nullptr},
       {"THE IMMEDIATE FUTURE EFFECTING THE SITUATION:", H, 0, nullptr},
       {"DESCIPTION OF THE PRESENT SITUATION:", H, 0, nullptr},
       {"EXTERNAL CIRCUMSTANCES EFFECTING THE SITUATION:", H, 0, nullptr},
       {"THE QUERENT'S HOPES AND FEARS:", H, 0, nullptr},
       {"THE FINAL RESULT OF THE SITUATION:", O, 0, nullptr}}},
     "THE CELTIC CROSS SPREAD \n\n\n\r"},
    {4, 'H', "French", "French Cross", 3, 6, 9, 5,
     {{{"PERSONAL THINGS HAPPENING NOW:", H, 0, nullptr},
       {"YOUR HOPES AND DREAMS:", H, 0, nullptr},
       {"YOUR STRENGTH AND SECURITY:", H, 0, nullptr},
       {"YOUR SUPPORT OR OPPOSITION:", H, 0, nullptr},
       {"THE FUTURE THAT WILL SURPRISE YOU:", H, 0, nullptr}}},
     "THE FRENCH CROSS SPREAD \n\n\n\r"},
    {5, 'D', "Daily", "Daily Horoscope", 4, 13, 2, 1,
     {{{"YOUR HOROSCOPE FOR THE DAY:", H, 0, nullptr}}},
     "THE DAILY HOROSCOPE SPREAD\n\n\n\r"},
    {6, 'J', "Week", "Weekly Horoscope", 5, 11, 4, 7,
     {{{"HOROSCOPE FOR THE FIRST DAY:", H, 0, nullptr},
       {"HOROSCOPE FOR THE SECOND DAY:", H, 0, nullptr},
       {"HOROSCOPE FOR THE THIRD DAY:", H, 0, nullptr},
       {"HOROSCOPE FOR THE FOURTH DAY:", H, 0, nullptr},
       {"HOROSCOPE FOR THE FIFTH DAY:", H, 0, nullptr},
       {"HOROSCOPE FOR THE SIXTH DAY:", H, 0, nullptr},
       {"HOROSCOPE FOR THE SEVENTH DAY:", H, 0, nullptr}}},
     "THE WEEKLY HOROSCOPE SPREAD \n\n\n\r"},
    {7, 'G', "CC", "Planetary", 8, 10, 7, 8,
     {{{"THE HOME:", F, 4, nullptr},
       {"BUSINESS VENTURES:", F, 3, nullptr},
       {"LOVE AND RELATIONSHIPS:", F, 7, nullptr},
       {"FAME AND ACHIEVEMENT:", F, 10, nullptr},
       {"EMNITY OR ADVERSITY:", F, 12, nullptr},
       {"EXPANSION OR ACQUISITIONS:", F, 2, nullptr},
       {"RESTRICTIONS OR DELIBERATIONS:", F, 12, nullptr},
       {"COMPREHENSIVE OVERVIEW:", O, 0, nullptr}}},
     "THE PLANETARY SPREAD \n\n\n\r"},
    {8, 'I', "CS", "Consequences", 6, 9, 6, 7,
     {{{"THE CONCERNS OF THE QUESTIONER:", H, 0, nullptr},
       {"THE CAUSE OF THE PROBLEM:", H, 0, nullptr},
       {"PAST INFLUANCES ON THE PROBLEM:", H, 0, nullptr},
       {"FUTURE INFLUENCES REGARDING THE PROBLEM:", H, 0, nullptr},
       {"SUGGESTION OR ADVICE:", H, 0, nullptr},
       {"OUTSIDE INFLUENCES ON THE PROBLEM:", H, 0, nullptr},
       {"THE FINAL OUTCOME OR CONSEQUENCE:", O, 0, nullptr}}},
     "THE CONSEQUENCES SPREAD \n\n\n\r"},
    {9, 'E', "PPF3", "3-card Past, Present, Future", 9, 4, 10, 3,
     {{{"THE DOMINATE BASIC CONDITIONS OF THE PAST:", H, 0, nullptr},
       {"AN ILLUSTRATION OF THE PRESENT:", H, 0, nullptr},
       {"THE RESULT OF YOUR PRESENT ACTION:", O, 0, nullptr}}},
     "THE 3 CARD PAST PRESENT FUTURE SPREAD \n\n\n\r"},
    {10, 'K', "PPF9", "9-card Past, Present, Future", 10, 12, 11, 9,
     {{{"THE DOMINATE BASIC CONDITIONS OF THE PAST:", H, 0, nullptr},
       {"ONE FORCE DOMINATING THE PAST:", H, 0, nullptr},
       {"THE OPPOSING FORCE IN THE PAST:", H, 0, nullptr},
       {"AN ILLUSTRATION OF THE PRESENT:", H, 0, nullptr},
       {"THE PRESENT DIRECTION THAT IS HEADED:", H, 0, nullptr},
       {"THE IMMEDIATE FUTURE:", H, 0, nullptr},
       {"CONDITIONS THAT WILL DOMINATE THE FUTURE:", H, 0, nullptr},
       {"INFLUENCES IN THE FUTURE:", H, 0, nullptr},
       {"THE RESULT OF YOUR PRESENT ACTION:", O, 0, nullptr}}},
     "THE 9 CARD PAST PRESENT FUTURE SPREAD \n\n\n\r"},
    {11, 'F', "Class", "Classic Horoscope", 11, 8, 1, 13,
     {{classic_position(1), classic_position(2), classic_position(3), classic_position(4),
       classic_position(5), classic_position(6), classic_position(7), classic_position(8),
       classic_position(9), classic_position(10), classic_position(11), classic_position(12),
       {"THE COMPREHENSIVE OVERVIEW OF THIS READING:", O, 0, nullptr}}},
     "THE CLASSIC HOROSCOPE SPREAD \n\n\n\r"},
};
// clang-format on

constexpr int kOptBase[2][2] = {{0, 22}, {11, 33}};       // [deck][input]
// Codes run in blocks of eleven, in another order than in kOptBase: the deck picks a pair of
// blocks, and the mouse block comes first in each pair. Both tables are indexed by the numeric
// values of DeckId and Input, so renumbering those enums breaks them. The group tests in
// screen_for_send_back are the inverse of this table and must change with it.
constexpr int kSendBackBase[2][2] = {{11, 0}, {33, 22}};  // [deck][input]
// Both numberings fill 1..44 without gaps, so one upper bound serves the two decoders.
constexpr int kCodeCount = 4 * kSpreadCount;              // both decks, both inputs

}  // namespace

// Row s - 1 holds spread s, so the rows must stay in index order; s is not range-checked. Slots of
// `positions` past `count` are zero-filled, with a null label, so callers must stop at `count`.
const Spread& spread(int s) { return kSpreads[s - 1]; }

const Spread* spread_for_key(int key) {
    // The keys are the letters A to K, one per spread but not in table order: 'C' finds spread 2
    // and 'B' spread 3. The match is exact, so a lower-case 'c' ends in null.
    for (const Spread& sp : kSpreads)
        if (sp.key == key) return &sp;
    return nullptr;
}

const Spread& spread_by_print_index(int print_index) {
    // The print indexes are a permutation of 1..11, so the first match is the only one. A
    // duplicate would make the later spread unreachable from its SendBack code.
    for (const Spread& sp : kSpreads)
        if (sp.print_index == print_index) return sp;
    // An index outside 1..11 yields the Star spread instead of an error. screen_for_send_back does
    // not get here, as its remainder plus one stays within 1..11.
    return kSpreads[0];
}

int opt_code(int s, DeckId deck, Input input) {
    // Spread 5 on the full deck with the mouse gives 5 + 33 = 38. An s outside 1..11 would land in
    // a neighbouring block and name another screen.
    return s + kOptBase[static_cast<int>(deck)][static_cast<int>(input)];
}

int send_back_code(int s, DeckId deck, Input input) {
    // The base is the print index, not s: Star is spread 1 with print index 3, so the 22-card deck
    // with the keyboard gives 3 + 11 = 14, where opt_code gives 1.
    return spread(s).print_index + kSendBackBase[static_cast<int>(deck)][static_cast<int>(input)];
}

bool screen_for_opt(int opt, ScreenRef& out) {
    // A rejected code leaves `out` untouched, so the result must be tested before `out` is used.
    // The initial State::opt of 0 is such a code.
    if (opt < 1 || opt > kCodeCount) return false;
    // Taking 1 off first keeps spread 11 in its own block: code 11 falls in group 0, code 12 in
    // group 1. Code 38 gives 37 / 11 = 3 and 37 % 11 + 1 = 5, which undoes opt_code.
    const int group = (opt - 1) / kSpreadCount;
    out.spread = (opt - 1) % kSpreadCount + 1;
    out.deck = (group == 1 || group == 3) ? DeckId::Full78 : DeckId::Major22;
    out.input = group >= 2 ? Input::Mouse : Input::Keyboard;
    return true;
}

bool screen_for_send_back(int code, ScreenRef& out) {
    if (code < 1 || code > kCodeCount) return false;
    const int group = (code - 1) / kSpreadCount;
    // The remainder is a print index and has to be mapped back to a spread number: code 14 gives
    // 13 % 11 + 1 = 3, which belongs to Star, index 1.
    out.spread = spread_by_print_index((code - 1) % kSpreadCount + 1).index;
    // Here the deck splits the groups into halves and the input alternates, the opposite of
    // screen_for_opt. Code 14 lies in group 1: 22-card deck, keyboard.
    out.deck = group >= 2 ? DeckId::Full78 : DeckId::Major22;
    out.input = (group == 0 || group == 2) ? Input::Mouse : Input::Keyboard;
    return true;
}

// The house must be 1..12; it is not checked.
const ClassicHouse& classic_house(int house) { return kClassic[house - 1]; }

}  // namespace solis
