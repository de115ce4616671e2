// SPDX-License-Identifier: GPL-3.0-or-later
// The check over a directory of built pictures.

#include "picture_convert.h"
#include "tools_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace solis {
namespace {

using tools_test::ScratchDir;

// A picture in all 16 colours, told apart from the others by its first two pixels.
ImageBlock sample(int n, int width, int height, int colours = 16) {
    ImageBlock img{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            img.pixels.push_back(static_cast<std::uint8_t>((x + y) % colours));
    }
    // Pixels 0 and 1 hold the two lowest digits of n in base `colours`: in 16 colours n = 18 gives
    // 2 and 1. Pictures of one size and colour count therefore differ as long as their n stay
    // below colours * colours, here 256. The image needs at least two pixels.
    img.pixels[0] = static_cast<std::uint8_t>(n % colours);
    img.pixels[1] = static_cast<std::uint8_t>(n / colours % colours);
    return img;
}

void write_block(const ScratchDir& dir, const std::string& name, const ImageBlock& img) {
    std::string error;
    // A failed ASSERT leaves only this helper, which has to return void for the macro to compile;
    // the calling test carries on.
    ASSERT_TRUE(pictures::write_bytes(dir.file(name), encode_image_block(img), error)) << error;
}

void write_deck(const ScratchDir& dir) {
    // n follows the order of picture_files(), and the cases below lean on that numbering:
    // sample(7, ...) repeats what card8.put received.
    int n = 0;
    for (const pictures::PictureFile& f : pictures::picture_files())
        write_block(dir, f.name, sample(n++, f.width, f.height));
}

TEST(ToolsPictureCheck, CompleteDeckPasses) {
    ScratchDir dir;
    write_deck(dir);
    EXPECT_EQ(pictures::check_pictures(dir.str()), std::vector<std::string>{});
}

TEST(ToolsPictureCheck, EachFaultIsNamed) {
    struct Case {
        const char* what;
        std::function<void(const ScratchDir&)> breakit;
        std::string fault;  // after the file's path
    };
    // The whole fault list is compared, so a case may cause one fault and no second one. Cutting a
    // file to 1000 bytes keeps its header, so the declared size can still be read.
    const Case cases[] = {
        {"missing", [](const ScratchDir& d) { std::filesystem::remove(d.file("card7.put")); },
         "card7.put: missing"},
        {"back drawn at card size",
         [](const ScratchDir& d) { write_block(d, "card.put", sample(200, 182, 300)); },
         "card.put: 182x300, should be 68x96"},
        {"card a copy of another",
         [](const ScratchDir& d) { write_block(d, "card9.put", sample(7, 182, 300)); },
         "card9.put: the same picture as card8.put"},
        {"too few colours",
         [](const ScratchDir& d) { write_block(d, "card3.put", sample(2, 182, 300, 5)); },
         "card3.put: uses only 5 colours, at least 6 expected"},
        {"truncated",
         [](const ScratchDir& d) { std::filesystem::resize_file(d.file("maidam.put"), 1000); },
         "maidam.put: not an image block (too short for the size it declares)"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        write_deck(dir);
        c.breakit(dir);
        EXPECT_EQ(pictures::check_pictures(dir.str()),
                  std::vector<std::string>{dir.str() + "/" + c.fault})
            << c.what;
    }
}

TEST(ToolsPictureCheck, SixColoursAreEnoughForACard) {
    ScratchDir dir;
    write_deck(dir);
    // Six is the lowest count that passes, as 5 is a fault above. The pattern uses 0 to 5, and the
    // first two pixels, 2 and 0, add no seventh colour.
    write_block(dir, "card3.put", sample(2, 182, 300, 6));
    EXPECT_EQ(pictures::check_pictures(dir.str()), std::vector<std::string>{});
}

}  // namespace
}  // namespace solis
