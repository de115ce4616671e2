// SPDX-License-Identifier: GPL-3.0-or-later
// The printing library, opened on first use instead of linked.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/cups_library.h"

namespace solis {
namespace {

TEST(CupsLibrary, TheDesktopsLibraryGivesEveryCallAndIsOpenedOnce) {
    std::string why;
    const CupsLibrary* cups = open_cups_library(why);
    ASSERT_NE(cups, nullptr) << why;
#define SOLIS_EXPECT_FOUND(name) EXPECT_NE(cups->name, nullptr) << #name;
    SOLIS_CUPS_CALLS(SOLIS_EXPECT_FOUND)
#undef SOLIS_EXPECT_FOUND
    // Calls through the table answer.
    setenv("IPP_PORT", "8631", 1);
    EXPECT_EQ(cups->ippPort(), 8631);
    unsetenv("IPP_PORT");
    EXPECT_EQ(open_cups_library(why), cups);
}

TEST(CupsLibrary, AMissingOrWrongLibraryIsRefusedWithAReason) {
    struct Case {
        const char* file;
        const char* said;
    };
    const Case cases[] = {
        {"libsolis-no-such-printing.so.9", "the printing library libsolis-no-such-printing.so.9 cannot be loaded"},
        {"libm.so.6", "the printing library libm.so.6 has no cupsCancelJob2"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(open_cups_library(why, c.file), nullptr) << c.file;
        EXPECT_EQ(why.rfind(c.said, 0), 0u) << why;
        // Asked again, the same answer (the failure is remembered, not retried).
        std::string again;
        EXPECT_EQ(open_cups_library(again, c.file), nullptr);
        EXPECT_EQ(again, why);
    }
}

}  // namespace
}  // namespace solis
