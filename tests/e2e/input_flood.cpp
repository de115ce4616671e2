// SPDX-License-Identifier: GPL-3.0-or-later
// Floods a window with input events, as fast as the X server takes them, for the fault tests:
//   input_flood WINDOW COUNT KIND
// KIND: keys (letters pressed and released), clicks (left button presses and releases over the
// window), mixed (both, with an Alt+Enter every 100 events). Events are sent to the window
// itself (XSendEvent), so no window manager or extension is needed. Prints how many were sent
// and how long it took.

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// A key or the left button, pressed and then released.
struct Press {
    bool button;
    unsigned detail;     // the keycode, or the button
    unsigned state = 0;  // the modifiers held
    int x = 0, y = 0;    // where in the window a button is pressed
};

// Key and button events share every field but the keycode or button, and a button's release
// carries the button in its state.
void send(Display* d, Window w, const Press& p) {
    for (const bool press : {true, false}) {
        XEvent e{};
        const auto common = [&](auto& ev) {
            ev.display = d;
            ev.window = w;
            ev.root = DefaultRootWindow(d);
            ev.time = CurrentTime;
            ev.x = p.x;
            ev.y = p.y;
            ev.same_screen = True;
        };
        long mask = 0;
        if (p.button) {
            common(e.xbutton);
            e.xbutton.type = press ? ButtonPress : ButtonRelease;
            e.xbutton.button = p.detail;
            e.xbutton.state = press ? p.state : p.state | Button1Mask;
            mask = press ? ButtonPressMask : ButtonReleaseMask;
        } else {
            common(e.xkey);
            e.xkey.type = press ? KeyPress : KeyRelease;
            e.xkey.keycode = p.detail;
            e.xkey.state = p.state;
            mask = press ? KeyPressMask : KeyReleaseMask;
        }
        XSendEvent(d, w, True, mask, &e);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: input_flood WINDOW COUNT keys|clicks|mixed\n");
        return 2;
    }
    const Window w = std::strtoul(argv[1], nullptr, 0);
    const long count = std::atol(argv[2]);
    const std::string_view kind = argv[3];
    if (kind != "keys" && kind != "clicks" && kind != "mixed") return 2;
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "input_flood: cannot open the display\n");
        return 1;
    }
    const KeyCode letters[] = {XKeysymToKeycode(d, XK_a), XKeysymToKeycode(d, XK_b), XKeysymToKeycode(d, XK_z),
                               XKeysymToKeycode(d, XK_x), XKeysymToKeycode(d, XK_space)};
    const KeyCode enter = XKeysymToKeycode(d, XK_Return);
    const auto start = std::chrono::steady_clock::now();
    long sent = 0;
    for (long i = 0; sent < count; ++i) {
        const bool click = kind == "clicks" || (kind == "mixed" && i % 3 == 2);
        if (kind == "mixed" && i % 50 == 49) {
            send(d, w, {false, enter, Mod1Mask});
        } else if (click) {
            send(d, w,
                 {true, Button1, 0, 20 + static_cast<int>(i * 37 % 1200), 20 + static_cast<int>(i * 53 % 900)});
        } else {
            send(d, w, {false, letters[i % 5]});
        }
        sent += 2;
        if (sent % 2000 == 0) XFlush(d);
    }
    XSync(d, False);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("sent %ld events in %.2f s\n", sent, s);
    XCloseDisplay(d);
    return 0;
}
