#include "program/command_line.h"

#include <string_view>

namespace solis {

CommandLine parse_command_line(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        // The first of --help and --version decides; both end the program before any window.
        if (line.action == CommandLine::Run) {
            if (arg == "--help" || arg == "-h") line.action = CommandLine::Help;
            else if (arg == "--version") line.action = CommandLine::Version;
        }
        if (arg == "--keyboard") line.keyboard = true;
    }
    return line;
}

std::string usage_text() {
    return "Usage: solis-tarot [--keyboard]\n"
           "       solis-tarot --help | --version\n"
           "\n"
           "Solis Tarot lays out tarot spreads from the 22 cards of the Major Arcana or the\n"
           "full deck of 78, and shows each card's picture and interpretation in turn.\n"
           "\n"
           "Options:\n"
           "  --keyboard  start in the keyboard menus instead of the mouse menus\n"
           "  --help      show this text and end\n"
           "  --version   show the program's version and end\n"
           "Other arguments are ignored.\n"
           "\n"
           "Keys in the main menu: A to K start a spread, L looks a card up by number,\n"
           "X switches the deck, Z shows the user's manual, Q quits.\n"
           "\n"
           "Environment:\n"
           "  SOLIS_DATA_DIR  folder of the data files (solis.txt, starot.txt, pictures)\n"
           "  SOLIS_PRINTER   CUPS queue for printing, or a file or device starting with /\n"
           "  SOLIS_SCALE     window scale at start (1, 2, 3, ...)\n"
           "\n"
           "See solis-tarot(6) for the whole manual.\n";
}

std::string version_text() { return "Solis Tarot " SOLIS_VERSION "\n"; }

}  // namespace solis
