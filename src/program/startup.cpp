// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: music detection, the graphics surface, the title and opening screens, and the run
// loop over the screens.
#include "program/startup.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "drawing/frame.h"
#include "drawing/info.h"
#include "model/context.h"
#include "program/flow.h"

namespace solis {

namespace fs = std::filesystem;

bool music_driver_present(const std::string& current_dir, const std::string& path_variable) {
    // An entry named exactly SBSIM, file or directory, in the current directory or on the PATH.
    const auto has_entry = [](const fs::path& dir) {
        std::error_code ec;
        return fs::exists(dir / "SBSIM", ec);
    };
    if (has_entry(current_dir)) return true;
    std::stringstream dirs(path_variable);
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (has_entry(dir.empty() ? fs::path(current_dir) : fs::path(dir))) return true;
    return false;
}

void Path(Context& c) {
    std::error_code ec;
    const std::string cwd = fs::current_path(ec).string();
    const char* path = std::getenv("PATH");
    if (!music_driver_present(cwd, path ? path : "")) c.s.Music = kNoMusic;
}

namespace {

// The palette the screens are drawn in (drawing/style.h names the entries by what they show):
// entry -> colour register, the power-on mapping elsewhere. Register 60 is redefined as orange.
struct PaletteSetting {
    int entry, reg;
};
constexpr PaletteSetting kPalette[] = {{2, 4},  {3, 60},  {4, 2},  {7, 62}, {14, 7},
                                       {12, 3}, {13, 59}, {5, 58}, {11, 20}};
constexpr int kOrangeReg = 60;

constexpr int kTitlePauseMs = 3000;    // the title screen, before the mouse reset
constexpr int kOpeningPauseMs = 1000;  // the opening screen, before it waits for a key
constexpr Rgb6 kOrange = {63, 42, 21};

}  // namespace

void Initscreen(Context& c) {
    Graphics& g = c.g;
    g.reset_palette();
    g.cleardevice();
    g.setrgbpalette(kOrangeReg, kOrange.r, kOrange.g, kOrange.b);
    for (const PaletteSetting& p : kPalette) g.setpalette(p.entry, p.reg);
}

void Main(Context& c) {
    c.g.cleardevice();
    Startup_Mask(c);
    MaskMain(c);
    Lady(c);
    Notices(c);
    delay(c, kOpeningPauseMs);
    getch(c);
    EraseText(c);
    Deck1(c);
    Deck(c);
}

int run_program(Platform& platform, const DataDir& data, const RunOptions& options) {
    Context c(platform, data);
    try {
        Path(c);
        Initscreen(c);
        Intro(c);
        delay(c, kTitlePauseMs);
        // --keyboard: as when no mouse answers (the reset still runs, as it always does).
        const bool mouse = mouse_test(c) && !options.keyboard;
        Main(c);
        Screen screen;
        if (mouse) {
            c.s.mouseyn = 1;
            screen = Screen{Screen::MouseMenu, DeckId::Major22};
        } else {
            c.s.mouseyn = 2;
            screen = Screen{Screen::KeyMenu, DeckId::Major22};
        }
        for (;;) screen = run_screen(c, screen);
    } catch (const ProgramEnd& end) {
        return end.status;
    }
}

}  // namespace solis
