// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/classic_keys.h"

namespace solis::classic_keys {

// The result carries the scan code in the high byte and zero in the low byte, as the PC BIOS
// reports Alt chords; 0 means the character has none.
std::uint16_t alt_key(char c) {
    // Scan codes of A .. Z on the PC keyboard, row by row as the keys lie.
    static constexpr std::uint8_t kLetterScan[26] = {
        0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
        0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
    };
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // 'c', already folded to 'C', picks entry 2, 0x2E, and gives 0x2E00.
    if (c >= 'A' && c <= 'Z') return static_cast<std::uint16_t>(kLetterScan[c - 'A'] << 8);
    // Alt+1 .. Alt+9 are 0x78 .. 0x80, Alt+0 is 0x81, then Alt+- and Alt+=.
    constexpr int kAltOne = 0x78, kAltZero = 0x81, kAltMinus = 0x82, kAltEquals = 0x83;
    if (c >= '1' && c <= '9') return static_cast<std::uint16_t>((kAltOne + c - '1') << 8);
    // '0' sorts before '1' in ASCII while its code follows that of '9', so the range above cannot
    // cover it.
    if (c == '0') return kAltZero << 8;
    if (c == '-') return kAltMinus << 8;
    if (c == '=') return kAltEquals << 8;
    return 0;
}

std::uint16_t ctrl_key(char c) {
    // A nonzero result from ctrl_letter wins; otherwise the chord table decides.
    if (const std::uint16_t letter = ctrl_letter(c)) return letter;
    struct Chord {
        char key;
        std::uint16_t code;
    };
    // The high byte is the scan code, the low byte the control character. For '2' that character
    // is 0, yet 0x0300 still differs from the 0 returned for no chord.
    static constexpr Chord kChords[] = {
        {'[', 0x1A1B}, {'\\', 0x2B1C}, {']', 0x1B1D}, {'6', 0x071E}, {'-', 0x0C1F},
        {'2', 0x0300}, {' ', 0x3920},  {'\r', 0x1C0A}, {'\b', 0x0E7F},
    };
    for (const Chord& chord : kChords)
        if (chord.key == c) return chord.code;
    return 0;
}

std::uint16_t keypad_key(char face, bool digits) {
    struct Key {
        char face;
        std::uint8_t scan;
        std::uint16_t without_digits;  // NumLock off: the grey twin, or 0 for the character again
    };
    static constexpr Key kKeypad[] = {
        {'7', 0x47, kHome},     {'8', 0x48, kUp},  {'9', 0x49, kPageUp},    {'4', 0x4B, kLeft},
        {'5', 0x4C, 0x4C00},    {'6', 0x4D, kRight}, {'1', 0x4F, kEnd},     {'2', 0x50, kDown},
        {'3', 0x51, kPageDown}, {'0', 0x52, kInsert}, {'.', 0x53, kDelete}, {'-', 0x4A, 0},
        {'+', 0x4E, 0},         {'*', 0x37, 0},      {'/', 0x35, 0},
    };
    for (const Key& k : kKeypad) {
        if (k.face != face) continue;
        // The four operator keys hold 0 and fall through, so '+' gives 0x4E2B in either state,
        // while '7' gives kHome or 0x4737.
        if (!digits && k.without_digits != 0) return k.without_digits;
        return static_cast<std::uint16_t>(k.scan << 8 | static_cast<std::uint8_t>(face));
    }
    return 0;
}

}  // namespace solis::classic_keys
