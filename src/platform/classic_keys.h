// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Classic PC key codes that any backend can hand to the program: the ASCII byte in the low 8 bits
// (0 for an extended key) and the scan code in the high 8 bits. One place for the numbers, so
// that every machine delivers a key exactly as the others do.

#include <cstdint>

namespace solis::classic_keys {

inline constexpr std::uint16_t kEnter = 0x1C0D;
inline constexpr std::uint16_t kEsc = 0x011B;
inline constexpr std::uint16_t kBackspace = 0x0E08;
inline constexpr std::uint16_t kTab = 0x0F09;
inline constexpr std::uint16_t kUp = 0x4800;
inline constexpr std::uint16_t kDown = 0x5000;
inline constexpr std::uint16_t kLeft = 0x4B00;
inline constexpr std::uint16_t kRight = 0x4D00;
inline constexpr std::uint16_t kHome = 0x4700;
inline constexpr std::uint16_t kEnd = 0x4F00;
inline constexpr std::uint16_t kPageUp = 0x4900;
inline constexpr std::uint16_t kPageDown = 0x5100;
inline constexpr std::uint16_t kInsert = 0x5200;
inline constexpr std::uint16_t kDelete = 0x5300;
inline constexpr std::uint16_t kF11 = 0x8500, kF12 = 0x8600;
inline constexpr std::uint16_t kScanMask = 0xFF00;  // a key's scan code without its ASCII byte

// F1 .. F12 (n = 1 .. 12); 0 for any other n.
constexpr std::uint16_t function_key(int n) {
    constexpr int kF10 = 10;  // F1 .. F10 have the scan codes from 0x3B on
    constexpr int kF1Scan = 0x3B;
    if (n >= 1 && n <= kF10) return static_cast<std::uint16_t>((kF1Scan + n - 1) << 8);
    if (n == kF10 + 1) return kF11;
    if (n == kF10 + 2) return kF12;
    return 0;
}

// Ctrl+letter: the control code alone (Ctrl+A = 1 .. Ctrl+Z = 26); 0 for anything but a letter.
constexpr std::uint16_t ctrl_letter(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<std::uint16_t>(c - 'a' + 1);
    if (c >= 'A' && c <= 'Z') return static_cast<std::uint16_t>(c - 'A' + 1);
    return 0;
}

// Ctrl with a key other than a letter, where the PC has a control code for it: Ctrl+[ is Esc's 27,
// Ctrl+\ 28, Ctrl+] 29, Ctrl+6 30, Ctrl+- 31, each with its key's scan code; Ctrl+2 is Ctrl+@, ASCII
// 0 with scan code 3; Ctrl+Space is a space, Ctrl+Enter a line feed (10), Ctrl+Backspace 127.
// `c` is the key's own character ('\r' for Enter, '\b' for Backspace); 0 where the PC gives
// nothing.
std::uint16_t ctrl_key(char c);

// Alt+letter, Alt+digit, Alt+- and Alt+=: an extended key with the key's scan code and no ASCII
// byte (Alt+Q = 0x1000, Alt+1 = 0x7800, Alt+- = 0x8200); 0 for anything else. It matches no command
// of the program.
std::uint16_t alt_key(char c);

// A key of the numeric keypad, by the character on its face ('0' .. '9', '.', '+', '-', '*', '/'),
// as the PC gives it: with `digits` (NumLock on, or Shift with NumLock off) the character with the
// key's scan code (8 is 0x4838); without, the digit keys are their grey twins (8 is Up, 0x4800; 5
// is 0x4C00) and the others stay characters. 0 for anything else.
std::uint16_t keypad_key(char face, bool digits);

}  // namespace solis::classic_keys
