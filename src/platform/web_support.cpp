// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web_support.h"

#include <algorithm>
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

constexpr int kFunctionKeys = 12;
constexpr int kReloadKey = 5, kFullScreenKey = 11, kDeveloperKey = 12;  // F5, F11, F12
constexpr int kDecimal = 10;
constexpr int kYearBase = 1900;  // struct tm counts years from 1900
constexpr std::size_t kStampBytes = 40;

// "F1" .. "F12" -> 1 .. 12, else 0.
int function_number(std::string_view key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
    int n = 0;
    for (char c : key.substr(1)) {
        if (c < '0' || c > '9') return 0;
        n = n * kDecimal + (c - '0');
    }
    return n >= 1 && n <= kFunctionKeys ? n : 0;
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
            out.code = (mods.alt || mods.meta) ? static_cast<std::uint16_t>(named.code & classic_keys::kScanMask)
                                               : named.code;
            return out;
        }
    if (const int f = function_number(key)) {
        out.code = classic_keys::function_key(f);
        // Reload, full screen and the developer tools stay the browser's.
        out.leave_to_browser =
            out.leave_to_browser || f == kReloadKey || f == kFullScreenKey || f == kDeveloperKey;
        return out;
    }
    // Anything longer is a named key the program has no use for ("Shift", "Dead", "é" is 2 bytes).
    if (key.size() != 1) return out;
    const char c = key[0];
    if (c < ' ' || c > '~') return out;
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
    char when[kStampBytes];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d-%02d%02d%02d", local.tm_year + kYearBase, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return "solis-" + slug + "-" + when + ".txt";
}

std::string report_text_file(std::string_view printed) {
    std::string out;
    out.reserve(printed.size());
    for (std::size_t i = 0; i < printed.size(); ++i) {
        out += printed[i];
        if (printed[i] == '\n' && i + 1 < printed.size() && printed[i + 1] == '\r') ++i;
    }
    return out;
}

namespace {

constexpr int kFbW = 640, kFbH = 480;
// A text whose glyph pixels show its colour less than this share of them has been erased or
// covered; a little overlap by a neighbour's pixels leaves it.
constexpr double kStillShown = 0.6;

// What a screen reader is given for a character: the printable ASCII ones, a space for the rest
// (the lookup's box-drawing table).
char readable(unsigned char c) { return c >= ' ' && c <= '~' ? static_cast<char>(c) : ' '; }

}  // namespace

void ScreenText::drawn(const std::uint8_t* fb, int x, int y, int w, int h, int colour, std::string_view text) {
    const bool cell = w == 8 && h == 16 && text.size() == 1;
    // Black is the screen's ground: a text drawn in it erases, it shows nothing to read.
    if (colour == 0) return;
    // A text drawn where another began replaces it, as a redrawn label or cell does.
    std::erase_if(items_, [&](const Item& it) { return it.x == x && it.y == y && it.cell == cell; });
    std::string words;
    for (unsigned char c : text) words += readable(c);
    if (words.find_first_not_of(' ') == std::string::npos && !cell) return;
    Item item{x, y, w, h, colour, cell, std::move(words), {}};
    const int x0 = std::max(0, x), x1 = std::min(kFbW, x + w), y0 = std::max(0, y), y1 = std::min(kFbH, y + h);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            const std::uint32_t i = static_cast<std::uint32_t>(py * kFbW + px);
            if (fb[i] == colour) item.glyph.push_back(i);
        }
    // Nothing of it shows (off the screen, or drawn in the colour around it): nothing to read.
    if (item.glyph.empty() || (item.cell && item.text == " ")) return;
    items_.push_back(std::move(item));
}

std::string ScreenText::current(const std::uint8_t* fb) {
    std::erase_if(items_, [fb](const Item& it) {
        std::size_t shown = 0;
        for (std::uint32_t i : it.glyph) shown += fb[i] == it.colour;
        return static_cast<double>(shown) < kStillShown * static_cast<double>(it.glyph.size());
    });
    std::vector<const Item*> order;
    for (const Item& it : items_) order.push_back(&it);
    std::stable_sort(order.begin(), order.end(), [](const Item* a, const Item* b) {
        return a->y != b->y ? a->y < b->y : a->x < b->x;
    });
    std::string out;
    const Item* prev = nullptr;
    for (const Item* it : order) {
        if (prev && prev->y == it->y) {
            // Cells of a row read as the line they make, blank cells as spaces; other texts on
            // a row are apart.
            if (prev->cell && it->cell && it->x > prev->x) out.append(static_cast<std::size_t>((it->x - prev->x) / 8 - 1), ' ');
            else out += "  ";
        } else if (prev) {
            out += '\n';
        }
        out += it->text;
        prev = it;
    }
    // Runs of spaces inside a line (the cells' padding) as one gap; no spaces at the line ends.
    std::string tidy;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i <= out.size(); ++i) {
        if (i == out.size() || out[i] == '\n') {
            std::string line = out.substr(line_start, i - line_start);
            const auto a = line.find_first_not_of(' ');
            if (a != std::string::npos) {
                const auto b = line.find_last_not_of(' ');
                std::string squeezed;
                for (std::size_t k = a; k <= b; ++k)
                    if (!(line[k] == ' ' && k + 2 <= b && line[k + 1] == ' ' && line[k + 2] == ' ')) squeezed += line[k];
                if (!tidy.empty()) tidy += '\n';
                tidy += squeezed;
            }
            line_start = i + 1;
        }
    }
    return tidy;
}

}  // namespace solis::web
