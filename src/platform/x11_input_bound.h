// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bound on the input that the window's X connection takes in one pump of the event queue.
//
// A flood of input (a script sending thousands of keys a second, a stuck device) would otherwise
// all be read, converted and queued at once, and SDL looks through the whole of Xlib's queue for
// every key release (to tell auto-repeat apart), which makes a flood cost time in the square of
// its length: minutes in which neither a quit signal nor the close button is seen. Here each key,
// button and motion event is looked at as it is read: within a budget per pump it is kept, past
// it dropped, so the queues stay short. A release is kept exactly when its press was, so no key
// or button is left down.

struct SDL_Window;

namespace solis::x11_input {

// Installs the bound on the window's X connection; nothing when the window is not on X11 or the
// connection's library cannot be found.
void install(SDL_Window* window);

// A new pump of the event queue begins: the budgets are full again.
void new_pump();

// How many events were dropped so far.
unsigned long dropped();

}  // namespace solis::x11_input
