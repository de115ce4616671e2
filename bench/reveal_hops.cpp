// SPDX-License-Identifier: GPL-3.0-or-later
// The calls behind one key press on a reading screen, for the hop count in docs/ARCHITECTURE.md.
// Built by bench/reveal_hops.sh with -finstrument-functions: every function of src/ entered or
// left is logged (its address, and whether it was entered or left) to the file named by the
// second argument; the script turns addresses into files and counts the calls between files.
//
//   reveal_hops DATA_DIR LOG
//
// The run: the opening screen, the Celtic Cross on the 22-card deck with the keyboard, A (the
// first position turned over), a key back to the layout, Esc and Q.

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/headless.h"
#include "platform/printer_port.h"
#if __has_include("program/startup.h")
#include "program/startup.h"
#else
#include "program/flow.h"
#endif

namespace {

struct Entry {
    void* fn;
    std::uintptr_t entered;
};
std::vector<Entry>* log_entries = nullptr;

// The run prints nothing; older trees' headless machine has a printer of its own.
class NoPrinter final : public solis::PrinterPort {
public:
    std::uint8_t status() override { return 0; }
    void write(std::string_view) override {}
    bool end_report() override { return true; }
};

template <typename Machine>
Machine make_machine(NoPrinter& printer) {
    if constexpr (std::is_constructible_v<Machine, solis::PrinterPort&>) return Machine(printer);
    else return Machine();
}

}  // namespace

extern "C" {
__attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* fn, void*) {
    if (log_entries) log_entries->push_back({fn, 1});
}
__attribute__((no_instrument_function)) void __cyg_profile_func_exit(void* fn, void*) {
    if (log_entries) log_entries->push_back({fn, 0});
}
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: reveal_hops DATA_DIR LOG\n");
        return 2;
    }
    NoPrinter printer;
    solis::HeadlessPlatform machine = make_machine<solis::HeadlessPlatform>(printer);
    machine.push_key(' ');
    machine.push_key('B');
    machine.push_key('A');
    machine.push_key(' ');
    machine.push_key(27);
    machine.push_key('Q');
    std::vector<Entry> entries;
    entries.reserve(1 << 24);
    log_entries = &entries;
    const int status = solis::run_program(machine, solis::DataDir(argv[1]), {});
    log_entries = nullptr;
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) return 1;
    for (const Entry& e : entries) std::fprintf(out, "%c %p\n", e.entered ? 'E' : 'X', e.fn);
    std::fclose(out);
    return status;
}
