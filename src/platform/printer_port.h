// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer port: a status byte in the classic parallel-port form and a byte stream.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// Keeps every byte and every finished report, for tests; its status is whatever the test sets.
class CapturePrinter final : public PrinterPort {
public:
    std::uint8_t status() override {
        ++status_reads;
        if (!status_script.empty()) {
            const std::uint8_t s = static_cast<std::uint8_t>(status_script.front());
            status_script.erase(status_script.begin());
            return s;
        }
        return status_byte;
    }
    void write(std::string_view bytes) override { pending.append(bytes); }
    void name_report(std::string_view name) override { names.emplace_back(name); }
    bool end_report() override {
        reports.push_back(pending);
        all.append(pending);
        pending.clear();
        return accept_jobs;
    }

    std::uint8_t status_byte = printer_status::kReady;
    std::string status_script;  // bytes returned first, one per read, before status_byte
    bool accept_jobs = true;
    int status_reads = 0;
    std::string pending;
    std::string all;
    std::vector<std::string> reports;
    std::vector<std::string> names;  // one per name_report call
};

}  // namespace solis
