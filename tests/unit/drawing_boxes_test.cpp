// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "drawing/boxes.h"
#include "drawing_fixture.h"

namespace solis {
namespace {

using drawing_test::boxes;

// Checks the lines build_box makes from rows of cells: a border above, between and below the rows,
// so n rows give 2n + 1 lines. The expected lines are sketches passed through boxes(), where *
// marks a bar that only goes down, ^ one that only goes up and # one that does both.
TEST(DrawingBoxes, BorderLinesFollowTheBarsAboveAndBelow) {
    const std::vector<std::string> lines = build_box({{"ab", "c"}, {"a", "bc"}});
    // The upper row has its inner bar at column 3 and the lower row at column 2, so the middle
    // border reads * at 2 and ^ at 3.
    const std::vector<std::string> want = {
        boxes("[==*=]"),
        boxes("|ab|c|"),
        boxes("<=*^=>"),
        boxes("|a|bc|"),
        boxes("{=^==}"),
    };
    EXPECT_EQ(lines, want);
}

TEST(DrawingBoxes, ABarInBothRowsCrosses) {
    const std::vector<std::string> lines = build_box({{" x ", "y"}, {" z ", "w"}, {" u ", "t"}});
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], boxes("[===*=]"));
    EXPECT_EQ(lines[2], boxes("<===#=>"));
    EXPECT_EQ(lines[4], boxes("<===#=>"));
    EXPECT_EQ(lines[6], boxes("{===^=}"));
}

TEST(DrawingBoxes, CardNumberTableShape) {
    // Fifteen rows of five cells, 8, 8, 6, 8 and 7 wide, as the card-number table has them.
    std::vector<BoxCells> rows(15, BoxCells{"        ", "   23   ", "  37  ", "   51   ", "   65  "});
    const std::vector<std::string> lines = build_box(rows);
    ASSERT_EQ(lines.size(), 31u);
    // The cells add up to 37 characters and the six bars make 43.
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 43u);
    EXPECT_EQ(lines[0], boxes("[========*========*======*========*=======]"));
    EXPECT_EQ(lines[1], boxes("|        |   23   |  37  |   51   |   65  |"));
    for (int i = 2; i < 30; i += 2) EXPECT_EQ(lines[i], boxes("<========#========#======#========#=======>")) << i;
    EXPECT_EQ(lines[30], boxes("{========^========^======^========^=======}"));
}

TEST(DrawingBoxes, NoRowsGiveOneEmptyBorder) {
    const std::vector<std::string> lines = build_box({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].empty());
}

}  // namespace
}  // namespace solis
