// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace solis::test {

namespace {
// resize also cuts, so text longer than n would lose its end; the fixture lines are far shorter
// than their widths.
std::string pad(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}
}  // namespace

std::string major_line(int record, int section, bool reversed, int i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "R%02d S%02d %c L%d", record, section, reversed ? 'V' : 'U', i);
    return pad(buf, 53);
}

std::string full_line(int card, int i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "CARD %02d LINE %d", card, i);
    return pad(buf, 75);
}

// The files are written on the first call and shared by later ones. Both streams close when the
// lambda returns, so the data is complete before a caller sees the path.
const std::string& fixture_dir() {
    static const std::string dir = [] {
        namespace fs = std::filesystem;
        const fs::path d = fs::temp_directory_path() / ("solis-scenario-" + std::to_string(::getpid()));
        fs::create_directories(d);
        std::ofstream major(d / "solis.txt", std::ios::binary);
        for (int r = 1; r <= 25; ++r)
            for (int sec = 0; sec < 13; ++sec)
                for (int o = 0; o < 2; ++o)
                    for (int i = 0; i < 6; ++i) major << major_line(r, sec, o == 1, i) << "\r\n";
        std::ofstream full(d / "starot.txt", std::ios::binary);
        // A card's five lines run together with one line end after them, 5 * 75 + 2 = 377 bytes,
        // so card 22 starts at byte 21 * 377 = 7917.
        for (int n = 1; n <= 78; ++n) {
            for (int i = 0; i < 5; ++i) full << full_line(n, i);
            full << "\r\n";
        }
        return d.string();
    }();
    return dir;
}

// Draws the text on a blank reference screen and requires the given colour at each pixel it sets.
// Other pixels are ignored, so the background may be anything.
bool shows_text(const Frame& f, int x, int y, std::string_view text, int colour, int font, int size) {
    Graphics ref;
    ref.settextstyle(font, 0, size);
    ref.setcolor(15);  // any colour but the background, to find the pixels the text sets
    ref.outtextxy(x, y, text);
    int lit = 0;
    for (int py = 0; py < kScreenH; ++py)
        for (int px = 0; px < kScreenW; ++px) {
            if (!ref.pixel(px, py)) continue;
            ++lit;
            if (f[static_cast<std::size_t>(py) * kScreenW + px] != colour) return false;
        }
    // Blank text, or text wholly off the screen, sets no pixels and must not count as shown.
    return lit > 0;
}

int count_colour(const Frame& f, int left, int top, int right, int bottom, int c) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) n += f[static_cast<std::size_t>(y) * kScreenW + x] == c;
    return n;
}

// Both corners are included, hence the + 1: columns 10 to 19 are 10 pixels wide.
bool all_colour(const Frame& f, int left, int top, int right, int bottom, int c) {
    return count_colour(f, left, top, right, bottom, c) == (right - left + 1) * (bottom - top + 1);
}

}  // namespace solis::test
