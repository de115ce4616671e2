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

}  // namespace
}  // namespace solis
