// SPDX-License-Identifier: GPL-3.0-or-later
// The card operations by their classic names. Each is a few lines over the value-taking drawing
// and printing functions; what they add is the card context in the shared state, which only the
// screens write.

#include "screens/card_operations.h"

#include "drawing/card_header.h"
#include "drawing/card_text.h"
#include "drawing/frame.h"
#include "drawing/layouts.h"
#include "drawing/pictures.h"
#include "model/catalogue.h"

namespace solis {

namespace {

constexpr int kMajorCards = 22;

// Both ends count, so 0 fails and last itself passes.
bool in_range(std::int32_t number, int last) { return number >= 1 && number <= last; }

// The 22-card text selectors a position leaves.
void major_context(State& s, const Reveal& r) {
    // A reveal without a drawn house leaves T at its earlier value.
    if (r.drawn_house) s.T = *r.drawn_house;
    // An overview leaves TextStart alone, since Textfile and Printtextfile pass kOverviewStart
    // themselves.
    if (!r.overview) s.TextStart = r.text.section;
    s.Offset = r.text.record;
}

// TextStart for house T; a T outside 1..12 keeps the section chosen before.
void select_house(State& s) {
    if (in_range(s.T, kHouseCount)) s.TextStart = house_section(s.T);
}

// The section is a parameter so that an overview can be read without overwriting TextStart.
MajorTextRef major_ref(const State& s, std::int32_t section) { return {s.Offset, section, s.Positive}; }

}  // namespace

void show_in_context(State& s, const Reveal& r) {
    s.CardNo = r.card;
    s.Positive = r.orientation;
    if (r.deck == DeckId::Major22) major_context(s, r);
}

void print_in_context(State& s, const Reveal& r) {
    s.Positive = r.orientation;
    // The full deck finds its text by CardNo alone, so the record and section fields stay
    // untouched.
    if (r.deck == DeckId::Full78) {
        s.CardNo = r.card;
        return;
    }
    s.CardNumber = static_cast<std::int16_t>(r.card);
    major_context(s, r);
}

void PicIntN(Context& c, int k) {
    c.s.Positive = c.s.P[k];
    c.s.CardNo = c.s.CardNumbers[k];
    Display4(c);
    PicInt(c);
}

void PicN(Context& c, int k) {
    c.s.CardNo = c.s.CardNumbers[k];
    c.s.Positive = c.s.P[k];
    EraseBoth(c);
    Display4(c);
    Head78(c);
}

void PicInt(Context& c) {
    EraseText(c);
    // The text area is already erased by now: card 23 gets no header, and Offset still points at
    // the previous card's record.
    if (!in_range(c.s.CardNo, kMajorCards)) return;
    draw_screen_header(c, c.s.CardNo, c.s.Positive);
    c.s.Offset = major_record(c.s.CardNo);
}

// Unlike PicInt this neither erases nor sets Offset; Text78 looks its text up by CardNo.
void Head78(Context& c) { draw_screen_header(c, c.s.CardNo, c.s.Positive); }

void draw_screen_header(Context& c, int number) { draw_screen_header(c, number, c.s.Positive); }

void House(Context& c) {
    // With T = 0 the section stays as it was, and Text draws that one.
    select_house(c.s);
    Text(c);
}

void Text(Context& c) { draw_major_text(c, read_major_text(c.data, major_ref(c.s, c.s.TextStart))); }

void Textfile(Context& c) { draw_major_text(c, read_major_text(c.data, major_ref(c.s, kOverviewStart))); }

void Text78(Context& c) { draw_full_text(c, read_full_text(c.data, c.s.CardNo)); }

void Int(Context& c) {
    // Outside 1 to 22 nothing is printed and Offset keeps its old record, which a following
    // Printtext would then use.
    if (!in_range(c.s.CardNumber, kMajorCards)) return;
    // Printtext and Printtextfile read Offset, so this header call has to come before them.
    c.s.Offset = major_record(c.s.CardNumber);
    c.p.printer().write(printer_form(c.s.CardNumber, c.s.Positive));
}

void Int78(Context& c) {
    if (!in_range(c.s.CardNo, kCardCount)) return;
    c.p.printer().write(printer_form(c.s.CardNo, c.s.Positive));
}

void IntN(Context& c, int k) {
    // Int takes both values from the shared state, so they are set before the call.
    c.s.Positive = c.s.P[k];
    c.s.CardNumber = c.s.CardNumbers[k];
    Int(c);
}

void PHouse(Context& c) {
    select_house(c.s);
    Printtext(c);
}

void Printtext(Context& c) { print_major_text(c.p.printer(), c.data, major_ref(c.s, c.s.TextStart), "\n\n\r"); }

void Printtextfile(Context& c) { print_major_text(c.p.printer(), c.data, major_ref(c.s, kOverviewStart), ""); }

void Printtext78(Context& c) { print_full_text(c.p.printer(), c.data, c.s.CardNo); }

}  // namespace solis
