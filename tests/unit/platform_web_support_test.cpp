// SPDX-License-Identifier: GPL-3.0-or-later
// The browser backend's own decisions: page key events as classic keys, and the names of the
// reports it offers for download.

#include <gtest/gtest.h>

#include <ctime>
#include <set>
#include <string>

#include "platform/classic_keys.h"
#include "platform/web_support.h"
#include "model/spreads.h"

namespace solis::web {
namespace {

// Checks two conversions made for the browser: a page key name with its modifiers into a 16-bit
// classic key word, and a spread name with a local time into a download file name. Both are called
// directly, with no machine or screen behind them. The key tests read three separate results, the
// code for the program, whether the browser keeps the key, and whether full screen toggles. The
// name tests take their times from one helper, which fixes the seconds at 59 unless a test changes
// them.
constexpr KeyModifiers kNone{};
// The flags are given by position: Ctrl, Alt, then Super, which the struct calls meta. Reordering
// its fields would quietly change what these constants mean.
constexpr KeyModifiers kCtrl{true, false, false};
constexpr KeyModifiers kAlt{false, true, false};
constexpr KeyModifiers kSuper{false, false, true};

TEST(PlatformWebKeys, PageKeysBecomeClassicKeys) {
    struct Case {
        const char* key;
        KeyModifiers mods;
        std::uint16_t code;
    };
    // The high byte is the scan code and the low byte the ASCII code. Enter is 0x1C0D; Alt or
    // Super would clear the low byte, Ctrl turns it into 0x0A. Printable keys carry only the
    // character, and 0 means no key.
    const Case cases[] = {
        // Printable keys as typed: Shift and the layout are already in the character.
        {"a", kNone, 'a'}, {"B", kNone, 'B'}, {"7", kNone, '7'}, {" ", kNone, ' '}, {"?", kNone, '?'},
        {"~", kNone, '~'},
        {"Enter", kNone, 0x1C0D}, {"Escape", kNone, 0x011B}, {"Backspace", kNone, 0x0E08}, {"Tab", kNone, 0x0F09},
        {"ArrowUp", kNone, 0x4800}, {"ArrowDown", kNone, 0x5000}, {"ArrowLeft", kNone, 0x4B00},
        {"ArrowRight", kNone, 0x4D00}, {"Home", kNone, 0x4700}, {"End", kNone, 0x4F00},
        {"PageUp", kNone, 0x4900}, {"PageDown", kNone, 0x5100}, {"Insert", kNone, 0x5200}, {"Delete", kNone, 0x5300},
        {"F1", kNone, 0x3B00}, {"F10", kNone, 0x4400}, {"F11", kNone, 0x8500}, {"F12", kNone, 0x8600},
        // Ctrl+letter is its control code; Alt or Super with a letter or digit an extended key.
        {"a", kCtrl, 1}, {"Z", kCtrl, 26}, {"q", kAlt, 0x1000}, {"a", kAlt, 0x1E00}, {"Q", kSuper, 0x1000},
        {"m", kAlt, 0x3200}, {"1", kAlt, 0x7800}, {"9", kAlt, 0x8000}, {"0", kAlt, 0x8100},
        // With Alt or Super the keys that carry an ASCII byte keep only their scan code; Ctrl
        // gives Enter and Backspace the PC's line feed and delete and leaves Esc as it is; the
        // extended keys stay extended keys.
        {"Escape", kAlt, 0x0100}, {"Backspace", kAlt, 0x0E00}, {"Tab", kSuper, 0x0F00}, {"Enter", kSuper, 0x1C00},
        {"Enter", kCtrl, 0x1C0A}, {"Backspace", kCtrl, 0x0E7F}, {"Escape", kCtrl, 0x011B}, {"ArrowUp", kAlt, 0x4800},
        {"F1", kSuper, 0x3B00}, {"[", kCtrl, 0x1A1B}, {"-", kAlt, 0x8200},
        // Nothing for the program: modifiers alone, dead keys, other characters, odd names.
        {"Shift", kNone, 0}, {"Control", kNone, 0}, {"Dead", kNone, 0}, {"Unidentified", kNone, 0}, {"", kNone, 0},
        {"\xC3\xA9", kNone, 0}, {"F13", kNone, 0}, {"F0", kNone, 0}, {"Fx", kNone, 0}, {"%", kCtrl, 0},
        {",", kAlt, 0}, {"\x7F", kNone, 0}, {"\x1B", kNone, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("key \"") + k.key + "\" ctrl " + std::to_string(k.mods.ctrl) + " alt " +
                     std::to_string(k.mods.alt) + " super " + std::to_string(k.mods.meta));
        const WebKey got = translate_key(k.key, k.mods);
        EXPECT_EQ(got.code, k.code);
        // Alt+Enter, the combination that toggles, is left out of the table and has its own check
        // further down.
        EXPECT_FALSE(got.toggle_fullscreen);
    }
}

TEST(PlatformWebKeys, AltAndSuperCombinationsCarryNoAsciiByteAndAreAllDistinct) {
    std::set<std::uint16_t> seen;
    for (const char* set : {"abcdefghijklmnopqrstuvwxyz", "0123456789"}) {
        for (const char* p = set; *p; ++p) {
            const std::string key(1, *p);
            const std::uint16_t alt = translate_key(key, kAlt).code;
            SCOPED_TRACE(key);
            EXPECT_EQ(alt & 0xFF, 0) << "no ASCII byte, so no command matches";
            // The high byte must be set, since a word of 0 would mean that no key was pressed.
            EXPECT_NE(alt >> 8, 0);
            EXPECT_EQ(translate_key(key, kSuper).code, alt);
            seen.insert(alt);
        }
    }
    // The set drops repeats, so 26 letters + 10 digits = 36 entries prove that no two keys share a
    // code.
    EXPECT_EQ(seen.size(), 36u);
}

TEST(PlatformWebKeys, BrowserKeepsItsShortcutsAndAltEnterTogglesFullScreen) {
    struct Case {
        const char* key;
        KeyModifiers mods;
        bool browser;
    };
    const Case cases[] = {
        {"r", kCtrl, true}, {"w", kSuper, true}, {"F5", kNone, true}, {"F11", kNone, true}, {"F12", kNone, true},
        {"a", kNone, false}, {"Enter", kNone, false}, {"F1", kNone, false}, {"q", kAlt, false},
        {"Backspace", kNone, false}, {" ", kNone, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        // Keeping a key for the browser doesn't clear its code: F11 is true here and still gives
        // 0x8500 in the table above.
        EXPECT_EQ(translate_key(k.key, k.mods).leave_to_browser, k.browser);
    }
    // Only the toggle is reported. Super+Enter, by contrast, reaches the program as 0x1C00.
    const WebKey alt_enter = translate_key("Enter", kAlt);
    EXPECT_TRUE(alt_enter.toggle_fullscreen);
    EXPECT_EQ(alt_enter.code, 0) << "the program sees no key";
}

std::tm local_time(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = 59;
    return t;
}

TEST(PlatformWebReportName, SpreadAndLocalTime) {
    struct Case {
        const char* spread;
        std::tm when;
        const char* name;
    };
    // Letters become lower case, and a run of other characters becomes one hyphen, with none left
    // at the ends: "Past, Present" gives past-present. A name with no letter or digit falls back
    // to "report". Time fields are padded, so 0:07 reads 000759.
    const Case cases[] = {
        {"Celtic Cross", local_time(2026, 12, 22, 15, 30), "solis-celtic-cross-2026-12-22-153059.txt"},
        {"3-card Past, Present, Future", local_time(2027, 1, 5, 0, 7),
         "solis-3-card-past-present-future-2027-01-05-000759.txt"},
        {"Question and Answer", local_time(2026, 6, 1, 23, 59), "solis-question-and-answer-2026-06-01-235959.txt"},
        {"  Star!! ", local_time(2026, 12, 22, 9, 5), "solis-star-2026-12-22-090559.txt"},
        {"", local_time(2026, 12, 22, 9, 5), "solis-report-2026-12-22-090559.txt"},
        {"?!", local_time(2026, 12, 22, 9, 5), "solis-report-2026-12-22-090559.txt"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.spread);
        EXPECT_EQ(report_file_name(k.spread, k.when), k.name);
    }
}

TEST(PlatformWebReportName, TwoReportsInOneMinuteGetTwoNames) {
    // The times differ only in their seconds, so the names stay apart only because seconds are
    // part of them.
    std::tm first = local_time(2026, 12, 22, 15, 30), second = first;
    first.tm_sec = 5;
    second.tm_sec = 41;
    EXPECT_EQ(report_file_name("Star", first), "solis-star-2026-12-22-153005.txt");
    EXPECT_NE(report_file_name("Star", first), report_file_name("Star", second));
}

TEST(PlatformWebReportName, EverySpreadHasItsOwnPlainName) {
    std::set<std::string> names;
    // One fixed time for all, so any difference between names must come from the spread.
    const std::tm when = local_time(2026, 12, 22, 15, 30);
    // Spreads are numbered from 1, and the last number is kSpreadCount itself.
    for (int s = 1; s <= kSpreadCount; ++s) {
        const std::string name = report_file_name(spread(s).name, when);
        SCOPED_TRACE(name);
        EXPECT_EQ(name.rfind("solis-", 0), 0u);
        for (char c : name) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.');
        // A double hyphen would mean that a run of punctuation wasn't merged, or that an empty
        // name part slipped in.
        EXPECT_EQ(name.find("--"), std::string::npos);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kSpreadCount));
}

}  // namespace
}  // namespace solis::web
