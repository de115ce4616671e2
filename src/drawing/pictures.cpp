// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/pictures.h"

#include <cstdio>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "drawing/frame.h"
#include "drawing/style.h"
#include "model/catalogue.h"
#include "platform/process.h"
#include "platform/regular_file.h"

namespace solis {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool fits_on_screen(const ImageBlock& b, int x, int y) {
    return x >= 0 && y >= 0 && x + b.width <= kScreenW && y + b.height <= kScreenH;
}

std::optional<ImageBlock> read_picture(Context& c, const std::string& name);

}  // namespace

std::optional<ImageBlock> load_picture(Context& c, const std::string& name) {
    // No memory for the picture: it is not shown (the placeholder is), and the program goes on.
    try {
        return read_picture(c, name);
    } catch (const std::bad_alloc&) {
        process::diagnostic("solis-tarot: not enough memory for a picture");
        return std::nullopt;
    }
}

namespace {

std::optional<ImageBlock> read_picture(Context& c, const std::string& name) {
    const File file(open_regular_file(c.data.path(name)));
    if (!file) return std::nullopt;
    if (std::fseek(file.get(), 0, SEEK_END) != 0) return std::nullopt;
    const long size = std::ftell(file.get());
    if (size < 0 || static_cast<unsigned long>(size) > kMaxPictureBytes) return std::nullopt;
    if (std::fseek(file.get(), 0, SEEK_SET) != 0) return std::nullopt;

    const std::size_t file_size = static_cast<std::size_t>(size);
    std::vector<std::uint8_t> buffer(picture_buffer_size(file_size), 0);
    if (std::fread(buffer.data(), 1, file_size, file.get()) != file_size) return std::nullopt;
    // Only the file's own bytes count: a block that claims more rows than the file holds is short.
    return decode_image_block(std::span<const std::uint8_t>(buffer.data(), file_size));
}

// The black strip under a card picture.
constexpr int kStripLeft = 7, kStripTop = 372, kStripRight = 188, kStripBottom = 374;

// The placeholder's name is drawn only where a line of 8 x 8 text and its margins fit.
constexpr int kMinLabelHeight = 12;

}  // namespace

void draw_placeholder(Context& c, const std::string& name, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    // Drawn as a block of its own so that the caller's colour and fill style stay as they were.
    ImageBlock box{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h, kPlaceholderFill)};
    for (int i = 0; i < w; ++i) {
        box.pixels[static_cast<std::size_t>(i)] = kPlaceholderEdge;
        box.pixels[static_cast<std::size_t>(h - 1) * w + i] = kPlaceholderEdge;
    }
    for (int j = 0; j < h; ++j) {
        box.pixels[static_cast<std::size_t>(j) * w] = kPlaceholderEdge;
        box.pixels[static_cast<std::size_t>(j) * w + (w - 1)] = kPlaceholderEdge;
    }
    c.g.putimage(x, y, box);

    // The name, centred, cut to what fits inside the outline with a pixel to spare on each side.
    const std::size_t room = static_cast<std::size_t>(w > 4 ? (w - 4) / 8 : 0);
    const std::string label = name.substr(0, room);
    if (label.empty() || h < kMinLabelHeight) return;
    const int colour = c.g.getcolor(), font = c.g.textfont(), size = c.g.textsize();
    c.g.settextstyle(TextFont::Bitmap, kBitmapSize);
    c.g.setcolor(kPlaceholderText);
    c.g.outtextxy(x + (w - 8 * static_cast<int>(label.size())) / 2, y + (h - 8) / 2, label);
    c.g.settextstyle(font, 0, size);
    c.g.setcolor(colour);
}

void draw_block(Context& c, const std::optional<ImageBlock>& block, const std::string& name, int x, int y,
                int w, int h) {
    if (block && fits_on_screen(*block, x, y)) c.g.putimage(x, y, *block);
    else draw_placeholder(c, name, x, y, w, h);
}

void draw_picture(Context& c, const std::string& name, int x, int y, int w, int h) {
    draw_block(c, load_picture(c, name), name, x, y, w, h);
}

void draw_card_back(Context& c, int x, int y) {
    draw_block(c, c.s.buffer2, "card.put", x, y, kCardBackW, kCardBackH);
}

void draw_card_picture(Context& c, int card) {
    if (card >= 1 && card <= kCardCount) {
        draw_picture(c, "card" + std::to_string(card) + ".put", kPictureX, kPictureY, kPictureW, kPictureH);
        c.g.setfillstyle(kSolidFill, colour::kBlack);
        c.g.bar(kStripLeft, kStripTop, kStripRight, kStripBottom);
    }
    c.g.setcolor(colour::kBlack);
}

// Only the low 16 bits of CardNo name the card.
void Display4(Context& c) { draw_card_picture(c, static_cast<std::int16_t>(c.s.CardNo)); }

}  // namespace solis
