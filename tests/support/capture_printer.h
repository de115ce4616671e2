// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printer for tests, benchmarks and fuzz targets: keeps every byte and every finished report;
// its status is whatever the test sets.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer_port.h"

namespace solis {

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
