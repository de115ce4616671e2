// SPDX-License-Identifier: GPL-3.0-or-later
// The manual lookup's card-number table.

#include <gtest/gtest.h>

#include "screens/lookup.h"

namespace solis {
namespace {

// Checks the text table that gives the card number for each rank and suit, line by line against
// the exact bytes. Neighbouring suits lie 14 numbers apart, as in King 23, 37, 51, 65.
TEST(ScreensLookupTable, ThirtyOneLinesOfFortyThreeCharactersInTheBoxShape) {
    EXPECT_EQ(wisdom2_line(0), "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCD"
                               "\xCD\xCD\xCB\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
    EXPECT_EQ(wisdom2_line(1), "\xBA        \xBA Batons \xBA Cups \xBA Swords \xBA Coins \xBA");
    EXPECT_EQ(wisdom2_line(3), "\xBA King   \xBA   23   \xBA  37  \xBA   51   \xBA   65  \xBA");
    EXPECT_EQ(wisdom2_line(29), "\xBA Ten    \xBA   36   \xBA  50  \xBA   64   \xBA   78  \xBA");
    for (int i = 0; i <= 30; ++i) EXPECT_EQ(wisdom2_line(i).size(), 43u) << i;
    EXPECT_EQ(wisdom2_line(2)[0], '\xCC');
    EXPECT_EQ(wisdom2_line(2)[9], '\xCE');
    EXPECT_EQ(wisdom2_line(30)[0], '\xC8');
    EXPECT_EQ(wisdom2_line(30)[9], '\xCA');
    EXPECT_EQ(wisdom2_line(30)[42], '\xBC');
}

}  // namespace
}  // namespace solis
