// SPDX-License-Identifier: GPL-3.0-or-later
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

// Writes the report SendBack names and hands it over as one job; false when it was not handed
// over (or SendBack names no report).
bool Print(Context& c);
bool print_report(Context& c, int send_back);  // as Print, for the given code

// The reports of spread s (1..11), written to the printer stream without ending the job. The card
// context keeps the last position's values afterwards, as it always has.
void write_report_22(Context& c, int spread);  // StarPrint .. ClassPrint
void write_report_78(Context& c, int spread);  // StarPrint78 .. ClassPrint78

}  // namespace solis
