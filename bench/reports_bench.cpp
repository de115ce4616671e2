// SPDX-License-Identifier: GPL-3.0-or-later
// How long the printed reports take to write and how big they are: every report of both decks,
// written on the headless machine, and the whole print command (status reads, report, job) for
// the largest. Each report opens and reads the interpretation file once per position. The texts
// are those of the data directory named by SOLIS_BENCH_DATA_DIR (the build's data/ is the real
// one); without it, files of the real sizes made here, in a temporary directory.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/context.h"
#include "model/reports.h"
#include "model/spreads.h"
#include "support/test_machine.h"
#include "screens/print.h"

namespace solis {
namespace {

class DataFiles {
public:
    DataFiles() {
        std::string pattern = (std::filesystem::temp_directory_path() / "solis-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        dir_ = pattern;
        std::ofstream major(dir_ + "/solis.txt", std::ios::binary);
        const std::string line(53, 'm');
        for (int i = 0; i < 25 * 13 * 2 * 6; ++i) major << line << "\r\n";
        std::ofstream full(dir_ + "/starot.txt", std::ios::binary);
        const std::string text(375, 'f');
        for (int n = 0; n < 78; ++n) full << text << "\r\n";
    }
    ~DataFiles() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

const std::string& data_dir() {
    static const std::string given = std::getenv("SOLIS_BENCH_DATA_DIR") ? std::getenv("SOLIS_BENCH_DATA_DIR") : "";
    if (!given.empty()) return given;
    static const DataFiles files;
    return files.dir();
}

void deal(State& s, bool full) {
    for (int k = 1; k <= 13; ++k) {
        s.CardNumbers[k] = static_cast<std::int16_t>(full ? (k * 29) % 78 + 1 : (k * 7) % 22 + 1);
        s.P[k] = k % 3 == 0 ? 2 : 1;
        if (k <= 12) s.Ts[k] = (k * 5) % 12 + 1;
    }
}

// Argument 0: the SendBack code (1..22 the 22-card reports, 23..44 the full deck's).
void BM_Report(benchmark::State& state) {
    const int code = static_cast<int>(state.range(0));
    ScreenRef screen{};
    screen_for_send_back(code, screen);
    TestMachine machine;
    Context c(machine, DataDir(data_dir()));
    deal(c.s, screen.deck == DeckId::Full78);
    std::size_t bytes = 0;
    for (auto _ : state) {
        machine.capture.pending.clear();
        if (screen.deck == DeckId::Major22) write_report_22(c, screen.spread);
        else write_report_78(c, screen.spread);
        bytes = machine.capture.pending.size();
        benchmark::DoNotOptimize(machine.capture.pending.data());
    }
    const Spread& sp = spread(screen.spread);
    state.SetLabel(std::string(sp.short_name) + (screen.deck == DeckId::Major22 ? " 22" : " 78"));
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["positions"] = sp.count;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Report)->DenseRange(12, 22)->DenseRange(34, 44);

// The whole print command for the Classic Horoscope on the 22-card deck: three status reads,
// the report and its job.
void BM_CheckPrintClassic(benchmark::State& state) {
    TestMachine machine;
    Context c(machine, DataDir(data_dir()));
    deal(c.s, false);
    c.s.SendBack = 12;
    for (auto _ : state) {
        machine.capture.reports.clear();
        machine.capture.all.clear();
        benchmark::DoNotOptimize(CheckPrint(c));
    }
    state.counters["bytes"] = static_cast<double>(machine.capture.reports.empty() ? 0 : machine.capture.reports[0].size());
}
BENCHMARK(BM_CheckPrintClassic);

}  // namespace
}  // namespace solis

BENCHMARK_MAIN();
