// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every operation works on: the shared state, the machine and the data directory; and the
// few operations every screen needs that join the state and the machine (a key read into CurKey,
// the pause and the closed window that ends the program, the music cue only when music is on).

#include <cstdint>

#include "model/state.h"
#include "platform/data_dir.h"
#include "platform/platform.h"

namespace solis {

struct Context {
    Context(Platform& platform, DataDir data) : p(platform), g(platform.gfx()), data(std::move(data)) {}
    State s;
    Platform& p;
    Graphics& g;
    DataDir data;
};

// Ends the program from wherever it is (the quit command, a closed window, a test script that ran
// out). Caught once, by the program's run loop.
struct ProgramEnd {
    int status;
};

// The key and mouse services keep the console library's names (kbhit, getch, cursor_on, ...)
// because the screens' steps are described in them.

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
inline constexpr int kLookupTrack = 7;
void music_cue(Context& c, int track);

}  // namespace solis
