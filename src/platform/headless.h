// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless machine for tests and benchmarks: a virtual clock (delays pass at once), scripted
// key and mouse events, the framebuffer open to inspection, the printer it is handed, and commands
// recorded instead of run. When the script runs out, closed() turns true and the program ends;
// script_ended() tells a test that this, not a quit, ended the run.

#include <cstdint>
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace solis {

class HeadlessPlatform : public Platform {
public:
    struct Event {
        enum Kind { Key, Move, Down, Up, Idle, Pause, Snapshot } kind;
        std::uint16_t key = 0;
        int x = 0, y = 0;
    };

    explicit HeadlessPlatform(PrinterPort& printer);

    // Script building.
    void push_key(std::uint16_t key) { script_.push_back({Event::Key, key}); }
    void push_keys(const std::string& text);  // each character as its ASCII key
    void push_move(int x, int y) { script_.push_back({Event::Move, 0, x, y}); }
    void push_down() { script_.push_back({Event::Down}); }
    void push_up() { script_.push_back({Event::Up}); }
    void push_click(int x, int y) { push_move(x, y); push_down(); push_up(); }
    void push_idle(int pumps = 1) {
        for (int i = 0; i < pumps; ++i) script_.push_back({Event::Idle});
    }
    // The user does nothing (a held button stays held) for this long on the virtual clock, however
    // many polls and pauses the program makes meanwhile.
    void push_pause(int ms) { script_.push_back({Event::Pause, 0, ms}); }
    // Keeps a copy of the screen, and whether the cursor is shown, as they are when the program
    // reaches this point of the script.
    void push_snapshot() { script_.push_back({Event::Snapshot}); }
    bool script_ended() const { return ended_; }
    std::size_t events_left() const { return script_.size(); }

    // Settings a test may change before the run.
    bool has_mouse = false;
    std::int64_t clock_seconds = 1;          // calendar time; constant unless a test moves it
    bool advance_calendar_with_delays = false;

    // What the run did.
    std::vector<std::string> commands;
    int text_mode_restored = 0;
    std::uint64_t virtual_ms = 0;
    std::uint64_t pumps = 0;
    std::vector<std::array<std::uint8_t, kScreenW * kScreenH>> snapshots;
    std::vector<bool> snapshot_cursor;  // whether the cursor was shown at each snapshot
    std::vector<std::uint64_t> snapshot_ms;  // the virtual time of each snapshot
    // With watch_frames set: the virtual time of every poll that found the screen drawn on since
    // the poll before, so that a test can see how often a held button acts.
    bool watch_frames = false;
    std::vector<std::uint64_t> frame_changed_ms;

    // Platform.
    bool key_waiting() override;
    std::uint16_t read_key() override;
    bool mouse_reset() override;
    bool left_button() override { return button_; }
    void mouse_position(int& x, int& y) override { x = mx_; y = my_; }
    std::int64_t calendar_seconds() override;
    void delay(int ms) override;
    std::uint64_t monotonic_ms() override { return virtual_ms; }
    PrinterPort& printer() override { return *printer_; }
    void run_command(const std::string& line) override { commands.push_back(line); }
    bool closed() const override { return ended_; }
    void restore_text_mode() override { ++text_mode_restored; }

protected:
    // A copy would print on the original's printer: only a machine that brings its own copies.
    HeadlessPlatform(const HeadlessPlatform&) = default;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;
    void use_printer(PrinterPort& printer) { printer_ = &printer; }

private:
    void pump();

    PrinterPort* printer_;
    std::deque<Event> script_;
    std::deque<std::uint16_t> keys_;
    bool button_ = false;
    int mx_ = 0, my_ = 0;
    bool ended_ = false;
    std::uint64_t pause_until_ = 0, watched_generation_ = 0;
    bool pausing_ = false;
};

}  // namespace solis
