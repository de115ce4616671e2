#pragma once
// The interpretation texts on screen, as the readers of model/texts.h deliver them.

#include "model/context.h"

namespace solis {

void House(Context& c);     // TextStart from T (1..12, else unchanged), then Text
void Text(Context& c);      // text at Offset/TextStart/Positive, drawn at (210, 360 + 20i)
void Textfile(Context& c);  // overview text, drawn
void Text78(Context& c);    // full-deck text of CardNo, drawn at (35, 380 + 20i)

}  // namespace solis
