// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A revealed position on screen, drawn from its value.

#include "model/context.h"
#include "model/reveal.h"

namespace solis {

// The card column and text area for the position: on the 22-card deck the picture, then the text
// area cleared and the header drawn; on the full deck both areas cleared, the picture and the
// header. Then the heading (Classic Horoscope), the label and the text's lines, in the header's
// colour. Reads nothing: the value and its text are all it draws.
void draw_reveal(Context& c, const Reveal& r, const RevealText& text);

}  // namespace solis
