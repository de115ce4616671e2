// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the program's printing through the desktop printer (CUPS, or the device or file named
// by SOLIS_PRINTER) without a window, for the end-to-end printing test.
//
//   print_driver make-data DIR            writes interpretation files whose lines name their place
//   print_driver status                   prints the printer's status byte, e.g. 0x90
//   print_driver check DIR CODE [EXPECT]  deals a fixed reading and runs the print command with
//                                         SendBack = CODE; prints "printed" or "error"; appends
//                                         the bytes the report must have to EXPECT
//   print_driver send DIR CODE            writes the report and hands it over without the check;
//                                         prints "handed over" or "refused"
//   print_driver bytes N                  hands over a report of N bytes ("0123456789" repeated),
//                                         larger than any reading, without the check; prints
//                                         "handed over" or "refused"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "model/context.h"
#include "model/reports.h"
#include "support/test_machine.h"
#include "platform/platform.h"
#include "platform/system_printer.h"
#include "screens/print.h"

namespace solis {
namespace {

// No window, no keys but an Enter for every wait, and the system printer.
class DriverPlatform final : public Platform {
public:
    DriverPlatform() : printer_(make_system_printer()) {}
    bool key_waiting() override { return true; }
    std::uint16_t read_key() override { return keys::kEnter; }
    bool mouse_reset() override { return false; }
    bool left_button() override { return false; }
    void mouse_position(int& x, int& y) override { x = y = 0; }
    std::int64_t calendar_seconds() override { return static_cast<std::int64_t>(std::time(nullptr)); }
    void delay(int) override {}
    std::uint64_t monotonic_ms() override { return 0; }
    PrinterPort& printer() override { return *printer_; }
    void run_command(const std::string&) override {}
    bool closed() const override { return false; }
    void restore_text_mode() override {}

private:
    std::unique_ptr<PrinterPort> printer_;
};

// Thirteen distinct cards of the deck the code names, both orientations, twelve houses.
void deal(State& s, int code) {
    const bool full = code > 22;
    for (int k = 1; k <= 13; ++k) {
        s.CardNumbers[k] = static_cast<std::int16_t>(full ? (k * 29) % 78 + 1 : (k * 7) % 22 + 1);
        s.P[k] = k % 3 == 0 ? 2 : 1;
        if (k <= 12) s.Ts[k] = (k * 5) % 12 + 1;
    }
    s.SendBack = code;
}

std::string padded(std::string text, std::size_t width, char fill) {
    text.resize(width, fill);
    return text;
}

bool make_data(const std::string& dir) {
    std::ofstream major(dir + "/solis.txt", std::ios::binary);
    char head[40];
    for (int r = 1; r <= 25; ++r)
        for (int s = 1; s <= 13; ++s)
            for (char o : {'U', 'R'})
                for (int i = 1; i <= 6; ++i) {
                    std::snprintf(head, sizeof head, "R%02d S%02d %c L%d ", r, s, o, i);
                    major << padded(head, 53, '.') << "\r\n";
                }
    std::ofstream full(dir + "/starot.txt", std::ios::binary);
    for (int n = 1; n <= 78; ++n) {
        for (int i = 1; i <= 5; ++i) {
            std::snprintf(head, sizeof head, "C%02d L%d ", n, i);
            full << padded(head, 75, '~');
        }
        full << "\r\n";
    }
    return static_cast<bool>(major) && static_cast<bool>(full);
}

// The report's bytes as the program writes them, caught without a printer.
bool append_expected(const std::string& dir, int code, const std::string& path) {
    TestMachine machine;
    Context c(machine, DataDir(dir));
    deal(c.s, code);
    if (!print_report(c, code) || machine.capture.reports.size() != 1) return false;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << machine.capture.reports[0];
    return static_cast<bool>(out);
}

int usage() {
    std::cerr << "usage: print_driver make-data DIR | status | check DIR CODE [EXPECT] | send DIR CODE | bytes N\n";
    return 2;
}

int run(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    if (command == "make-data" && argc == 3) return make_data(argv[2]) ? 0 : 1;

    DriverPlatform platform;
    if (command == "bytes" && argc == 3) {
        const long n = std::atol(argv[2]);
        if (n <= 0) return usage();
        std::string report;
        for (long i = 0; i < n; ++i) report.push_back(static_cast<char>('0' + i % 10));
        platform.printer().write(report);
        std::printf("%s\n", platform.printer().end_report() ? "handed over" : "refused");
        return 0;
    }
    if (command == "status" && argc == 2) {
        std::printf("0x%02X\n", platform.printer().status());
        return 0;
    }
    if ((command == "check" && (argc == 4 || argc == 5)) || (command == "send" && argc == 4)) {
        const std::string dir = argv[2];
        const int code = std::atoi(argv[3]);
        if (code < 1 || code > 44) return usage();
        Context c(platform, DataDir(dir));
        deal(c.s, code);
        if (command == "send") {
            std::printf("%s\n", print_report(c, code) ? "handed over" : "refused");
            return 0;
        }
        if (argc == 5 && !append_expected(dir, code, argv[4])) return 1;
        std::printf("%s\n", CheckPrint(c).has_value() ? "error" : "printed");
        return 0;
    }
    return usage();
}

}  // namespace
}  // namespace solis

int main(int argc, char** argv) { return solis::run(argc, argv); }
