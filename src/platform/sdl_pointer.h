// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse pointer in the SDL window: the desktop's own cursor, made from the program's arrow at
// the window's scale, shown and hidden with the program's cursor level, so that moving the mouse
// redraws nothing. Where the desktop cannot show a colour cursor (or SOLIS_DRAWN_POINTER=1 asks
// for it) the window draws the arrow into the picture instead.

#include <SDL.h>

namespace solis {

class DesktopPointer {
public:
    explicit DesktopPointer(bool drawn);
    ~DesktopPointer();
    DesktopPointer(const DesktopPointer&) = delete;
    DesktopPointer& operator=(const DesktopPointer&) = delete;

    // Follows the cursor level and the window's scale; call before each wait.
    void update(bool visible, int scale);
    // True when the window has to draw the arrow itself.
    bool drawn() const { return drawn_; }

private:
    SDL_Cursor* cursor_ = nullptr;
    int scale_ = 0;
    bool drawn_;
    int shown_ = -1;  // what SDL was last told: -1 not yet, 0 hidden, 1 shown
};

}  // namespace solis
