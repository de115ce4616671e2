// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process's dealings with what it was started with: the three standard descriptors, the
// diagnostic lines on standard error, and memory that can be had at start-up.

#include <cstddef>
#include <string>
#include <string_view>

namespace solis::process {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. Called first thing, before any
// other file, pipe or connection is opened: one of those would otherwise take a standard number,
// and a diagnostic line would be written into it (the window system's connection, the quit
// signals' pipe). False if one could not be opened.
bool open_standard_descriptors();

// Writes one line (a newline is added) to standard error without ever waiting: a line that cannot
// be taken at once (a full pipe nobody reads, a stopped terminal's socket) is dropped. Lines are
// cut to what a pipe takes in one piece.
void diagnostic(std::string_view line);

// How many lines were dropped so far; for tests.
std::size_t dropped_diagnostics();

// Whether `bytes` of address space can still be had now (it is reserved and given back at once).
bool address_space_available(std::size_t bytes);

// Parses SOLIS_SCALE's value: a whole number from 1 to kMaxScale. 0 and a line saying why when
// the value is anything else (the window then picks its own scale).
inline constexpr int kMaxScale = 8;
int parse_scale(const char* value, std::string& why);

}  // namespace solis::process
