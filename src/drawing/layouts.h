#pragma once
// The shuffle animation, the spread layouts of card backs and the card picture.

#include "model/context.h"

namespace solis {

void Circle(Context& c);    // the shuffle animation; ends with the text area cleared
void Pattern(Context& c);   // layout `pattern` (1..11; anything else draws nothing)
void Display4(Context& c);  // picture of CardNo at (7, 72), then the black strip; colour 0 left

}  // namespace solis
