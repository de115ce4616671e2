// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless.h"

namespace solis {

namespace {
// Plays a scripted run against a virtual clock. Key polls drive it: key_waiting and read_key call
// pump, which adds one millisecond and takes at most one event off the script, updating the key
// queue, mouse state or snapshots. Delays move the clock but not the script. Once a pump finds the
// script empty, ended_ is set and the key calls pump no more.
constexpr std::uint64_t kMsPerSecond = 1000;
}  // namespace

HeadlessPlatform::HeadlessPlatform(PrinterPort& printer) : printer_(&printer) {}

void HeadlessPlatform::push_keys(const std::string& text) {
    for (char c : text) {
        if (c == '\r' || c == '\n') push_key(keys::kEnter);
        else if (c == keys::kEscByte) push_key(keys::kEsc);
        else if (c == keys::kBackspaceByte) push_key(keys::kBackspace);
        else push_key(keys::ascii(c));
    }
}

void HeadlessPlatform::pump() {
    ++pumps;
    if (watch_frames && gfx_.generation() != watched_generation_) {
        watched_generation_ = gfx_.generation();
        frame_changed_ms.push_back(virtual_ms);
    }
    ++virtual_ms;
    if (script_.empty()) {
        ended_ = true;
        return;
    }
    const Event e = script_.front();
    if (e.kind == Event::Pause) {
        if (!pausing_) {
            pausing_ = true;
            // The clock was already raised above, so 1 is taken off to count from before this
            // pump: a pause of 5 met at 100 ends at 105, on the fifth pump if no delay comes
            // between.
            pause_until_ = virtual_ms - 1 + static_cast<std::uint64_t>(e.x);
        }
        if (virtual_ms < pause_until_) return;
        pausing_ = false;
    }
    script_.pop_front();
    switch (e.kind) {
        case Event::Key: keys_.push_back(e.key); break;
        case Event::Move: mx_ = e.x; my_ = e.y; break;
        case Event::Down:
            button_ = true;
            note_press();
            break;
        case Event::Up: button_ = false; break;
        case Event::Idle:
        case Event::Pause: break;
        case Event::Snapshot:
            snapshots.push_back(gfx_.framebuffer());
            snapshot_cursor.push_back(cursor_visible());
            snapshot_ms.push_back(virtual_ms);
            break;
    }
}

bool HeadlessPlatform::key_waiting() {
    if (keys_.empty() && !ended_) pump();
    return !keys_.empty();
}

std::uint16_t HeadlessPlatform::read_key() {
    while (keys_.empty() && !ended_) pump();
    // Keys still queued are handed out even after the end; this 0 means the script ran out first.
    if (keys_.empty()) return 0;
    const std::uint16_t k = keys_.front();
    keys_.pop_front();
    return k;
}

bool HeadlessPlatform::mouse_reset() {
    set_mouse_present(has_mouse);
    return has_mouse;
}

std::int64_t HeadlessPlatform::calendar_seconds() {
    // Whole seconds only: 2999 virtual ms add 2.
    return advance_calendar_with_delays ? clock_seconds + static_cast<std::int64_t>(virtual_ms / kMsPerSecond)
                                        : clock_seconds;
}

void HeadlessPlatform::delay(int ms) {
    if (ms > 0) virtual_ms += static_cast<std::uint64_t>(ms);
}

}  // namespace solis
