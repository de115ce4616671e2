// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 640 x 480, 16-colour drawing surface and its palette.
//
// The framebuffer holds palette indices; the palette maps each of the 16 entries to one of 64
// colour registers of 6-bit red, green and blue, as the old VGA hardware did. Drawing follows the
// classic graphics-library rules the screens were designed for: a current colour, a fill style,
// a text style and justification, and text that sets glyph pixels only. The calls keep that
// library's names (setcolor, outtextxy, bar, ...) because the screens' steps are described in them.

#include <array>
#include <cstdint>
#include <string_view>

#include "gfx/image_block.h"

namespace solis {

inline constexpr int kScreenW = 640;
inline constexpr int kScreenH = 480;

// Sixteen palette entries over 64 colour registers of 6-bit levels; a value is masked to its range.
inline constexpr int kEntries = 16, kEntryMask = kEntries - 1;
inline constexpr int kRegisters = 64, kRegisterMask = kRegisters - 1, kLevelMask = kRegisters - 1;
inline constexpr int kWhiteEntry = kEntries - 1;  // white in the power-on palette

// The text cells: 80 columns by 30 rows of 8 x 16.
inline constexpr int kTextCols = 80, kTextRows = 30;

struct Rgb6 {
    std::uint8_t r, g, b;  // 0..63
    bool operator==(const Rgb6&) const = default;
};

enum class TextFont { Bitmap = 0, Triplex = 1, Gothic = 4 };

// The other arguments of the drawing calls, by what they mean.
inline constexpr int kSolidFill = 1;               // setfillstyle: every pixel in the fill colour
inline constexpr int kHorizontal = 0;              // settextstyle: the only direction drawn
inline constexpr int kLeftText = 0, kTopText = 2;  // settextjustify: (x, y) is the top left corner

class Graphics {
public:
    Graphics();

    // Palette.
    void reset_palette();                         // the power-on EGA mapping
    void setpalette(int entry, int reg);          // entry 0..15 -> colour register 0..63
    void setrgbpalette(int reg, int r, int g, int b);
    Rgb6 colour(int entry) const;                 // what an entry shows now
    void setbkcolor(int c) { bkcolor_ = c & kEntryMask; }
    int getbkcolor() const { return bkcolor_; }

    // Drawing state.
    void setcolor(int c) { colour_ = c & kEntryMask; }
    int getcolor() const { return colour_; }
    void setfillstyle(int pattern, int c) {
        fill_pattern_ = pattern;
        fill_colour_ = c & kEntryMask;
    }
    void settextstyle(int font, int direction, int size);
    void settextstyle(TextFont font, int size) { settextstyle(static_cast<int>(font), kHorizontal, size); }
    void settextjustify(int horiz, int vert) { just_h_ = horiz; just_v_ = vert; }
    int textfont() const { return font_; }
    int textsize() const { return size_; }

    // Drawing.
    void cleardevice();
    void bar(int left, int top, int right, int bottom);        // filled, no outline
    void rectangle(int left, int top, int right, int bottom);  // one-pixel outline
    void floodfill(int x, int y, int border);
    void line(int x0, int y0, int x1, int y1);
    void putpixel(int x, int y, int c);
    void outtextxy(int x, int y, std::string_view text);
    void putimage(int x, int y, const ImageBlock& block);      // replaces, clipped to the screen
    int textwidth(std::string_view text) const;

    // Told of every text just drawn, for a machine that offers the screen's words to a screen
    // reader: the box it was drawn in (after justification), its colour and its characters; a text
    // cell written is a box of 8 x 16 with one character. Drawing does not change.
    using TextHook = void (*)(void* user, int x, int y, int w, int h, int colour, std::string_view text);
    void set_text_hook(TextHook hook, void* user) {
        text_hook_ = hook;
        text_hook_user_ = user;
    }

    // Text cells: an 80 x 30 grid of 8 x 16 cells over the same surface. Writing a character
    // fills its whole cell (background included). col and row count from 1.
    void write_cell(int col, int row, unsigned char ch, int fg, int bg);
    int cell_fg(int col, int row) const;
    int cell_bg(int col, int row) const;

    // Framebuffer access.
    std::uint8_t pixel(int x, int y) const { return fb_[static_cast<std::size_t>(y) * kScreenW + x]; }
    const std::array<std::uint8_t, kScreenW * kScreenH>& framebuffer() const { return fb_; }
    // Bumped by every change of pixels or palette; the window presents only when it moved.
    std::uint64_t generation() const { return generation_; }

private:
    void set(int x, int y, int c) {
        if (x >= 0 && y >= 0 && x < kScreenW && y < kScreenH)
            fb_[static_cast<std::size_t>(y) * kScreenW + x] = static_cast<std::uint8_t>(c);
    }
    void draw_bitmap_char(int x, int y, unsigned char ch);
    int draw_stroke_char(int x, int y, unsigned char ch);  // returns the advance in pixels

    std::array<std::uint8_t, kScreenW * kScreenH> fb_{};
    std::array<std::uint8_t, kEntries> entry_reg_{};
    std::array<Rgb6, kRegisters> regs_{};
    std::array<std::uint8_t, kTextCols * kTextRows> cell_attr_{};
    int colour_ = kWhiteEntry, fill_pattern_ = kSolidFill, fill_colour_ = kWhiteEntry, bkcolor_ = 0;
    int font_ = 0, size_ = 1, just_h_ = 0, just_v_ = 2;
    std::uint64_t generation_ = 0;
    TextHook text_hook_ = nullptr;
    void* text_hook_user_ = nullptr;
};

}  // namespace solis
