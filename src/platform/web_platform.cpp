// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <deque>
#include <vector>

#include "platform/web_support.h"

// The page side. The page (web_page.html) owns the layout and the download and print machinery;
// these are the few calls the program makes into it.

EM_JS(int, web_canvas_found, (), { return document.getElementById('screen') ? 1 : 0; });

// The page keeps the program's frame at 640 x 480 and draws it on the visible canvas at its
// scale (web_page.html).
EM_JS(void, web_put_frame, (const std::uint8_t* rgba), {
    Module.solisPresent(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4));
});

// The words now on the screen, for the page's live region.
EM_JS(void, web_put_screen_text, (const char* text), { Module.solisScreenText(UTF8ToString(text)); });

// Whether a key goes to the program: not while one of the page's own controls (the Print button)
// has the focus, so that Tab, Enter and Space work there as on any page.
EM_JS(int, web_keys_for_program, (), {
    const a = document.activeElement;
    return !a || a === document.body || a.id === 'screen' ? 1 : 0;
});

// Sleeps until the time is up or an input event calls web_wake, giving the browser the thread.
// While it sleeps the screen's data-waiting says for what: "input" (a key or the mouse is looked
// at next) or "pause" (a fixed pause, which input does not end); empty while the program runs.
// reads says what the program looks at while it waits: "mouse" (a mouse screen, showing the
// pointer: every command is a tap), "keys" (a keyboard screen: the page's key row is for it),
// "any" (a wait for any key or the lookup's number: a tap is a key); the page shows its key row
// by it.
EM_ASYNC_JS(void, web_wait, (int ms, int for_input, int reads), {
    const screen = document.getElementById('screen');
    screen.dataset.waiting = for_input ? 'input' : 'pause';
    if (for_input) {
        const what = ['keys', 'mouse', 'any'][reads];
        if (screen.dataset.reads !== what) {
            screen.dataset.reads = what;
            if (Module.solisReads) Module.solisReads(what);
        }
    }
    await new Promise(resolve => {
        let timer = 0;
        const done = () => {
            clearTimeout(timer);
            Module.solisWake = null;
            resolve();
        };
        timer = setTimeout(done, ms);
        Module.solisWake = done;
    });
    screen.dataset.waiting = "";
});

EM_JS(void, web_wake, (), {
    if (Module.solisWake) Module.solisWake();
});

EM_JS(void, web_show_pointer, (int shown), {
    document.getElementById('screen').style.cursor = shown ? 'default' : 'none';
});

// A point of the page (client pixels) as a pixel of the program's screen, clamped to it; packed
// as x + 65536 * y.
EM_JS(int, web_screen_point, (double client_x, double client_y), {
    const r = document.getElementById('screen').getBoundingClientRect();
    if (!(r.width > 0 && r.height > 0)) return 0;
    const x = Math.min(639, Math.max(0, Math.floor((client_x - r.left) * 640 / r.width)));
    const y = Math.min(479, Math.max(0, Math.floor((client_y - r.top) * 480 / r.height)));
    return x + 65536 * y;
});

EM_JS(void, web_toggle_fullscreen, (), {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen();
});

// The report as a download, held for the Print button with the reading it is of: the spread's
// name and the deck.
EM_JS(int, web_offer_report, (const char* bytes, int length, const char* name, const char* spread, int full_deck), {
    try {
        return Module.offerReport(HEAPU8.slice(bytes, bytes + length), UTF8ToString(name), UTF8ToString(spread),
                                  full_deck ? 78 : 22) ? 1 : 0;
    } catch (e) {
        console.warn('Solis Tarot: the report could not be offered', e);
        return 0;
    }
});

// The reading the held report is of has given way to another (or to the lookup).
EM_JS(void, web_drop_report, (), {
    if (Module.dropReport) Module.dropReport();
});

EM_JS(void, web_page_ended, (), { Module.showEnded(); });

EM_JS(void, web_page_failed, (const char* message), { Module.showFailure(UTF8ToString(message)); });

