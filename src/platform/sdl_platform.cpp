// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_platform.h"

#include <SDL.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <vector>

#include "gfx/arrow.h"
#include "gfx/frame_convert.h"
#include "platform/command_runner.h"
#include "platform/sdl_keys.h"
#include "platform/sdl_pointer.h"
#include "platform/sdl_present.h"
#include "platform/signals.h"
#include "platform/system_printer.h"
#include "platform/window_icon.h"
#include "platform/x11_input_bound.h"

namespace solis {

namespace {

// When the process started, and when SDL and the window were ready, for the start-up figures the
// benchmarks read.
const auto kProcessStart = std::chrono::steady_clock::now();
std::chrono::steady_clock::time_point g_sdl_ready, g_window_ready;

double ms_since_start(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - kProcessStart).count();
}

// Keys read ahead of the screens, as many as the PC's keyboard buffer held; more are dropped.
constexpr std::size_t kTypeAhead = 15;

// Values of the shown frame beyond the 16 palette entries: the drawn arrow's two colours.
constexpr std::uint8_t kArrowBlack = 16, kArrowWhite = 17;
constexpr std::uint8_t kNoEntry = 0xFF;  // an index no frame holds
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u, kOpaqueWhite = 0xFFFFFFFFu;
constexpr int kFullLevel = 255;  // an 8-bit colour level
constexpr int kMsPerSecond = 1000;

// Runs `start` (SDL's start-up) with Xlib's Compose table left out, then puts XCOMPOSEFILE back
// as it was, so that the music program and what it starts see the user's own.
//
// SDL opens an X input method as it starts, and Xlib's built-in one first parses the locale's
// whole Compose table: half a megabyte of text, about 20 ms, once the largest part of the time to
// the first frame. This program reads single keys (letters, digits, Space, Enter, Esc) and no
// composed character ever matches one, so the method gets an empty table.
template <typename Start>
bool without_compose_table(Start start) {
    const char* given = std::getenv("XCOMPOSEFILE");
    const std::string saved = given ? given : "";
    setenv("XCOMPOSEFILE", "/dev/null", 1);
    const bool ok = start();
    if (given) setenv("XCOMPOSEFILE", saved.c_str(), 1);
    else unsetenv("XCOMPOSEFILE");
    return ok;
}

bool env_is(const char* name, const char* value) {
    const char* v = std::getenv(name);
    return v && std::strcmp(v, value) == 0;
}

// Why SDL found no display to use, in the user's terms: the display variables that are set name
// what could not be reached (SDL itself only lists the drivers it tried).
std::string display_failure(const char* display, const char* wayland) {
    const bool x = display && *display, wl = wayland && *wayland;
    if (!x && !wl) return "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    if (std::getenv("SDL_VIDEODRIVER")) return SDL_GetError();
    if (x && wl) return std::string("cannot connect to display ") + display + " or to Wayland display " + wayland;
    if (x) return std::string("cannot connect to display ") + display;
    return std::string("cannot connect to Wayland display ") + wayland;
}

class SdlPlatform final : public Platform {
public:
    SdlPlatform(SDL_Window* w, std::unique_ptr<Presenter> presenter, const WindowOptions& o)
        : window_(w), presenter_(std::move(presenter)), options_(o), pointer_(o.drawn_pointer),
          printer_(make_system_printer([this] { return answer_events(); })) {
        // A quit signal wakes the event wait, however long it would block.
        signals::set_wake([] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        SDL_DisplayMode mode;
        if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
            frame_ms_ = kMsPerSecond / mode.refresh_rate;
        SDL_StartTextInput();
        report_key_latency_ = std::getenv("SOLIS_REPORT_KEY_LATENCY") != nullptr;
        report_keys_ = env_is("SOLIS_REPORT_KEYS", "1");
        shown_.fill(kNoEntry);  // matches no frame: the first present sends everything
        argb_.fill(kOpaqueBlack);
        pointer_.update(false, presenter_->scale());
    }
    ~SdlPlatform() override { shut_down(); }

    // A poll: takes what has arrived; when there is no key and no new press, waits for the next
    // event, or only until a changed screen is due, or until a held button acts again (see
    // PressPacer). Idle, it sleeps until something happens.
    bool key_waiting() override {
        pump(Pump::Poll, 0);
        if (keys_.empty() && !closed() && !fresh_press_ && !repeat_due()) {
            show_changes();
            pump(Pump::Poll, wait_limit_ms(-1, /*polling=*/true));
            show_changes();
        }
        return !keys_.empty();
    }

    // Waiting for a key: every click and release on the way is taken and over.
    std::uint16_t read_key() override {
        while (keys_.empty() && !closed()) {
            show_changes();
            pump(Pump::Take, wait_limit_ms(-1, /*polling=*/false));
        }
        if (keys_.empty()) return 0;
        const std::uint16_t k = keys_.front();
        keys_.pop_front();
        if (report_keys_) std::fprintf(stderr, "solis-tarot: key 0x%04X\n", static_cast<unsigned>(k));
        return k;
    }

    bool mouse_reset() override {
        // A desktop always has a pointer; the program treats it as an installed mouse.
        set_mouse_present(true);
        return true;
    }
    bool left_button() override { return button_; }
    void mouse_position(int& x, int& y) override { x = mx_; y = my_; }

    std::int64_t calendar_seconds() override { return static_cast<std::int64_t>(std::time(nullptr)); }
    std::uint64_t monotonic_ms() override { return SDL_GetTicks64(); }

    // A fixed pause keeps its deadline. Input on the way is taken as it comes, so the button reads
    // as it is at the end and a click inside the pause is over.
    void delay(int ms) override {
        const std::uint64_t until = SDL_GetTicks64() + static_cast<std::uint64_t>(ms > 0 ? ms : 0);
        for (;;) {
            show_changes();
            const std::uint64_t now = SDL_GetTicks64();
            if (now >= until || closed()) break;
            pump(Pump::Take, wait_limit_ms(static_cast<int>(until - now), /*polling=*/false));
        }
        pump(Pump::Take, 0);
    }

    PrinterPort& printer() override { return *printer_; }

    // The window keeps answering (redraws, the close button, quit signals) while the command runs;
    // a quit ends the command's process group and the program goes on to end. Clicks on the way
    // are taken, as in a pause.
    void run_command(const std::string& line) override {
        run_command_line(line, [this](int max_ms) {
            show_changes();
            pump(Pump::Take, max_ms);
            return !closed();
        });
    }

    bool closed() const override { return closed_ || signals::quit_requested(); }

    void restore_text_mode() override { shut_down(); }

private:
    // Poll: a left press ends the pump, so that it reads as down at least until the next poll
    // (a click between two polls of a waiting screen is seen once). Take: everything is applied.
    enum class Pump { Poll, Take };

    void shut_down() {
        signals::set_wake(nullptr);
        presenter_.reset();
        if (window_) {
            SDL_DestroyWindow(window_);
            SDL_Quit();
        }
        window_ = nullptr;
    }

    // The printer's waits call this between their steps: the window redraws and takes the close
    // button; false once the program is to end.
    bool answer_events() {
        show_changes();
        pump(Pump::Take, 0);
        return !closed();
    }

    // How long the next event wait may last, in ms; -1 for no limit. `deadline` is the caller's
    // own limit (-1 for none).
    int wait_limit_ms(int deadline, bool polling) const {
        if (options_.busy_poll) return 0;
        int limit = deadline;
        const auto tighten = [&limit](int ms) {
            if (ms < 1) ms = 1;
            if (limit < 0 || ms < limit) limit = ms;
        };
        if (present_wanted()) {
            const std::uint64_t since = SDL_GetTicks64() - last_present_ms_;
            tighten(frames_ == 0 || since >= static_cast<std::uint64_t>(frame_ms_) ? 1
                                                                                  : static_cast<int>(frame_ms_ - since));
        }
        if (polling && button_) {
            const std::int64_t repeat = pacer().ms_until_repeat(SDL_GetTicks64());
            if (repeat >= 0) tighten(static_cast<int>(repeat));
        }
        return limit;
    }

    bool repeat_due() const { return button_ && pacer().ms_until_repeat(SDL_GetTicks64()) == 0; }

    // After a print: the key held now repeats no more. Its copies in the queue came while it was
    // held, so they are repeats too (a second press needs a release first).
    void drop_key_repeats() override {
        if (held_sym_ == SDLK_UNKNOWN) return;
        dropped_sym_ = held_sym_;
        if (held_code_ != 0) std::erase(keys_, held_code_);
    }

    void pump(Pump mode, int wait_ms) {
        fresh_press_ = false;
        x11_input::new_pump();
        if (!window_) { closed_ = true; return; }
        SDL_Event e;
        bool got = wait_ms == 0 ? SDL_PollEvent(&e) != 0
                   : wait_ms < 0 ? SDL_WaitEvent(&e) != 0
                                 : SDL_WaitEventTimeout(&e, wait_ms) != 0;
        while (got) {
            handle(e);
            // A flood of input (a stuck key, a script gone wild) stays bounded: keys beyond a
            // small type-ahead are dropped, and a quit is seen between events, not after them all.
            if (keys_.size() > kTypeAhead) keys_.resize(kTypeAhead);
            if (closed()) break;
            if (mode == Pump::Poll && fresh_press_) break;
            got = SDL_PollEvent(&e) != 0;
        }
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    presenter_->window_changed();
                    force_present_ = true;
                }
                break;
            case SDL_KEYDOWN: {
                if (e.key.repeat != 0 && e.key.keysym.sym == dropped_sym_) {
                    text_allowed_ = false;
                    break;
                }
                if (e.key.repeat == 0) {
                    held_sym_ = e.key.keysym.sym;
                    held_code_ = 0;
                    dropped_sym_ = SDLK_UNKNOWN;
                }
                note_key();
                KeyPress k = key_press(e.key.keysym.sym, e.key.keysym.mod);
                text_allowed_ = k.kind == KeyPress::Text;
                if (k.kind == KeyPress::Keypad) {
                    // The desktop queues a keypad key's digit, when it typed one, right behind it.
                    SDL_Event text;
                    const bool typed = SDL_PeepEvents(&text, 1, SDL_PEEKEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1 &&
                                       text.text.text[0] == k.face && text.text.text[1] == '\0';
                    k = {KeyPress::Key, typed ? keypad_code(k.face, true) : k.key};
                }
                if (k.kind == KeyPress::Key) {
                    keys_.push_back(k.key);
                    held_code_ = k.key;
                }
                if (k.kind == KeyPress::ToggleFullScreen) toggle_full_screen();
                break;
            }
            case SDL_TEXTINPUT:
                if (!text_allowed_) break;
                note_key();
                for (const char* p = e.text.text; *p; ++p) {
                    const unsigned char c = static_cast<unsigned char>(*p);
                    if (c >= ' ' && c <= '~') {
                        keys_.push_back(c);
                        held_code_ = c;
                    }
                }
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == held_sym_) {
                    held_sym_ = dropped_sym_ = SDLK_UNKNOWN;
                    held_code_ = 0;
                }
                break;
            case SDL_MOUSEMOTION: set_pointer(e.motion.x, e.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    set_pointer(e.button.x, e.button.y);
                    button_ = e.type == SDL_MOUSEBUTTONDOWN;
                    if (button_) {
                        fresh_press_ = true;
                        note_press();
                    }
                }
                break;
            default: break;
        }
    }

