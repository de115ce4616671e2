// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory of the program on the headless machine after many random moves (keys and
// clicks anywhere, over the real data files), read from /proc/self/status.
//
//   memory_bench DATA_DIR [EVENTS]
//
// Two ways of using it: sessions that quit now and then (the program is started again on a fresh
// machine after each quit, as the soak test does), and one session that never quits (the quit
// keys are left out, and the printer reads not ready so that the machine keeps no reports), where
// any growth per move would pile up. The machine keeps the script and every printed report in
// memory; their size ("held") is shown next to the figures, since it is the test machine's and not
// the program's.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_util.h"
#include "bench/random_session.h"

namespace {

using solis::bench::status_kib;

void print_line(const char* what, std::size_t events, int runs, std::size_t held, double seconds) {
    std::printf("%-30s %7zu events %4d runs  VmRSS %6ld KiB  VmHWM %6ld KiB  held %5zu KiB  %.2f s\n", what, events,
                runs, status_kib("VmRSS"), status_kib("VmHWM"), held / 1024, seconds);
}

// Reads VmRSS every 2 ms on its own thread until stopped.
class RssSampler {
public:
    RssSampler()
        : thread_([this] {
              while (!stop_) {
                  samples_.push_back(status_kib("VmRSS"));
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          }) {}
    std::vector<long> stop() {
        stop_ = true;
        thread_.join();
        return samples_;
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<long> samples_;
    std::thread thread_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: memory_bench DATA_DIR [EVENTS]\n");
        return 2;
    }
    const solis::DataDir data(argv[1]);
    const std::size_t total = argc > 2 ? static_cast<std::size_t>(std::atol(argv[2])) : 100000;
    std::printf("before any run                                       VmRSS %6ld KiB  VmHWM %6ld KiB\n",
                status_kib("VmRSS"), status_kib("VmHWM"));

    // Sessions with quits, with figures after 1,000 events and then every tenth of the total.
    {
        solis::soak::RandomUser user(20240611u);
        std::size_t used = 0, next = 1000, held = 0;
        int runs = 0;
        const double start = solis::bench::now_us();
        while (used < total) {
            const auto r = user.run_once(data, std::min<std::size_t>(4000, next - used));
            used += r.consumed;
            held = std::max(held, r.held_bytes);
            ++runs;
            if (used >= next) {
                print_line("sessions with quits, after", used, runs, held, (solis::bench::now_us() - start) / 1e6);
                next = next < total / 10 ? total / 10 : next + total / 10;
                if (next > total) next = total;
            }
        }
    }

    // One session each of 1,000 and of the whole number of events, without the quit keys. The
    // program's memory is gone once the run returns, so the resident size is also sampled while it
    // runs: the same at the end as at the start of the session means nothing piles up per move.
    for (const std::size_t n : {std::size_t{1000}, total}) {
        solis::soak::RandomUser user(7u, /*quit_keys=*/false);
        RssSampler sampler;
        const double start = solis::bench::now_us();
        const auto r = user.run_once(data, n, /*printer_ready=*/false);
        const auto samples = sampler.stop();
        print_line(r.script_ended ? "one session, no quits, after" : "one session ENDED EARLY after", r.consumed, 1,
                   r.held_bytes, (solis::bench::now_us() - start) / 1e6);
        if (samples.size() >= 10) {
            std::printf("  VmRSS while it ran (%zu samples): at 10 %% %ld KiB, 50 %% %ld KiB, 100 %% %ld KiB\n",
                        samples.size(), samples[samples.size() / 10], samples[samples.size() / 2], samples.back());
        }
    }
    return 0;
}
