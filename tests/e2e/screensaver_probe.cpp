// SPDX-License-Identifier: GPL-3.0-or-later
// The X server's screen saver, for the end-to-end tests.
//   screensaver_probe            prints "on" when the saver is showing, "off" when it is not,
//                                "disabled" when it cannot come on (its timeout is 0)
//   screensaver_probe timeout N  makes the saver come on after N seconds without input

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "screensaver_probe: cannot open the display\n");
        return 2;
    }
    int event_base, error_base;
    if (!XScreenSaverQueryExtension(d, &event_base, &error_base)) {
        std::fprintf(stderr, "screensaver_probe: no MIT-SCREEN-SAVER extension\n");
        return 2;
    }
    if (argc == 3 && std::strcmp(argv[1], "timeout") == 0) {
        XSetScreenSaver(d, std::atoi(argv[2]), 0, DontPreferBlanking, DefaultExposures);
        XCloseDisplay(d);
        return 0;
    }
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (!info || !XScreenSaverQueryInfo(d, DefaultRootWindow(d), info)) {
        std::fprintf(stderr, "screensaver_probe: no screen saver information\n");
        return 2;
    }
    std::printf("%s\n", info->state == ScreenSaverOn ? "on" : info->state == ScreenSaverOff ? "off" : "disabled");
    XFree(info);
    XCloseDisplay(d);
    return 0;
}
