// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_keys.h"

#include "platform/classic_keys.h"

namespace solis {

namespace {

namespace ck = classic_keys;

// Keys that arrive as extended keys (ASCII 0) without any modifier.
std::uint16_t extended_key(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_UP: return ck::kUp;
        case SDLK_DOWN: return ck::kDown;
        case SDLK_LEFT: return ck::kLeft;
        case SDLK_RIGHT: return ck::kRight;
        case SDLK_HOME: return ck::kHome;
        case SDLK_END: return ck::kEnd;
        case SDLK_PAGEUP: return ck::kPageUp;
        case SDLK_PAGEDOWN: return ck::kPageDown;
        case SDLK_INSERT: return ck::kInsert;
        case SDLK_DELETE: return ck::kDelete;
        case SDLK_F11: return ck::kF11;
        case SDLK_F12: return ck::kF12;
        default: break;
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F10) return ck::function_key(static_cast<int>(sym - SDLK_F1) + 1);
    return 0;
}

// Enter, Esc, Backspace and Tab: ASCII byte and scan code.
std::uint16_t control_key(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return ck::kEnter;
        case SDLK_ESCAPE: return ck::kEsc;
        case SDLK_BACKSPACE: return ck::kBackspace;
        case SDLK_TAB: return ck::kTab;
        default: return 0;
    }
}

// The keypad's keys by the character on their face; 0 for any other key.
char keypad_face(SDL_Keycode sym) {
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return static_cast<char>('1' + (sym - SDLK_KP_1));
    switch (sym) {
        case SDLK_KP_0: return '0';
        case SDLK_KP_PERIOD: return '.';
        case SDLK_KP_PLUS: return '+';
        case SDLK_KP_MINUS: return '-';
        case SDLK_KP_MULTIPLY: return '*';
        case SDLK_KP_DIVIDE: return '/';
        default: return 0;
    }
}

// Ctrl held: the PC's control code where it has one (Ctrl+A is 1, Ctrl+[ is 27, Ctrl+Enter 10).
KeyPress ctrl_key(SDL_Keycode sym) {
    char c = 0;
    if (sym == SDLK_RETURN) c = '\r';
    else if (sym == SDLK_BACKSPACE) c = '\b';
    else if (sym >= SDLK_SPACE && sym < SDLK_DELETE) c = static_cast<char>(sym);
    if (const std::uint16_t k = ck::ctrl_key(c)) return {KeyPress::Key, k};
    if (const std::uint16_t k = control_key(sym)) return {KeyPress::Key, k};
    if (const std::uint16_t k = extended_key(sym)) return {KeyPress::Key, k};
    return {KeyPress::Nothing};
}

bool letter_or_digit(SDL_Keycode sym) { return (sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9); }

// Alt (or Super) held: the classic extended form, scan code and no ASCII byte.
KeyPress alt_key(SDL_Keycode sym) {
    if (letter_or_digit(sym) || sym == SDLK_MINUS || sym == SDLK_EQUALS)
        return {KeyPress::Key, ck::alt_key(static_cast<char>(sym))};
    // Enter, Esc, Backspace, Tab: their scan code alone.
    if (const std::uint16_t k = control_key(sym))
        return {KeyPress::Key, static_cast<std::uint16_t>(k & ck::kScanMask)};
    if (const std::uint16_t k = extended_key(sym)) return {KeyPress::Key, k};
    // Any other key with Alt or Super (punctuation, a lone modifier) gives nothing.
    return {KeyPress::Nothing};
}

}  // namespace

KeyPress key_press(SDL_Keycode sym, std::uint16_t mod) {
    const bool alt = (mod & KMOD_ALT) != 0, super = (mod & KMOD_GUI) != 0, ctrl = (mod & KMOD_CTRL) != 0;
    if (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)) return {KeyPress::ToggleFullScreen};
    if (alt || super) return alt_key(sym);
    // The keypad: which code it gives depends on whether the desktop made it a digit, which the
    // text that comes with it tells (see keypad_code).
    if (const char face = keypad_face(sym)) return {KeyPress::Keypad, ck::keypad_key(face, false), face};
    if (ctrl) return ctrl_key(sym);
    if (const std::uint16_t k = control_key(sym)) return {KeyPress::Key, k};
    if (const std::uint16_t k = extended_key(sym)) return {KeyPress::Key, k};
    // Printable keys come as text input, which follows the keyboard layout.
    return {KeyPress::Text};
}

std::uint16_t keypad_code(char face, bool text_came) { return ck::keypad_key(face, text_came); }

}  // namespace solis
