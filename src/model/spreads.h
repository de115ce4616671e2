// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eleven spreads: keys, codes, layouts, positions with their labels and interpretation
// sources, music tracks and print codes. Everything a screen or report needs to know about a
// spread comes from this table.

#include <array>
#include <cstdint>

#include "model/state.h"

namespace solis {

enum class DeckId : std::uint8_t { Major22 = 0, Full78 = 1 };
enum class Input : std::uint8_t { Keyboard = 0, Mouse = 1 };

// Where the 22-card deck takes a position's interpretation from.
enum class Source : std::uint8_t {
    DrawnHouse,  // the house dealt to the position (T1 .. T12), through House
    FixedHouse,  // a house fixed by the spread, through Text
    Overview,    // the card's overview section, through Textfile
};

struct Position {
    const char* label;    // drawn at (210, 330)
    Source source;
    int fixed_house;      // for Source::FixedHouse
    const char* heading;  // Classic Horoscope only: drawn at (210, 310); null elsewhere
};

struct Spread {
    int index;               // s, 1..11
    char key;                // key in the keyboard main menus
    const char* short_name;  // Star, QA, Celtic, ...
    const char* name;
    int pattern;             // layout code
    int track;               // music track
    int print_index;         // 1..11, the report numbering
    int count;               // number of positions
    std::array<Position, kMaxPositions> positions;
    const char* print_title;  // title line of the printed report, line ends included
};

inline constexpr int kSpreadCount = 11;

// Spread s (1..11).
const Spread& spread(int s);
// The spread started by a main-menu key (upper case), or null.
const Spread* spread_for_key(int key);
// The spread with the given print index (1..11).
const Spread& spread_by_print_index(int print_index);

// Reading-screen codes (opt): s + 0 keyboard 22, + 11 keyboard 78, + 22 mouse 22, + 33 mouse 78.
int opt_code(int s, DeckId deck, Input input);
// Print return codes (SendBack): print index + 0 mouse 22, + 11 keyboard 22, + 22 mouse 78,
// + 33 keyboard 78.
int send_back_code(int s, DeckId deck, Input input);

struct ScreenRef {
    int spread;  // s
    DeckId deck;
    Input input;
};
// The reading screen a code names; false for codes outside 1..44.
bool screen_for_opt(int opt, ScreenRef& out);
bool screen_for_send_back(int code, ScreenRef& out);

// Classic Horoscope house lines of the printed report, house 1..12.
struct ClassicHouse {
    const char* heading;      // "THE FIRST HOUSE GOVERNS:" (screen)
    const char* domains;      // "EGO, INITIATIVE, ..." (screen label, and printed topics)
    const char* print_house;  // "THE FIRST HOUSE GOVERNS THE FOLLOWING: \n\r"
};
const ClassicHouse& classic_house(int house);

}  // namespace solis
