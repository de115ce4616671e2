// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless machine with a CapturePrinter as its printer, open to the test as `capture`.

#include "platform/headless.h"
#include "support/capture_printer.h"

namespace solis {

// A base of its own so that the printer is built before the machine that is handed it.
struct CapturePrinterHolder {
    CapturePrinter capture;
};

class TestMachine final : public CapturePrinterHolder, public HeadlessPlatform {
public:
    TestMachine() : HeadlessPlatform(capture) {}
    // A copy (a scenario returned by value) prints on its own copy of the printer.
    TestMachine(const TestMachine& other) : CapturePrinterHolder(other), HeadlessPlatform(other) {
        use_printer(capture);
    }
    TestMachine& operator=(const TestMachine&) = delete;
};

}  // namespace solis
