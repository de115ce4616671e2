// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the browser backend decides on its own, kept apart from the browser so that the native
// tests check it: how a key event of the page becomes a classic key, and what a report offered
// for download is called.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace solis::web {

struct KeyModifiers {
    bool ctrl = false, alt = false, meta = false;
    bool numpad = false;  // the key lies on the numeric keypad (the event's location)
};

struct WebKey {
    std::uint16_t code = 0;         // the classic key to queue; 0 queues nothing
    bool toggle_fullscreen = false; // Alt+Enter, as on the desktop
    bool leave_to_browser = false;  // the page's own shortcut (reload, developer tools, ...)
};

// A key-down event, by its DOM key value ("a", "A", "Enter", "ArrowUp", "F1", ...). Printable
// characters come as typed (so the keyboard layout and Shift count); Ctrl+letter is its control
// code; Alt or Super with a letter or digit is an extended key with no ASCII byte, and with Enter,
// Esc, Backspace or Tab that key's scan code alone, as the window gives them.
WebKey translate_key(std::string_view key, KeyModifiers mods);

// The download name of a report: "solis-" and the spread's name in lower case with every run of
// other characters as one "-", then the local date and time to the second (two reports in one
// minute get two names): solis-celtic-cross-2026-12-22-153005.txt. An empty name gives
// "solis-report-...".
std::string report_file_name(std::string_view spread_name, const std::tm& local);

// The printed report as a plain text file: each printer line end, a line feed followed by a
// carriage return, becomes the line feed alone; every other byte stays as printed.
std::string report_text_file(std::string_view printed);

// A tap on the screen as the left button: pressed from the tap until the program next asks for
// input or pauses, so that the pass that wakes for it sees it however short the touch was, and
// no later pass sees it again.
class TapLatch {
public:
    void tapped() { pending_ = true; }
    bool pending() const { return pending_; }
    void program_moved_on() { pending_ = false; }

private:
    bool pending_ = false;
};

// The words on the screen, for a screen reader: every text the program draws is kept with the
// pixels its glyphs set, and stays while most of those pixels still show its colour, so that a
// text erased, overdrawn or covered by a picture goes and a text drawn again in its place replaces
// it. Only the drawing calls tell it anything; the screen is never read for shapes.
class ScreenText {
public:
    // A text just drawn into fb (640 x 480 palette indices) inside the box x, y, w, h in colour.
    void drawn(const std::uint8_t* fb, int x, int y, int w, int h, int colour, std::string_view text);
    // Drops what the screen no longer shows; returns the rest, top to bottom and left to right:
    // texts on one row on one line (a run of text cells as one word), rows on lines of their own.
    std::string current(const std::uint8_t* fb);
    void clear() { items_.clear(); }
    std::size_t size() const { return items_.size(); }

private:
    struct Item {
        int x, y, w, h, colour;
        bool cell;
        std::string text;
        std::vector<std::uint32_t> glyph;  // indices of the pixels the text set
    };
    std::vector<Item> items_;
};

}  // namespace solis::web
