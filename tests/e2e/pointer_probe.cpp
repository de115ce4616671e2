// SPDX-License-Identifier: GPL-3.0-or-later
// What cursor the X server shows at the pointer, for the end-to-end tests: screenshots of the X
// screen never contain the desktop's cursor, so the tests ask the server for its cursor image.
// Prints one line: "arrow N" when it is the program's arrow at scale N, "hidden" when it is fully
// transparent, else "other WxH".

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

#include "gfx/arrow.h"

namespace {

bool is_arrow(const XFixesCursorImage* img, int scale) {
    if (img->width != solis::arrow::kWidth * scale || img->height != solis::arrow::kHeight * scale) return false;
    if (img->xhot != 0 || img->yhot != 0) return false;
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            const unsigned long p = img->pixels[y * img->width + x] & 0xFFFFFFFFul;
            const char a = solis::arrow::kRows[y / scale][x / scale];
            const unsigned long want = a == 'X' ? 0xFF000000ul : a == '.' ? 0xFFFFFFFFul : 0;
            if ((want == 0 && (p >> 24) != 0) || (want != 0 && p != want)) return false;
        }
    return true;
}

}  // namespace

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "pointer_probe: cannot open the display\n");
        return 2;
    }
    int event_base, error_base;
    if (!XFixesQueryExtension(d, &event_base, &error_base)) {
        std::fprintf(stderr, "pointer_probe: no XFixes extension\n");
        return 2;
    }
    XFixesCursorImage* img = XFixesGetCursorImage(d);
    if (!img) {
        std::fprintf(stderr, "pointer_probe: no cursor image\n");
        return 2;
    }
    bool clear = true;
    for (int i = 0; i < img->width * img->height; ++i)
        if ((img->pixels[i] >> 24) & 0xFF) clear = false;
    int scale = 0;
    for (int s = 1; s <= 8 && !scale; ++s)
        if (is_arrow(img, s)) scale = s;
    if (scale) std::printf("arrow %d\n", scale);
    else if (clear) std::printf("hidden\n");
    else std::printf("other %dx%d\n", img->width, img->height);
    XFree(img);
    XCloseDisplay(d);
    return 0;
}
