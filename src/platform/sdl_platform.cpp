#include "platform/sdl_platform.h"

#include <SDL.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <vector>

#include "platform/command_runner.h"
#include "platform/signals.h"
#include "platform/system_printer.h"

namespace solis {

namespace {

// When the process started, for the start-up figure the benchmarks read.
const auto kProcessStart = std::chrono::steady_clock::now();

// Scan codes of the keys that arrive as extended keys (ASCII 0).
std::uint16_t extended_key(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_UP: return 0x4800;
        case SDLK_DOWN: return 0x5000;
        case SDLK_LEFT: return 0x4B00;
        case SDLK_RIGHT: return 0x4D00;
        case SDLK_HOME: return 0x4700;
        case SDLK_END: return 0x4F00;
        case SDLK_PAGEUP: return 0x4900;
        case SDLK_PAGEDOWN: return 0x5100;
        case SDLK_INSERT: return 0x5200;
        case SDLK_DELETE: return 0x5300;
        default: break;
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F10) return static_cast<std::uint16_t>((0x3B + (sym - SDLK_F1)) << 8);
    if (sym == SDLK_F11) return 0x8500;
    if (sym == SDLK_F12) return 0x8600;
    return 0;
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

// The longest sleep of an idle poll: about one refresh.
constexpr int kIdleWaitMs = 16;

class SdlPlatform final : public Platform {
public:
    SdlPlatform(SDL_Window* w, SDL_Renderer* r, SDL_Texture* t, const WindowOptions& o)
        : window_(w), renderer_(r), texture_(t), options_(o), printer_(make_system_printer([this] { return answer_events(); })) {
        // A quit signal wakes the event wait, however long it would block.
        signals::set_wake([] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        SDL_DisplayMode mode;
        if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
            frame_ms_ = 1000 / mode.refresh_rate;
        SDL_StartTextInput();
        report_key_latency_ = std::getenv("SOLIS_REPORT_KEY_LATENCY") != nullptr;
    }
    ~SdlPlatform() override { shut_down(); }

    bool key_waiting() override {
        const bool applied = pump(0);
        if (keys_.empty() && !closed()) {
            present_if_due();
            // At most one button change per call: the program looks at the button after it.
            pump(idle_wait_ms(), /*apply_button=*/!applied);
        }
        return !keys_.empty();
    }

    std::uint16_t read_key() override {
        while (keys_.empty() && !closed()) {
            present_if_due();
            pump(idle_wait_ms());
        }
        if (keys_.empty()) return 0;
        const std::uint16_t k = keys_.front();
        keys_.pop_front();
        return k;
    }

    bool mouse_reset() override {
        // A desktop always has a pointer; the program treats it as an installed mouse.
        set_mouse_present(true);
        SDL_ShowCursor(SDL_DISABLE);
        return true;
    }
    bool left_button() override { return button_; }
    void mouse_position(int& x, int& y) override { x = mx_; y = my_; }

    std::int64_t calendar_seconds() override { return static_cast<std::int64_t>(std::time(nullptr)); }
    std::uint64_t monotonic_ms() override { return SDL_GetTicks64(); }

    void delay(int ms) override {
        const std::uint64_t until = SDL_GetTicks64() + static_cast<std::uint64_t>(ms > 0 ? ms : 0);
        for (;;) {
            present_if_due();
            const std::uint64_t now = SDL_GetTicks64();
            if (now >= until || closed()) break;
            const std::uint64_t left = until - now;
            pump(static_cast<int>(left < 8 ? left : 8), /*apply_button=*/false);
        }
    }

    PrinterPort& printer() override { return *printer_; }

    // The window keeps answering (redraws, the close button, quit signals) while the command runs;
    // a quit ends the command's process group and the program goes on to end.
    void run_command(const std::string& line) override {
        run_command_line(line, [this](int max_ms) {
            present_if_due();
            pump(max_ms, /*apply_button=*/false);
            return !closed();
        });
    }

    bool closed() const override { return closed_ || signals::quit_requested(); }

    void restore_text_mode() override { shut_down(); }

private:
    void shut_down() {
        signals::set_wake(nullptr);
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (window_) SDL_Quit();
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
    }

    // The printer's waits call this between their steps: the window redraws and takes the close
    // button; false once the program is to end.
    bool answer_events() {
        present_if_due();
        pump(0, /*apply_button=*/false);
        return !closed();
    }

    // How long a poll with no input may sleep in the event wait. Input ends the wait at once, so
    // only a changed screen held back by the once-per-refresh limit needs a shorter one.
    int idle_wait_ms() const {
        if (options_.busy_poll) return 0;
        if (!present_wanted()) return kIdleWaitMs;
        const std::uint64_t since = SDL_GetTicks64() - last_present_ms_;
        return since >= static_cast<std::uint64_t>(frame_ms_) ? 1 : static_cast<int>(frame_ms_ - since);
    }

    // Returns whether it applied a button change.
    bool pump(int wait_ms, bool apply_button = true) {
        if (!window_) { closed_ = true; return false; }
        SDL_Event e;
        bool got = wait_ms > 0 ? SDL_WaitEventTimeout(&e, wait_ms) : SDL_PollEvent(&e);
        while (got) {
            handle(e);
            got = SDL_PollEvent(&e);
        }
        // One button transition per pump, so that a click shorter than one poll is still seen.
        if (apply_button && !transitions_.empty()) {
            button_ = transitions_.front();
            transitions_.pop_front();
            return true;
        }
        return false;
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    force_present_ = true;
                break;
            case SDL_KEYDOWN:
                note_key();
                key_down(e.key.keysym);
                break;
            case SDL_TEXTINPUT:
                note_key();
                for (const char* p = e.text.text; *p; ++p) {
                    const unsigned char c = static_cast<unsigned char>(*p);
                    if (c >= 32 && c < 127 && !suppress_text_) keys_.push_back(c);
                }
                suppress_text_ = false;
                break;
            case SDL_MOUSEMOTION: set_pointer(e.motion.x, e.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    set_pointer(e.button.x, e.button.y);
                    transitions_.push_back(e.type == SDL_MOUSEBUTTONDOWN);
                }
                break;
            default: break;
        }
    }

