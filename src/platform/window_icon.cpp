// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_icon.h"

#include <SDL.h>

namespace solis {

bool set_window_icon(SDL_Window* window) {
    // SDL copies the pixels, so the surface can borrow the table and go at once.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(kWindowIconRgba), kWindowIconWidth, kWindowIconHeight, 32,
        kWindowIconWidth * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return false;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    return true;
}

}  // namespace solis
