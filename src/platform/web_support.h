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
// other characters as one "-", then the local date and time: solis-celtic-cross-2026-12-22-1530.txt.
// An empty name gives "solis-report-...".
std::string report_file_name(std::string_view spread_name, const std::tm& local);

}  // namespace solis::web
