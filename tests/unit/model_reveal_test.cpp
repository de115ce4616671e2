// SPDX-License-Identifier: GPL-3.0-or-later
// The reveal of a position as a value: for a fixed deal, every position of every spread on both
// decks names the card, orientation, record and section that the printed report then prints; the
// fallbacks of a reading no deal makes; the card context each use leaves behind, down to the
// number the manual lookup shows as the previous card.

#include <string>
#include <string_view>

#include "../scenario/harness.h"
#include "model/catalogue.h"
#include "model/deal.h"
#include "model/reveal.h"
#include "model/spreads.h"
#include "reports_fixture.h"
#include "screens/card_operations.h"
#include "screens/print.h"

namespace solis::reports_test {
namespace {

// The interpretation of each position on the 22-card deck, written out: H the dealt house, O the
// overview, a letter from 'a' a fixed house ('a' house 1 .. 'l' house 12).
struct Sources {
    const char* short_name;
    const char* positions;
};
constexpr Sources kSources[] = {
    {"Star", "HHHHO"},     {"QA", "HHHHHHO"},       {"Celtic", "HHHHHHHHHO"}, {"French", "HHHHH"},
    {"Daily", "H"},        {"Week", "HHHHHHH"},     {"CC", "dcgjlblO"},       {"CS", "HHHHHHO"},
    {"PPF3", "HHO"},       {"PPF9", "HHHHHHHHO"},   {"Class", "abcdefghijklO"},
};

const char* sources_of(const Spread& sp) {
    for (const Sources& s : kSources)
        if (std::string_view(s.short_name) == sp.short_name) return s.positions;
    return "";
}

// The section (1..13) the fixture names for position k.
int section_of(const State& s, char source, int k) {
    if (source == 'H') return s.Ts[k];
    if (source == 'O') return 13;
    return source - 'a' + 1;
}

class ModelReveal : public PrintingTest {
protected:
    // The report of spread `s`, and the reveals taken before it from the same reading.
    std::string report(DeckId deck, int s) {
        machine.capture.pending.clear();
        if (deck == DeckId::Major22) write_report_22(c, s);
        else write_report_78(c, s);
        return machine.capture.pending;
    }
};

TEST_F(ModelReveal, EveryPositionOfBothDecksIsWhatTheReportPrints) {
    for (DeckId deck : {DeckId::Major22, DeckId::Full78}) {
        const bool major = deck == DeckId::Major22;
        deal(major ? 22 : 78);
        const State dealt = c.s;
        for (int s = 1; s <= kSpreadCount; ++s) {
            const Spread& sp = spread(s);
            SCOPED_TRACE(std::string(sp.short_name) + (major ? " 22" : " 78"));
            const char* sources = sources_of(sp);
            ASSERT_EQ(static_cast<int>(std::string_view(sources).size()), sp.count);
            const std::string out = report(deck, s);
            std::size_t at = 0;
            for (int k = 1; k <= sp.count; ++k) {
                SCOPED_TRACE("position " + std::to_string(k));
                const Reveal r = reveal_of(dealt, s, deck, k);
                const int n = dealt.CardNumbers[k];
                EXPECT_EQ(r.card, n);
                EXPECT_EQ(r.orientation, dealt.P[k]);
                EXPECT_STREQ(r.header.name, card(n).name_line);
                EXPECT_EQ(r.printed_header, printer_form(n, dealt.P[k]));
                EXPECT_STREQ(r.label, sp.positions[static_cast<std::size_t>(k - 1)].label);
                std::string text = full_printed(n);
                if (major) {
                    const char source = sources[k - 1];
                    const int section = section_of(dealt, source, k);
                    EXPECT_EQ(r.text.record, major_record(n));
                    EXPECT_EQ(r.text.section, (section - 1) * 660);
                    EXPECT_EQ(r.text.orientation, dealt.P[k]);
                    EXPECT_EQ(r.overview, source == 'O');
                    EXPECT_EQ(r.drawn_house.has_value(), source == 'H');
                    text = major_printed(major_record(n), section, dealt.P[k] != 1) + (source == 'O' ? "" : "\n\n\r");
                }
                // Header, then (after the label or the house lines) the text, in position order.
                const std::size_t header = out.find(r.printed_header, at);
                ASSERT_NE(header, std::string::npos);
                const std::size_t body = out.find(text, header + r.printed_header.size());
                ASSERT_NE(body, std::string::npos);
                at = body + text.size();
            }
        }
    }
}

// A reading no deal makes: a card outside the deck, a house outside 1..12. The record and the
// section in the shared state stand, as the classic operations left them, and nothing is shown
// or printed for the card's header.
TEST_F(ModelReveal, OutsideTheDealTheEarlierRecordAndSectionStand) {
    deal(22);
    c.s.Offset = 17;
    c.s.TextStart = 2640;
    const int star = spread_by_print_index(3).index;
    const int planetary = spread_by_print_index(7).index;
    struct Case {
        const char* what;
        int spread, position;
        std::int16_t card;
        std::int32_t house;  // dealt to the position
        std::int32_t record, section;
        bool header;
    };
    const Case cases[] = {
        {"card 23 on the 22-card deck", star, 1, 23, 4, 17, 1980, false},
        {"card 0", star, 2, 0, 4, 17, 1980, false},
        {"house 0", star, 1, 5, 0, 1, 2640, true},
        {"house 13", star, 3, 5, 13, 1, 2640, true},
        {"overview ignores the house", star, 5, 1, 9, 5, 7920, true},
        {"fixed house ignores the house", planetary, 5, 22, 0, 9, 7260, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        State s = c.s;
        s.CardNumbers[static_cast<std::size_t>(k.position)] = k.card;
        s.Ts[static_cast<std::size_t>(k.position)] = k.house;
        const Reveal r = reveal_of(s, k.spread, DeckId::Major22, k.position);
        EXPECT_EQ(r.text.record, k.record);
        EXPECT_EQ(r.text.section, k.section);
        EXPECT_EQ(r.header.name != nullptr, k.header);
        EXPECT_EQ(r.printed_header.empty(), !k.header);
    }
    // The full deck shows every card of 1..78 and none outside.
    for (std::int16_t card : {std::int16_t{78}, std::int16_t{79}}) {
        State s = c.s;
        s.CardNumbers[1] = card;
        const Reveal r = reveal_of(s, star, DeckId::Full78, 1);
        EXPECT_EQ(r.header.name != nullptr, card == 78) << card;
    }
}

// What each use of a reveal leaves in the card context: a reveal names the card on show, a
// 22-card print only the card printed, a full-deck print the card on show as well.
TEST_F(ModelReveal, EachUseLeavesTheCardContextItAlwaysHas) {
    deal(22);
    const int star = spread_by_print_index(3).index;
    struct Case {
        const char* what;
        DeckId deck;
        bool printed;
        int position;
    };
    const Case cases[] = {
        {"shown, drawn house", DeckId::Major22, false, 2},  {"shown, overview", DeckId::Major22, false, 5},
        {"printed, drawn house", DeckId::Major22, true, 2}, {"printed, overview", DeckId::Major22, true, 5},
        {"shown, full deck", DeckId::Full78, false, 2},      {"printed, full deck", DeckId::Full78, true, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        State s = c.s;
        s.CardNo = 77;
        s.CardNumber = 66;
        s.T = 55;
        s.TextStart = 44;
        s.Offset = 33;
        const Reveal r = reveal_of(s, star, k.deck, k.position);
        if (k.printed) print_in_context(s, r);
        else show_in_context(s, r);
        const bool major = k.deck == DeckId::Major22;
        const bool overview = k.position == 5;
        const int card = c.s.CardNumbers[static_cast<std::size_t>(k.position)];
        EXPECT_EQ(s.Positive, c.s.P[static_cast<std::size_t>(k.position)]);
        EXPECT_EQ(s.CardNo, major && k.printed ? 77 : card);
        EXPECT_EQ(s.CardNumber, major && k.printed ? card : 66);
        EXPECT_EQ(s.Offset, major ? major_record(card) : 33);
        EXPECT_EQ(s.T, major && !overview ? c.s.Ts[2] : 55);
        EXPECT_EQ(s.TextStart, major && !overview ? (c.s.Ts[2] - 1) * 660 : 44);
    }
}

}  // namespace
}  // namespace solis::reports_test

namespace solis::test {
namespace {

// The lookup's prompt as the text cells show it: "Previous Card Number: " and three columns.
bool prompt_shows(const Frame& f, int previous) {
    std::string text = "Previous Card Number: " + std::to_string(previous);
    text.resize(25, ' ');
    Graphics expected;
    for (std::size_t i = 0; i < text.size(); ++i)
        expected.write_cell(29 + static_cast<int>(i), 9, static_cast<unsigned char>(text[i]), 14, 0);
    const int left = 28 * 8, top = 8 * 16;
    for (int y = top; y < top + 16; ++y)
        for (int x = left; x < left + 8 * static_cast<int>(text.size()); ++x)
            if (f[static_cast<std::size_t>(y) * kScreenW + x] != expected.pixel(x, y)) return false;
    return true;
}

// The deal a spread started at the virtual clock's first second gets, made the way the menus
// make it.
State deal_at_start(DeckId deck) {
    TestMachine p;
    Context c(p, DataDir("."));
    if (deck == DeckId::Major22) {
        Shuffle(c);
        Rand23(c);
    } else {
        Shuffle78(c);
    }
    PosNeg(c);
    return c.s;
}

TEST(ModelRevealLookup, PreviousCardNumberIsTheCardARevealAPrintOrTheLookupLastSet) {
    const State major = deal_at_start(DeckId::Major22);
    const State full = deal_at_start(DeckId::Full78);
    const int celtic = spread_for_key('B')->count;
    struct Case {
        const char* what;
        const char* keys;  // Esc is 0x1B
        int previous;
    };
    const Case cases[] = {
        {"nothing yet", " L", 0},
        {"a reveal on the 22-card deck", " bc \x1bL", major.CardNumbers[3]},
        {"a 22-card print names no card on show", " bp\x1bL", 0},
        {"a reveal, then a 22-card print", " bd p\x1bL", major.CardNumbers[4]},
        {"a full-deck print: its last position", " xbp\x1bL", full.CardNumbers[static_cast<std::size_t>(celtic)]},
        {"a full-deck reveal", " xbb \x1bL", full.CardNumbers[2]},
        {"the lookup's own card", " L5\r ", 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Scenario sc;
        sc.p.push_keys(k.keys);
        sc.p.push_snapshot();
        sc.p.push_keys("99\r");
        ASSERT_EQ(sc.run(), 0);
        ASSERT_EQ(sc.p.snapshots.size(), 1u);
        EXPECT_TRUE(prompt_shows(sc.p.snapshots[0], k.previous)) << "expected " << k.previous;
    }
}

}  // namespace
}  // namespace solis::test