    void toggle_full_screen() {
        fullscreen_ = !fullscreen_;
        SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        presenter_->window_changed();
        force_present_ = true;
    }

    // SOLIS_REPORT_KEY_LATENCY: the time from a key arriving to the next present, on stderr.
    void note_key() {
        if (report_key_latency_ && !key_pending_) {
            key_pending_ = true;
            key_time_ = std::chrono::steady_clock::now();
        }
    }

    void set_pointer(int x, int y) {
        presenter_->to_screen(x, y);
        mx_ = x < 0 ? 0 : (x >= kScreenW ? kScreenW - 1 : x);
        my_ = y < 0 ? 0 : (y >= kScreenH ? kScreenH - 1 : y);
    }

    // Before every wait: the desktop's cursor follows the cursor level, and a changed screen is
    // presented when its refresh slot has come.
    void show_changes() {
        if (!window_) return;
        pointer_.update(cursor_visible(), presenter_->scale());
        present_if_due();
    }

    bool arrow_drawn() const { return pointer_.drawn() && cursor_visible(); }

    bool present_wanted() const {
        if (!window_) return false;
        const bool arrow_changed =
            arrow_drawn() != shown_arrow_ || (arrow_drawn() && (mx_ != shown_x_ || my_ != shown_y_));
        return gfx_.generation() != presented_generation_ || arrow_changed || force_present_ ||
               presenter_->wants_whole();
    }

