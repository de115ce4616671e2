// SPDX-License-Identifier: GPL-3.0-or-later
// A deliberate upward use for Source.LayersLinkDown: model code that draws. Linked as the model
// layer is (against model/ and what lies below it), it must fail with an undefined reference.

#include "drawing/frame.h"

namespace solis {

void layers_check_probe(Context& c) { EraseText(c); }

}  // namespace solis
