// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine the program runs on. The program logic talks only to this interface; the SDL
// window, the headless test machine and the browser page implement it.

#include <cstdint>
#include <string>

#include "gfx/graphics.h"
#include "platform/classic_keys.h"
#include "platform/press_pacer.h"
#include "platform/printer_port.h"

namespace solis {

// A key in the classic PC keyboard form: the ASCII byte in the low 8 bits (0 for an extended
// key) and the scan code in the high 8 bits.
namespace keys {
inline constexpr std::uint16_t kEnter = classic_keys::kEnter;
inline constexpr std::uint16_t kEsc = classic_keys::kEsc;
inline constexpr std::uint16_t kBackspace = classic_keys::kBackspace;
inline constexpr std::uint16_t kUp = classic_keys::kUp;
inline constexpr std::uint16_t kDown = classic_keys::kDown;
inline constexpr std::uint16_t kLeft = classic_keys::kLeft;
inline constexpr std::uint16_t kRight = classic_keys::kRight;
inline constexpr std::uint16_t kF1 = classic_keys::function_key(1);
inline std::uint16_t ascii(char c) { return static_cast<std::uint8_t>(c); }
// The ASCII byte of a key, as the screens read it (getch, Get_One_Char).
constexpr int ascii_byte(std::uint16_t key) { return static_cast<std::uint8_t>(key); }
inline constexpr int kEnterByte = ascii_byte(kEnter);          // 13
inline constexpr int kEscByte = ascii_byte(kEsc);              // 27
inline constexpr int kBackspaceByte = ascii_byte(kBackspace);  // 8
}  // namespace keys

class Platform {
public:
    virtual ~Platform() = default;

    Graphics& gfx() { return gfx_; }

    // Keyboard. key_waiting() lets the machine deliver pending input; when nothing has come it may
    // sleep until the next key, click or other event (the program has nothing else to do then);
    // read_key() waits for a key.
    virtual bool key_waiting() = 0;
    virtual std::uint16_t read_key() = 0;

    // Mouse. reset() reports whether a mouse is there. Show and hide nest: a show undoes one
    // hide, a show on a visible cursor changes nothing. Without a mouse they do nothing.
    virtual bool mouse_reset() = 0;
    void cursor_show() {
        if (mouse_present_ && cursor_level_ < 0) ++cursor_level_;
    }
    void cursor_hide() {
        if (mouse_present_ && cursor_level_ > -32768) --cursor_level_;  // the driver's counter is 16-bit
    }
    // Undoes every hide at once: where a screen shows the cursor on every pass of a loop that
    // would pass many times in a moment, the level is back at shown however many hides came
    // before, whether the machine's wait lets the loop pass often or only once per event.
    void cursor_show_all() {
        if (mouse_present_) cursor_level_ = 0;
    }
    bool cursor_visible() const { return mouse_present_ && cursor_level_ == 0; }
    virtual bool left_button() = 0;             // down at this moment
    virtual void mouse_position(int& x, int& y) = 0;

    // The button as the screens act on it, decided once per poll of the keyboard (every mouse
    // screen polls once per pass, then asks for the button as often as it likes): a press acts when
    // first seen and, held, again at the pace of PressPacer.
    void pace_button() { pacer_.poll(left_button(), presses_, monotonic_ms()); }
    bool button_acts() const { return pacer_.acts(); }
    // The key or button held now has done what it may do once per press (a print): the button
    // does not act again, nor the key's auto-repeat come, until it is let go.
    void end_repeat() {
        pacer_.spend();
        drop_key_repeats();
    }

    // Clock.
    virtual std::int64_t calendar_seconds() = 0;
    virtual void delay(int ms) = 0;
    virtual std::uint64_t monotonic_ms() = 0;

    virtual PrinterPort& printer() = 0;

    // The screen the program enters next, for a machine that keeps something of the reading
    // beside the screen (the page holds the last printed report, and lets it go when a reading
    // of another deck or the lookup comes).
    enum class Entering : std::uint8_t { MainMenu, Reading, Lookup };
    virtual void entering_screen(Entering /*what*/, bool /*full_deck*/) {}

    // Runs a command line and waits for it; the outcome is not looked at.
    virtual void run_command(const std::string& line) = 0;

    // True once the user closed the window (or a test script ran out): the program ends.
    virtual bool closed() const = 0;

    // Called once just before the program ends.
    virtual void restore_text_mode() = 0;

protected:
    // Backends count every left press they apply, so that a release and a new press between two
    // polls are still a new press.
    void note_press() { ++presses_; }
    const PressPacer& pacer() const { return pacer_; }
    // The held key's auto-repeats, queued or still to come, are dropped until it is released;
    // machines without auto-repeat have nothing to drop.
    virtual void drop_key_repeats() {}

    void set_mouse_present(bool present) {
        mouse_present_ = present;
        cursor_level_ = -1;
    }

    Graphics gfx_;

private:
    bool mouse_present_ = false;
    int cursor_level_ = -1;
    PressPacer pacer_;
    std::uint32_t presses_ = 0;
};

}  // namespace solis