    void present_if_due() {
        if (!present_wanted()) return;
        const std::uint64_t now = SDL_GetTicks64();
        if (frames_ > 0 && now - last_present_ms_ < static_cast<std::uint64_t>(frame_ms_)) return;
        present();
        last_present_ms_ = now;
    }

    void compose() {
        frame_ = gfx_.framebuffer();
        const auto level8 = [](std::uint8_t level6) {
            return static_cast<std::uint32_t>(level6 * kFullLevel / kLevelMask);
        };
        for (int i = 0; i < kEntries; ++i) {
            const Rgb6 c = gfx_.colour(i);
            argb_[i] = kOpaqueBlack | level8(c.r) << 16 | level8(c.g) << 8 | level8(c.b);
        }
        argb_[kArrowBlack] = kOpaqueBlack;
        argb_[kArrowWhite] = kOpaqueWhite;
        if (!arrow_drawn()) return;
        for (int r = 0; r < arrow::kHeight; ++r)
            for (int c = 0; c < arrow::kWidth; ++c) {
                const int x = mx_ + c, y = my_ + r;
                const char a = arrow::kRows[r][c];
                if (x >= kScreenW || y >= kScreenH || a == ' ') continue;
                frame_[static_cast<std::size_t>(y) * kScreenW + x] = a == 'X' ? kArrowBlack : kArrowWhite;
            }
    }

