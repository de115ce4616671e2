// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse main menus and the mouse reading screens.

#include "screens/handover.h"

namespace solis {

Screen mouse_main_menu(Context& c, DeckId deck);                // MMainOpts / MMain78Opts
Screen mouse_reading_screen(Context& c, int s, DeckId deck);    // MStarOpts .. MClass78Opts

}  // namespace solis