    // SOLIS_REPORT_KEY_LATENCY: the time from a key arriving to the next present, on stderr.
    void note_key() {
        if (report_key_latency_ && !key_pending_) {
            key_pending_ = true;
            key_time_ = std::chrono::steady_clock::now();
        }
    }

    void set_pointer(int x, int y) {
        mx_ = x < 0 ? 0 : (x >= kScreenW ? kScreenW - 1 : x);
        my_ = y < 0 ? 0 : (y >= kScreenH ? kScreenH - 1 : y);
        if (cursor_visible()) force_present_ = true;
    }

    void key_down(const SDL_Keysym& k) {
        const bool alt = (k.mod & KMOD_ALT) != 0, ctrl = (k.mod & KMOD_CTRL) != 0;
        if (alt && (k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER)) {
            fullscreen_ = !fullscreen_;
            SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            force_present_ = true;
            suppress_text_ = true;
            return;
        }
        switch (k.sym) {
            case SDLK_RETURN:
            case SDLK_KP_ENTER: keys_.push_back(0x1C0D); return;
            case SDLK_ESCAPE: keys_.push_back(0x011B); return;
            case SDLK_BACKSPACE: keys_.push_back(0x0E08); return;
            case SDLK_TAB: keys_.push_back(0x0F09); return;
            default: break;
        }
        if (const std::uint16_t ext = extended_key(k.sym)) {
            keys_.push_back(ext);
            return;
        }
        if (ctrl && k.sym >= SDLK_a && k.sym <= SDLK_z) {
            keys_.push_back(static_cast<std::uint16_t>(k.sym - SDLK_a + 1));
        }
        // Printable keys arrive as text input, which respects the keyboard layout.
    }

    bool present_wanted() const {
        const bool cursor_moved = cursor_visible() != shown_cursor_ ||
                                  (cursor_visible() && (mx_ != shown_x_ || my_ != shown_y_));
        return gfx_.generation() != presented_generation_ || cursor_moved || force_present_;
    }

    void present_if_due() {
        if (!window_ || !present_wanted()) return;
        const std::uint64_t now = SDL_GetTicks64();
        if (now - last_present_ms_ < static_cast<std::uint64_t>(frame_ms_)) return;
        present();
        last_present_ms_ = now;
    }

