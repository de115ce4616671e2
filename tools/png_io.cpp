// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files through libpng's simplified interface, and whole-file reads and writes.

#include "picture_convert.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace solis::pictures {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Frees whatever libpng holds for an image, on every way out.
struct PngImage {
    // The empty braces zero the whole structure, and version must be filled in before libpng is
    // given it. An image that libpng never touched holds nothing, so freeing it in the destructor
    // is harmless.
    png_image image{};
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    // A copy would share the pointer to libpng's working state, and two destructors would then
    // free it twice.
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

}  // namespace

std::optional<RgbaImage> read_png(const std::string& path, std::string& error) {
    PngImage png;
    if (!png_image_begin_read_from_file(&png.image, path.c_str())) {
        error = png.image.message;
        return std::nullopt;
    }
    // Set between begin and finish: it asks libpng to convert whatever the file holds to four
    // 8-bit channels, and PNG_IMAGE_SIZE below works out the buffer from it. A 182 x 300 picture
    // needs 218400 bytes.
    png.image.format = PNG_FORMAT_RGBA;
    RgbaImage out;
    out.width = static_cast<int>(png.image.width);
    out.height = static_cast<int>(png.image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(png.image));
    if (!png_image_finish_read(&png.image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = png.image.message;
        return std::nullopt;
    }
    return out;
}

bool write_png(const std::string& path, const RgbaImage& image, std::string& error) {
    PngImage png;
    png.image.width = static_cast<png_uint_32>(image.width);
    png.image.height = static_cast<png_uint_32>(image.height);
    png.image.format = PNG_FORMAT_RGBA;
    // The first 0 says the data needs no reduction to 8 bits, the second that rows follow each
    // other without padding. The buffer's length is not passed, so rgba must really hold width *
    // height * 4 bytes.
    if (!png_image_write_to_file(&png.image, path.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        error = png.image.message;
        return false;
    }
    return true;
}

bool write_png_indexed(const std::string& path, const ImageBlock& image, std::string& error) {
    PngImage png;
    png.image.width = static_cast<png_uint_32>(image.width);
    png.image.height = static_cast<png_uint_32>(image.height);
    png.image.format = PNG_FORMAT_RGB_COLORMAP;
    png.image.colormap_entries = static_cast<png_uint_32>(kPalette.size());
    std::vector<std::uint8_t> colormap;
    // Copied in palette order, 3 bytes a colour and 48 in all, so a pixel's index means the same
    // colour in the PNG as on the screen.
    for (const Rgb& c : kPalette) colormap.insert(colormap.end(), {c.r, c.g, c.b});
    std::vector<std::uint8_t> indices(image.pixels.size());
    // Keeps the low four bits, so no index can point past the 16 colour map entries.
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = image.pixels[i] & 0x0F;
    if (!png_image_write_to_file(&png.image, path.c_str(), 0, indices.data(), 0, colormap.data())) {
        error = png.image.message;
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> read_bytes(const std::string& path) {
    File f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[8192];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f.get())) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    // fread returns 0 at the end of the file and on an error alike; this tells them apart. An
    // empty file is a success with no bytes.
    if (std::ferror(f.get())) return std::nullopt;
    return bytes;
}

bool write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes,
                 std::string& error) {
    // In the same directory as the target, so the rename does not have to cross file systems, and
    // the old file stays whole until the new one is complete.
    const std::string temp = path + ".part";
    File f(std::fopen(temp.c_str(), "wb"), &std::fclose);
    if (!f) {
        error = "cannot create " + temp;
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
    // release() hands the file over so that the unique_ptr does not close it again. fclose stands
    // first in the test so that it runs even after a short write, and its result counts because
    // buffered bytes may fail to reach the disk only then.
    if (std::fclose(f.release()) != 0 || !written) {
        error = "cannot write " + temp;
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path;
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace solis::pictures
