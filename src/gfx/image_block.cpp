// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/image_block.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace solis {

namespace {
// Converts pictures between the packed four-plane block and an ImageBlock with one byte per pixel.
// Both directions take their row and block sizes from the same two helpers, so the decoder's
// length check and the encoder's buffer agree. Decoding spreads whole plane bytes through a lookup
// table, while encoding sets bits pixel by pixel.
constexpr int kBitsPerByte = 8;
// Rounds up to whole bytes: width 10 gives (10 + 7) / 8 = 2.
std::size_t plane_row_bytes(int width) {
    return static_cast<std::size_t>((width + kBitsPerByte - 1) / kBitsPerByte);
}
}  // namespace

std::size_t image_block_size(int width, int height) {
    return 4 + static_cast<std::size_t>(height) * 4 * plane_row_bytes(width);
}

std::optional<ImageBlock> decode_image_block(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    ImageBlock img;
    // The words hold the size minus one, so 0 means 1 and 0xFFFF means 65536; neither dimension
    // can come out as zero.
    img.width = (bytes[0] | (bytes[1] << 8)) + 1;
    img.height = (bytes[2] | (bytes[3] << 8)) + 1;
    // This one check covers every plane read below, which then needs no bounds test.
    if (bytes.size() < image_block_size(img.width, img.height)) return std::nullopt;
    const std::size_t stride = plane_row_bytes(img.width);
    img.pixels.assign(static_cast<std::size_t>(img.width) * img.height, 0);
    // Eight pixels at a time: each plane byte spreads to one 0/1 byte per pixel, and the four
    // spreads are shifted into place and joined. No byte overflows into the next, so this does
    // not depend on the machine's byte order.
    static const auto spread = [] {
        std::array<std::array<std::uint8_t, 8>, 256> t{};
        for (int b = 0; b < 256; ++b)
            for (int k = 0; k < 8; ++k) t[b][k] = static_cast<std::uint8_t>((b >> (kBitsPerByte - 1 - k)) & 1);
        return t;
    }();
    const auto spread_of = [](std::uint8_t b) {
        std::uint64_t v;
        std::memcpy(&v, spread[b].data(), 8);
        return v;
    };
    const std::uint8_t* row = bytes.data() + 4;
    for (int y = 0; y < img.height; ++y, row += 4 * stride) {
        std::uint8_t* out = img.pixels.data() + static_cast<std::size_t>(y) * img.width;
        for (std::size_t i = 0; i < stride; ++i) {
            const std::uint64_t v = spread_of(row[i]) << 3 | spread_of(row[stride + i]) << 2 |
                                    spread_of(row[2 * stride + i]) << 1 | spread_of(row[3 * stride + i]);
            const std::size_t x = 8 * i;
            // Width 10 has stride 2, so the second step starts at x = 8 and copies 2 bytes; a full
            // 8 would run into the next row, or past the buffer in the last one.
            std::memcpy(out + x, &v, std::min<std::size_t>(8, static_cast<std::size_t>(img.width) - x));
        }
    }
    return img;
}

std::vector<std::uint8_t> encode_image_block(const ImageBlock& image) {
    const std::size_t stride = plane_row_bytes(image.width);
    std::vector<std::uint8_t> out(image_block_size(image.width, image.height), 0);
    out[0] = static_cast<std::uint8_t>(image.width - 1);  // the low byte
    out[1] = static_cast<std::uint8_t>((image.width - 1) >> 8);
    out[2] = static_cast<std::uint8_t>(image.height - 1);
    out[3] = static_cast<std::uint8_t>((image.height - 1) >> 8);
    std::uint8_t* row = out.data() + 4;
    for (int y = 0; y < image.height; ++y, row += 4 * stride) {
        for (int plane = 3; plane >= 0; --plane) {
            std::uint8_t* bits = row + (3 - plane) * stride;
            for (int x = 0; x < image.width; ++x) {
                // Pixel 10 sets bit 0x80 >> 2 = 0x20 of byte 1.
                if (image.at(x, y) & (1 << plane))
                    bits[x >> 3] |= static_cast<std::uint8_t>(0x80 >> (x % kBitsPerByte));
            }
        }
    }
    return out;
}

}  // namespace solis
