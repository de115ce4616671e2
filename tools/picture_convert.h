// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning rendered pictures into the program's image blocks: colour reduction to the 16-colour
// palette the program sets at start-up, PNG reading and writing, .put files, and the check over
// the finished deck of pictures.

#include "gfx/image_block.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace solis::pictures {

struct Rgb {
    std::uint8_t r, g, b;
};

// The palette as the program sets it at start-up (6-bit levels 0, 21, 42, 63 shown as 0, 85,
// 170, 255). Entries 10 and 11 repeat 5 and 6; colour reduction always picks the lower index.
inline constexpr std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xaa},
    {0xaa, 0x00, 0x00},
    {0xff, 0xaa, 0x55},
    {0x00, 0xaa, 0x00},
    {0x55, 0xff, 0x55},
    {0xaa, 0x55, 0x00},
    {0xff, 0xff, 0x55},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xff},
    {0x55, 0xff, 0x55},
    {0xaa, 0x55, 0x00},
    {0x00, 0xaa, 0xaa},
    {0x55, 0xff, 0xff},
    {0xaa, 0xaa, 0xaa},
    {0xff, 0xff, 0xff},
}};

// The loader's sizes are 16-bit and it rounds a buffer up by as much as 16 bytes.
inline constexpr std::size_t kMaxBlockBytes = 65535 - 16;

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, row-major
};

// Index of the palette colour nearest to (r, g, b); the lowest index on a tie.
int nearest_colour(int r, int g, int b);

// Reduces to palette indices with serpentine Floyd-Steinberg error diffusion. Pixels that are
// exactly a palette colour keep it and take no error; alpha is laid over black.
ImageBlock reduce_to_palette(const RgbaImage& image);

// PNG files (any colour type; read as 8-bit RGBA). Errors come back in `error`.
std::optional<RgbaImage> read_png(const std::string& path, std::string& error);
bool write_png(const std::string& path, const RgbaImage& image, std::string& error);
bool write_png_indexed(const std::string& path, const ImageBlock& image, std::string& error);

// Whole files; writing goes through a temporary beside the target and a rename.
std::optional<std::vector<std::uint8_t>> read_bytes(const std::string& path);
bool write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes,
                 std::string& error);

// The putconv command:  putconv IN.png OUT.put
int putconv_main(const std::vector<std::string>& args, std::ostream& err);

// The 80 picture files and the size each must have.
struct PictureFile {
    std::string name;  // "card1.put" .. "card78.put", "card.put", "maidam.put"
    int width;
    int height;
    bool card;  // one of the 78 card pictures
};
std::vector<PictureFile> picture_files();

// Checks a directory of .put files: all 80 present, each decodes to its size, no two alike, and
// every card picture uses at least six colours. One line per fault found.
std::vector<std::string> check_pictures(const std::string& dir);

}  // namespace solis::pictures
