// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers for the screen tests: a headless machine over a temporary data directory,
// fixture pictures, reading 8 x 8 text back from the framebuffer, and golden framebuffers.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/image_block.h"
#include "model/context.h"
#include "support/test_machine.h"

namespace solis::drawing_test {

// A fresh temporary directory, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The headless machine with the program context over an (initially empty) data directory.
struct Rig {
    TempDir dir;
    TestMachine platform;
    Context c{platform, DataDir(dir.path().string())};

    void write_file(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    void write_picture(const std::string& name, const ImageBlock& block) const;
};

// Fixture pictures. Every pixel is nonzero, so black on the screen is always the program's own.
// The card back's rows differ from each other: row r of the block can be told from any other.
ImageBlock fixture_card_back();                      // 68 x 96
// A card back for golden frames, short when run-length coded: each row one colour inside a frame.
ImageBlock banded_card_back();                       // 68 x 96
ImageBlock fixture_picture(int seed);                // 182 x 300
ImageBlock solid_block(int w, int h, int colour);

// Box text written with stand-ins: | bar, = line, # cross, * tee down, ^ tee up,
// [ ] top corners, { } bottom corners, < > side tees; other characters stay as they are.
std::string boxes(std::string s);

// The 8 x 8 cell at (x, y) read back as the character whose glyph matches the pixels of the
// given colour; '?' when no glyph matches. Only the cell's top `rows` rows are compared (the
// menu bar's last text row hangs one pixel row over its background).
char read_char(const Graphics& g, int x, int y, int colour, int rows = 8);
std::string read_text(const Graphics& g, int x, int y, std::size_t n, int colour, int rows = 8);

// Pixels in a rectangle (corners included) that differ from `colour`.
int count_not(const Graphics& g, int left, int top, int right, int bottom, int colour);
// Pixels in a rectangle that equal `colour`.
int count_of(const Graphics& g, int left, int top, int right, int bottom, int colour);
// Pixels outside a rectangle that differ from `colour`.
int count_not_outside(const Graphics& g, int left, int top, int right, int bottom, int colour);
// True when the block shows at (x, y) pixel for pixel, for block rows [row0, row1).
bool block_shows(const Graphics& g, const ImageBlock& b, int x, int y, int row0 = 0, int row1 = -1);

// Compares the framebuffer with the golden file tests/golden/<name>.rle. With the environment
// variable SOLIS_UPDATE_GOLDEN=1 the golden is written instead. On a mismatch the screen is
// written as <name>.actual.ppm under the temporary directory of the test run and the message
// says where and how many pixels differ.
std::string compare_golden(const Graphics& g, const std::string& name);

}  // namespace solis::drawing_test
