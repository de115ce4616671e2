// SPDX-License-Identifier: GPL-3.0-or-later
// textsheet: card pictures, each beside its full-deck text, on one PNG, so that picture and
// word can be checked against each other in one look.
//
//   textsheet OUT.png DATA_DIR TEXTS_DIR [FIRST [LAST]]
//
// DATA_DIR holds the built pictures (cardN.put), TEXTS_DIR the text sources (cardNN.txt); the
// cards FIRST..LAST default to 23..78, the minor cards. A missing picture is crossed out and a
// missing text says so in red; either is named on stderr and makes the exit status 1, but the
// sheet is still written.

#include "picture_convert.h"
#include "text_sheet.h"
#include "texts_pack.h"

#include <algorithm>
#include <iostream>
#include <string_view>

namespace {

int parse_card_number(const char* arg) {
    const std::string_view s(arg);
    if (s.empty() || s.size() > 2 ||
        !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    const int n = std::stoi(std::string(s));
    return n >= 1 && n <= solis::texts::kCards ? n : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 6) {
        std::cerr << "usage: textsheet OUT.png DATA_DIR TEXTS_DIR [FIRST [LAST]]\n";
        return 2;
    }
    const std::string out = argv[1];
    const int first = argc > 4 ? parse_card_number(argv[4]) : 23;
    const int last = argc > 5 ? parse_card_number(argv[5]) : (argc > 4 ? first : 78);
    if (first == 0 || last == 0 || last < first) {
        std::cerr << "textsheet: cards are numbered 1 to 78, FIRST no greater than LAST\n";
        return 2;
    }
    const solis::pictures::TextSheet sheet = solis::pictures::text_sheet(argv[2], argv[3], first, last);
    for (const std::string& fault : sheet.faults) std::cerr << "textsheet: " << fault << "\n";
    std::string error;
    if (!solis::pictures::write_png_indexed(out, sheet.image, error)) {
        std::cerr << "textsheet: " << out << ": " << error << "\n";
        return 1;
    }
    return sheet.faults.empty() ? 0 : 1;
}
