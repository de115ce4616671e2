#include "platform/web_support.h"

#include <cstdio>

#include "platform/classic_keys.h"

namespace solis::web {

namespace {

struct NamedKey {
    std::string_view name;
    std::uint16_t code;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", classic_keys::kEnter},       {"Escape", classic_keys::kEsc},
    {"Backspace", classic_keys::kBackspace}, {"Tab", classic_keys::kTab},
    {"ArrowUp", classic_keys::kUp},        {"ArrowDown", classic_keys::kDown},
    {"ArrowLeft", classic_keys::kLeft},    {"ArrowRight", classic_keys::kRight},
    {"Home", classic_keys::kHome},         {"End", classic_keys::kEnd},
    {"PageUp", classic_keys::kPageUp},     {"PageDown", classic_keys::kPageDown},
    {"Insert", classic_keys::kInsert},     {"Delete", classic_keys::kDelete},
};

// "F1" .. "F12" -> 1 .. 12, else 0.
int function_number(std::string_view key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
    int n = 0;
    for (char c : key.substr(1)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 12 ? n : 0;
}

bool is_alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

WebKey translate_key(std::string_view key, KeyModifiers mods) {
    WebKey out;
    // With Ctrl or Super held the browser keeps its shortcuts (reload, close, copy, ...).
    out.leave_to_browser = mods.ctrl || mods.meta;
    if (mods.alt && key == "Enter") {
        out.toggle_fullscreen = true;
        return out;
    }
    if (mods.numpad) {
        // The browser has applied NumLock already: "8" with it on, "ArrowUp" with it off, which
        // the named keys below give as the grey twin; "Clear" is the 5. Alt or Super with a keypad
        // key composes a character on the PC, which is no key until Alt is let go: nothing.
        if (mods.alt || mods.meta) return out;
        if (key == "Clear") {
            out.code = classic_keys::keypad_key('5', false);
            return out;
        }
        if (key.size() == 1) {
            out.code = classic_keys::keypad_key(key[0], true);
            if (out.code != 0) return out;
        }
    }
    if (mods.ctrl && !mods.alt && !mods.meta && (key == "Enter" || key == "Backspace")) {
        out.code = classic_keys::ctrl_key(key == "Enter" ? '\r' : '\b');
        return out;
    }
    for (const NamedKey& named : kNamedKeys)
        if (key == named.name) {
            // With Alt or Super, Enter, Esc, Backspace and Tab keep only their scan code, as the
            // window gives them.
            out.code = (mods.alt || mods.meta) ? static_cast<std::uint16_t>(named.code & 0xFF00) : named.code;
            return out;
        }
    if (const int f = function_number(key)) {
        out.code = classic_keys::function_key(f);
        // Reload, full screen and the developer tools stay the browser's.
        out.leave_to_browser = out.leave_to_browser || f == 5 || f == 11 || f == 12;
        return out;
    }
    // Anything longer is a named key the program has no use for ("Shift", "Dead", "é" is 2 bytes).
    if (key.size() != 1) return out;
    const char c = key[0];
    if (c < 32 || c > 126) return out;
    if (mods.alt || mods.meta) {
        out.code = classic_keys::alt_key(c);
        return out;
    }
    if (mods.ctrl) {
        out.code = classic_keys::ctrl_key(c);
        return out;
    }
    out.code = static_cast<std::uint8_t>(c);
    return out;
}

std::string report_file_name(std::string_view spread_name, const std::tm& local) {
    std::string slug;
    for (char c : spread_name) {
        if (is_alnum(c)) slug += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        else if (!slug.empty() && slug.back() != '-') slug += '-';
    }
    while (!slug.empty() && slug.back() == '-') slug.pop_back();
    if (slug.empty()) slug = "report";
    char when[32];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d-%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min);
    return "solis-" + slug + "-" + when + ".txt";
}

}  // namespace solis::web