    void present() {
        std::uint32_t lut[16];
        for (int i = 0; i < 16; ++i) {
            const Rgb6 c = gfx_.colour(i);
            lut[i] = 0xFF000000u | (static_cast<std::uint32_t>(c.r * 255 / 63) << 16) |
                     (static_cast<std::uint32_t>(c.g * 255 / 63) << 8) | static_cast<std::uint32_t>(c.b * 255 / 63);
        }
        void* pixels;
        int pitch;
        if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
        const auto& fb = gfx_.framebuffer();
        for (int y = 0; y < kScreenH; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
            for (int x = 0; x < kScreenW; ++x) row[x] = lut[fb[static_cast<std::size_t>(y) * kScreenW + x]];
        }
        if (cursor_visible()) draw_cursor(pixels, pitch);
        SDL_UnlockTexture(texture_);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        presented_generation_ = gfx_.generation();
        shown_cursor_ = cursor_visible();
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
            std::fprintf(stderr, "solis-tarot: first frame presented %.1f ms after start\n", ms.count());
        }
    }

    // The classic arrow pointer, white with a black edge, drawn over the picture (never into it).
    void draw_cursor(void* pixels, int pitch) {
        static const char* kArrow[] = {
            "X           ", "XX          ", "X.X         ", "X..X        ", "X...X       ",
            "X....X      ", "X.....X     ", "X......X    ", "X.......X   ", "X........X  ",
            "X.....XXXXX ", "X..X..X     ", "X.X X..X    ", "XX  X..X    ", "X    X..X   ",
            "     X..X   ", "      XX    ",
        };
        for (int r = 0; r < 17; ++r)
            for (int c = 0; kArrow[r][c]; ++c) {
                const int x = mx_ + c, y = my_ + r;
                if (x >= kScreenW || y >= kScreenH || kArrow[r][c] == ' ') continue;
                auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
                row[x] = kArrow[r][c] == 'X' ? 0xFF000000u : 0xFFFFFFFFu;
            }
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    WindowOptions options_;
    std::unique_ptr<PrinterPort> printer_;
    std::deque<std::uint16_t> keys_;
    std::deque<bool> transitions_;
    bool button_ = false, closed_ = false, fullscreen_ = false, force_present_ = true, suppress_text_ = false;
    int mx_ = 0, my_ = 0;
    int frame_ms_ = 16;
    std::uint64_t last_present_ms_ = 0, presented_generation_ = ~0ull, frames_ = 0;
    bool shown_cursor_ = false;
    bool report_key_latency_ = false, key_pending_ = false;
    std::chrono::steady_clock::time_point key_time_;
    int shown_x_ = -1, shown_y_ = -1;
};

}  // namespace

std::unique_ptr<Platform> open_sdl_platform(const WindowOptions& options, std::string& error) {
    // Try only the display systems the desktop says it has (then the bare console), so that a
    // missing one is not reported by its own library on the way.
    // Quit signals are this program's own (they must also end waits outside SDL's event queue).
    signals::install();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!std::getenv("SDL_VIDEODRIVER")) {
        std::string drivers;
        if (const char* w = std::getenv("WAYLAND_DISPLAY"); w && *w) drivers += "wayland,";
        if (const char* d = std::getenv("DISPLAY"); d && *d) drivers += "x11,";
        drivers += "KMSDRM";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        const char* d = std::getenv("DISPLAY");
        const char* w = std::getenv("WAYLAND_DISPLAY");
        error = std::string("cannot open a window: ") + display_failure(d, w);
        return nullptr;
    }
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
    int scale = options.scale;
    if (scale <= 0) {
        SDL_Rect usable;
        scale = 1;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w >= 2 * kScreenW && usable.h >= 2 * kScreenH)
            scale = 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Window* w = SDL_CreateWindow("Solis Tarot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     kScreenW * scale, kScreenH * scale, SDL_WINDOW_RESIZABLE);
    if (!w) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, 0);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* t = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenW, kScreenH)
                       : nullptr;
    if (!t) {
        error = std::string("cannot set up drawing in the window: ") + SDL_GetError();
        if (r) SDL_DestroyRenderer(r);
        SDL_DestroyWindow(w);
        SDL_Quit();
        return nullptr;
    }
    SDL_RenderSetLogicalSize(r, kScreenW, kScreenH);
    SDL_RenderSetIntegerScale(r, SDL_TRUE);
    SDL_SetWindowMinimumSize(w, kScreenW, kScreenH);
    return std::make_unique<SdlPlatform>(w, r, t, options);
}

}  // namespace solis
