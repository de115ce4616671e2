// The check over the built picture files: all 80 there, each its size, no two alike, and every
// card picture in at least six colours. Prints each fault and fails when there is any.
//
//   check_pictures DATA_DIR

#include "picture_convert.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_pictures DATA_DIR\n";
        return 2;
    }
    const std::vector<std::string> faults = solis::pictures::check_pictures(argv[1]);
    for (const std::string& fault : faults) std::cerr << fault << "\n";
    if (!faults.empty()) {
        std::cerr << faults.size() << " fault(s) in the pictures of " << argv[1] << "\n";
        return 1;
    }
    std::cout
        << "all " << solis::pictures::picture_files().size()
        << " pictures present, each its size, no two alike, every card in six colours or more\n";
    return 0;
}
