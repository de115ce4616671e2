// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/graphics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gfx/fonts.h"

namespace solis {

namespace {

// The stroke fonts are drawn a little narrower than tall so that the longest card title,
// 28 characters, fits between the text column at x = 210 and the right edge.
constexpr double kStrokeScaleX = 0.9;
constexpr double kStrokeScaleY = 1.1;
constexpr int kStrokeTop = -16;  // font units above the baseline where the cell begins

const fonts::StrokeFont* stroke_font(int font) {
    if (font == static_cast<int>(TextFont::Gothic)) return &fonts::kGothic;
    if (font == static_cast<int>(TextFont::Triplex)) return &fonts::kTriplex;
    return nullptr;
}

// A stroke font drawn at size 4 is at the scale of its own coordinates.
constexpr double kNaturalSize = 4.0;
double stroke_scale(int size) { return size / kNaturalSize; }

// The classic EGA colour registers: bits 0..2 blue, green and red at two thirds, bits 3..5 the
// same at one third.
constexpr int kTwoThirds = 42, kOneThird = 21, kDimBits = 3;

// The attribute of a text cell before anything is written: entry 14 on entry 0.
constexpr std::uint8_t kStartAttr = 0x0E;

// A stroke's coordinate in pixels: rounded half up, then truncated toward zero, as it always was.
constexpr double kHalf = 0.5;
int to_pixel(double v) { return static_cast<int>(v + kHalf); }

}  // namespace

Graphics::Graphics() {
    for (int reg = 0; reg < kRegisters; ++reg) {
        const auto level = [reg](int bit) {
            const int bright = (reg >> bit) & 1, dim = (reg >> (bit + kDimBits)) & 1;
            return static_cast<std::uint8_t>(bright * kTwoThirds + dim * kOneThird);
        };
        regs_[reg] = Rgb6{level(2), level(1), level(0)};
    }
    reset_palette();
    for (auto& a : cell_attr_) a = kStartAttr;
}

void Graphics::reset_palette() {
    static constexpr std::uint8_t kDefault[kEntries] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    for (int i = 0; i < kEntries; ++i) entry_reg_[i] = kDefault[i];
    ++generation_;
}

void Graphics::setpalette(int entry, int reg) {
    entry_reg_[entry & kEntryMask] = static_cast<std::uint8_t>(reg & kRegisterMask);
    ++generation_;
}

void Graphics::setrgbpalette(int reg, int r, int g, int b) {
    regs_[reg & kRegisterMask] =
        Rgb6{static_cast<std::uint8_t>(r & kLevelMask), static_cast<std::uint8_t>(g & kLevelMask),
             static_cast<std::uint8_t>(b & kLevelMask)};
    ++generation_;
}

Rgb6 Graphics::colour(int entry) const { return regs_[entry_reg_[entry & kEntryMask]]; }

void Graphics::settextstyle(int font, int /*direction*/, int size) {
    font_ = font;
    size_ = size < 1 ? 1 : size;
}

void Graphics::cleardevice() {
    fb_.fill(0);
    ++generation_;
}

void Graphics::bar(int left, int top, int right, int bottom) {
    const int c = fill_pattern_ == 0 ? 0 : fill_colour_;  // the empty fill paints background
    const int x0 = std::max(left, 0), x1 = std::min(right, kScreenW - 1);
    const int y0 = std::max(top, 0), y1 = std::min(bottom, kScreenH - 1);
    if (x0 <= x1)
        for (int y = y0; y <= y1; ++y)
            std::memset(fb_.data() + static_cast<std::size_t>(y) * kScreenW + x0, c,
                        static_cast<std::size_t>(x1 - x0 + 1));
    ++generation_;
}

void Graphics::line(int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, colour_);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
    ++generation_;
}

void Graphics::rectangle(int left, int top, int right, int bottom) {
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
}

void Graphics::putpixel(int x, int y, int c) {
    set(x, y, c & kEntryMask);
    ++generation_;
}

void Graphics::floodfill(int x, int y, int border) {
    // Fills the region around (x, y) bounded by pixels of the border colour (or the screen edge).
    if (x < 0 || y < 0 || x >= kScreenW || y >= kScreenH) return;
    const int fill = fill_pattern_ == 0 ? 0 : fill_colour_;
    border &= kEntryMask;
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(kScreenW) * kScreenH, 0);
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        if (px < 0 || py < 0 || px >= kScreenW || py >= kScreenH) continue;
        const std::size_t i = static_cast<std::size_t>(py) * kScreenW + px;
        if (seen[i] || fb_[i] == border) continue;
        seen[i] = 1;
        fb_[i] = static_cast<std::uint8_t>(fill);
        stack.push_back({px + 1, py});
        stack.push_back({px - 1, py});
        stack.push_back({px, py + 1});
        stack.push_back({px, py - 1});
    }
    ++generation_;
}

