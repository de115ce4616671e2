// SPDX-License-Identifier: GPL-3.0-or-later
// What the real window costs to show a changed screen: the program's own window backend (the same
// code the program runs), with a reveal of the real data on screen, presenting one change (one
// pixel, a reveal's text area, the whole screen) per call of the key test: finding what changed,
// converting it to window pixels at scale 2 and sending it. SOLIS_OPENGL=1 times the OpenGL
// renderer instead.
// It needs a display; the benchmark script runs it under Xvfb.
//
//   present_bench DATA_DIR [FRAMES]
//
// The window is opened in its busy-polling mode so that the key test never sleeps: a timed call
// then holds one event pump, the present when the screen changed, and a second pump. The same call
// with nothing changed is timed too; the difference is the present itself.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_util.h"
#include "drawing/frame.h"
#include "model/deal.h"
#include "platform/sdl_platform.h"
#include "program/startup.h"
#include "screens/reading_screens.h"

namespace {

using solis::bench::now_us;

// Longer than one refresh, so that the window's once-per-refresh limit lets the next present through.
void wait_past_refresh() { std::this_thread::sleep_for(std::chrono::milliseconds(25)); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: present_bench DATA_DIR [FRAMES]\n");
        return 2;
    }
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    solis::WindowOptions options;
    options.scale = 2;
    options.busy_poll = true;
    std::string error;
    auto window = solis::open_sdl_platform(options, error);
    if (!window) {
        std::fprintf(stderr, "present_bench: %s\n", error.c_str());
        return 1;
    }
    solis::Context c(*window, solis::DataDir(argv[1]));
    solis::Initscreen(c);
    solis::Deck1(c);
    solis::Generator gen;
    solis::shuffle_deal(gen, 1234, 22, c.s);
    solis::draw_houses(gen, c.s);
    solis::draw_orientations(gen, c.s);
    c.s.opt = solis::opt_code(3, solis::DeckId::Major22, solis::Input::Keyboard);
    c.s.pattern = solis::spread(3).pattern;
    solis::SpreadMask(c, 3);
    solis::ReadScreen(c);
    solis::reveal_position(c, 3, solis::DeckId::Major22, 1);

    // Let the window map and show its first frames before timing.
    for (int i = 0; i < 20; ++i) {
        window->key_waiting();
        wait_past_refresh();
    }

    // Three sizes of change: one pixel, the text area of a reveal (424 x 141) and the whole screen.
    struct Change {
        const char* name;
        int left, top, right, bottom;
    };
    const Change kinds[] = {{"one pixel", 0, 0, 0, 0}, {"text area 424 x 141", 210, 330, 633, 470},
                            {"whole screen", 0, 0, 639, 479}};
    std::vector<double> unchanged;
    std::printf("window 1280 x 960 (scale 2), %d frames of each change%s\n", frames,
                std::getenv("SOLIS_OPENGL") ? " (SOLIS_OPENGL set)" : "");
    std::vector<std::pair<const char*, solis::bench::Summary>> results;
    for (const Change& k : kinds) {
        std::vector<double> changed;
        for (int i = 0; i < frames; ++i) {
            c.g.setfillstyle(1, i % 2 == 0 ? 14 : 1);
            c.g.bar(k.left, k.top, k.right, k.bottom);
            wait_past_refresh();
            double t0 = now_us();
            window->key_waiting();
            changed.push_back(now_us() - t0);
            wait_past_refresh();
            t0 = now_us();
            window->key_waiting();
            unchanged.push_back(now_us() - t0);
        }
        results.push_back({k.name, solis::bench::summarise(changed)});
    }
    const auto without = solis::bench::summarise(unchanged);
    solis::bench::print_summary("key test, nothing to show", without);
    for (const auto& [name, with] : results) {
        solis::bench::print_summary(name, with);
        std::printf("present, %s: median %.1f us, p99 %.1f us\n", name, with.median - without.median,
                    with.p99 - without.median);
    }
    window->restore_text_mode();
    return 0;
}
