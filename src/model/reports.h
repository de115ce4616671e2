#pragma once
// The printed reports: the text of a whole reading, written to the printer stream as one job.

#include "model/context.h"

namespace solis {

// Writes the report SendBack names and hands it over as one job; false when it was not handed
// over (or SendBack names no report).
bool Print(Context& c);
bool print_report(Context& c, int send_back);  // as Print, for the given code

// The reports of spread s (1..11), written to the printer stream without ending the job.
void write_report_22(Context& c, int spread);  // StarPrint .. ClassPrint
void write_report_78(Context& c, int spread);  // StarPrint78 .. ClassPrint78

}  // namespace solis
