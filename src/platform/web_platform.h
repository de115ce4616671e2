// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser machine: the framebuffer on a 640 x 480 canvas of the page, the page's keyboard and
// mouse, the browser's clock, reports offered as downloads, and no music. Every pause and wait
// hands control back to the browser (Asyncify), so the page keeps answering while the program
// waits, and an idle screen costs next to nothing.
//
// Only the web build compiles this; it needs Emscripten's headers.

#include <memory>
#include <string>

#include "platform/platform.h"

namespace solis {

// Takes the page's canvas ("#screen") and its events; on failure returns null and says why.
std::unique_ptr<Platform> open_web_platform(std::string& error);

// Replaces the page by the plain ended notice (after a quit) or by a failure message.
void show_web_ended();
void show_web_failure(const std::string& message);

}  // namespace solis
