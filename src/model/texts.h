#pragma once
// Readers of the two interpretation files, "solis.txt" (major arcana, by house) and "starot.txt"
// (the full deck). Each call opens, reads and closes the file; a missing file or a short read
// gives spaces for what is missing.

#include <cstdint>
#include <string_view>

#include "model/context.h"

namespace solis {

// "solis.txt": a text is six lines of 53 characters; the overview is the thirteenth section.
constexpr int kMajorLines = 6;
constexpr int kMajorChars = 53;
constexpr int kSliceBytes = 54;  // a line and its line feed
constexpr std::int64_t kOverviewStart = 7920;

// One text of "solis.txt", six slices of 53 characters and a line feed. What the file did not
// deliver reads as blank lines, so that nothing stale is shown and the printer still feeds lines.
struct MajorText {
    char bytes[kMajorLines * kSliceBytes];
    std::string_view slice(int i) const { return {bytes + i * kSliceBytes, kSliceBytes}; }
    std::string_view line(int i) const { return {bytes + i * kSliceBytes, kMajorChars}; }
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

// The text of record Offset, orientation Positive, in the section starting at `section_start`.
MajorText read_major_text(Context& c, std::int64_t section_start);
// The full-deck text of CardNo.
FullText read_full_text(Context& c);
// TextStart for house T; a T outside 1..12 keeps the section chosen before.
void select_house(Context& c);

void PHouse(Context& c);         // TextStart from T, then Printtext
void Printtext(Context& c);      // text printed, then "\n\n\r"
void Printtextfile(Context& c);  // overview text printed, nothing after
void Printtext78(Context& c);    // full-deck text of CardNo printed

}  // namespace solis
