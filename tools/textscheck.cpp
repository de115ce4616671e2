// SPDX-License-Identifier: GPL-3.0-or-later
// texts_check: the house-style check over the card sources, with the repetition figures.
//
//   texts_check SOURCE_DIR                        every check; status 1 when anything is found
//   texts_check --report SOURCE_DIR [FIRST-LAST]  the same, after the figures of cards FIRST..LAST
//
// Each finding is printed as FILE:LINE: what is wrong.

#include "texts_pack.h"

#include <iostream>

int main(int argc, char** argv) {
    return solis::texts::texts_check_main(std::vector<std::string>(argv + 1, argv + argc),
                                          std::cout, std::cerr);
}
