#pragma once
// The screen frame: menu-bar colour fields, the masks (menu bars), the frame, the erase regions,
// the lady picture and the deck icon.

#include "shell/context.h"

namespace solis {

void Startup_Mask(Context& c);
void MaskMain(Context& c);
void SpreadMask(Context& c, int spread);  // StarMask .. PPF9Mask, by spread index 1..11
void ManualMask(Context& c);
void EraseMain(Context& c);
void EraseTrilogyMain(Context& c);
void EraseText(Context& c);
void EraseBoth(Context& c);
void Lady(Context& c);
void Deck1(Context& c);  // loads "card.put" into buffer2
void Deck(Context& c);   // the deck icon at (380, 216)

}  // namespace solis
