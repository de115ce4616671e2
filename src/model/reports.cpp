// SPDX-License-Identifier: GPL-3.0-or-later
// The printed reports, StarPrint .. ClassPrint and StarPrint78 .. ClassPrint78: one engine over
// the spread catalogue. A report is the spread's title, then per position the card's printer
// header, the position's label and its text, then the closing. The Classic Horoscope puts each
// house's description before its card and has no labels. Each position is printed from its
// reveal (model/reveal.h), the same value the screen draws.

#include "model/reports.h"

#include <string>
#include <string_view>

#include "model/spreads.h"
#include "model/text_files.h"

namespace solis {

namespace {

constexpr std::string_view kLineEnd = " \n\r";
constexpr std::string_view kBlankLine = "\n\n\r";
constexpr std::string_view kClosing = "Not for Commercial use - For Entertainment Only \n\n\r";
constexpr std::string_view kTopicsEnd = " \n\n\r";
constexpr std::string_view kGovernedBy = "THE ABOVE LISTED TOPICS ARE GOVERNED BY: \n\r";
constexpr std::string_view kGovernedByWide = "THE ABOVE LISTED TOPICS ARE GOVERNED BY:  \n\r";
constexpr std::string_view kOverviewHeading[] = {"THE COMPREHENSIVE OVERVIEW OF THIS READING \n\r",
                                                 "WILL BE DOMINATED BY: \n\n\r"};
constexpr std::string_view kClassic = "Class";

// Lines that a deck prints differently from the catalogue's title and label + " \n\r".
// Position 0 is the title.
struct LineOverride {
    DeckId deck;
    std::string_view spread;  // short name
    int position;
    std::string_view line;
};
constexpr LineOverride kOverrides[] = {
    {DeckId::Full78, "Daily", 0, "THE DAILY HOROSCOPE SPREAD \n\n\n\r"},
    {DeckId::Major22, "Daily", 1, "YOUR HOROSCOPE FOR THE DAY: \n\n\r"},
    {DeckId::Full78, "Daily", 1, "YOUR HOROSCOPE FOR THE DAY:  \n\n\r"},
};

// The Classic Horoscope house whose "GOVERNED BY" line has two spaces before its end.
constexpr int kWideGovernedHouse[2] = {8, 0};  // [deck]

const std::string_view* override_for(DeckId deck, const Spread& sp, int position) {
    for (const LineOverride& o : kOverrides)
        if (o.deck == deck && o.spread == sp.short_name && o.position == position) return &o.line;
    return nullptr;
}

// Where the report goes: the printer stream, and the data directory its texts come from.
struct Out {
    PrinterPort& printer;
    const DataDir& data;
    void put(std::string_view bytes) const {
        if (!bytes.empty()) printer.write(bytes);  // a card outside the deck has no header
    }
    void put_line(std::string_view text, std::string_view end) const {
        std::string line(text);
        line.append(end);
        put(line);
    }
};

// The position's text: the full deck's card text, or the 22-card section with the two blank
// lines that follow every text but the overview.
void text(const Out& out, const Reveal& r) {
    if (r.deck == DeckId::Full78) print_full_text(out.printer, out.data, r.card);
    else print_major_text(out.printer, out.data, r.text, r.overview ? "" : kBlankLine);
}

void title(const Out& out, DeckId deck, const Spread& sp) {
    const std::string_view* line = override_for(deck, sp, 0);
    out.put(line ? *line : std::string_view(sp.print_title));
}

void closing(const Out& out) {
    out.put(kBlankLine);
    out.put(kClosing);
}

void common_report(const Out& out, DeckId deck, const Spread& sp, std::span<const Reveal> reveals) {
    title(out, deck, sp);
    for (const Reveal& r : reveals) {
        out.put(r.printed_header);
        if (const std::string_view* line = override_for(deck, sp, r.position)) out.put(*line);
        else out.put_line(r.label, kLineEnd);
        text(out, r);
    }
    closing(out);
}

// Twelve houses, each described before its card and interpreted in that house; then the
// overview position.
void classic_report(const Out& out, DeckId deck, const Spread& sp, std::span<const Reveal> reveals) {
    title(out, deck, sp);
    const int houses = sp.count - 1;
    for (int k = 1; k <= houses; ++k) {
        const ClassicHouse& h = classic_house(k);
        out.put(h.print_house);
        out.put_line(h.domains, kTopicsEnd);
        out.put(k == kWideGovernedHouse[static_cast<int>(deck)] ? kGovernedByWide : kGovernedBy);
        out.put(reveals[static_cast<std::size_t>(k - 1)].printed_header);
        text(out, reveals[static_cast<std::size_t>(k - 1)]);
    }
    for (std::string_view line : kOverviewHeading) out.put(line);
    out.put(reveals.back().printed_header);
    text(out, reveals.back());
    closing(out);
}

}  // namespace

void write_report(PrinterPort& printer, const DataDir& data, int s, DeckId deck, std::span<const Reveal> reveals) {
    if (s < 1 || s > kSpreadCount) return;
    const Spread& sp = spread(s);
    if (reveals.size() != static_cast<std::size_t>(sp.count)) return;
    const Out out{printer, data};
    if (sp.short_name == kClassic) classic_report(out, deck, sp, reveals);
    else common_report(out, deck, sp, reveals);
}

}  // namespace solis
