// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the two interpretation-file readers on any file contents and any record numbers: every
// call draws or prints, never reads or writes past its buffers, and always prints the same
// number of bytes (what the file does not deliver is printed as blanks).
//
// Input: Offset, TextStart, Positive, T and CardNo (five little-endian 32-bit signed words), then
// the file's contents, used as both "solis.txt" and "starot.txt".

#include <cstdint>

#include "drawing/card_text.h"
#include "fuzz_support.h"
#include "model/text_files.h"
#include "screens/card_operations.h"
#include "support/test_machine.h"

using namespace solis;

namespace {

const fuzz::ScratchDir& scratch() {
    static const fuzz::ScratchDir dir("texts");
    return dir;
}

// What one call adds to the printer: six slices of 53 characters and a line feed, each ended by
// a carriage return, then the trailer; five lines of 75 and "\n\r" for the full deck.
constexpr std::size_t kMajorPrint = 6 * (54 + 1);
constexpr std::size_t kFullPrint = 5 * (75 + 2);

void printed(Context& c, TestMachine& p, void (*call)(Context&), std::size_t bytes, const char* what) {
    const std::size_t before = p.capture.pending.size();
    call(c);
    fuzz::check(p.capture.pending.size() - before == bytes, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const std::int32_t offset = in.i32(), text_start = in.i32(), positive = in.i32(), house = in.i32();
    const std::int32_t card = in.i32();
    scratch().write("solis.txt", in.rest(), in.rest_size());
    scratch().write("starot.txt", in.rest(), in.rest_size());

    TestMachine p;
    Context c(p, DataDir(scratch().dir()));
    c.s.Offset = offset;
    c.s.TextStart = text_start;
    c.s.Positive = positive;
    c.s.T = house;
    c.s.CardNo = card;

    Text(c);
    Textfile(c);
    Text78(c);
    printed(c, p, Printtext, kMajorPrint + 3, "Printtext printed a wrong number of bytes");
    printed(c, p, Printtextfile, kMajorPrint, "Printtextfile printed a wrong number of bytes");
    printed(c, p, Printtext78, kFullPrint, "Printtext78 printed a wrong number of bytes");

    // The house readers pick the section from T; a T outside 1..12 keeps TextStart.
    House(c);
    if (house < 1 || house > 12) fuzz::check(c.s.TextStart == text_start, "House changed TextStart for a bad T");
    else fuzz::check(c.s.TextStart == (house - 1) * 660, "House chose the wrong section");
    printed(c, p, PHouse, kMajorPrint + 3, "PHouse printed a wrong number of bytes");
    return 0;
}
