// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop keyboard in the classic PC form: what one SDL key press gives the program.

#include <SDL_keyboard.h>

#include <cstdint>

namespace solis {

struct KeyPress {
    enum Kind {
        Text,             // a printable key: the text input event that follows carries its character
        Key,              // `key` is the whole answer; the text input that follows is dropped
        Nothing,          // no key for the program (a lone modifier, say); its text is dropped too
        ToggleFullScreen, // Alt+Enter: the window's own command, no key for the program
        Keypad            // a key of the numeric keypad: `key` is its code when no digit text comes
                          // with it, keypad_code(face, true) when one does; the text is dropped
    } kind;
    std::uint16_t key = 0;  // ASCII byte in the low 8 bits, scan code in the high 8 bits
    char face = 0;          // Keypad: the character on the key ('0' .. '9', '.', '+', '-', '*', '/')
};

// Alt and the Super (Windows) key turn a key into an extended key with no ASCII byte, as the PC
// keyboard gives Alt combinations: Alt+Q is scan code 0x10 with ASCII 0, so it matches no command.
// Ctrl+letter gives the control code alone (Ctrl+A is 1), and Ctrl with [ \ ] 6 - 2, Space, Enter
// and Backspace the PC's codes for them.
KeyPress key_press(SDL_Keycode sym, std::uint16_t mod);

// A keypad key's PC code: with the digit it typed (NumLock on, or Shift with it off: the desktop
// sends the digit as text right after the key) the digit with the key's scan code; without, the
// grey twin's extended code (Up, Home, PgUp, ..., 5 is 0x4C00). The desktop's own word on whether
// a digit came is trusted over the NumLock flag of the key event, which was seen inverted from the
// lock under X (SDL's idea of the lock is only as good as the last focus change).
std::uint16_t keypad_code(char face, bool text_came);

}  // namespace solis
