#pragma once
// The print command: printer check, the report of SendBack, the error path.

#include <optional>

#include "model/context.h"
#include "model/spreads.h"

namespace solis {

// The printer check. Returns nothing when the report was printed and handed over; otherwise the
// error message was shown, a key read and the message erased, and the result names the reading
// screen to enter (the one SendBack names; nothing for a code outside 1..44).
std::optional<ScreenRef> CheckPrint(Context& c);
// The error path: the message, a key, the erase; then the reading screen SendBack names.
std::optional<ScreenRef> Error(Context& c);
void show_printer_error(Context& c);  // the message, a key, the erase

}  // namespace solis
