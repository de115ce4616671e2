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

namespace {

void send_key(Display* d, Window w, KeyCode code, unsigned state, bool press) {
    XEvent e{};
    e.xkey.type = press ? KeyPress : KeyRelease;
    e.xkey.display = d;
    e.xkey.window = w;
    e.xkey.root = DefaultRootWindow(d);
    e.xkey.time = CurrentTime;
    e.xkey.state = state;
    e.xkey.keycode = code;
    e.xkey.same_screen = True;
    XSendEvent(d, w, True, press ? KeyPressMask : KeyReleaseMask, &e);
}

void send_button(Display* d, Window w, int x, int y, bool press) {
    XEvent e{};
    e.xbutton.type = press ? ButtonPress : ButtonRelease;
    e.xbutton.display = d;
    e.xbutton.window = w;
    e.xbutton.root = DefaultRootWindow(d);
    e.xbutton.time = CurrentTime;
    e.xbutton.x = x;
    e.xbutton.y = y;
    e.xbutton.button = Button1;
    e.xbutton.state = press ? 0 : Button1Mask;
    e.xbutton.same_screen = True;
    XSendEvent(d, w, True, press ? ButtonPressMask : ButtonReleaseMask, &e);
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
            send_key(d, w, enter, Mod1Mask, true);
            send_key(d, w, enter, Mod1Mask, false);
        } else if (click) {
            const int x = 20 + static_cast<int>(i * 37 % 1200), y = 20 + static_cast<int>(i * 53 % 900);
            send_button(d, w, x, y, true);
            send_button(d, w, x, y, false);
        } else {
            const KeyCode k = letters[i % 5];
            send_key(d, w, k, 0, true);
            send_key(d, w, k, 0, false);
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
