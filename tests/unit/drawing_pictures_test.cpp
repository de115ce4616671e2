// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <string>
#include <vector>

#include "drawing/pictures.h"
#include "drawing_fixture.h"

namespace solis {
namespace {

using namespace drawing_test;

TEST(DrawingPictures, BufferIsRoundedDownToSixteenPlusSixteen) {
    const struct {
        std::size_t file, buffer;
    } cases[] = {{0, 16},   {1, 16},   {15, 16},  {16, 32},       {17, 32},
                 {31, 32},  {32, 48},  {27604, 27616}, {65519, 65520}};
    // The size is cut to a multiple of 16 and 16 is added: 27604 goes down to 27600 and gives
    // 27616, while 15 goes down to 0 and gives 16. The buffer is therefore always larger than the
    // file.
    for (const auto& tc : cases) EXPECT_EQ(picture_buffer_size(tc.file), tc.buffer) << tc.file;
    // A size that is a multiple of 16 gets a buffer 16 bytes larger.
    for (std::size_t size = 16; size <= 160; size += 16) EXPECT_EQ(picture_buffer_size(size), size + 16);
    // 65519 is the last size whose buffer, 65520, still fits in 16 bits; a file of 65520 bytes
    // would need 65536.
    EXPECT_EQ(kMaxPictureBytes, 65519u);
}

TEST(DrawingPictures, GoodPictureIsDrawnPixelForPixel) {
    Rig rig;
    Context& c = rig.c;
    const ImageBlock pic = fixture_picture(5);
    rig.write_picture("card9.put", pic);
    c.g.cleardevice();
    draw_picture(c, "card9.put", 7, 72, 182, 300);
    EXPECT_TRUE(block_shows(c.g, pic, 7, 72));
    // Counting black catches two things at once: ink outside the picture's 182 by 300 box, and
    // picture pixels that were left undrawn, as the fixture itself has no black ones.
    EXPECT_EQ(count_of(c.g, 0, 0, 639, 479, 0), kScreenW * kScreenH - 182 * 300);
}

TEST(DrawingPictures, BytesAfterTheLastRowAreIgnored) {
    Rig rig;
    const ImageBlock pic = solid_block(20, 10, 4);
    std::vector<std::uint8_t> bytes = encode_image_block(pic);
    // The extra bytes are 0xFF, so they would show up in the pixels if they were taken for picture
    // data.
    bytes.resize(bytes.size() + 33, 0xFF);
    rig.write_file("card2.put", bytes);
    const std::optional<ImageBlock> got = load_picture(rig.c, "card2.put");
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->width, 20);
    EXPECT_EQ(got->height, 10);
    // Comparing the whole pixel array also proves that the extra bytes did not make it longer.
    EXPECT_EQ(got->pixels, pic.pixels);
}

TEST(DrawingPictures, TheLargestFileThatFitsTheLoaderIsRead) {
    // A block padded out to exactly 65519 bytes still loads; one byte more does not.
    Rig rig;
    const ImageBlock pic = solid_block(68, 96, 3);
    std::vector<std::uint8_t> bytes = encode_image_block(pic);
    // The block's own data is much shorter than this. The zeros only bring the file up to the
    // limit, so its size alone decides between the two loads.
    bytes.resize(kMaxPictureBytes, 0);
    rig.write_file("card.put", bytes);
    EXPECT_TRUE(load_picture(rig.c, "card.put").has_value());
    bytes.push_back(0);
    rig.write_file("card.put", bytes);
    EXPECT_FALSE(load_picture(rig.c, "card.put").has_value());
}

// The four numbers are the point and box handed to draw_picture, and so the place where the
// placeholder must appear. In the last two cases the file is good, but its block can't be drawn at
// that point.
struct FailureCase {
    const char* what;
    std::function<void(const Rig&)> make;  // leaves a bad "card40.put" (or none) in the data dir
    int x, y, w, h;
};

// The header is kept as encoded, so it still claims the full size while rows are missing. The
// caller must pass a length below the encoded one, because resize would otherwise pad with zeros.
std::vector<std::uint8_t> truncated(const ImageBlock& b, std::size_t keep) {
    std::vector<std::uint8_t> bytes = encode_image_block(b);
    bytes.resize(keep);
    return bytes;
}

// The list is built on the first call and kept for the rest of the run, so both tests can loop
// over the returned reference.
const std::vector<FailureCase>& failure_cases() {
    static const std::vector<FailureCase> cases = {
        {"missing", [](const Rig&) {}, 7, 72, 182, 300},
        {"a directory, not a file",
         [](const Rig& r) { std::filesystem::create_directory(r.dir.path() / "card40.put"); }, 7, 72, 182, 300},
        {"a FIFO that nothing writes to",
         [](const Rig& r) { ASSERT_EQ(::mkfifo((r.dir.path() / "card40.put").c_str(), 0644), 0); }, 7, 72, 182, 300},
        {"a device, not a file",
         [](const Rig& r) { std::filesystem::create_symlink("/dev/zero", r.dir.path() / "card40.put"); }, 7, 72, 182,
         300},
        {"empty", [](const Rig& r) { r.write_file("card40.put", {}); }, 7, 72, 182, 300},
        {"shorter than its header", [](const Rig& r) { r.write_file("card40.put", {0x10, 0x00}); }, 7, 72, 182, 300},
        {"fewer rows than it claims",
         [](const Rig& r) { r.write_file("card40.put", truncated(fixture_picture(1), 20000)); }, 7, 72, 182, 300},
        {"larger than the loader takes",
         [](const Rig& r) { r.write_picture("card40.put", solid_block(480, 300, 5)); }, 100, 100, 182, 300},
        {"does not fit at its point",
         [](const Rig& r) { r.write_picture("card40.put", solid_block(200, 200, 5)); }, 450, 300, 68, 96},
        {"does not fit left of the screen",
         [](const Rig& r) { r.write_picture("card40.put", solid_block(20, 20, 5)); }, -5, 300, 68, 96},
    };
    return cases;
}

void expect_placeholder(const Graphics& g, const std::string& name, int x, int y, int w, int h,
                        const std::string& what) {
    // Both edges are inclusive: a box at x 7 that is 182 wide ends at 188, and one at y 72 that is
    // 300 high ends at 371.
    const int right = x + w - 1, bottom = y + h - 1;
    EXPECT_EQ(count_not(g, x, y, right, y, kPlaceholderEdge), 0) << what;
    EXPECT_EQ(count_not(g, x, bottom, right, bottom, kPlaceholderEdge), 0) << what;
    EXPECT_EQ(count_not(g, x, y, x, bottom, kPlaceholderEdge), 0) << what;
    EXPECT_EQ(count_not(g, right, y, right, bottom, kPlaceholderEdge), 0) << what;
    const int inside = (w - 2) * (h - 2);
    const int fill = count_of(g, x + 1, y + 1, right - 1, bottom - 1, kPlaceholderFill);
    const int text = count_of(g, x + 1, y + 1, right - 1, bottom - 1, kPlaceholderText);
    // Fill and text together must account for each pixel inside the outline, so a third colour or
    // a hole in the fill breaks the sum. For a box of 182 by 300 that is 180 * 298 = 53640 pixels.
    EXPECT_EQ(fill + text, inside) << what;
    EXPECT_GT(text, 0) << what;
    // As much of the name as fits inside the outline, centred.
    const std::string label = name.substr(0, static_cast<std::size_t>((w - 4) / 8));
    const int tx = x + (w - 8 * static_cast<int>(label.size())) / 2, ty = y + (h - 8) / 2;
    EXPECT_EQ(read_text(g, tx, ty, label.size(), kPlaceholderText), label) << what;
}

TEST(DrawingPictures, UnusablePictureShowsThePlaceholder) {
    for (const FailureCase& tc : failure_cases()) {
        Rig rig;
        Context& c = rig.c;
        // The file has to be in place before the draw, and each case has its own rig so that they
        // can all use the name card40.put.
        tc.make(rig);
        c.g.setfillstyle(1, 6);
        c.g.bar(0, 0, 639, 479);
        draw_picture(c, "card40.put", tc.x, tc.y, tc.w, tc.h);
        if (tc.x >= 0) {
            expect_placeholder(c.g, "card40.put", tc.x, tc.y, tc.w, tc.h, tc.what);
            // Nothing outside the box changed.
            EXPECT_EQ(count_of(c.g, 0, 0, 639, 479, 6), kScreenW * kScreenH - tc.w * tc.h) << tc.what;
        } else {
            // Cut at the screen's edge like any drawing.
            const int shown = (tc.w + tc.x) * tc.h;
            EXPECT_EQ(count_of(c.g, 0, 0, 639, 479, 6), kScreenW * kScreenH - shown) << tc.what;
            // The left outline lies off the screen, so column 0 shows the fill. The first and last
            // rows are left out because the top and bottom outlines cross them.
            EXPECT_EQ(count_not(c.g, 0, tc.y + 1, 0, tc.y + tc.h - 2, kPlaceholderFill), 0) << tc.what;
            EXPECT_EQ(count_not(c.g, 0, tc.y, tc.w + tc.x - 1, tc.y, kPlaceholderEdge), 0) << tc.what;
        }
    }
}

TEST(DrawingPictures, UnusablePictureLoadsAsNothing) {
    for (const FailureCase& tc : failure_cases()) {
        if (tc.x < 0 || tc.w == 68) continue;  // those files are fine, only their point is not
        Rig rig;
        tc.make(rig);
        // For the FIFO the call must also return at all, since an ordinary blocking open for
        // reading waits for a writer. The link to /dev/zero is a similar case, as reading it never
        // reaches an end.
        EXPECT_FALSE(load_picture(rig.c, "card40.put").has_value()) << tc.what;
    }
}

TEST(DrawingPictures, PlaceholderKeepsTheCallersDrawingState) {
    Rig rig;
    Context& c = rig.c;
    // The colour, font and fill are chosen to differ from what the placeholder uses, so a value
    // that is not put back can be seen. No maidam.put is written, which forces the placeholder.
    c.g.setcolor(7);
    c.g.settextstyle(4, 0, 4);
    c.g.setfillstyle(1, 11);
    draw_picture(c, "maidam.put", 7, 72, 182, 300);
    EXPECT_EQ(c.g.getcolor(), 7);
    EXPECT_EQ(c.g.textfont(), 4);
    EXPECT_EQ(c.g.textsize(), 4);
    // The fill style is checked by its effect: a bar of a single pixel must come out in 11.
    c.g.bar(600, 400, 600, 400);
    EXPECT_EQ(c.g.pixel(600, 400), 11);
}

TEST(DrawingPictures, PlaceholderNameIsCutToTheBox) {
    Rig rig;
    Context& c = rig.c;
    c.g.cleardevice();
    draw_placeholder(c, "card78.put", 100, 100, 68, 96);
    // Eight characters fit inside a 68-pixel box.
    EXPECT_EQ(read_text(c.g, 102, 144, 8, kPlaceholderText), "card78.p");
    // If the text pixels on the whole screen equal those in the 64 by 8 cell area, the two
    // characters that were cut off have not been drawn anywhere else.
    EXPECT_EQ(count_of(c.g, 0, 0, 639, 479, kPlaceholderText), count_of(c.g, 102, 144, 165, 151, kPlaceholderText));
}

}  // namespace
}  // namespace solis
