// SPDX-License-Identifier: GPL-3.0-or-later
// The check over the built deck of pictures: every file there, each the size the screens draw it
// at, no picture a copy of another, and no card reduced to a few flat colours (a sign that the
// art came out blank or that the colour reduction lost it).

#include "picture_convert.h"

#include <bitset>
#include <cstring>
#include <map>

namespace solis::pictures {

namespace {
constexpr int kCardWidth = 182, kCardHeight = 300;
constexpr std::size_t kLeastCardColours = 6;
}  // namespace

std::vector<PictureFile> picture_files() {
    std::vector<PictureFile> files;
    for (int n = 1; n <= 78; ++n)
        files.push_back({"card" + std::to_string(n) + ".put", kCardWidth, kCardHeight, true});
    files.push_back({"card.put", 68, 96, false});
    files.push_back({"maidam.put", kCardWidth, kCardHeight, false});
    return files;
}

std::vector<std::string> check_pictures(const std::string& dir) {
    std::vector<std::string> faults;
    // Decoded pixels -> first file. Ordered by size, then bytes.
    struct ByBytes {
        bool operator()(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) const {
            if (a.size() != b.size()) return a.size() < b.size();
            return !a.empty() && std::memcmp(a.data(), b.data(), a.size()) < 0;
        }
    };
    std::map<std::vector<std::uint8_t>, std::string, ByBytes> seen;
    for (const PictureFile& file : picture_files()) {
        const std::string path = dir + "/" + file.name;
        const std::optional<std::vector<std::uint8_t>> bytes = read_bytes(path);
        if (!bytes) {
            faults.push_back(path + ": missing");
            continue;
        }
        if (bytes->size() > kMaxBlockBytes) {
            faults.push_back(path + ": " + std::to_string(bytes->size()) +
                             " bytes, more than a picture file may hold");
        }
        const std::optional<ImageBlock> image = decode_image_block(*bytes);
        if (!image) {
            faults.push_back(path + ": not an image block (too short for the size it declares)");
            continue;
        }
        if (image->width != file.width || image->height != file.height) {
            faults.push_back(path + ": " + std::to_string(image->width) + "x" +
                             std::to_string(image->height) + ", should be " +
                             std::to_string(file.width) + "x" + std::to_string(file.height));
        }
        if (file.card) {
            std::bitset<16> used;
            for (std::uint8_t p : image->pixels) used.set(p & 0x0F);
            if (used.count() < kLeastCardColours) {
                faults.push_back(path + ": uses only " + std::to_string(used.count()) +
                                 " colours, at least " + std::to_string(kLeastCardColours) +
                                 " expected");
            }
        }
        const auto [it, fresh] = seen.emplace(image->pixels, file.name);
        if (!fresh) faults.push_back(path + ": the same picture as " + it->second);
    }
    return faults;
}

}  // namespace solis::pictures
