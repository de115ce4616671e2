// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shuffle animation and the spread layouts of card backs.

#include "model/context.h"

namespace solis {

void Circle(Context& c);    // the shuffle animation, a fan of card backs; ends with the text area cleared
void Pattern(Context& c);   // layout `pattern` (1..11; anything else draws nothing)

}  // namespace solis
