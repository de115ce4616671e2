// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readers of the two interpretation files, "solis.txt" (major arcana, by house) and "starot.txt"
// (the full deck). Each call opens, reads and closes the file; a missing file or a short read
// gives spaces for what is missing. The caller names the text: nothing here reads the shared
// state.

#include <cstdint>
#include <string_view>

#include "platform/data_dir.h"
#include "platform/platform.h"

namespace solis {

// "solis.txt": a text is six lines of 53 characters; the overview is the thirteenth section.
constexpr int kMajorLines = 6;
constexpr int kMajorChars = 53;
constexpr int kSliceBytes = 54;  // a line and its line feed
// A record is thirteen sections, a section an upright and a reversed text: a house (1..12) each,
// then the overview.
constexpr std::int32_t kSectionBytes = 660;
constexpr std::int32_t kOverviewStart = 12 * kSectionBytes;
constexpr std::int32_t house_section(int house) { return (house - 1) * kSectionBytes; }

// One text of "solis.txt", six slices of 53 characters and a line feed. What the file did not
// deliver reads as blank lines, so that nothing stale is shown and the printer still feeds lines.
struct MajorText {
    char bytes[kMajorLines * kSliceBytes];
    std::string_view slice(int i) const { return {bytes + i * kSliceBytes, kSliceBytes}; }
    std::string_view line(int i) const { return {bytes + i * kSliceBytes, kMajorChars}; }
};

// Which text of "solis.txt": a record (1..25), the byte offset of a section in it, and the
// orientation (1 the upright text; any other value, the both view's 3 included, the reversed).
struct MajorTextRef {
    std::int32_t record;
    std::int32_t section;
    std::int32_t orientation;
};

// "starot.txt": the first 375 characters of a card's record, five lines of 75.
constexpr int kFullLines = 5;
constexpr int kFullChars = 75;
constexpr std::size_t kFullTextBytes = 375;

// The card's text of "starot.txt", blank where the file did not deliver it.
struct FullText {
    char bytes[kFullTextBytes];
    std::string_view line(int i) const { return {bytes + i * kFullChars, kFullChars}; }
};

MajorText read_major_text(const DataDir& data, const MajorTextRef& ref);
FullText read_full_text(const DataDir& data, std::int32_t card);

// A major-arcana text on the printer: each line, a line feed and a carriage return; then
// `trailer` ("\n\n\r" after a house text, nothing after the overview).
void print_major_text(PrinterPort& printer, const DataDir& data, const MajorTextRef& ref,
                      std::string_view trailer);
// A full-deck text on the printer: five lines, each followed by "\n\r".
void print_full_text(PrinterPort& printer, const DataDir& data, std::int32_t card);

}  // namespace solis