    void present() {
        compose();
        const bool whole = force_present_ || argb_ != shown_argb_ || presenter_->wants_whole();
        const std::vector<Band> bands = whole ? std::vector<Band>{} : changed_bands(frame_.data(), shown_.data());
        if ((whole || !bands.empty()) && !presenter_->present(frame_.data(), argb_.data(), bands, whole)) return;
        shown_ = frame_;
        shown_argb_ = argb_;
        presented_generation_ = gfx_.generation();
        shown_arrow_ = arrow_drawn();
        shown_x_ = mx_;
        shown_y_ = my_;
        force_present_ = false;
        if (key_pending_) {
            key_pending_ = false;
            const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - key_time_);
            std::fprintf(stderr, "solis-tarot: key to present %.2f ms\n", ms.count());
        }
        ++frames_;
        if (frames_ == 1 && std::getenv("SOLIS_REPORT_FIRST_FRAME")) {
            const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart);
            // The wall clock too, so that a benchmark can count from the moment it ran the program.
            timespec wall{};
            clock_gettime(CLOCK_REALTIME, &wall);
            std::fprintf(stderr,
                         "solis-tarot: first frame presented %.1f ms after start (%s; SDL ready at %.1f ms, window at "
                         "%.1f ms; wall clock %lld.%09ld)\n",
                         ms.count(), presenter_->name(), ms_since_start(g_sdl_ready), ms_since_start(g_window_ready),
                         static_cast<long long>(wall.tv_sec), wall.tv_nsec);
        }
    }

    SDL_Window* window_;
    std::unique_ptr<Presenter> presenter_;
    WindowOptions options_;
    DesktopPointer pointer_;
    std::unique_ptr<PrinterPort> printer_;
    std::deque<std::uint16_t> keys_;
    bool button_ = false, fresh_press_ = false, text_allowed_ = true;
    // The key held down now (its first press, not a repeat), the code it queued, and the one key
    // whose repeats are being dropped (see drop_key_repeats).
    SDL_Keycode held_sym_ = SDLK_UNKNOWN, dropped_sym_ = SDLK_UNKNOWN;
    std::uint16_t held_code_ = 0;
    bool closed_ = false, fullscreen_ = false, force_present_ = true;
    int mx_ = 0, my_ = 0;
    int frame_ms_ = 16;
    std::uint64_t last_present_ms_ = 0, presented_generation_ = ~0ull, frames_ = 0;
    std::array<std::uint8_t, kScreenW * kScreenH> frame_{}, shown_{};
    std::array<std::uint32_t, 256> argb_{}, shown_argb_{};
    bool shown_arrow_ = false;
    int shown_x_ = -1, shown_y_ = -1;
    bool report_key_latency_ = false, key_pending_ = false;
    bool report_keys_ = false;  // SOLIS_REPORT_KEYS=1: each key the program reads, on stderr
    std::chrono::steady_clock::time_point key_time_;
};

