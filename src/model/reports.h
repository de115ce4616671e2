// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed reports: the text of a whole reading, written to the printer stream.

#include <span>

#include "model/reveal.h"
#include "platform/data_dir.h"
#include "platform/printer_port.h"

namespace solis {

// Writes the report of spread `spread` (1..11) on the deck to the printer stream without ending
// the job, from the reveals of its positions (reveals[k - 1] is position k, one per position).
// Nothing is written for another spread number or a short list.
void write_report(PrinterPort& printer, const DataDir& data, int spread, DeckId deck,
                  std::span<const Reveal> reveals);

}  // namespace solis
