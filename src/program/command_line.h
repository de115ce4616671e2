#pragma once
// The command line: --help and --version answer and end; --keyboard starts in the keyboard
// menus. Anything else is ignored, so an old shortcut with arguments still starts the program.

#include <string>

namespace solis {

struct CommandLine {
    enum Action { Run, Help, Version } action = Run;
    bool keyboard = false;  // start in the keyboard menus, as when no mouse answers
};

CommandLine parse_command_line(int argc, const char* const* argv);

// What --help and --version print on standard output.
std::string usage_text();
std::string version_text();

}  // namespace solis
