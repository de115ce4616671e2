// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real machine: an SDL2 window showing the framebuffer, the desktop keyboard and mouse, the
// wall clock, the desktop's printing system and the shell's programs.

#include <memory>
#include <string>

#include "platform/platform.h"

namespace solis {

struct WindowOptions {
    int scale = 0;              // 0: the largest of 1 and 2 that fits the desktop
    bool busy_poll = false;     // benchmarks only: poll without ever sleeping
    bool opengl = false;        // present through SDL's OpenGL renderer (also SOLIS_OPENGL=1)
    bool drawn_pointer = false; // draw the arrow into the picture (also SOLIS_DRAWN_POINTER=1)
};

// Opens the window; on failure returns null and says why in `error`.
std::unique_ptr<Platform> open_sdl_platform(const WindowOptions& options, std::string& error);

}  // namespace solis
