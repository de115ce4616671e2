// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a script on the headless machine and writes the screen at each "snap" as a PNG, so that
// an end-to-end test can compare the real window with what the program must show.
//
//   expected_frames DATA_DIR CALENDAR_SECONDS OUT_PREFIX TOKEN...
//
// Tokens: "key:C" a key (one character), "esc", "enter", "click:X,Y", "snap", "idle".
// The machine has a mouse, as a desktop does. Writes OUT_PREFIX-0.png, OUT_PREFIX-1.png, ...
// and each printed report, byte for byte, as OUT_PREFIX-report-0.txt, ...

#include <cstdio>
#include <cstdlib>
#include <string>

#include "picture_convert.h"
#include "program/startup.h"
#include "support/test_machine.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: expected_frames DATA_DIR SECONDS OUT_PREFIX TOKEN...\n");
        return 2;
    }
    solis::TestMachine p;
    p.has_mouse = true;
    p.clock_seconds = std::atoll(argv[2]);
    for (int i = 4; i < argc; ++i) {
        const std::string t = argv[i];
        if (t.rfind("key:", 0) == 0 && t.size() == 5) p.push_key(static_cast<unsigned char>(t[4]));
        else if (t == "esc") p.push_key(solis::keys::kEsc);
        else if (t == "enter") p.push_key(solis::keys::kEnter);
        else if (t == "snap") p.push_snapshot();
        else if (t == "idle") p.push_idle();
        else if (t.rfind("click:", 0) == 0) {
            int x = 0, y = 0;
            if (std::sscanf(t.c_str() + 6, "%d,%d", &x, &y) != 2) return 2;
            p.push_click(x, y);
        } else {
            std::fprintf(stderr, "expected_frames: unknown token %s\n", t.c_str());
            return 2;
        }
    }
    solis::run_program(p, solis::DataDir(argv[1]));
    for (std::size_t n = 0; n < p.snapshots.size(); ++n) {
        solis::ImageBlock img;
        img.width = solis::kScreenW;
        img.height = solis::kScreenH;
        img.pixels.assign(p.snapshots[n].begin(), p.snapshots[n].end());
        std::string error;
        const std::string path = std::string(argv[3]) + "-" + std::to_string(n) + ".png";
        if (!solis::pictures::write_png_indexed(path, img, error)) {
            std::fprintf(stderr, "expected_frames: %s\n", error.c_str());
            return 1;
        }
    }
    for (std::size_t n = 0; n < p.capture.reports.size(); ++n) {
        const std::string path = std::string(argv[3]) + "-report-" + std::to_string(n) + ".txt";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        const std::string& report = p.capture.reports[n];
        const bool written = f && std::fwrite(report.data(), 1, report.size(), f) == report.size();
        if (f) std::fclose(f);
        if (!written) {
            std::fprintf(stderr, "expected_frames: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("%zu\n", p.snapshots.size());
    return 0;
}
