#include "platform/sdl_keys.h"

namespace solis {

namespace {

// Scan codes of the PC keyboard for the letters a..z.
constexpr std::uint8_t kLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                          0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                          0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

std::uint16_t scan(std::uint8_t code, std::uint8_t ascii = 0) {
    return static_cast<std::uint16_t>(code << 8 | ascii);
}

// Keys that arrive as extended keys (ASCII 0) without any modifier.
std::uint16_t extended_key(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_UP: return scan(0x48);
        case SDLK_DOWN: return scan(0x50);
        case SDLK_LEFT: return scan(0x4B);
        case SDLK_RIGHT: return scan(0x4D);
        case SDLK_HOME: return scan(0x47);
        case SDLK_END: return scan(0x4F);
        case SDLK_PAGEUP: return scan(0x49);
        case SDLK_PAGEDOWN: return scan(0x51);
        case SDLK_INSERT: return scan(0x52);
        case SDLK_DELETE: return scan(0x53);
        case SDLK_F11: return scan(0x85);
        case SDLK_F12: return scan(0x86);
        default: break;
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F10) return scan(static_cast<std::uint8_t>(0x3B + (sym - SDLK_F1)));
    return 0;
}

// Enter, Esc, Backspace and Tab: ASCII byte and scan code.
std::uint16_t control_key(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return scan(0x1C, 0x0D);
        case SDLK_ESCAPE: return scan(0x01, 0x1B);
        case SDLK_BACKSPACE: return scan(0x0E, 0x08);
        case SDLK_TAB: return scan(0x0F, 0x09);
        default: return 0;
    }
}

// Alt (or Super) held: the classic extended form, scan code and no ASCII byte.
KeyPress alt_key(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return {KeyPress::Key, scan(kLetterScan[sym - SDLK_a])};
    if (sym >= SDLK_1 && sym <= SDLK_9) return {KeyPress::Key, scan(static_cast<std::uint8_t>(0x78 + (sym - SDLK_1)))};
    if (sym == SDLK_0) return {KeyPress::Key, scan(0x81)};
    if (sym == SDLK_MINUS) return {KeyPress::Key, scan(0x82)};
    if (sym == SDLK_EQUALS) return {KeyPress::Key, scan(0x83)};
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
        if (sym >= SDLK_a && sym <= SDLK_z)
            return {KeyPress::Key, scan(kLetterScan[sym - SDLK_a], static_cast<std::uint8_t>(sym - SDLK_a + 1))};
        return {KeyPress::Nothing};
    }
    // Printable keys come as text input, which follows the keyboard layout.
    return {KeyPress::Text};
}

}  // namespace solis
