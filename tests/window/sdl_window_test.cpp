// SPDX-License-Identifier: GPL-3.0-or-later
// The real window backend on SDL's dummy video driver (no display needed): the key table, the left
// button as it is at the call, and what the window surface shows. Events are put into SDL's own
// queue, so they go through the same event handling as a desktop's.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "gfx/arrow.h"
#include "platform/sdl_keys.h"
#include "platform/sdl_platform.h"

namespace solis {
namespace {

// ---------------------------------------------------------------- the key table

TEST(KeyTable, ModifiersGiveTheClassicForms) {
    struct Case {
        const char* what;
        SDL_Keycode sym;
        std::uint16_t mod;
        KeyPress::Kind kind;
        std::uint16_t key;
    };
    const Case cases[] = {
        {"q", SDLK_q, KMOD_NONE, KeyPress::Text, 0},
        {"Shift+q", SDLK_q, KMOD_LSHIFT, KeyPress::Text, 0},
        {"7", SDLK_7, KMOD_NONE, KeyPress::Text, 0},
        {"Alt+Q", SDLK_q, KMOD_LALT, KeyPress::Key, 0x1000},
        {"Alt+Shift+Q", SDLK_q, KMOD_LALT | KMOD_LSHIFT, KeyPress::Key, 0x1000},
        {"right Alt+Q", SDLK_q, KMOD_RALT, KeyPress::Key, 0x1000},
        {"Alt+A", SDLK_a, KMOD_LALT, KeyPress::Key, 0x1E00},
        {"Alt+Z", SDLK_z, KMOD_LALT, KeyPress::Key, 0x2C00},
        {"Alt+1", SDLK_1, KMOD_LALT, KeyPress::Key, 0x7800},
        {"Alt+0", SDLK_0, KMOD_LALT, KeyPress::Key, 0x8100},
        {"Alt+Esc", SDLK_ESCAPE, KMOD_LALT, KeyPress::Key, 0x0100},
        {"Alt+minus", SDLK_MINUS, KMOD_LALT, KeyPress::Key, 0x8200},
        {"Alt+comma", SDLK_COMMA, KMOD_LALT, KeyPress::Nothing, 0},
        {"Super+Q", SDLK_q, KMOD_LGUI, KeyPress::Key, 0x1000},
        {"Super+A", SDLK_a, KMOD_RGUI, KeyPress::Key, 0x1E00},
        {"Ctrl+A", SDLK_a, KMOD_LCTRL, KeyPress::Key, 0x0001},
        {"Ctrl+Q", SDLK_q, KMOD_RCTRL, KeyPress::Key, 0x0011},
        {"Ctrl+1", SDLK_1, KMOD_LCTRL, KeyPress::Nothing, 0},
        {"Enter", SDLK_RETURN, KMOD_NONE, KeyPress::Key, 0x1C0D},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, KeyPress::Key, 0x1C0D},
        {"Esc", SDLK_ESCAPE, KMOD_NONE, KeyPress::Key, 0x011B},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE, KeyPress::Key, 0x0E08},
        {"Up", SDLK_UP, KMOD_NONE, KeyPress::Key, 0x4800},
        {"Left", SDLK_LEFT, KMOD_LSHIFT, KeyPress::Key, 0x4B00},
        {"F1", SDLK_F1, KMOD_NONE, KeyPress::Key, 0x3B00},
        {"F12", SDLK_F12, KMOD_NONE, KeyPress::Key, 0x8600},
        {"Alt+Enter", SDLK_RETURN, KMOD_LALT, KeyPress::ToggleFullScreen, 0},
    };
    for (const Case& c : cases) {
        const KeyPress k = key_press(c.sym, c.mod);
        EXPECT_EQ(k.kind, c.kind) << c.what;
        if (c.kind == KeyPress::Key) {
            EXPECT_EQ(k.key, c.key) << c.what;
        }
    }
}

// ---------------------------------------------------------------- the window on the dummy driver

class DummyWindow : public ::testing::Test {
protected:
    // Busy polling, so that no wait of the window blocks the test: a poll takes what is queued.
    static WindowOptions options(int scale = 0) {
        WindowOptions o;
        o.scale = scale;
        o.busy_poll = true;
        return o;
    }
    void SetUp() override { open(options()); }
    void TearDown() override { window.reset(); }

    void open(WindowOptions options) {
        window.reset();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = open_sdl_platform(options, error);
        ASSERT_TRUE(window) << error;
        window->mouse_reset();
    }

