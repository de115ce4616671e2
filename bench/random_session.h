// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A random user for the soak test and the memory benchmark: seeded keys, pointer moves and
// clicks anywhere on the screen, fed to the whole program on a fresh headless machine. The
// program ends when the script runs out or when the user quits (Q, or 99 in the card lookup);
// the caller starts it again until the events it wanted were used up.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "program/startup.h"
#include "support/test_machine.h"

namespace solis::soak {

using Event = TestMachine::Event;

// Every key the program knows, and some it ignores: upper and lower case letters, digits,
// Enter, Esc, Backspace, space, the arrows and F1.
inline std::vector<std::uint16_t> all_keys() {
    std::vector<std::uint16_t> k;
    for (char c = 'A'; c <= 'Z'; ++c) k.push_back(keys::ascii(c));
    for (char c = 'a'; c <= 'z'; ++c) k.push_back(keys::ascii(c));
    for (char c = '0'; c <= '9'; ++c) k.push_back(keys::ascii(c));
    for (std::uint16_t x : {keys::kEnter, keys::kEsc, keys::kBackspace, keys::ascii(' '), keys::kUp, keys::kDown,
                            keys::kLeft, keys::kRight, keys::kF1})
        k.push_back(x);
    return k;
}

// True for the keys that can end the program: Q in either case, and Enter (after 99 in the
// card lookup).
inline bool is_quit_key(const Event& e) {
    const int a = e.key & 0xFF;
    return e.kind == Event::Key && (a == 'Q' || a == 'q' || e.key == keys::kEnter);
}

// Where the pointer is and whether the button is down after the first `n` events.
struct Pointer {
    int x = 0, y = 0;
    bool down = false;
};
inline Pointer pointer_after(const std::vector<Event>& events, std::size_t n) {
    Pointer p;
    for (std::size_t i = 0; i < n && i < events.size(); ++i) {
        const Event& e = events[i];
        if (e.kind == Event::Move) p.x = e.x, p.y = e.y;
        else if (e.kind == Event::Down) p.down = true;
        else if (e.kind == Event::Up) p.down = false;
    }
    return p;
}

// True when the button is down on the "Q. Quit" box, which the mouse menus and mouse reading
// screens share.
inline bool on_quit_box(const Pointer& p) { return p.down && 5 < p.x && p.x < 82 && 4 < p.y && p.y < 18; }

// How often each kind of step is taken, in parts of 100: a key, a move, a click (move, down,
// up), a lone button change, an idle poll. A quit key drawn is kept only one time in
// `quit_odds`, so that a session goes some way before it ends.
struct Mix {
    int key = 18, move = 45, click = 12, button = 5, idle = 20;
    int quit_odds = 12;
};

struct Run {
    int status = -1;
    bool script_ended = false;
    bool mouse = false;          // whether the machine had a mouse
    std::size_t consumed = 0;    // events the program took from the script
    std::vector<Event> events;   // the script, in order
    std::size_t reports = 0;     // printed reports the machine captured
    std::size_t held_bytes = 0;  // what the machine and the script kept: script and printer bytes
};

class RandomUser {
public:
    // Without quit keys the program runs until the script ends (Q and the digit 9 are left out).
    explicit RandomUser(std::uint32_t seed, bool quit_keys = true, Mix mix = {}) : rng_(seed), mix_(mix) {
        for (std::uint16_t k : all_keys())
            if (quit_keys || (k != 'Q' && k != 'q' && k != '9')) keys_.push_back(k);
    }

    // Runs the program once on a fresh machine with a script of about `budget` random events
    // (a click is three) and says how it ended. A printer that is not ready keeps no reports:
    // each print shows the printer message instead.
    Run run_once(const DataDir& data, std::size_t budget, bool printer_ready = true) {
        Run r;
        TestMachine p;
        r.mouse = pick(2) == 0;
        p.has_mouse = r.mouse;
        if (!printer_ready) p.capture.status_byte = printer_status::kNotReady;
        while (r.events.size() < budget) step(r.events);
        for (const Event& e : r.events) push(p, e);
        r.status = run_program(p, data);
        r.script_ended = p.script_ended();
        r.consumed = r.events.size() - p.events_left();
        r.reports = p.capture.reports.size();
        r.held_bytes = r.events.capacity() * sizeof(Event) + p.capture.all.capacity() + p.capture.pending.capacity();
        for (const std::string& report : p.capture.reports) r.held_bytes += report.capacity();
        return r;
    }

private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }

    void step(std::vector<Event>& out) {
        const int x = pick(kScreenW), y = pick(kScreenH);
        int roll = pick(100);
        if ((roll -= mix_.key) < 0) {
            std::uint16_t k;
            do k = keys_[static_cast<std::size_t>(pick(static_cast<int>(keys_.size())))];
            while ((k == 'Q' || k == 'q') && pick(mix_.quit_odds) != 0);
            out.push_back({Event::Key, k});
        } else if ((roll -= mix_.move) < 0) {
            out.push_back({Event::Move, 0, x, y});
        } else if ((roll -= mix_.click) < 0) {
            out.push_back({Event::Move, 0, x, y});
            out.push_back({Event::Down});
            out.push_back({Event::Up});
        } else if ((roll -= mix_.button) < 0) {
            out.push_back({pick(2) == 0 ? Event::Down : Event::Up});
        } else {
            out.push_back({Event::Idle});
        }
    }

    static void push(TestMachine& p, const Event& e) {
        switch (e.kind) {
            case Event::Key: p.push_key(e.key); break;
            case Event::Move: p.push_move(e.x, e.y); break;
            case Event::Down: p.push_down(); break;
            case Event::Up: p.push_up(); break;
            case Event::Idle: p.push_idle(); break;
            case Event::Pause: p.push_pause(e.x); break;
            case Event::Snapshot: p.push_snapshot(); break;
        }
    }

    std::mt19937 rng_;
    Mix mix_;
    std::vector<std::uint16_t> keys_;
};

}  // namespace solis::soak
