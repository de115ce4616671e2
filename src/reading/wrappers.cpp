/*
 * Loads the card number and orientation of position k into the shared state first, because the
 * header calls take their card from there, not from an argument.
 */
#include "reading/wrappers.h"

#include "cards/headers.h"
#include "screen/frame.h"
#include "screen/layouts.h"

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

void IntN(Context& c, int k) {
    c.s.Positive = c.s.P[k];
    c.s.CardNumber = c.s.CardNumbers[k];
    Int(c);
}

}  // namespace solis
