// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen flow: one flat state machine. Each screen runs until it hands over and returns the
// screen to enter next; the run loop enters it.

#include "model/context.h"
#include "screens/handover.h"

namespace solis {

Screen run_screen(Context& c, const Screen& screen);

}  // namespace solis
