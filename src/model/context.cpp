// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/context.h"

#include <string>

namespace solis {

namespace {
// Joins the platform's keyboard, mouse, timing and command calls to the shared state. The key and
// delay calls check for a closed window, and quit then throws ProgramEnd, so any of them may not
// return.
void end_if_closed(Context& c) {
    if (c.p.closed()) quit(c);
}
}  // namespace

bool kbhit(Context& c) {
    const bool waiting = c.p.key_waiting();
    c.p.pace_button();
    // A waiting key is reported even if the window has closed; the end then comes at the next
    // read.
    if (!waiting) end_if_closed(c);
    return waiting;
}

std::int16_t Get_One_Char(Context& c) {
    const std::uint16_t k = c.p.read_key();
    end_if_closed(c);
    const int ascii = k & 0xFF, scan = k >> 8;
    // 'q' (113) becomes 81; an extended key with scan code 59 becomes 256 - 59 = 197.
    if (ascii != 0) c.s.CurKey = static_cast<std::int16_t>(ascii >= 'a' && ascii <= 'z' ? ascii - 32 : ascii);
    else c.s.CurKey = static_cast<std::int16_t>(scan == 0 ? 0 : 256 - scan);
    return c.s.CurKey;
}

int getch(Context& c) {
    const std::uint16_t k = c.p.read_key();
    end_if_closed(c);
    return keys::ascii_byte(k);
}

void cursor_on(Context& c) { c.p.cursor_show(); }
void cursor_off(Context& c) { c.p.cursor_hide(); }
void cursor_on_all(Context& c) { c.p.cursor_show_all(); }
// As the last poll found it: a press acts once, and held, again at auto-repeat's pace.
int leftb_pressed(Context& c) { return c.p.button_acts() ? 1 : 0; }

void mouse_position(Context& c, std::int16_t& x, std::int16_t& y) {
    int px = 0, py = 0;
    c.p.mouse_position(px, py);
    x = static_cast<std::int16_t>(px);
    y = static_cast<std::int16_t>(py);
}

bool mouse_test(Context& c) { return c.p.mouse_reset(); }

void delay(Context& c, int ms) {
    c.p.delay(ms);
    end_if_closed(c);
}

void quit(Context& c) {
    // Must come before the throw, which leaves the function at once.
    c.p.restore_text_mode();
    throw ProgramEnd{0};
}

void music(Context& c, const char* line) {
    if (c.s.Music != kNoMusic) c.p.run_command(line);
}

void music_cue(Context& c, int track) {
    if (c.s.Music == kNoMusic) return;
    c.p.run_command("MUSIC /Q /STOP");
    c.p.run_command("MUSIC /Q /START:" + std::to_string(track));
}

}  // namespace solis
