// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's icon: the project's icon, rendered and compiled in at build time (tools/icongen).

struct SDL_Window;

namespace solis {

extern const int kWindowIconWidth;
extern const int kWindowIconHeight;
extern const unsigned char kWindowIconRgba[];  // width * height pixels of R, G, B, A bytes

// Gives the window its icon (on X11 the _NET_WM_ICON property that task bars and window
// switchers show). A window without it still works, so a failure is only reported by the result.
bool set_window_icon(SDL_Window* window);

}  // namespace solis
