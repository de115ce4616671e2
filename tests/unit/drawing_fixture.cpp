// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "drawing/boxes.h"
#include "gfx/fonts.h"

namespace solis::drawing_test {

namespace fs = std::filesystem;

// Makes palette pictures and data files for the screen tests and reads the drawn framebuffer back
// as text, pixel counts or a comparison with a stored frame. The pictures share one generator that
// takes each pixel's colour from a function, and the rectangle counts rest on count_not.
// compare_golden either stores the run-length coded frame or decodes the stored one and compares.
// The constructor below retries until create_directory returns true, that is, until the directory
// is newly made, so the destructor deletes nothing that was there before.
TempDir::TempDir() {
    std::random_device rd;
    for (;;) {
        path_ = fs::temp_directory_path() / ("solis-screen-" + std::to_string(rd()));
        if (fs::create_directory(path_)) break;
    }
}

// The error_code overload reports file system errors without throwing, since an exception leaving
// a destructor ends the program. Rig declares its TempDir first, so the directory goes after the
// context and the platform.
TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void Rig::write_file(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(dir.path() / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Rig::write_picture(const std::string& name, const ImageBlock& block) const {
    write_file(name, encode_image_block(block));
}

namespace {
ImageBlock make(int w, int h, auto colour_at) {
    ImageBlock b{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.pixels[static_cast<std::size_t>(y) * w + x] = colour_at(x, y);
    return b;
}
}  // namespace

ImageBlock fixture_card_back() {
    // A frame in colour 9, inside it diagonal stripes that move one step per row.
    return make(68, 96, [](int x, int y) -> std::uint8_t {
        if (x == 0 || y == 0 || x == 67 || y == 95) return 9;
        // The remainder is 0..14, so the colour is 1..15 and never zero: at (1, 1) the remainder
        // is 8 and the colour 9.
        return static_cast<std::uint8_t>(1 + (x + 7 * y) % 15);
    });
}

ImageBlock banded_card_back() {
    // A frame in colour 9 around rows of one colour each, cycling through the other colours.
    return make(68, 96, [](int x, int y) -> std::uint8_t {
        if (x == 0 || y == 0 || x == 67 || y == 95) return 9;
        // Gives 10..12 or 2..8, so 9 stays with the frame: row 8 gets 10 + 2 = 12, row 9 gets 1 +
        // 1 = 2.
        return static_cast<std::uint8_t>(y % 8 == 0 ? 10 + y % 3 : 1 + y % 8);
    });
}

ImageBlock fixture_picture(int seed) {
    return make(182, 300, [seed](int x, int y) -> std::uint8_t {
        // Tiles of 13 x 17 pixels, one colour up per tile, wrapping from 15 to 1. Seed 3 makes the
        // top left tile 4; a negative seed could break the nonzero rule.
        return static_cast<std::uint8_t>(1 + ((x / 13) + (y / 17) + seed) % 15);
    });
}

ImageBlock solid_block(int w, int h, int colour) {
    return make(w, h, [colour](int, int) { return static_cast<std::uint8_t>(colour); });
}

std::string boxes(std::string s) {
    static constexpr struct {
        char from, to;
    } kMap[] = {{'|', box::kVertical}, {'=', box::kHorizontal}, {'#', box::kCross},   {'*', box::kDownTee},
                {'^', box::kUpTee},    {'[', box::kTopLeft},    {']', box::kTopRight}, {'{', box::kBottomLeft},
                {'}', box::kBottomRight}, {'<', box::kLeftTee}, {'>', box::kRightTee}};
    for (char& ch : s)
        for (const auto& m : kMap)
            if (ch == m.from) {
                ch = m.to;
                // Without the break a replaced character could match a later entry and be mapped
                // twice.
                break;
            }
    return s;
}

// Packs each pixel row into a byte, leftmost pixel in the top bit; pixels of other colours count
// as background. The buffer limits rows to 8.
char read_char(const Graphics& g, int x, int y, int colour, int rows) {
    std::uint8_t bits[8] = {};
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < 8; ++col)
            if (g.pixel(x + col, y + r) == colour) bits[r] |= static_cast<std::uint8_t>(0x80 >> col);
    // Printable characters first, so that an empty cell reads as a space.
    for (int i = 0; i < 256; ++i) {
        const int ch = (i + 32) & 0xFF;
        if (std::equal(bits, bits + rows, fonts::kBitmap8x8[ch])) return static_cast<char>(ch);
    }
    return '?';
}

std::string read_text(const Graphics& g, int x, int y, std::size_t n, int colour, int rows) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += read_char(g, x + 8 * static_cast<int>(i), y, colour, rows);
    return s;
}

int count_not(const Graphics& g, int left, int top, int right, int bottom, int colour) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) n += g.pixel(x, y) != colour;
    return n;
}

