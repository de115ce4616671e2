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
        case SDLK_F11: return ck::function_key(11);
        case SDLK_F12: return ck::function_key(12);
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

bool letter_or_digit(SDL_Keycode sym) { return (sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9); }

// Alt (or Super) held: the classic extended form, scan code and no ASCII byte.
KeyPress alt_key(SDL_Keycode sym) {
    if (letter_or_digit(sym)) return {KeyPress::Key, ck::alt_key(static_cast<char>(sym))};
    // Enter, Esc, Backspace, Tab: their scan code alone.
    if (const std::uint16_t k = control_key(sym)) return {KeyPress::Key, static_cast<std::uint16_t>(k & 0xFF00)};
    if (const std::uint16_t k = extended_key(sym)) return {KeyPress::Key, k};
    // Any other key with Alt or Super (punctuation, a lone modifier) gives nothing.
    return {KeyPress::Nothing};
}

}  // namespace

KeyPress key_press(SDL_Keycode sym, std::uint16_t mod) {
    const bool alt = (mod & KMOD_ALT) != 0, super = (mod & KMOD_GUI) != 0, ctrl = (mod & KMOD_CTRL) != 0;
    if (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)) return {KeyPress::ToggleFullScreen};
    if (alt || super) return alt_key(sym);
    if (const std::uint16_t k = control_key(sym)) return {KeyPress::Key, k};
    if (const std::uint16_t k = extended_key(sym)) return {KeyPress::Key, k};
    if (ctrl) {
        if (sym >= SDLK_a && sym <= SDLK_z) return {KeyPress::Key, ck::ctrl_letter(static_cast<char>(sym))};
        return {KeyPress::Nothing};
    }
    // Printable keys come as text input, which follows the keyboard layout.
    return {KeyPress::Text};
}

}  // namespace solis
