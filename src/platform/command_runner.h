// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command runner behind the music cues. A command line is split on spaces and run directly,
// with no shell in between, in a process group of its own; the caller waits for it to end.

#include <functional>
#include <string>

namespace solis {

enum class CommandOutcome {
    Ended,      // the command ran and ended (its exit status is not looked at)
    NotRun,     // empty line, or no such program on the PATH (or it could not be started)
    Abandoned,  // the wait was given up: the command's process group was ended
};

// Called while the command runs, about every `max_ms` milliseconds or sooner: it may sleep up to
// that long (a window answers its events here). Returning false gives up the wait.
using CommandWait = std::function<bool(int max_ms)>;

// Runs `line` and waits for it. The first word is looked up on the PATH as execvp does; a file
// that is neither a binary nor a "#!" script is run by /bin/sh with the remaining words as its
// arguments. The words are passed literally: quotes, ';', '$' or '*' mean nothing special.
CommandOutcome run_command_line(const std::string& line, const CommandWait& wait);

// The waits' tick, in milliseconds.
inline constexpr int kCommandTickMs = 16;

}  // namespace solis
