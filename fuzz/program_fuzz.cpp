// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the whole program on the headless machine, over the real data files: any stream of
// keys and clicks ends with status 0 and the text mode restored, and leaves only palette
// indices on the screen.
//
// Input, front to back:
//   flags   bit 0 a mouse is there, bit 1 the printer refuses jobs, bit 2 the printer status is
//           the next byte (else ready), bit 3 the music driver is on the PATH, bit 4 the
//           calendar moves on with the delays
//   status  the printer status byte (read even when bit 2 is clear)
//   clock   the calendar seconds, little-endian 16 bits (seeds the deal)
//   events, at most kMaxEvents, each an opcode and its operands:
//     0x00..0x7F  the ASCII key (13 Enter, 27 Esc, 8 Backspace)
//     0x80..0x9F  an extended key, from kExtended
//     0xA0..0xBF  a click at x, y      } x = b1 | (b3 & 3) << 8, y = b2 | (b3 & 4) << 6,
//     0xC0..0xDF  a move to x, y       } both clamped to the screen
//     0xE0..0xE7  button down, 0xE8..0xEF button up
//     0xF0..0xFF  1..16 idle pumps

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "fuzz_support.h"
#include "program/startup.h"
#include "support/test_machine.h"

#ifndef SOLIS_FUZZ_DATA_DIR
#error "SOLIS_FUZZ_DATA_DIR must name the built data directory"
#endif

using namespace solis;

namespace {

constexpr int kMaxEvents = 2000;

// Extended keys in the classic form: F1..F10, the cursor block, F11 and F12.
constexpr std::uint16_t kExtended[] = {
    0x3B00, 0x3C00, 0x3D00, 0x3E00, 0x3F00, 0x4000, 0x4100, 0x4200, 0x4300, 0x4400,
    0x4700, 0x4800, 0x4900, 0x4B00, 0x4D00, 0x4F00, 0x5000, 0x5100, 0x5200, 0x5300,
    0x8500, 0x8600, 0x0F00, 0x0000};

struct MusicDirs {
    fuzz::ScratchDir with{"music"}, without{"nomusic"};
    MusicDirs() {
        const std::uint8_t none = 0;
        with.write("SBSIM", &none, 0);
    }
};
const MusicDirs& music_dirs() {
    static const MusicDirs dirs;
    return dirs;
}

// PATH for one run.
class PathFor {
public:
    explicit PathFor(const std::string& dir) {
        if (const char* old = std::getenv("PATH")) old_ = old;
        setenv("PATH", dir.c_str(), 1);
    }
    ~PathFor() { setenv("PATH", old_.c_str(), 1); }
    PathFor(const PathFor&) = delete;
    PathFor& operator=(const PathFor&) = delete;

private:
    std::string old_;
};

std::uint16_t ascii_key(std::uint8_t b) {
    switch (b) {
        case 13: return keys::kEnter;
        case 27: return keys::kEsc;
        case 8: return keys::kBackspace;
        default: return b;
    }
}

void position(fuzz::Input& in, int& x, int& y) {
    const int b1 = in.byte(), b2 = in.byte(), b3 = in.byte();
    x = b1 | (b3 & 3) << 8;
    y = b2 | (b3 & 4) << 6;
    if (x >= kScreenW) x = kScreenW - 1;
    if (y >= kScreenH) y = kScreenH - 1;
}

void script(TestMachine& p, fuzz::Input& in) {
    for (int n = 0; n < kMaxEvents && !in.empty(); ++n) {
        const std::uint8_t op = in.byte();
        int x = 0, y = 0;
        if (op < 0x80) p.push_key(ascii_key(op));
        else if (op < 0xA0) p.push_key(kExtended[(op - 0x80) % std::size(kExtended)]);
        else if (op < 0xC0) { position(in, x, y); p.push_click(x, y); }
        else if (op < 0xE0) { position(in, x, y); p.push_move(x, y); }
        else if (op < 0xE8) p.push_down();
        else if (op < 0xF0) p.push_up();
        else p.push_idle((op & 0x0F) + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const std::uint8_t flags = in.byte();
    const std::uint8_t status = in.byte();

    TestMachine p;
    p.has_mouse = flags & 1;
    p.capture.accept_jobs = !(flags & 2);
    p.capture.status_byte = (flags & 4) ? status : printer_status::kReady;
    p.advance_calendar_with_delays = flags & 16;
    p.clock_seconds = in.u16();
    script(p, in);

    const PathFor path(flags & 8 ? music_dirs().with.dir() : music_dirs().without.dir());
    const int result = run_program(p, DataDir(SOLIS_FUZZ_DATA_DIR));
    fuzz::check(result == 0, "the program ended with a status other than 0");
    fuzz::check(p.text_mode_restored == 1, "the text mode was not restored exactly once");
    for (const std::uint8_t px : p.gfx().framebuffer()) fuzz::check(px < 16, "a pixel outside the palette");
    return 0;
}
