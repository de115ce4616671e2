// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's printer: the CUPS default destination, or the queue named by SOLIS_PRINTER; a
// value starting with '/' names a device or file that reports are appended to.

#include <functional>
#include <memory>

#include "platform/printer_port.h"

namespace solis {

// `keep_going` is called about every tenth of a second while the printer waits for the printing
// service or a device (a window answers its events there); once it returns false the wait is
// given up and what was not handed over is not sent. Without it, only a quit signal stops a wait.
std::unique_ptr<PrinterPort> make_system_printer(std::function<bool()> keep_going = {});

}  // namespace solis
