// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/boxes.h"

#include <algorithm>

namespace solis {

std::string box_text_row(const BoxCells& cells) {
    std::string row(1, box::kVertical);
    for (const std::string& cell : cells) {
        row += cell;
        row += box::kVertical;
    }
    return row;
}

namespace {

// A missing row, or a column past the end of a shorter row, counts as no bar, so rows of unequal
// length can be compared.
bool bar_at(const std::string* row, std::size_t col) {
    return row != nullptr && col < row->size() && (*row)[col] == box::kVertical;
}

std::string border_row(const std::string* above, const std::string* below, std::size_t width) {
    std::string row(width, box::kHorizontal);
    // No text rows give width 0, and front() and back() below must not run on an empty string.
    if (width == 0) return row;
    for (std::size_t col = 1; col + 1 < width; ++col) {
        const bool up = bar_at(above, col), down = bar_at(below, col);
        row[col] = up && down ? box::kCross : down ? box::kDownTee : up ? box::kUpTee : box::kHorizontal;
    }
    row.front() = !above ? box::kTopLeft : !below ? box::kBottomLeft : box::kLeftTee;
    row.back() = !above ? box::kTopRight : !below ? box::kBottomRight : box::kRightTee;
    return row;
}

}  // namespace

// The rows {"a", "b"} and {"abc"} become five-character texts with bars at columns 0, 2, 4 and 0,
// 4, so the border between them gets an up tee at column 2.
std::vector<std::string> build_box(const std::vector<BoxCells>& text_rows) {
    std::vector<std::string> texts;
    texts.reserve(text_rows.size());
    for (const BoxCells& cells : text_rows) texts.push_back(box_text_row(cells));
    std::size_t width = 0;
    for (const std::string& t : texts) width = std::max(width, t.size());

    std::vector<std::string> lines;
    lines.reserve(2 * texts.size() + 1);
    // Takes one turn more than there are rows: the last has no row below and adds only the closing
    // border.
    for (std::size_t i = 0; i <= texts.size(); ++i) {
        const std::string* above = i > 0 ? &texts[i - 1] : nullptr;
        const std::string* below = i < texts.size() ? &texts[i] : nullptr;
        lines.push_back(border_row(above, below, width));
        if (below) lines.push_back(*below);
    }
    return lines;
}

}  // namespace solis
