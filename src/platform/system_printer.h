#pragma once
// The desktop's printer: the CUPS default destination, or the queue named by SOLIS_PRINTER; a
// value starting with '/' names a device or file that reports are appended to.

#include <memory>

#include "platform/printer_port.h"

namespace solis {

std::unique_ptr<PrinterPort> make_system_printer();

}  // namespace solis
