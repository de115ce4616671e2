// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the picture-file loader: any file contents load as a block of the size its header
// claims or not at all, and drawing the file anywhere draws it or its placeholder, on the screen
// and without touching the caller's drawing state.
//
// Input: position x, y and placeholder size w, h (four little-endian 16-bit words; the position
// signed, the size reduced to -8 .. 647 by 8 .. 487), then the file's contents.

#include <cstdint>

#include "drawing/pictures.h"
#include "fuzz_support.h"
#include "support/test_machine.h"

using namespace solis;

namespace {
const fuzz::ScratchDir& scratch() {
    static const fuzz::ScratchDir dir("picture");
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const int x = static_cast<std::int16_t>(in.u16());
    const int y = static_cast<std::int16_t>(in.u16());
    const int w = in.u16() % (kScreenW + 16) - 8;
    const int h = in.u16() % (kScreenH + 16) - 8;
    const std::size_t file_size = in.rest_size();
    scratch().write("pic.put", in.rest(), file_size);

    TestMachine p;
    Context c(p, DataDir(scratch().dir()));
    const auto block = load_picture(c, "pic.put");
    if (block) {
        fuzz::check(file_size <= kMaxPictureBytes, "a file over the size limit was loaded");
        fuzz::check(file_size >= image_block_size(block->width, block->height), "loaded from too few bytes");
        fuzz::check(block->pixels.size() == static_cast<std::size_t>(block->width) * block->height,
                    "pixel count differs from the size");
    }

    c.g.setcolor(3);
    c.g.setfillstyle(1, 5);
    c.g.settextstyle(4, 0, 2);
    draw_picture(c, "pic.put", x, y, w, h);
    fuzz::check(c.g.getcolor() == 3 && c.g.textfont() == 4 && c.g.textsize() == 2,
                "drawing a picture changed the drawing state");
    draw_block(c, block, "pic.put", x, y, w, h);
    c.s.buffer2 = block;
    draw_card_back(c, x, y);
    return 0;
}
