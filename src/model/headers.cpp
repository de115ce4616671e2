// Card headers on paper: the printer form of a report, its two dispatchers and the per-position
// wrapper the reports call. The screen form is drawn by drawing/headers.cpp.

#include "model/headers.h"

#include "model/catalogue.h"

namespace solis {

namespace {

bool in_range(long number, int last) { return number >= 1 && number <= last; }

}  // namespace

void write_printer_header(Context& c, int number) {
    if (!in_range(number, kCardCount)) return;
    c.p.printer().write(printer_form(number, c.s.Positive));
}

void Int(Context& c) {
    if (!in_range(c.s.CardNumber, 22)) return;
    c.s.Offset = major_record(c.s.CardNumber);
    write_printer_header(c, c.s.CardNumber);
}

void Int78(Context& c) {
    if (!in_range(c.s.CardNo, kCardCount)) return;
    write_printer_header(c, c.s.CardNo);
}

void IntN(Context& c, int k) {
    c.s.Positive = c.s.P[k];
    c.s.CardNumber = c.s.CardNumbers[k];
    Int(c);
}

}  // namespace solis