namespace solis {

namespace {

// How long a wait with nothing to do may sleep. Input ends every wait at once; the short one
// applies while the left button is held, so a screen that repeats on a held button keeps its pace.
constexpr int kIdleWaitMs = 250;
constexpr int kHeldButtonWaitMs = 16;
constexpr std::uint16_t kTapKey = 0x3920;  // Space

// Reports go to the page, which offers each as a plain text file and keeps the last for its Print
// button, with the reading it belongs to.
class WebPrinter final : public PrinterPort {
public:
    std::uint8_t status() override { return printer_status::kReady; }
    void name_report(std::string_view name) override { name_ = name; }
    void write(std::string_view bytes) override { pending_.append(bytes); }
    bool end_report() override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        const std::string file = web::report_file_name(name_, local);
        const std::string text = web::report_text_file(pending_);
        const bool offered = web_offer_report(text.data(), static_cast<int>(text.size()), file.c_str(),
                                              name_.c_str(), full_deck ? 1 : 0) != 0;
        pending_.clear();
        name_.clear();
        return offered;
    }

    bool full_deck = false;  // the deck of the reading on show

private:
    std::string pending_, name_;
};

class WebPlatform final : public Platform {
public:
    WebPlatform() {
        gfx_.set_text_hook(&WebPlatform::on_text, this);
        listen(true);
    }
    ~WebPlatform() override {
        listen(false);
        gfx_.set_text_hook(nullptr, nullptr);
    }

    bool key_waiting() override {
        input_call();
        if (keys_.empty()) {
            present_if_changed();
            // A screen that shows the pointer reads the mouse.
            web_wait(button_ ? kHeldButtonWaitMs : kIdleWaitMs, 1, cursor_visible() ? 1 : 0);
        }
        return !keys_.empty();
    }

    std::uint16_t read_key() override {
        input_call();
        while (keys_.empty()) {
            present_if_changed();
            in_key_wait_ = true;
            web_wait(kIdleWaitMs, 1, 2);
            in_key_wait_ = false;
        }
        const std::uint16_t k = keys_.front();
        keys_.pop_front();
        return k;
    }

    bool mouse_reset() override {
        // A browser always has a pointer; the program treats it as an installed mouse.
        set_mouse_present(true);
        return true;
    }
    bool left_button() override { return button_ || tap_.pending(); }
    void mouse_position(int& x, int& y) override { x = mx_; y = my_; }

    // The clock is read for one thing only, the seed of a new deal: the held report is of the
    // reading before.
    std::int64_t calendar_seconds() override {
        web_drop_report();
        return static_cast<std::int64_t>(std::time(nullptr));
    }
    std::uint64_t monotonic_ms() override { return static_cast<std::uint64_t>(emscripten_get_now()); }

    void delay(int ms) override {
        input_call();
        present_if_changed();
        const double until = emscripten_get_now() + (ms > 0 ? ms : 0);
        for (double now = emscripten_get_now(); now < until; now = emscripten_get_now()) {
            web_wait(static_cast<int>(until - now) + 1, 0, 0);
            present_if_changed();
        }
    }

    PrinterPort& printer() override { return printer_; }

    void entering_screen(Entering what, bool full_deck) override {
        // Another deck's menu or the lookup: the reading the report was of is over.
        if (what == Entering::Lookup || (what == Entering::MainMenu && full_deck != printer_.full_deck))
            web_drop_report();
        printer_.full_deck = full_deck;
    }

    // There is no music program in a browser; the program never calls this with music off.
    void run_command(const std::string&) override {}

    bool closed() const override { return false; }

    void restore_text_mode() override {
        present_if_changed();
        listen(false);
    }

private:
    void listen(bool on) {
        if (on == listening_) return;
        listening_ = on;
        void* self = on ? this : nullptr;
        const char* doc = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
        emscripten_set_keydown_callback(doc, self, true, on ? &WebPlatform::on_key : nullptr);
        emscripten_set_mousedown_callback("#screen", self, true, on ? &WebPlatform::on_mouse : nullptr);
        emscripten_set_mouseup_callback(doc, self, true, on ? &WebPlatform::on_mouse : nullptr);
        emscripten_set_mousemove_callback(doc, self, true, on ? &WebPlatform::on_mouse : nullptr);
        emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, true, on ? &WebPlatform::on_blur : nullptr);
        emscripten_set_touchstart_callback("#screen", self, true, on ? &WebPlatform::on_touch : nullptr);
    }

    // The start of every call that looks at input or pauses: a tap the last pass did not act on
    // is over.
    void input_call() { tap_.program_moved_on(); }

    static EM_BOOL on_key(int, const EmscriptenKeyboardEvent* e, void* user) {
        if (!web_keys_for_program()) return false;
        auto* self = static_cast<WebPlatform*>(user);
        const web::WebKey k = web::translate_key(
            e->key, {e->ctrlKey != 0, e->altKey != 0, e->metaKey != 0, e->location == DOM_KEY_LOCATION_NUMPAD});
        if (k.toggle_fullscreen) web_toggle_fullscreen();
        if (k.code != 0) {
            self->keys_.push_back(k.code);
            web_wake();
        }
        return (k.code != 0 || k.toggle_fullscreen) && !k.leave_to_browser;
    }

