// SPDX-License-Identifier: GPL-3.0-or-later
// The reveal of a position: everything the screen shows and the report prints for it, from the
// deal and the spread catalogue. This is the one place that turns a position's interpretation
// source into a text.

#include "model/reveal.h"

#include "model/catalogue.h"

namespace solis {

namespace {

constexpr int kMajorCards = 22;

int deck_cards(DeckId deck) { return deck == DeckId::Major22 ? kMajorCards : kCardCount; }

// The section of the 22-card text: the dealt house, the spread's fixed house or the overview.
void choose_section(Reveal& r, const State& s, const Position& pos) {
    switch (pos.source) {
        case Source::DrawnHouse: {
            // Houses are dealt to positions 1..12 only.
            if (r.position >= static_cast<int>(s.Ts.size())) return;
            const std::int32_t house = s.Ts[static_cast<std::size_t>(r.position)];
            r.drawn_house = house;
            if (house >= 1 && house <= kHouseCount) r.text.section = house_section(house);
            return;
        }
        case Source::FixedHouse: r.text.section = house_section(pos.fixed_house); return;
        case Source::Overview:
            r.text.section = kOverviewStart;
            r.overview = true;
            return;
    }
}

}  // namespace

Reveal reveal_of(const State& s, int spread_index, DeckId deck, int position) {
    const Spread& sp = spread(spread_index);
    const Position& pos = sp.positions[static_cast<std::size_t>(position - 1)];
    const auto k = static_cast<std::size_t>(position);

    Reveal r;
    r.deck = deck;
    r.position = position;
    r.card = s.CardNumbers[k];
    r.orientation = s.P[k];
    if (r.card >= 1 && r.card <= deck_cards(deck)) {
        r.header = screen_header(r.card, r.orientation);
        r.printed_header = printer_form(r.card, r.orientation);
    }
    r.heading = pos.heading;
    r.label = pos.label;
    if (deck == DeckId::Full78) return r;

    r.text = {s.Offset, s.TextStart, r.orientation};
    if (r.card >= 1 && r.card <= kMajorCards) r.text.record = major_record(r.card);
    choose_section(r, s, pos);
    return r;
}

RevealText read_reveal_text(const DataDir& data, const Reveal& r) {
    RevealText text;
    if (r.deck == DeckId::Full78) text.full = read_full_text(data, r.card);
    else text.major = read_major_text(data, r.text);
    return text;
}

}  // namespace solis
