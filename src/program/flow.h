// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen flow: one flat state machine. Each screen runs until it hands over and returns the
// screen to enter next; the run loop enters it.

#include <string>

#include "model/context.h"
#include "platform/data_dir.h"
#include "platform/platform.h"
#include "screens/screen.h"

namespace solis {

Screen run_screen(Context& c, const Screen& screen);

// Start-up steps.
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
