// SPDX-License-Identifier: GPL-3.0-or-later
// packtexts: builds "solis.txt" and "starot.txt" from the card sources, or checks the sources.
//
//   packtexts SOURCE_DIR OUT_DIR
//   packtexts --check SOURCE_DIR
//
// Any fault is printed as FILE:LINE: what is wrong, and the exit status is 1.

#include "texts_pack.h"

#include <iostream>

int main(int argc, char** argv) {
    return solis::texts::packtexts_main(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                        std::cerr);
}
