// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer port: a status byte in the classic parallel-port form and a byte stream.

#include <cstdint>
#include <string>
#include <string_view>

namespace solis {

namespace printer_status {
inline constexpr std::uint8_t kReady = 0x90;       // not busy, selected
inline constexpr std::uint8_t kNotReady = 0x08;    // I/O error: no printing service, no such printer
inline constexpr std::uint8_t kStopped = 0x18;     // selected, I/O error: the queue is stopped
inline constexpr std::uint8_t kRejecting = 0x10;   // selected but busy: the queue rejects jobs
}  // namespace printer_status

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    virtual std::uint8_t status() = 0;
    virtual void write(std::string_view bytes) = 0;
    // The name of the report about to be written (the spread's), for a machine that shows one,
    // such as the browser's download name. The bytes do not change.
    virtual void name_report(std::string_view /*name*/) {}
    // Hands the report written since the last call over as one job. False when it could not be
    // handed over; the caller tells the user.
    virtual bool end_report() = 0;
};

}  // namespace solis
