// SPDX-License-Identifier: GPL-3.0-or-later
// The browser page gives the program exactly the keys the window gives: every letter, digit and
// named key, alone and with Alt, Super and Ctrl, through both backends' tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl_keys.h"
#include "platform/web_support.h"

namespace solis {
namespace {

struct Pressed {
    std::uint16_t code = 0;  // 0: no key for the program
    bool full_screen = false;
};

// What the window gives for a key press; a printable key gives the character its text input
// carries (the key's own character, no Shift here).
Pressed window_key(SDL_Keycode sym, std::uint16_t mod, char text) {
    const KeyPress k = key_press(sym, mod);
    switch (k.kind) {
        case KeyPress::Text: return {static_cast<std::uint8_t>(text), false};
        case KeyPress::Key: return {k.key, false};
        case KeyPress::Nothing: return {0, false};
        case KeyPress::ToggleFullScreen: return {0, true};
        case KeyPress::Keypad: return {text != 0 ? keypad_code(k.face, true) : k.key, false};
    }
    return {};
}

Pressed page_key(const std::string& key, web::KeyModifiers mods) {
    const web::WebKey k = web::translate_key(key, mods);
    return {k.code, k.toggle_fullscreen};
}

struct Modifier {
    const char* name;
    std::uint16_t sdl;
    web::KeyModifiers web;
};
const Modifier kModifiers[] = {
    {"", KMOD_NONE, {}},
    {"Alt+", KMOD_LALT, {false, true, false}},
    {"Super+", KMOD_LGUI, {false, false, true}},
    {"Ctrl+", KMOD_LCTRL, {true, false, false}},
};

void expect_same(const std::string& what, SDL_Keycode sym, char text, const std::string& dom) {
    for (const Modifier& m : kModifiers) {
        SCOPED_TRACE(m.name + what);
        const Pressed window = window_key(sym, m.sdl, text);
        const Pressed page = page_key(dom, m.web);
        EXPECT_EQ(page.code, window.code);
        EXPECT_EQ(page.full_screen, window.full_screen);
    }
}

TEST(WebKeysMatchTheWindow, LettersAndDigits) {
    for (char c = 'a'; c <= 'z'; ++c) expect_same(std::string(1, c), SDLK_a + (c - 'a'), c, std::string(1, c));
    for (char c = '0'; c <= '9'; ++c) expect_same(std::string(1, c), SDLK_0 + (c - '0'), c, std::string(1, c));
}

TEST(WebKeysMatchTheWindow, NamedKeys) {
    struct Named {
        SDL_Keycode sym;
        const char* dom;
    };
    const Named named[] = {
        {SDLK_RETURN, "Enter"}, {SDLK_ESCAPE, "Escape"}, {SDLK_BACKSPACE, "Backspace"}, {SDLK_TAB, "Tab"},
        {SDLK_UP, "ArrowUp"}, {SDLK_DOWN, "ArrowDown"}, {SDLK_LEFT, "ArrowLeft"}, {SDLK_RIGHT, "ArrowRight"},
        {SDLK_HOME, "Home"}, {SDLK_END, "End"}, {SDLK_PAGEUP, "PageUp"}, {SDLK_PAGEDOWN, "PageDown"},
        {SDLK_INSERT, "Insert"}, {SDLK_DELETE, "Delete"},
    };
    for (const Named& n : named) expect_same(n.dom, n.sym, 0, n.dom);
    for (int f = 1; f <= 12; ++f) {
        const SDL_Keycode sym = f <= 10 ? SDLK_F1 + (f - 1) : (f == 11 ? SDLK_F11 : SDLK_F12);
        expect_same("F" + std::to_string(f), sym, 0, "F" + std::to_string(f));
    }
}

// The numeric keypad against the PC's codes, with NumLock on and off and with Shift, which turns
// NumLock round for the digit keys. The desktop has applied NumLock already: the window sees the
// digit typed as text, the page the event's key.
TEST(KeysAsThePcGivesThem, TheKeypadWithNumLockOnAndOff) {
    struct Pad {
        SDL_Keycode sym;
        const char* dom_digits;  // the DOM key with NumLock in effect
        const char* dom_off;     // and without
        std::uint16_t pc_digits, pc_off;
    };
    const Pad pads[] = {
        {SDLK_KP_7, "7", "Home", 0x4737, 0x4700},     {SDLK_KP_8, "8", "ArrowUp", 0x4838, 0x4800},
        {SDLK_KP_9, "9", "PageUp", 0x4939, 0x4900},   {SDLK_KP_4, "4", "ArrowLeft", 0x4B34, 0x4B00},
        {SDLK_KP_5, "5", "Clear", 0x4C35, 0x4C00},    {SDLK_KP_6, "6", "ArrowRight", 0x4D36, 0x4D00},
        {SDLK_KP_1, "1", "End", 0x4F31, 0x4F00},      {SDLK_KP_2, "2", "ArrowDown", 0x5032, 0x5000},
        {SDLK_KP_3, "3", "PageDown", 0x5133, 0x5100}, {SDLK_KP_0, "0", "Insert", 0x5230, 0x5200},
        {SDLK_KP_PERIOD, ".", "Delete", 0x532E, 0x5300}, {SDLK_KP_PLUS, "+", "+", 0x4E2B, 0x4E2B},
        {SDLK_KP_MINUS, "-", "-", 0x4A2D, 0x4A2D},    {SDLK_KP_MULTIPLY, "*", "*", 0x372A, 0x372A},
        {SDLK_KP_DIVIDE, "/", "/", 0x352F, 0x352F},
    };
    for (const Pad& pad : pads)
        for (bool numlock : {true, false})
            for (bool shift : {false, true}) {
                SCOPED_TRACE(std::string(pad.dom_digits) + (numlock ? " NumLock on" : " NumLock off") +
                             (shift ? " with Shift" : ""));
                const bool digits = numlock != shift;
                const std::uint16_t pc = digits ? pad.pc_digits : pad.pc_off;
                const std::uint16_t mod = (numlock ? KMOD_NUM : 0) | (shift ? KMOD_LSHIFT : 0);
                const KeyPress k = key_press(pad.sym, mod);
                ASSERT_EQ(k.kind, KeyPress::Keypad) << "a keypad key never waits for text that may not come";
                // The operators type their character whatever NumLock says.
                const bool text = digits || pad.pc_digits == pad.pc_off;
                EXPECT_EQ(text ? keypad_code(k.face, true) : k.key, pc);
                web::KeyModifiers on_pad;
                on_pad.numpad = true;
                EXPECT_EQ(page_key(digits ? pad.dom_digits : pad.dom_off, on_pad).code, pc);
                // Alt with a keypad key composes a character on the PC: no key from either.
                on_pad.alt = true;
                EXPECT_EQ(window_key(pad.sym, mod | KMOD_LALT, 0).code, 0);
                EXPECT_EQ(page_key(digits ? pad.dom_digits : pad.dom_off, on_pad).code, 0);
            }
}

TEST(KeysAsThePcGivesThem, CtrlAndAltChordsWithAControlCode) {
    struct Chord {
        SDL_Keycode sym;
        const char* dom;
        std::uint16_t mod;
        std::uint16_t pc;
    };
    const Chord chords[] = {
        {SDLK_LEFTBRACKET, "[", KMOD_LCTRL, 0x1A1B},  {SDLK_BACKSLASH, "\\", KMOD_LCTRL, 0x2B1C},
        {SDLK_RIGHTBRACKET, "]", KMOD_LCTRL, 0x1B1D}, {SDLK_6, "6", KMOD_LCTRL, 0x071E},
        {SDLK_MINUS, "-", KMOD_LCTRL, 0x0C1F},        {SDLK_2, "2", KMOD_LCTRL, 0x0300},
        {SDLK_SPACE, " ", KMOD_LCTRL, 0x3920},        {SDLK_RETURN, "Enter", KMOD_LCTRL, 0x1C0A},
        {SDLK_BACKSPACE, "Backspace", KMOD_LCTRL, 0x0E7F}, {SDLK_a, "a", KMOD_LCTRL, 0x0001},
        {SDLK_MINUS, "-", KMOD_LALT, 0x8200},         {SDLK_EQUALS, "=", KMOD_LALT, 0x8300},
        {SDLK_1, "1", KMOD_LCTRL, 0},  // no control code: nothing, as before
    };
    for (const Chord& c : chords) {
        SCOPED_TRACE(std::string(c.mod == KMOD_LCTRL ? "Ctrl+" : "Alt+") + c.dom);
        EXPECT_EQ(window_key(c.sym, c.mod, 0).code, c.pc);
        web::KeyModifiers mods;
        mods.ctrl = c.mod == KMOD_LCTRL;
        mods.alt = c.mod == KMOD_LALT;
        EXPECT_EQ(page_key(c.dom, mods).code, c.pc);
    }
}

}  // namespace
}  // namespace solis
