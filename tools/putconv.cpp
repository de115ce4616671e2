// SPDX-License-Identifier: GPL-3.0-or-later
// putconv: turns a rendered PNG into a picture file (an image block in the 16 screen colours).
//
//   putconv IN.png OUT.put
//
// Refuses a picture whose block would be larger than the loader can hold.

#include "picture_convert.h"

#include <iostream>

int main(int argc, char** argv) {
    return solis::pictures::putconv_main(std::vector<std::string>(argv + 1, argv + argc),
                                         std::cerr);
}