    static void push(const SDL_Event& e) { ASSERT_EQ(SDL_PushEvent(const_cast<SDL_Event*>(&e)), 1); }
    static void button(bool down, int x = 100, int y = 100) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    static void move(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }
    static void key(SDL_Keycode sym, std::uint16_t mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        push(e);
    }
    static void text(const char* t) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", t);
        push(e);
    }
    bool poll() {
        window->key_waiting();
        return window->left_button();
    }

    // The window's surface as SDL's dummy driver keeps it.
    static SDL_Surface* surface() {
        for (Uint32 id = 1; id < 64; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) return SDL_GetWindowSurface(w);
        return nullptr;
    }
    static std::uint32_t rgb_at(int x, int y) {
        SDL_Surface* s = surface();
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        Uint8 r, g, b;
        SDL_GetRGB(row[x], s->format, &r, &g, &b);
        return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
    }

    std::unique_ptr<Platform> window;
};

TEST_F(DummyWindow, OpeningTheWindowLeavesTheComposeVariableAsItWas) {
    // Start-up sets it for SDL alone; the music program must see the user's own, or none.
    const char* before = std::getenv("XCOMPOSEFILE");
    const std::string kept = before ? before : "";
    unsetenv("XCOMPOSEFILE");
    open(options());
    EXPECT_EQ(std::getenv("XCOMPOSEFILE"), nullptr);
    setenv("XCOMPOSEFILE", "/home/someone/.XCompose", 1);
    open(options());
    ASSERT_NE(std::getenv("XCOMPOSEFILE"), nullptr);
    EXPECT_STREQ(std::getenv("XCOMPOSEFILE"), "/home/someone/.XCompose");
    if (before) setenv("XCOMPOSEFILE", kept.c_str(), 1);
    else unsetenv("XCOMPOSEFILE");
}

TEST_F(DummyWindow, AltAndSuperCombinationsAreExtendedKeysAndTheirTextIsDropped) {
    // As a desktop delivers them: the key, then the text the layout gives it (if any).
    key(SDLK_q, KMOD_LALT);
    text("q");
    key(SDLK_a, KMOD_LGUI);
    text("a");
    key(SDLK_a, KMOD_LCTRL);
    key(SDLK_q, KMOD_LSHIFT);
    text("Q");
    key(SDLK_RETURN, KMOD_LALT);  // full screen, no key
    key(SDLK_b);
    text("b");
    std::vector<std::uint16_t> got;
    for (int i = 0; i < 5; ++i) got.push_back(window->read_key());
    EXPECT_EQ(got, (std::vector<std::uint16_t>{0x1000, 0x1E00, 0x0001, 'Q', 'b'}));
    EXPECT_FALSE(window->closed());
}

TEST_F(DummyWindow, TheButtonReadsAsItIsAtTheCall) {
    // A click between two polls is seen by exactly one poll.
    button(true);
    button(false);
    EXPECT_TRUE(poll());
    EXPECT_FALSE(poll());
    // Two quick clicks before a poll: each is seen once, in turn.
    button(true);
    button(false);
    button(true);
    button(false);
    EXPECT_TRUE(poll());
    EXPECT_TRUE(poll());
    EXPECT_FALSE(poll());
    // A held button reads down on every poll, and up after the release.
    button(true);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(poll()) << i;
    button(false);
    EXPECT_FALSE(poll());
}

TEST_F(DummyWindow, AClickThatEndsInAPauseOrAWaitForAKeyIsOver) {
    struct Case {
        const char* what;
        bool release;  // the click ends inside the pause
        bool by_key;   // a wait for a key instead of a fixed pause
        bool down_after;
    };
    for (const Case c : {Case{"click in a pause", true, false, false}, Case{"held through a pause", false, false, true},
                         Case{"click while waiting for a key", true, true, false},
                         Case{"held through a wait for a key", false, true, true}}) {
        button(true);
        if (c.release) button(false);
        if (c.by_key) {
            key(SDLK_SPACE);
            text(" ");
            EXPECT_EQ(window->read_key(), ' ') << c.what;
        } else {
            window->delay(20);
        }
        EXPECT_EQ(window->left_button(), c.down_after) << c.what;
        EXPECT_EQ(poll(), c.down_after) << c.what << ": the next poll";
        button(false);
        EXPECT_FALSE(poll()) << c.what;
    }
}

TEST_F(DummyWindow, ThePointerMapsToScreenPixelsAtTheWindowsScale) {
    open(options(2));
    for (auto [wx, wy, x, y] : {std::array{0, 0, 0, 0}, std::array{1279, 959, 639, 479}, std::array{101, 57, 50, 28},
                                std::array{5000, -20, 639, 0}}) {
        move(wx, wy);
        poll();
        int px = -1, py = -1;
        window->mouse_position(px, py);
        EXPECT_EQ(px, x) << wx << "," << wy;
        EXPECT_EQ(py, y) << wx << "," << wy;
    }
}