void Graphics::draw_bitmap_char(int x, int y, unsigned char ch) {
    // A glyph whose cell is not wholly on the screen is skipped.
    if (x < 0 || y < 0 || x + 8 > kScreenW || y + 8 > kScreenH) return;
    const std::uint8_t* rows = fonts::kBitmap8x8[ch];
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (rows[r] & (0x80 >> c)) set(x + c, y + r, colour_);
}

int Graphics::draw_stroke_char(int x, int y, unsigned char ch) {
    const fonts::StrokeFont* font = stroke_font(font_);
    if (ch < ' ' || ch > '~') ch = '?';
    const fonts::StrokeGlyph& g = font->glyphs[ch - 32];
    const double sx = kStrokeScaleX * stroke_scale(size_), sy = kStrokeScaleY * stroke_scale(size_);
    bool pen = false;
    int lx = 0, ly = 0;
    for (int i = 0; i < g.count; ++i) {
        const fonts::StrokeVertex v = font->vertices[g.first + i];
        if (v.x == -128) { pen = false; continue; }
        const int px = x + to_pixel((v.x - g.left) * sx);
        const int py = y + to_pixel((v.y - kStrokeTop) * sy);
        if (pen) line(lx, ly, px, py);
        lx = px; ly = py; pen = true;
    }
    return to_pixel((g.right - g.left) * sx);
}

int Graphics::textwidth(std::string_view text) const {
    if (const fonts::StrokeFont* font = stroke_font(font_)) {
        const double sx = kStrokeScaleX * stroke_scale(size_);
        int w = 0;
        for (unsigned char ch : text) {
            if (ch < ' ' || ch > '~') ch = '?';
            const auto& g = font->glyphs[ch - 32];
            w += to_pixel((g.right - g.left) * sx);
        }
        return w;
    }
    return static_cast<int>(text.size()) * 8 * size_;
}

void Graphics::outtextxy(int x, int y, std::string_view text) {
    // Only left/top justification is used by the screens; centring is honoured horizontally.
    if (just_h_ == 1) x -= textwidth(text) / 2;
    else if (just_h_ == 2) x -= textwidth(text);
    const int x0 = x;
    if (stroke_font(font_)) {
        for (unsigned char ch : text) x += draw_stroke_char(x, y, ch);
    } else {
        for (unsigned char ch : text) {
            if (ch != ' ') draw_bitmap_char(x, y, ch);
            x += 8;
        }
    }
    ++generation_;
    if (text_hook_) {
        // A stroke glyph reaches from the cell's top to below the baseline.
        const int h = stroke_font(font_) ? static_cast<int>(40 * kStrokeScaleY * stroke_scale(size_) + 0.5) : 8;
        text_hook_(text_hook_user_, x0, y, x - x0, h, colour_, text);
    }
}

void Graphics::putimage(int x, int y, const ImageBlock& block) {
    // The part on the screen, a row at a time.
    const int c0 = std::max(0, -x), c1 = std::min(block.width, kScreenW - x);
    const int r0 = std::max(0, -y), r1 = std::min(block.height, kScreenH - y);
    if (c0 < c1)
        for (int r = r0; r < r1; ++r)
            std::memcpy(fb_.data() + static_cast<std::size_t>(y + r) * kScreenW + (x + c0),
                        block.pixels.data() + static_cast<std::size_t>(r) * block.width + c0,
                        static_cast<std::size_t>(c1 - c0));
    ++generation_;
}

void Graphics::write_cell(int col, int row, unsigned char ch, int fg, int bg) {
    if (col < 1 || col > kTextCols || row < 1 || row > kTextRows) return;
    cell_attr_[static_cast<std::size_t>(row - 1) * kTextCols + (col - 1)] =
        static_cast<std::uint8_t>(((bg & kEntryMask) << 4) | (fg & kEntryMask));
    const int x0 = 8 * (col - 1), y0 = 16 * (row - 1);
    const std::uint8_t* rows = fonts::kBitmap8x16[ch];
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 8; ++c) set(x0 + c, y0 + r, (rows[r] & (0x80 >> c)) ? fg : bg);
    ++generation_;
    if (text_hook_) {
        const char one = static_cast<char>(ch);
        text_hook_(text_hook_user_, x0, y0, 8, 16, fg & kEntryMask, std::string_view(&one, 1));
    }
}

int Graphics::cell_fg(int col, int row) const {
    return cell_attr_[static_cast<std::size_t>(row - 1) * kTextCols + (col - 1)] & kEntryMask;
}
int Graphics::cell_bg(int col, int row) const {
    return cell_attr_[static_cast<std::size_t>(row - 1) * kTextCols + (col - 1)] >> 4;
}

}  // namespace solis
