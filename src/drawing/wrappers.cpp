/*
 * Copies position k's card number and orientation into the shared state first, because the drawing
 * calls that follow receive only the context.
 */
#include "drawing/wrappers.h"

#include "drawing/frame.h"
#include "drawing/headers.h"
#include "drawing/layouts.h"

namespace solis {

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

}  // namespace solis
