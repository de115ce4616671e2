// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The left button as the screens act on it: a press acts once when a poll first sees it, and while
// the same press is held it acts again only as keyboard auto-repeat would, after a first delay and
// then at a steady pace. The mouse screens act on the button on every pass of their loops, and a
// pass here takes one refresh, so without this an ordinary click of 100 ms would act six times.

#include <cstdint>

namespace solis {

class PressPacer {
public:
    static constexpr std::uint64_t kFirstRepeatMs = 500;  // as a desktop's auto-repeat delay
    static constexpr std::uint64_t kRepeatMs = 400;       // the pace of a held "X. Deck"

    // One poll: the button as it is now, how many presses the machine has applied so far (a new
    // press between two polls is a new press even where the button never read up), and the time.
    // Returns whether the screens act on the button at this poll.
    bool poll(bool down, std::uint32_t presses, std::uint64_t now_ms) {
        if (!down) {
            held_ = false;
            acts_ = false;
        } else if (!held_ || presses != press_) {
            held_ = true;
            spent_ = false;
            press_ = presses;
            acts_ = true;
            next_ms_ = now_ms + kFirstRepeatMs;
        } else if (!spent_ && now_ms >= next_ms_) {
            acts_ = true;
            // A steady pace: a pass that came late (a long drawing) does not bring a burst.
            next_ms_ = next_ms_ + kRepeatMs > now_ms ? next_ms_ + kRepeatMs : now_ms + kRepeatMs;
        } else {
            acts_ = false;
        }
        return acts_;
    }

    bool acts() const { return acts_; }

    // The press held now has done its one action (a print): it never acts again.
    void spend() { spent_ = true; }

    // How long until the held press acts again, for a wait that need not wake before; -1 when it
    // never will (no press held, or the press is spent).
    std::int64_t ms_until_repeat(std::uint64_t now_ms) const {
        if (!held_ || spent_) return -1;
        return next_ms_ > now_ms ? static_cast<std::int64_t>(next_ms_ - now_ms) : 0;
    }

private:
    bool held_ = false, spent_ = false, acts_ = false;
    std::uint32_t press_ = 0;
    std::uint64_t next_ms_ = 0;
};

}  // namespace solis
