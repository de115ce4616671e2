// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interpretation texts on screen, as the readers of model/text_files.h deliver them; this
// draws, the caller reads.

#include "model/context.h"
#include "model/text_files.h"

namespace solis {

// A major-arcana text: six lines at (210, 360 + 20i).
void draw_major_text(Context& c, const MajorText& text);
// A full-deck text: five lines at (35, 380 + 20i).
void draw_full_text(Context& c, const FullText& text);

}  // namespace solis
