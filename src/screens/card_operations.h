// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card operations by their classic names, as thin adapters over the reveal value
// (model/reveal.h) and the drawing and printing of it. Each takes its card, orientation, record
// and section from the shared state and writes the card context as it always has: the manual
// lookup's "Previous Card Number:" shows the card that a reveal, a print or the lookup last set.

#include "model/context.h"
#include "model/reveal.h"

namespace solis {

// The card context a position leaves behind. On screen: CardNo and Positive; on the 22-card deck
// also T (drawn houses), TextStart (houses) and Offset (a major card).
void show_in_context(State& s, const Reveal& r);
// On paper the same, but the 22-card deck names the card in CardNumber and leaves CardNo alone.
void print_in_context(State& s, const Reveal& r);

// Per-position wrappers of the screen (k = 1..13).
void PicIntN(Context& c, int k);  // PicInt1 .. PicInt13: Positive, CardNo, Display4, PicInt
void PicN(Context& c, int k);     // Pic1 .. Pic13: CardNo, Positive, EraseBoth, Display4, Head78

// Screen headers.
void PicInt(Context& c);  // 22-card header of CardNo: erase the text area, draw, set Offset
void Head78(Context& c);  // 78-card header of CardNo
void draw_screen_header(Context& c, int number);  // card `number` in orientation Positive

// Texts on screen.
void House(Context& c);     // TextStart from T (1..12, else unchanged), then Text
void Text(Context& c);      // text at Offset/TextStart/Positive, drawn at (210, 360 + 20i)
void Textfile(Context& c);  // overview text of Offset/Positive, drawn
void Text78(Context& c);    // full-deck text of CardNo, drawn at (35, 380 + 20i)

// Printer headers and texts.
void Int(Context& c);          // not an integer: the 22-card printer header of CardNumber; sets Offset
void Int78(Context& c);        // 78-card printer header of CardNo
void IntN(Context& c, int k);  // Int1 .. Int13: Positive, CardNumber, Int
void PHouse(Context& c);         // TextStart from T, then Printtext
void Printtext(Context& c);      // text printed, then "\n\n\r"
void Printtextfile(Context& c);  // overview text printed, nothing after
void Printtext78(Context& c);    // full-deck text of CardNo printed

}  // namespace solis
