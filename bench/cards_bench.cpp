// SPDX-License-Identifier: GPL-3.0-or-later
// Time of reading one interpretation text from each file, on screen and on paper: open, seek,
// read, render, close, as every reveal and every printed position does.
//
//   cards_bench [DATA_DIR] [ROUNDS]
//
// Without DATA_DIR it writes files of the right sizes to a temporary directory and reads those.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "drawing/card_text.h"
#include "model/text_files.h"
#include "screens/card_operations.h"
#include "support/test_machine.h"

namespace {

namespace fs = std::filesystem;

// Each line takes width + 2 bytes on disk, because binary mode writes the "\r\n" unchanged. A
// width of 53 therefore gives 55-byte lines, and the seek offsets used in main count on that.
void write_filler(const fs::path& file, int lines, int width) {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < lines; ++i) out << std::string(width, static_cast<char>('A' + i % 26)) << "\r\n";
}

// Reads the clock only before and after the whole loop, so the result is a mean that includes the
// indirect call and whatever setup the callback does. rounds must not be zero, since it is the
// divisor.
double microseconds_per_call(int rounds, const std::function<void(int)>& call) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) call(i);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / rounds;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path dir;
    bool made = false;
    if (argc > 1) {
        dir = argv[1];
    } else {
        // The process id keeps the files of simultaneous runs apart.
        dir = fs::temp_directory_path() / ("cards-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        write_filler(dir / "solis.txt", 25 * 13 * 2 * 6, 53);
        write_filler(dir / "starot.txt", 78, 375);
        made = true;
    }
    // atoi gives 0 for text that is not a number, which max raises to 1 so that the division by
    // rounds stays valid.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20000;

    solis::TestMachine platform;
    solis::Context c(platform, solis::DataDir(dir.string()));
    c.s.Positive = 1;

    // Varies the text from call to call. TextStart moves in steps of 660 bytes, twelve 55-byte
    // lines: i = 13 gives Offset 14, TextStart 660 and Positive 2. The combinations repeat after
    // 300 calls.
    const auto major = [&](int i) {
        c.s.Offset = 1 + i % 25;
        c.s.TextStart = 660 * (i % 12);
        c.s.Positive = 1 + i % 2;
    };
    const auto full = [&](int i) { c.s.CardNo = 1 + i % 78; };

    const double text = microseconds_per_call(rounds, [&](int i) { major(i); solis::Text(c); });
    const double printtext = microseconds_per_call(rounds, [&](int i) {
        major(i);
        solis::Printtext(c);
        // Emptied every round so that captured printer output does not pile up; the clearing is
        // part of the measured time.
        platform.capture.pending.clear();
    });
    const double text78 = microseconds_per_call(rounds, [&](int i) { full(i); solis::Text78(c); });
    const double printtext78 = microseconds_per_call(rounds, [&](int i) {
        full(i);
        solis::Printtext78(c);
        platform.capture.pending.clear();
    });

    std::printf("data: %s (%s), %d rounds\n", dir.c_str(), made ? "filler files" : "given", rounds);
    std::printf("%-12s %10.2f us per text  (solis.txt, drawn)\n", "Text", text);
    std::printf("%-12s %10.2f us per text  (solis.txt, printed)\n", "Printtext", printtext);
    std::printf("%-12s %10.2f us per text  (starot.txt, drawn)\n", "Text78", text78);
    std::printf("%-12s %10.2f us per text  (starot.txt, printed)\n", "Printtext78", printtext78);

    // Only a directory made here is deleted, never the caller's DATA_DIR. The error_code overload
    // keeps a failed removal from throwing.
    if (made) {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    return 0;
}
