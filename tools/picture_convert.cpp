// SPDX-License-Identifier: GPL-3.0-or-later
// Colour reduction and the putconv command.
//
// The art is drawn in the palette's own colours wherever it can be, so flat areas must come out
// exactly as drawn: a pixel that already is a palette colour is taken as it is and neither
// receives nor passes on any diffused error. Only the in-between colours that anti-aliasing and
// the odd gradient produce are dithered.

#include "picture_convert.h"

#include <algorithm>
#include <ostream>

namespace solis::pictures {

namespace {

std::optional<int> exact_colour(int r, int g, int b) {
    for (int i = 0; i < static_cast<int>(kPalette.size()); ++i) {
        const Rgb& p = kPalette[static_cast<std::size_t>(i)];
        if (p.r == r && p.g == g && p.b == b) return i;
    }
    return std::nullopt;
}

// Floyd-Steinberg weights, in sixteenths: ahead, behind-below, below, ahead-below.
constexpr int kAhead = 7, kBehindBelow = 3, kBelow = 5, kAheadBelow = 1;

}  // namespace

int nearest_colour(int r, int g, int b) {
    int best = 0;
    long best_distance = -1;
    for (int i = 0; i < static_cast<int>(kPalette.size()); ++i) {
        const Rgb& p = kPalette[static_cast<std::size_t>(i)];
        const long dr = r - p.r, dg = g - p.g, db = b - p.b;
        const long distance = dr * dr + dg * dg + db * db;
        if (best_distance < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

ImageBlock reduce_to_palette(const RgbaImage& image) {
    const int w = image.width;
    const int h = image.height;
    ImageBlock out;
    out.width = w;
    out.height = h;
    out.pixels.assign(static_cast<std::size_t>(w) * h, 0);

    // Colours laid over black, with room for the error diffused into them (in 1/16 units).
    std::vector<int> colour(static_cast<std::size_t>(w) * h * 3);
    std::vector<bool> exact(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < exact.size(); ++i) {
        const std::uint8_t* px = &image.rgba[i * 4];
        for (int c = 0; c < 3; ++c) colour[i * 3 + c] = (px[c] * px[3] + 127) / 255 * 16;
        const std::optional<int> e =
            exact_colour(colour[i * 3] / 16, colour[i * 3 + 1] / 16, colour[i * 3 + 2] / 16);
        if (e) out.pixels[i] = static_cast<std::uint8_t>(*e);
        exact[i] = e.has_value();
    }

    auto spread = [&](int x, int y, const int(&error)[3], int weight) {
        if (x < 0 || x >= w || y >= h) return;
        const std::size_t i = static_cast<std::size_t>(y) * w + x;
        if (exact[i]) return;
        for (int c = 0; c < 3; ++c) colour[i * 3 + c] += error[c] * weight / 16;
    };

    for (int y = 0; y < h; ++y) {
        const bool forward = y % 2 == 0;
        const int step = forward ? 1 : -1;
        for (int k = 0; k < w; ++k) {
            const int x = forward ? k : w - 1 - k;
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            if (exact[i]) continue;
            int want[3];
            for (int c = 0; c < 3; ++c) want[c] = std::clamp(colour[i * 3 + c], 0, 255 * 16);
            const int index =
                nearest_colour((want[0] + 8) / 16, (want[1] + 8) / 16, (want[2] + 8) / 16);
            out.pixels[i] = static_cast<std::uint8_t>(index);
            const Rgb& got = kPalette[static_cast<std::size_t>(index)];
            const int error[3] = {want[0] - got.r * 16, want[1] - got.g * 16, want[2] - got.b * 16};
            spread(x + step, y, error, kAhead);
            spread(x - step, y + 1, error, kBehindBelow);
            spread(x, y + 1, error, kBelow);
            spread(x + step, y + 1, error, kAheadBelow);
        }
    }
    return out;
}

int putconv_main(const std::vector<std::string>& args, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: putconv IN.png OUT.put\n";
        return 2;
    }
    const std::string& in = args[0];
    const std::string& out = args[1];
    std::string error;
    const std::optional<RgbaImage> png = read_png(in, error);
    if (!png) {
        err << "putconv: " << in << ": " << error << "\n";
        return 1;
    }
    const std::size_t bytes = image_block_size(png->width, png->height);
    if (bytes > kMaxBlockBytes) {
        err << "putconv: " << in << ": a " << png->width << "x" << png->height << " picture needs "
            << bytes << " bytes, more than the " << kMaxBlockBytes << " a picture file may hold\n";
        return 1;
    }
    if (!write_bytes(out, encode_image_block(reduce_to_palette(*png)), error)) {
        err << "putconv: " << out << ": " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace solis::pictures
