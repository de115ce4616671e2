// SPDX-License-Identifier: GPL-3.0-or-later
// Card headers as data: which catalogue lines a card's screen form shows in each orientation. The
// both view has its own wording for a few lines (both_view_line).

#include "model/header_lines.h"

#include "model/catalogue.h"

namespace solis {

ScreenHeader screen_header(int number, int orientation) {
    ScreenHeader h;
    if (number < 1 || number > kCardCount) return h;
    const Card& k = card(number);
    h.name = k.name_line;
    h.title1 = k.title1;
    h.title2 = k.title2;
    h.orientation = orientation;
    if (orientation == 1) {
        h.attributes[0] = k.upright1;
        h.attributes[1] = k.upright2;
        h.attribute_count = 2;
    } else if (orientation == 2) {
        h.attributes[0] = k.reversed1;
        h.attributes[1] = k.reversed2;
        h.attribute_count = 2;
    } else if (orientation == 3) {
        for (int line = 0; line < 4; ++line) h.attributes[line] = both_view_line(number, line);
        h.attribute_count = 4;
    }
    return h;
}

}  // namespace solis
