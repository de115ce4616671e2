// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a position of a reading shows when it is turned over, computed once from the reading: the
// card and its orientation, its header lines, the spread's heading and label, and which text
// interprets it. The screen draws this value (drawing/revealed_position.h) and the printed report prints it
// (model/reports.h), so the two always agree.

#include <cstdint>
#include <optional>
#include <string>

#include "model/header_lines.h"
#include "model/spreads.h"
#include "model/state.h"
#include "model/text_files.h"
#include "platform/data_dir.h"

namespace solis {

struct Reveal {
    DeckId deck = DeckId::Major22;
    int position = 0;              // 1..13
    std::int32_t card = 0;         // 1..22 or 1..78 when dealt
    std::int32_t orientation = 0;  // 1 upright, 2 reversed
    // The header in both forms; empty for a card outside the deck, which shows and prints none.
    ScreenHeader header;
    std::string printed_header;
    const char* heading = nullptr;  // the Classic Horoscope's house line; null elsewhere
    const char* label = nullptr;
    // The text. The full deck reads the card's own text; the 22-card deck the section `text`
    // names. `overview` marks the overview section, printed without the blank lines after it.
    MajorTextRef text{};
    bool overview = false;
    // The house dealt to a drawn-house position of the 22-card deck.
    std::optional<std::int32_t> drawn_house;
};

// Position `position` (1..count) of spread `spread` (1..11) in the reading held by `s`. Where a
// card outside the 22 majors or a house outside 1..12 leaves the record or the section unnamed,
// the ones in `s` (Offset, TextStart) stand, as they always have; a dealt reading never has one.
Reveal reveal_of(const State& s, int spread, DeckId deck, int position);

// The lines a revealed position shows, read from the text its value names: `major` on the
// 22-card deck, `full` on the full deck (the other stays blank). The screen draws these and asks
// the files for nothing more.
struct RevealText {
    MajorText major{};
    FullText full{};
};
RevealText read_reveal_text(const DataDir& data, const Reveal& r);

}  // namespace solis
