// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/command_line.h"

#include <string_view>

namespace solis {

namespace {

// Reads the program's arguments in one pass from left to right and answers those that don't start
// it. The parser returns a result at the first error or deciding option, and holds operands back
// until the pass is over. The caller starts the program only for the action Run; any other result
// goes to the answering function, whose return value becomes the exit status. Nothing is kept
// between calls.
struct LongOption {
    std::string_view name;
    CommandLine::Action action;  // Run for --keyboard, which only sets a switch
};

// Names that share their first letters make short forms ambiguous; here one letter is enough, as
// in --k. An entry with the action Run has an effect only through the name test in
// parse_command_line.
constexpr LongOption kLongOptions[] = {
    {"keyboard", CommandLine::Run},
    {"help", CommandLine::Help},
    {"version", CommandLine::Version},
};

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Starts from a fresh result, so a --keyboard read earlier is not carried into the error.
CommandLine error(std::string text) {
    CommandLine line;
    line.action = CommandLine::UsageError;
    line.error = "solis-tarot: " + std::move(text);
    return line;
}

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
    CommandLine line;
    std::string_view first_operand;
    bool operand_seen = false;
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        // A string_view must not be built from a null pointer, so a null entry counts as an empty
        // operand.
        const std::string_view arg = argv[i] ? argv[i] : "";
        // An empty argument and a lone "-" are operands; the size test also makes reading arg[1]
        // below valid.
        const bool is_option = !options_ended && arg.size() > 1 && arg[0] == '-';
        if (!is_option) {
            // Operands are reported only after every option, as getopt's reordering would.
            if (!operand_seen) first_operand = arg;
            // A flag of its own, because the first operand may be the empty string, which is still
            // an error.
            operand_seen = true;
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        CommandLine::Action action = CommandLine::Run;
        if (arg.substr(0, 2) == "--") {
            const std::string_view body = arg.substr(2);
            const auto equals = body.find('=');
            // Without '=' the position is npos and the whole body is the name; "--key=1" gives
            // "key".
            const std::string_view name = body.substr(0, equals);
            const LongOption* found = nullptr;
            for (const LongOption& option : kLongOptions)
                if (option.name == name) found = &option;
            if (!found) {
                int matches = 0;
                std::string candidates;
                for (const LongOption& option : kLongOptions) {
                    // An empty name, as in "--=x", begins all three options and so ends as
                    // ambiguous with matches at 3.
                    if (option.name.substr(0, name.size()) != name) continue;
                    found = &option;
                    ++matches;
                    candidates += " '--" + std::string(option.name) + "'";
                }
                if (matches == 0) return error("unrecognized option " + quoted(arg));
                if (matches > 1) return error("option " + quoted(arg) + " is ambiguous; possibilities:" + candidates);
            }
            // Tested once the name is resolved, so the message gives the full name: "--key=1"
            // complains about '--keyboard'.
            if (equals != std::string_view::npos)
                return error("option '--" + std::string(found->name) + "' doesn't allow an argument");
            if (found->name == "keyboard") line.keyboard = true;
            action = found->action;
        } else {
            // The one short option, -h, ends the reading, so what may follow it in a group
            // (-hx) is never looked at.
            if (arg[1] != 'h') return error("invalid option -- " + quoted(arg.substr(1, 1)));
            action = CommandLine::Help;
        }
        // The first of --help and --version decides, and nothing after it is looked at.
        if (action != CommandLine::Run) {
            line.action = action;
            return line;
        }
    }
    // Reached only when no option ended the pass, so "foo --help" still shows the help.
    if (operand_seen) return error("extra operand " + quoted(first_operand));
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
           "  -h, --help  show this text and end\n"
           "  --version   show the program's version and licence and end\n"
           "The program takes no other arguments.\n"
           "\n"
           "Keys in the main menu: A to K start a spread, L looks a card up by number,\n"
           "X switches the deck, Z shows the user's manual, Q quits.\n"
           "\n"
           "Environment:\n"
           "  SOLIS_DATA_DIR  folder of the data files (solis.txt, starot.txt, pictures)\n"
           "  SOLIS_PRINTER   CUPS queue for printing, or a file or device starting with /\n"
           "  SOLIS_SCALE     window scale at start (1, 2, 3, ...)\n"
           "\n"
           "Exit status: 0 after quitting, 1 when the data or a window is missing,\n"
           "2 for a wrong command line.\n"
           "\n"
           "See solis-tarot(6) for the whole manual.\n"
           "Report problems to <developers@solistarot.org>.\n"
           "Solis Tarot home page: <https://solistarot.org>\n";
}

// SOLIS_VERSION has to be a string literal, since it is joined to its neighbours at compile time.
std::string version_text() {
    return "Solis Tarot " SOLIS_VERSION "\n"
           "Copyright (C) 2026 Solis Tarot developers\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "The texts and card pictures: CC BY-SA 4.0 <https://creativecommons.org/licenses/by-sa/4.0/>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Must not be called for Run, which would print the version. Output is buffered, so a failed write
// may show only at the flush.
int answer_command_line(const CommandLine& line, std::FILE* out, std::FILE* err) {
    if (line.action == CommandLine::UsageError) {
        std::fprintf(err, "%s\n%s\n", line.error.c_str(), kTryHelp);
        std::fflush(err);
        return 2;
    }
    const std::string text = line.action == CommandLine::Help ? usage_text() : version_text();
    // Output that cannot be written (a full disk, a closed pipe) is a failure, not a success.
    return std::fputs(text.c_str(), out) < 0 || std::fflush(out) != 0 || std::ferror(out) ? 1 : 0;
}

}  // namespace solis
