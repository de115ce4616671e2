// The printed reports, StarPrint .. ClassPrint and StarPrint78 .. ClassPrint78: one engine over
// the spread catalogue. A report is the spread's title, then per position the card's printer
// header, the position's label and its text, then the closing. The Classic Horoscope puts each
// house's description before its card and has no labels. The 22-card deck interprets a position
// by its drawn house, a fixed house or the overview; the full deck by the card's one text.

#include "model/reports.h"

#include <string>
#include <string_view>

#include "model/headers.h"
#include "model/spreads.h"
#include "model/texts.h"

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

void put(Context& c, std::string_view bytes) { c.p.printer().write(bytes); }

void put_line(Context& c, std::string_view text, std::string_view end) {
    std::string line(text);
    line.append(end);
    put(c, line);
}

// Int1 .. Int13 on the 22-card deck; on the full deck the report selects the card itself.
void header(Context& c, DeckId deck, int k) {
    if (deck == DeckId::Major22) {
        IntN(c, k);
        return;
    }
    c.s.Positive = c.s.P[k];
    c.s.CardNo = c.s.CardNumbers[k];
    Int78(c);
}

void text(Context& c, DeckId deck, const Position& pos, int k) {
    if (deck == DeckId::Full78) {
        Printtext78(c);
        return;
    }
    switch (pos.source) {
        case Source::DrawnHouse:
            if (k < static_cast<int>(c.s.Ts.size())) c.s.T = c.s.Ts[k];
            PHouse(c);
            break;
        case Source::FixedHouse:
            c.s.TextStart = house_section(pos.fixed_house);
            Printtext(c);
            break;
        case Source::Overview:
            Printtextfile(c);
            break;
    }
}

void title(Context& c, DeckId deck, const Spread& sp) {
    const std::string_view* line = override_for(deck, sp, 0);
    put(c, line ? *line : std::string_view(sp.print_title));
}

void closing(Context& c) {
    put(c, kBlankLine);
    put(c, kClosing);
}

void common_report(Context& c, DeckId deck, const Spread& sp) {
    title(c, deck, sp);
    for (int k = 1; k <= sp.count; ++k) {
        const Position& pos = sp.positions[k - 1];
        header(c, deck, k);
        if (const std::string_view* line = override_for(deck, sp, k)) put(c, *line);
        else put_line(c, pos.label, kLineEnd);
        text(c, deck, pos, k);
    }
    closing(c);
}

// Twelve houses, each described before its card and interpreted in that house; then the
// overview position.
void classic_report(Context& c, DeckId deck, const Spread& sp) {
    title(c, deck, sp);
    const int houses = sp.count - 1;
    for (int k = 1; k <= houses; ++k) {
        const ClassicHouse& h = classic_house(k);
        put(c, h.print_house);
        put_line(c, h.domains, kTopicsEnd);
        put(c, k == kWideGovernedHouse[static_cast<int>(deck)] ? kGovernedByWide : kGovernedBy);
        header(c, deck, k);
        text(c, deck, sp.positions[k - 1], k);
    }
    for (std::string_view line : kOverviewHeading) put(c, line);
    header(c, deck, sp.count);
    text(c, deck, sp.positions[sp.count - 1], sp.count);
    closing(c);
}

void write_report(Context& c, DeckId deck, int s) {
    if (s < 1 || s > kSpreadCount) return;
    const Spread& sp = spread(s);
    if (sp.short_name == kClassic) classic_report(c, deck, sp);
    else common_report(c, deck, sp);
}

}  // namespace

void write_report_22(Context& c, int s) { write_report(c, DeckId::Major22, s); }

void write_report_78(Context& c, int s) { write_report(c, DeckId::Full78, s); }

bool Print(Context& c) { return print_report(c, c.s.SendBack); }

bool print_report(Context& c, int send_back) {
    ScreenRef screen{};
    if (!screen_for_send_back(send_back, screen)) return false;
    c.p.printer().name_report(spread(screen.spread).name);
    if (screen.deck == DeckId::Major22) write_report_22(c, screen.spread);
    else write_report_78(c, screen.spread);
    return c.p.printer().end_report();
}

}  // namespace solis
