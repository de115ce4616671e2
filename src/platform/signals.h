// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ending the program from outside. SIGTERM, SIGINT and SIGHUP ask the program to end as the quit
// key does, from wherever it is: a pause, a wait for a key, a print, a wait for a music command.
// SIGPIPE and SIGXFSZ are ignored, so that a printer pipe whose reader went away, or a printer
// file that would pass the file-size limit, is a failed write, not the end of the program.
//
// The handler only records the request and wakes whoever waits: waits that poll read
// quit_requested(); a wait that blocks in a window system's event queue gets its wake-up
// function called from a small watcher thread (a signal handler may not call into it).

#include <functional>

namespace solis::signals {

// Installs the handlers once; later calls change nothing. Throws std::system_error when the
// watcher thread or its pipe cannot be had (no memory, no descriptors); nothing is installed then.
void install();

// Ignores SIGPIPE and SIGXFSZ alone (install() does too), for programs that print but keep the
// default handling of the other signals.
void ignore_sigpipe();

// True once one of the three signals came.
bool quit_requested();

// A descriptor that turns readable once a quit is requested, for poll().
int quit_fd();

// An int that turns nonzero once a quit is requested, for a library call that polls a cancel
// flag of its own (the print service's connect).
int* quit_flag();

// Called once, on the watcher thread, when the first request comes (or at once if one came
// already). Set it before anything waits; it replaces any earlier one.
void set_wake(std::function<void()> wake);

}  // namespace solis::signals