int count_of(const Graphics& g, int left, int top, int right, int bottom, int colour) {
    // The + 1 terms count both corners: a cell from x to x + 7 is 8 pixels wide.
    return (right - left + 1) * (bottom - top + 1) - count_not(g, left, top, right, bottom, colour);
}

int count_not_outside(const Graphics& g, int left, int top, int right, int bottom, int colour) {
    return count_not(g, 0, 0, kScreenW - 1, kScreenH - 1, colour) - count_not(g, left, top, right, bottom, colour);
}

bool block_shows(const Graphics& g, const ImageBlock& b, int x, int y, int row0, int row1) {
    // The default of -1 stands for the whole height. (x, y) is the place of block row 0 even when
    // row0 is larger.
    if (row1 < 0) row1 = b.height;
    for (int r = row0; r < row1; ++r)
        for (int col = 0; col < b.width; ++col)
            if (g.pixel(x + col, y + r) != b.at(col, r)) return false;
    return true;
}

namespace {

// Golden framebuffers are run-length coded: "SOLISFB1", then (count, index) byte pairs,
// count 1..255, covering the 640 x 480 palette indices row by row.
constexpr char kMagic[] = "SOLISFB1";

std::vector<std::uint8_t> encode_rle(const Graphics& g) {
    std::vector<std::uint8_t> out(kMagic, kMagic + 8);
    const auto& fb = g.framebuffer();
    for (std::size_t i = 0; i < fb.size();) {
        // A run may cross row ends but stops at 255 to fit its byte: 640 equal pixels become 255,
        // 255 and 130.
        std::size_t run = 1;
        while (run < 255 && i + run < fb.size() && fb[i + run] == fb[i]) ++run;
        out.push_back(static_cast<std::uint8_t>(run));
        out.push_back(fb[i]);
        i += run;
    }
    return out;
}

bool decode_rle(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& fb) {
    if (in.size() < 8 || !std::equal(in.begin(), in.begin() + 8, kMagic)) return false;
    fb.clear();
    for (std::size_t i = 8; i + 1 < in.size(); i += 2) fb.insert(fb.end(), in[i], in[i + 1]);
    // The caller indexes this buffer in step with the framebuffer, so a short or long frame must
    // be refused here.
    return fb.size() == static_cast<std::size_t>(kScreenW) * kScreenH;
}

void write_ppm(const Graphics& g, const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6 " << kScreenW << ' ' << kScreenH << " 255\n";
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            const Rgb6 c = g.colour(g.pixel(x, y));
            // Scales the 6-bit components to 0..255: 63 becomes 255 and 32 becomes 129.
            const char px[3] = {static_cast<char>(c.r * 255 / 63), static_cast<char>(c.g * 255 / 63),
                                static_cast<char>(c.b * 255 / 63)};
            out.write(px, 3);
        }
}

}  // namespace

std::string compare_golden(const Graphics& g, const std::string& name) {
    const fs::path golden = fs::path(SOLIS_SOURCE_DIR) / "tests" / "golden" / (name + ".rle");
    // Update mode returns before any comparison, so such a run passes whenever the write succeeds.
    if (const char* update = std::getenv("SOLIS_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        const std::vector<std::uint8_t> bytes = encode_rle(g);
        std::ofstream out(golden, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return out ? "" : "could not write " + golden.string();
    }
    std::ifstream in(golden, std::ios::binary);
    if (!in) return "no golden " + golden.string() + " (run with SOLIS_UPDATE_GOLDEN=1 to make it)";
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::uint8_t> want;
    if (!decode_rle(bytes, want)) return "golden " + golden.string() + " is damaged";

    const auto& fb = g.framebuffer();
    // The first differing index is kept when the count is still zero; the count then goes on to
    // the end.
    std::size_t differ = 0, first = 0;
    for (std::size_t i = 0; i < fb.size(); ++i)
        if (fb[i] != want[i] && differ++ == 0) first = i;
    if (differ == 0) return "";
    const fs::path actual = fs::temp_directory_path() / (name + ".actual.ppm");
    write_ppm(g, actual);
    std::ostringstream msg;
    // Index 1285 is reported as (5, 2). The int casts print the palette indices as numbers, not as
    // characters.
    msg << differ << " pixels differ from " << golden.string() << ", first at (" << first % kScreenW << ", "
        << first / kScreenW << "): " << int(fb[first]) << " instead of " << int(want[first])
        << "; the screen is in " << actual.string();
    return msg.str();
}

}  // namespace solis::drawing_test
