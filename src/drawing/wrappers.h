#pragma once
// Per-position wrappers: select position k's card for the screen.

#include "model/context.h"

namespace solis {

void PicIntN(Context& c, int k);  // PicInt1 .. PicInt13: Positive, CardNo, Display4, PicInt
void PicN(Context& c, int k);     // Pic1 .. Pic13: CardNo, Positive, EraseBoth, Display4, Head78

}  // namespace solis
