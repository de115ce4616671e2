// SPDX-License-Identifier: GPL-3.0-or-later
// Readers of the two interpretation files. "solis.txt" holds, for each major card's record, an
// upright and a reversed text per house and for the overview; "starot.txt" one text per card.
// Each call opens the file, reads one text and closes the file again; drawing/card_text.cpp shows
// what these read.

#include "model/text_files.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/regular_file.h"

namespace solis {

namespace {

// "solis.txt": records of 13 sections, a section an upright and a reversed text, a text six lines
// of 53 characters and CR LF. The read drops the CRs, so a text arrives as six 54-byte slices.
constexpr std::int64_t kRecordBytes = 13 * kSectionBytes;
constexpr std::int64_t kTextBytes = kSectionBytes / 2;

// "starot.txt": one 377-byte line per card, its first 375 characters shown as five lines of 75.
constexpr std::int64_t kFullRecordBytes = 377;

constexpr char kEndOfFile = 0x1A;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Reads `count` bytes at `offset` as a DOS text-mode read delivers them: carriage returns are
// dropped, a 0x1A ends the data, and only when the last byte read is a carriage return is one
// more byte read. Returns how many bytes reached `out` (at most `count`); a file that cannot be
// opened, an offset outside it or a short file deliver fewer, down to none.
std::size_t read_text_mode(const std::string& path, std::int64_t offset, char* out, std::size_t count) {
    if (offset < 0) return 0;
    File file(open_regular_file(path));
    if (!file) return 0;
    if (std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0) return 0;

    std::string raw(count + 1, '\0');
    std::size_t got = std::fread(raw.data(), 1, count, file.get());
    if (got > 0 && raw[got - 1] == '\r') {
        const int extra = std::fgetc(file.get());
        if (extra != EOF) raw[got++] = static_cast<char>(extra);
    }

    std::size_t delivered = 0;
    for (std::size_t i = 0; i < got && delivered < count; ++i) {
        if (raw[i] == kEndOfFile) break;
        if (raw[i] == '\r') continue;
        out[delivered++] = raw[i];
    }
    return delivered;
}

}  // namespace

MajorText read_major_text(const DataDir& data, const MajorTextRef& ref) {
    const std::int64_t offset = (static_cast<std::int64_t>(ref.record) - 1) * kRecordBytes + ref.section +
                                (ref.orientation == 1 ? 0 : kTextBytes);
    char buffer[kTextBytes];
    const std::size_t got = read_text_mode(data.path("solis.txt"), offset, buffer, sizeof buffer);

    MajorText text;
    for (std::size_t i = 0; i < sizeof text.bytes; ++i) {
        const bool line_end = i % kSliceBytes == kSliceBytes - 1;
        text.bytes[i] = i < got ? buffer[i] : line_end ? '\n' : ' ';
    }
    return text;
}

FullText read_full_text(const DataDir& data, std::int32_t card) {
    const std::int64_t offset = (static_cast<std::int64_t>(card) - 1) * kFullRecordBytes;
    char buffer[kFullRecordBytes];
    const std::size_t got = read_text_mode(data.path("starot.txt"), offset, buffer, kFullTextBytes);
    FullText text;
    for (std::size_t i = 0; i < kFullTextBytes; ++i) text.bytes[i] = i < got ? buffer[i] : ' ';
    return text;
}

void print_major_text(PrinterPort& printer, const DataDir& data, const MajorTextRef& ref,
                      std::string_view trailer) {
    const MajorText text = read_major_text(data, ref);
    std::string out;
    for (int i = 0; i < kMajorLines; ++i) {
        out.append(text.slice(i));
        out.push_back('\r');
    }
    out.append(trailer);
    printer.write(out);
}

void print_full_text(PrinterPort& printer, const DataDir& data, std::int32_t card) {
    const FullText text = read_full_text(data, card);
    std::string out;
    for (int i = 0; i < kFullLines; ++i) {
        out.append(text.line(i));
        out.append("\n\r");
    }
    printer.write(out);
}

}  // namespace solis
