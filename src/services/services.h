// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key and mouse services, the clock's pause, and quitting: the thin layer every screen polls.

#include <cstdint>

#include "model/context.h"

namespace solis {

// Nonzero when a key is waiting; never waits for long. Ends the program when the window closed.
bool kbhit(Context& c);
// Reads the waiting key into CurKey: the upper-case ASCII byte, or 256 minus the scan code of an
// extended key (0 for scan code 0). Call only after kbhit() said a key is there.
std::int16_t Get_One_Char(Context& c);
// Waits for any key and returns it unchanged (ASCII byte, or 0 for an extended key).
int getch(Context& c);

void cursor_on(Context& c);
void cursor_off(Context& c);
// Shows the cursor however many hides came before (the mouse main menus, on every pass).
void cursor_on_all(Context& c);
int leftb_pressed(Context& c);
void mouse_position(Context& c, std::int16_t& x, std::int16_t& y);
bool mouse_test(Context& c);  // true when a mouse answered the reset

void delay(Context& c, int ms);

// Restores the text mode and ends the program with status 0.
[[noreturn]] void quit(Context& c);

// Runs one music command line when music is on.
void music(Context& c, const char* line);
// The cue for starting a spread or the lookup: stop, then start the given track.
void music_cue(Context& c, int track);

}  // namespace solis
