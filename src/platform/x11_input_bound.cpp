// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_input_bound.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <initializer_list>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>
#endif

namespace solis::x11_input {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// Keys and clicks kept per pump: well beyond the type-ahead the screens read (15 keys), so that
// normal typing and clicking never lose anything. Motion has its own budget: the last position
// matters, not every step on the way.
constexpr int kInputBudget = 64;
constexpr int kMotionBudget = 64;

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);
using SetWireToEvent = WireToEvent (*)(Display*, int, WireToEvent);

WireToEvent g_original[LASTEvent] = {};
int g_input_budget = kInputBudget, g_motion_budget = kMotionBudget;
bool g_key_kept[256] = {};
bool g_button_kept[32] = {};
unsigned long g_dropped = 0;

// A press within the budget is kept and remembered; its release is kept exactly when it was.
Bool keep_press(bool& kept) {
    if (g_input_budget > 0) {
        --g_input_budget;
        kept = true;
        return True;
    }
    ++g_dropped;
    return False;
}

Bool keep_release(bool& kept) {
    if (kept) {
        kept = false;
        return True;
    }
    ++g_dropped;
    return False;
}

// Called by Xlib for each event as it is read (the display is locked): converts it as before,
// then keeps it (True: queued) or drops it (False).
Bool on_wire(Display* display, XEvent* out, xEvent* wire) {
    const int type = wire->u.u.type & 0x7f;
    if (type >= LASTEvent || !g_original[type] || !g_original[type](display, out, wire)) return False;
    switch (type) {
        case KeyPress: return keep_press(g_key_kept[static_cast<unsigned char>(out->xkey.keycode)]);
        case KeyRelease: return keep_release(g_key_kept[static_cast<unsigned char>(out->xkey.keycode)]);
        case ButtonPress: return out->xbutton.button < 32 ? keep_press(g_button_kept[out->xbutton.button]) : True;
        case ButtonRelease: return out->xbutton.button < 32 ? keep_release(g_button_kept[out->xbutton.button]) : True;
        case MotionNotify:
            if (g_motion_budget > 0) {
                --g_motion_budget;
                return True;
            }
            ++g_dropped;
            return False;
        default: return True;
    }
}

}  // namespace

void install(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return;
    // SDL has loaded the library already; it is looked up rather than linked, as SDL does.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return;
    const auto set = reinterpret_cast<SetWireToEvent>(dlsym(x11, "XESetWireToEvent"));
    if (set) {
        for (const int type : {KeyPress, KeyRelease, ButtonPress, ButtonRelease, MotionNotify})
            g_original[type] = set(info.info.x11.display, type, on_wire);
    }
    dlclose(x11);  // still loaded: SDL holds it
}

void new_pump() {
    g_input_budget = kInputBudget;
    g_motion_budget = kMotionBudget;
}

unsigned long dropped() { return g_dropped; }

#else

void install(SDL_Window*) {}
void new_pump() {}
unsigned long dropped() { return 0; }

#endif

}  // namespace solis::x11_input