    static EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* e, void* user) {
        auto* self = static_cast<WebPlatform*>(user);
        const int point = web_screen_point(static_cast<double>(e->clientX), static_cast<double>(e->clientY));
        self->mx_ = point % 65536;
        self->my_ = point / 65536;
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0) {
            self->button_ = true;
            self->note_press();
        }
        else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0) self->button_ = false;
        // A release outside the page is never reported; the next move shows it.
        else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) self->button_ = (e->buttons & 1) != 0;
        web_wake();
        return type == EMSCRIPTEN_EVENT_MOUSEDOWN;  // no text selection or drag from the screen
    }

    // A tap: where the program waits for any key (or the lookup's number) it is a key, a space,
    // which the number entry ignores; elsewhere a click at the finger, seen by the program's next
    // look at the button even when the finger has already left. No mouse events follow.
    static EM_BOOL on_touch(int, const EmscriptenTouchEvent* e, void* user) {
        auto* self = static_cast<WebPlatform*>(user);
        if (e->numTouches < 1) return true;
        const EmscriptenTouchPoint& t = e->touches[0];
        const int point = web_screen_point(static_cast<double>(t.clientX), static_cast<double>(t.clientY));
        self->mx_ = point % 65536;
        self->my_ = point / 65536;
        if (e->numTouches == 1 || t.isChanged) {
            if (self->in_key_wait_) {
                self->keys_.push_back(kTapKey);
            } else {
                self->tap_.tapped();
                self->note_press();
            }
        }
        web_wake();
        return true;
    }

    static void on_text(void* user, int x, int y, int w, int h, int colour, std::string_view text) {
        auto* self = static_cast<WebPlatform*>(user);
        self->text_.drawn(self->gfx_.framebuffer().data(), x, y, w, h, colour, text);
    }

    static EM_BOOL on_blur(int, const EmscriptenFocusEvent*, void* user) {
        static_cast<WebPlatform*>(user)->button_ = false;  // the release goes elsewhere
        web_wake();
        return false;
    }

    void present_if_changed() {
        if (cursor_visible() != shown_cursor_) {
            shown_cursor_ = cursor_visible();
            web_show_pointer(shown_cursor_ ? 1 : 0);
        }
        if (gfx_.generation() == presented_generation_) return;
        std::array<std::uint32_t, 16> lut{};
        for (int i = 0; i < 16; ++i) {
            const Rgb6 c = gfx_.colour(i);
            // Bytes in memory: red, green, blue, opaque.
            lut[i] = (static_cast<std::uint32_t>(c.r * 255 / 63)) | (static_cast<std::uint32_t>(c.g * 255 / 63) << 8) |
                     (static_cast<std::uint32_t>(c.b * 255 / 63) << 16) | 0xFF000000u;
        }
        const auto& fb = gfx_.framebuffer();
        for (std::size_t i = 0; i < fb.size(); ++i) rgba_[i] = lut[fb[i] & 15];
        web_put_frame(reinterpret_cast<const std::uint8_t*>(rgba_.data()));
        presented_generation_ = gfx_.generation();
        std::string words = text_.current(fb.data());
        if (words != shown_text_) {
            shown_text_ = std::move(words);
            web_put_screen_text(shown_text_.c_str());
        }
    }

    WebPrinter printer_;
    std::deque<std::uint16_t> keys_;
    std::vector<std::uint32_t> rgba_ = std::vector<std::uint32_t>(static_cast<std::size_t>(kScreenW) * kScreenH);
    web::TapLatch tap_;
    web::ScreenText text_;
    std::string shown_text_;
    bool button_ = false, listening_ = false, shown_cursor_ = true;
    bool in_key_wait_ = false;
    int mx_ = 0, my_ = 0;
    std::uint64_t presented_generation_ = ~0ull;
};

}  // namespace

std::unique_ptr<Platform> open_web_platform(std::string& error) {
    if (!web_canvas_found()) {
        error = "the page has no screen to draw on (no canvas with the id \"screen\")";
        return nullptr;
    }
    return std::make_unique<WebPlatform>();
}

void show_web_ended() { web_page_ended(); }

void show_web_failure(const std::string& message) { web_page_failed(message.c_str()); }

}  // namespace solis
