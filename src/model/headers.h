#pragma once
// Card headers on paper: the printer form and its dispatchers.

#include "model/context.h"

namespace solis {

// Writes card `number`'s printer form in orientation Positive.
void write_printer_header(Context& c, int number);

void Int(Context& c);     // 22-card printer header of CardNumber: set Offset, write
void Int78(Context& c);   // 78-card printer header of CardNo
void IntN(Context& c, int k);  // Int1 .. Int13: Positive, CardNumber, Int

}  // namespace solis
