// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting the program: the music detection, the graphics set-up, the opening screen, and the
// whole run on a machine.

#include <string>

#include "model/context.h"
#include "platform/data_dir.h"
#include "platform/platform.h"

namespace solis {

bool music_driver_present(const std::string& current_dir, const std::string& path_variable);
void Path(Context& c);  // the music detection: Music = 10 when no SBSIM is on the PATH
void Initscreen(Context& c);
void Main(Context& c);  // the opening screen after the title, not the program's main()

struct RunOptions {
    bool keyboard = false;  // start in the keyboard menus even when a mouse answers
};

// Runs the whole program on a machine; returns the exit status.
int run_program(Platform& platform, const DataDir& data, const RunOptions& options = {});

}  // namespace solis
