// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the frame reaches the SDL window. The default writes straight into the window's own
// surface (no OpenGL: SDL's framebuffer acceleration is turned off before the window opens),
// scaling while it converts palette values to pixels and sending only the changed rectangles. An
// SDL renderer (OpenGL when asked for, or SDL's software renderer where the window surface cannot
// be used) is the other way.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/frame_convert.h"

namespace solis {

class Presenter {
public:
    virtual ~Presenter() = default;
    // Shows the frame (640 x 480 values, each an index of `argb`: 256 colours 0xAARRGGBB). When `whole` is
    // false only the bands are sent. Returns false when nothing could be shown.
    virtual bool present(const std::uint8_t* frame, const std::uint32_t* argb, const std::vector<Band>& bands,
                         bool whole) = 0;
    // The window was resized, switched to full screen or uncovered: the next present is whole.
    virtual void window_changed() = 0;
    virtual bool wants_whole() const = 0;
    // Window pixels per screen pixel, as last presented.
    virtual int scale() const = 0;
    // A point of a mouse event, in the event's coordinates, as a screen pixel (not clamped).
    virtual void to_screen(int& x, int& y) const = 0;
    virtual const char* name() const = 0;
};

// Null when the window's surface cannot be used for 32-bit pixels.
std::unique_ptr<Presenter> make_surface_presenter(SDL_Window* window);
// Null when SDL has no such renderer; `why` then says what SDL said.
std::unique_ptr<Presenter> make_renderer_presenter(SDL_Window* window, bool software, std::string& why);

}  // namespace solis