// SDL's settings for this program, before SDL starts.
void set_sdl_hints(const WindowOptions& options) {
    // Without this SDL puts even its software window surface on an OpenGL texture, which loads
    // the whole GL stack (most of the program's memory, threads and start-up time).
    if (!options.opengl) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The program waits for its user as a document does: the desktop's screen saver and screen
    // lock come on as usual while it is open, where SDL would hold them off for as long as the
    // window exists. (SDL_VIDEO_ALLOW_SCREENSAVER=0 in the environment still holds them off.)
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Quit signals are this program's own (they must also end waits outside SDL's event queue).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Try only the display systems the desktop says it has (then the bare console), so that a
    // missing one is not reported by its own library on the way.
    if (!std::getenv("SDL_VIDEODRIVER")) {
        std::string drivers;
        if (const char* w = std::getenv("WAYLAND_DISPLAY"); w && *w) drivers += "wayland,";
        if (const char* d = std::getenv("DISPLAY"); d && *d) drivers += "x11,";
        drivers += "KMSDRM";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
}

// The scale asked for, or 2 when the desktop has room for the window twice over, else 1.
int window_scale(int asked) {
    if (asked > 0) return asked;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w >= 2 * kScreenW && usable.h >= 2 * kScreenH)
        return 2;
    return 1;
}

}  // namespace

std::unique_ptr<Platform> open_sdl_platform(const WindowOptions& given, std::string& error) {
    WindowOptions options = given;
    options.opengl = options.opengl || env_is("SOLIS_OPENGL", "1");
    options.drawn_pointer = options.drawn_pointer || env_is("SOLIS_DRAWN_POINTER", "1");
    signals::install();
    set_sdl_hints(options);
    // Video alone: SDL's timer subsystem would start a thread of its own, and the program uses no
    // SDL timers (the event wait and SDL_GetTicks64 need none).
    const bool ready = without_compose_table([] { return SDL_Init(SDL_INIT_VIDEO) == 0; });
    if (!ready) {
        const char* d = std::getenv("DISPLAY");
        const char* w = std::getenv("WAYLAND_DISPLAY");
        error = std::string("cannot open a window: ") + display_failure(d, w);
        return nullptr;
    }
    g_sdl_ready = std::chrono::steady_clock::now();
    // SDL falls back to an invisible off-screen driver when there is no display; a user would see
    // nothing at all, so that counts as no display unless it was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(wanted && std::strcmp(wanted, driver) == 0)) {
        error = "cannot open a window: no display found (is DISPLAY or WAYLAND_DISPLAY set?)";
        SDL_Quit();
        return nullptr;
    }
    const int scale = window_scale(options.scale);
    SDL_Window* w = SDL_CreateWindow("Solis Tarot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     kScreenW * scale, kScreenH * scale, SDL_WINDOW_RESIZABLE);
    if (!w) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w, kScreenW, kScreenH);
    x11_input::install(w);  // a flood of input is bounded as it is read
    set_window_icon(w);  // without it the desktop shows a generic icon; nothing else changes
    std::unique_ptr<Presenter> presenter;
    std::string why;
    if (!options.opengl) presenter = make_surface_presenter(w);
    // SDL's software renderer where the window surface cannot take 32-bit pixels.
    if (!presenter) presenter = make_renderer_presenter(w, /*software=*/!options.opengl, why);
    if (!presenter) {
        error = "cannot set up drawing in the window: " + why;
        SDL_DestroyWindow(w);
        SDL_Quit();
        return nullptr;
    }
    g_window_ready = std::chrono::steady_clock::now();
    return std::make_unique<SdlPlatform>(w, std::move(presenter), options);
}

}  // namespace solis
