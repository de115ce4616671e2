// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every operation works on: the shared state, the machine and the data directory.

#include "model/state.h"
#include "platform/data_dir.h"
#include "platform/platform.h"

namespace solis {

struct Context {
    Context(Platform& platform, DataDir data) : p(platform), g(platform.gfx()), data(std::move(data)) {}
    State s;
    Platform& p;
    Graphics& g;
    DataDir data;
};

// Ends the program from wherever it is (the quit command, a closed window, a test script that ran
// out). Caught once, by the program's run loop.
struct ProgramEnd {
    int status;
};

}  // namespace solis
