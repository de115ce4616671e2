// SPDX-License-Identifier: GPL-3.0-or-later
// The check over the built picture files: all 80 there, each its size, no two alike, and every
// card picture in at least six colours. Given the subjects table and the text sources as well,
// it also checks that every card has one entry there and that its text names each thing listed.
// Prints each fault and fails when there is any.
//
//   check_pictures DATA_DIR [SUBJECTS_DIR TEXTS_DIR]

#include "picture_convert.h"
#include "subjects_check.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::cerr << "usage: check_pictures DATA_DIR [SUBJECTS_DIR TEXTS_DIR]\n";
        return 2;
    }
    std::vector<std::string> faults = solis::pictures::check_pictures(argv[1]);
    if (argc == 4) {
        const std::vector<std::string> subjects = solis::pictures::check_subjects(argv[2], argv[3]);
        faults.insert(faults.end(), subjects.begin(), subjects.end());
    }
    for (const std::string& fault : faults) std::cerr << fault << "\n";
    if (!faults.empty()) {
        std::cerr << faults.size() << " fault(s) in the pictures of " << argv[1] << "\n";
        return 1;
    }
    std::cout
        << "all " << solis::pictures::picture_files().size()
        << " pictures present, each its size, no two alike, every card in six colours or more\n";
    if (argc == 4) std::cout << "every card has one entry in the subjects table, each thing in its text\n";
    return 0;
}
