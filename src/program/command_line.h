// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line, read as GNU programs read theirs: options in any order and place, long
// options also by an unambiguous beginning (--key for --keyboard), "--" ends the options. The
// first of --help and --version ends the program with its text before any window opens; an
// unknown option, an option given a value, or any operand is a usage error (status 2), reported
// when it is reached, so "--help --frobnicate" still helps and "--frobnicate --help" does not.

#include <cstdio>
#include <string>

namespace solis {

struct CommandLine {
    enum Action { Run, Help, Version, UsageError } action = Run;
    bool keyboard = false;  // start in the keyboard menus, as when no mouse answers
    std::string error;      // for UsageError: the first line, "solis-tarot: ..." without newline
};

CommandLine parse_command_line(int argc, const char* const* argv);

// What --help and --version print on standard output.
std::string usage_text();
std::string version_text();

// The second line of a usage error.
inline constexpr const char* kTryHelp = "Try 'solis-tarot --help' for more information.";

// Answers a command line whose action is not Run: the usage or the version on `out` (status 0,
// or 1 when it cannot be written), or the error and the hint to try --help on `err` (status 2).
int answer_command_line(const CommandLine& line, std::FILE* out, std::FILE* err);

}  // namespace solis
