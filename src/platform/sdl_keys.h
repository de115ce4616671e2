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
        ToggleFullScreen  // Alt+Enter: the window's own command, no key for the program
    } kind;
    std::uint16_t key = 0;  // ASCII byte in the low 8 bits, scan code in the high 8 bits
};

// Alt and the Super (Windows) key turn a key into an extended key with no ASCII byte, as the PC
// keyboard gives Alt combinations: Alt+Q is scan code 0x10 with ASCII 0, so it matches no command.
// Ctrl+letter gives the control code (Ctrl+A is 1) with the letter's scan code.
KeyPress key_press(SDL_Keycode sym, std::uint16_t mod);

}  // namespace solis
