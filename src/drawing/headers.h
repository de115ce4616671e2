#pragma once
// Card headers on screen and their dispatchers.

#include "model/context.h"

namespace solis {

// Draws card `number`'s screen form in orientation Positive (text settings left in force: default
// font size 1, left/top, the attribute colour, or 12 when no attribute lines were drawn).
void draw_screen_header(Context& c, int number);

void PicInt(Context& c);  // 22-card screen header of CardNo: erase text area, draw, set Offset
void Head78(Context& c);  // 78-card screen header of CardNo

}  // namespace solis
