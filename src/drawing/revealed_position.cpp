// SPDX-License-Identifier: GPL-3.0-or-later
// A revealed position on screen. The two decks have always cleared differently: the 22-card deck
// draws the picture over the card column and then clears the text area; the full deck clears
// both first.

#include "drawing/revealed_position.h"

#include "drawing/card_header.h"
#include "drawing/card_text.h"
#include "drawing/frame.h"
#include "drawing/pictures.h"

namespace solis {

namespace {

constexpr int kLeft = 210;
constexpr int kHeadingY = 310, kLabelY = 330;

}  // namespace

void draw_reveal(Context& c, const Reveal& r, const RevealText& text) {
    const bool full = r.deck == DeckId::Full78;
    if (full) EraseBoth(c);
    draw_card_picture(c, r.card);
    if (!full) EraseText(c);
    draw_header(c, r.header);
    if (r.heading) c.g.outtextxy(kLeft, kHeadingY, r.heading);
    c.g.outtextxy(kLeft, kLabelY, r.label);
    if (full) draw_full_text(c, text.full);
    else draw_major_text(c, text.major);
}

}  // namespace solis
