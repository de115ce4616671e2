// SPDX-License-Identifier: GPL-3.0-or-later
// The print command of every reading screen: the printer check, the report that SendBack names
// (model/reports.cpp), and the error message. A report is handed over as one job once it is complete;
// if it cannot be handed over the user sees the same message as for a printer that is not ready,
// so nobody is left believing that it printed.

#include "screens/print.h"

#include <cstdint>
#include <vector>

#include "drawing/style.h"
#include "model/context.h"
#include "model/reports.h"
#include "model/reveal.h"
#include "screens/card_operations.h"

namespace solis {

namespace {

// The three status reads of the check: the first fails on "not busy" alone, the second on
// "out of paper, selected, I/O error", the third on anything but "not busy, selected".
struct StatusRead {
    std::uint8_t value;
    bool fails_when_equal;
};
constexpr StatusRead kStatusReads[] = {{0x80, true}, {0x38, true}, {0x90, false}};

bool printer_ready(PrinterPort& printer) {
    for (const StatusRead& read : kStatusReads)
        if ((printer.status() == read.value) == read.fails_when_equal) return false;
    return true;
}

constexpr int kMessageColour = colour::kWhite;
constexpr int kEraseColour = colour::kBlack;
constexpr int kMessageX = 5, kMessageY = 400, kPromptY = 420;
constexpr int kEraseRight = 227, kEraseBottom = 428;

// Each position's reveal in turn, each leaving its card context before the next is taken, as the
// print wrappers always have; then the report printed from those same values.
void write_report_for(Context& c, int s, DeckId deck) {
    if (s < 1 || s > kSpreadCount) return;
    std::vector<Reveal> reveals;
    for (int k = 1; k <= spread(s).count; ++k) {
        reveals.push_back(reveal_of(c.s, s, deck, k));
        print_in_context(c.s, reveals.back());
    }
    write_report(c.p.printer(), c.data, s, deck, reveals);
}

}  // namespace

std::optional<ScreenRef> CheckPrint(Context& c) {
    const bool printed = printer_ready(c.p.printer()) && Print(c);
    // One report per press of P or of "P. Print", however long it is held; and the printer's
    // message is not dismissed by the held key's repeats.
    c.p.end_repeat();
    if (printed) return std::nullopt;
    return Error(c);
}

std::optional<ScreenRef> Error(Context& c) {
    show_printer_error(c);
    ScreenRef screen{};
    if (!screen_for_send_back(c.s.SendBack, screen)) return std::nullopt;
    return screen;
}

void show_printer_error(Context& c) {
    c.g.setcolor(kMessageColour);
    c.g.settextstyle(TextFont::Bitmap, kBitmapSize);
    c.g.settextjustify(kLeftText, kTopText);
    c.g.outtextxy(kMessageX, kMessageY, "Error occurred with printer");
    c.g.outtextxy(kMessageX, kPromptY, "Press any key to continue...");
    getch(c);
    c.g.setfillstyle(kSolidFill, kEraseColour);
    c.g.bar(kMessageX, kMessageY, kEraseRight, kEraseBottom);
}

void write_report_22(Context& c, int s) { write_report_for(c, s, DeckId::Major22); }

void write_report_78(Context& c, int s) { write_report_for(c, s, DeckId::Full78); }

bool Print(Context& c) { return print_report(c, c.s.SendBack); }

bool print_report(Context& c, int send_back) {
    ScreenRef screen{};
    if (!screen_for_send_back(send_back, screen)) return false;
    c.p.printer().name_report(spread(screen.spread).name);
    write_report_for(c, screen.spread, screen.deck);
    return c.p.printer().end_report();
}

}  // namespace solis
