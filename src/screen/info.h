#pragma once
// Information screens: the title screen, the notices, the user's manual and the spread help.

#include "shell/context.h"

namespace solis {

void Intro(Context& c);  // the title screen (plays the title cue when music is on)
void Notices(Context& c);
void Wisdom(Context& c);                  // the user's manual
void SpreadHelp(Context& c, int spread);  // Starhelp .. PPF9help, by spread index 1..11

}  // namespace solis
