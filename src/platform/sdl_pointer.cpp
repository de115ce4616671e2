// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_pointer.h"

#include <cstdint>

#include "gfx/arrow.h"

namespace solis {

namespace {

// Builds the mouse cursor from the arrow's rows and keeps SDL's cursor in step with the window.
// Each update compares the wanted scale and visibility with those last applied, so repeated calls
// cost nothing. Once a cursor cannot be made, drawn_ stays set, SDL's cursor is hidden and drawn()
// hands the arrow to the window.
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u, kOpaqueWhite = 0xFFFFFFFFu, kTransparent = 0;

SDL_Cursor* make_arrow(int scale) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, arrow::kWidth * scale, arrow::kHeight * scale, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const char c = arrow::kRows[y / scale][x / scale];
            row[x] = c == 'X' ? kOpaqueBlack : c == '.' ? kOpaqueWhite : kTransparent;
        }
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(s, 0, 0);
    SDL_FreeSurface(s);
    return cursor;
}

}  // namespace

DesktopPointer::DesktopPointer(bool drawn) : drawn_(drawn) {}

DesktopPointer::~DesktopPointer() {
    if (cursor_) SDL_FreeCursor(cursor_);
}

void DesktopPointer::update(bool visible, int scale) {
    // scale_ starts at 0, so the first update with a real scale builds the cursor.
    if (!drawn_ && scale != scale_) {
        if (SDL_Cursor* c = make_arrow(scale)) {
            // The new cursor is set before the old one is freed, so SDL is never left using a
            // freed cursor.
            SDL_SetCursor(c);
            if (cursor_) SDL_FreeCursor(cursor_);
            cursor_ = c;
            scale_ = scale;
        } else {
            drawn_ = true;  // no colour cursors here
        }
    }
    const int want = visible && !drawn_ ? 1 : 0;
    if (want != shown_) {
        SDL_ShowCursor(want ? SDL_ENABLE : SDL_DISABLE);
        shown_ = want;
    }
}

}  // namespace solis