TEST_F(DummyWindow, TheSurfaceShowsTheFrameAtItsScaleAndOnlyTheChangeIsSent) {
    open(options(2));
    Graphics& g = window->gfx();
    g.setfillstyle(1, 4);  // red
    g.bar(10, 10, 19, 14);
    SDL_Delay(20);  // past the refresh slot of the first present
    poll();
    SDL_Surface* s = surface();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(rgb_at(20, 20), 0xAA0000u);
    EXPECT_EQ(rgb_at(39, 29), 0xAA0000u);
    EXPECT_EQ(rgb_at(40, 20), 0x000000u);
    EXPECT_EQ(rgb_at(20, 30), 0x000000u);
    // Paint a mark straight into the surface where nothing changes: a present that sends only the
    // changed rows leaves it, a whole present would paint over it.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + 900 * s->pitch);
    row[1000] = SDL_MapRGB(s->format, 1, 2, 3);
    SDL_Delay(20);  // past the refresh slot
    g.putpixel(600, 5, 15);
    poll();
    EXPECT_EQ(rgb_at(1200, 10), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(1201, 11), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(1000, 900), 0x010203u) << "an unchanged row was sent again";
}

TEST_F(DummyWindow, AWindowSmallerThanTheScreenShowsItsTopLeftPartAndNothingElse) {
    // A window manager can make the window smaller than its minimum size; the surface then holds
    // the screen's top left part at scale 1, and nothing is written outside it.
    open(options(1));
    Graphics& g = window->gfx();
    g.setfillstyle(1, 4);
    g.bar(0, 0, kScreenW - 1, kScreenH - 1);
    SDL_Delay(20);
    poll();
    SDL_Window* w = nullptr;
    for (Uint32 id = 1; id < 64 && !w; ++id) w = SDL_GetWindowFromID(id);
    ASSERT_TRUE(w);
    SDL_SetWindowMinimumSize(w, 1, 1);
    SDL_SetWindowSize(w, 600, 400);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.windowID = SDL_GetWindowID(w);
    resized.window.data1 = 600;
    resized.window.data2 = 400;
    push(resized);
    g.setfillstyle(1, 15);
    g.bar(590, 390, 639, 479);  // across the surface's right and bottom edges
    g.putpixel(0, 0, 15);       // the screen's own corner
    SDL_Delay(20);
    poll();
    SDL_Surface* s = surface();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->w, 600);
    ASSERT_EQ(s->h, 400);
    EXPECT_EQ(rgb_at(0, 0), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(1, 1), 0xAA0000u);
    EXPECT_EQ(rgb_at(589, 389), 0xAA0000u);
    EXPECT_EQ(rgb_at(599, 399), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(590, 10), 0xAA0000u);
    // A click maps one to one from the top left corner.
    move(123, 45);
    button(true, 123, 45);
    poll();
    int x = -1, y = -1;
    window->mouse_position(x, y);
    EXPECT_EQ(x, 123);
    EXPECT_EQ(y, 45);
}

TEST_F(DummyWindow, WithoutColourCursorsTheArrowIsDrawnAndFollowsTheCursorLevel) {
    // The dummy driver has no cursors at all, so the window draws the arrow into the picture.
    SDL_Surface* s = surface();
    ASSERT_TRUE(s);
    const auto arrow_at = [&](int x, int y) {
        int wrong = 0;
        for (int r = 0; r < arrow::kHeight; ++r)
            for (int c = 0; c < arrow::kWidth; ++c) {
                const char a = arrow::kRows[r][c];
                if (a == ' ') continue;
                if (rgb_at(x + c, y + r) != (a == 'X' ? 0x000000u : 0xFFFFFFu)) ++wrong;
            }
        return wrong == 0;
    };
    const auto blank_at = [&](int x, int y) {
        for (int r = 0; r < arrow::kHeight; ++r)
            for (int c = 0; c < arrow::kWidth; ++c)
                if (rgb_at(x + c, y + r) != 0) return false;
        return true;
    };
    move(200, 100);
    poll();
    EXPECT_TRUE(blank_at(200, 100)) << "hidden after the mouse reset";
    window->cursor_show();
    SDL_Delay(20);
    poll();
    EXPECT_TRUE(arrow_at(200, 100));
    move(300, 300);
    SDL_Delay(20);
    poll();
    EXPECT_TRUE(arrow_at(300, 300));
    EXPECT_TRUE(blank_at(200, 100)) << "the old place is repainted";
    window->cursor_hide();
    SDL_Delay(20);
    poll();
    EXPECT_TRUE(blank_at(300, 300));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

}  // namespace
}  // namespace solis
