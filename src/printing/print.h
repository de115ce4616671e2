#pragma once
// The print command: printer check, dispatch to the report of SendBack, the error path.

#include <optional>

#include "reading/spreads.h"
#include "shell/context.h"

namespace solis {

// The printer check. Returns nothing when the report was printed; otherwise the error message was
// shown, a key read and the message erased, and the result names the reading screen to enter
// (the one SendBack names).
std::optional<ScreenRef> CheckPrint(Context& c);
void Print(Context& c);  // writes the report SendBack names and hands it over as one job
bool print_report(Context& c, int send_back);  // writes one report; false when not handed over
void show_printer_error(Context& c);        // the message, a key, the erase

// The reports.
void write_report_22(Context& c, int spread);  // StarPrint .. ClassPrint
void write_report_78(Context& c, int spread);  // StarPrint78 .. ClassPrint78

}  // namespace solis
