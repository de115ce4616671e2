// SPDX-License-Identifier: GPL-3.0-or-later
// icongen: the window icon, compiled into the program from the PNG that rsvg-convert renders of
// the project's icon, so that the window needs no image library at run time.
//
//   icongen IN.png OUT.cpp
//
// OUT.cpp defines the table declared in src/platform/window_icon.h: the pixels as R, G, B, A
// bytes, row by row.

#include <cstdio>
#include <fstream>
#include <iostream>

#include "picture_convert.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: icongen IN.png OUT.cpp\n";
        return 2;
    }
    std::string error;
    const auto image = solis::pictures::read_png(argv[1], error);
    if (!image) {
        std::cerr << "icongen: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    if (image->width <= 0 || image->width > 256 || image->height <= 0 || image->height > 256) {
        std::cerr << "icongen: " << argv[1] << ": " << image->width << " x " << image->height
                  << " pixels is no icon size (1 to 256 each way)\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << "// Made by icongen from " << argv[1] << "; do not edit.\n"
        << "#include \"platform/window_icon.h\"\n\n"
        << "namespace solis {\n\n"
        << "const int kWindowIconWidth = " << image->width << ";\n"
        << "const int kWindowIconHeight = " << image->height << ";\n"
        << "const unsigned char kWindowIconRgba[] = {\n";
    char hex[8];
    for (std::size_t i = 0; i < image->rgba.size(); ++i) {
        std::snprintf(hex, sizeof hex, "0x%02x,", image->rgba[i]);
        out << (i % 16 == 0 ? "    " : " ") << hex << (i % 16 == 15 ? "\n" : "");
    }
    out << "\n};\n\n}  // namespace solis\n";
    out.close();
    if (!out) {
        std::cerr << "icongen: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
