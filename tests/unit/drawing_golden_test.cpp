// SPDX-License-Identifier: GPL-3.0-or-later
// Golden framebuffers of the screens that matter, drawn over fixture pictures made here so that
// they do not change when the card art does. Refresh with SOLIS_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include "drawing/frame.h"
#include "drawing/info.h"
#include "drawing/layouts.h"
#include "drawing_fixture.h"

namespace solis {
namespace {

using namespace drawing_test;

class DrawingGolden : public ::testing::Test {
protected:
    void SetUp() override {
        rig.write_picture("maidam.put", fixture_picture(2));
        rig.write_picture("card.put", fixture_card_back());
    }

    // The opening screen as start-up draws it.
    void opening() {
        Context& c = rig.c;
        c.g.cleardevice();
        Startup_Mask(c);
        MaskMain(c);
        Lady(c);
        Notices(c);
    }

    // After the key: the main menu with its deck icon.
    void main_menu() {
        opening();
        EraseText(rig.c);
        Deck1(rig.c);
        Deck(rig.c);
    }

    // A spread chosen from the main menu, its layout drawn once the shuffle is over.
    void celtic_layout() {
        main_menu();
        Context& c = rig.c;
        EraseMain(c);
        SpreadMask(c, 3);
        EraseText(c);
        Circle(c);
        c.s.pattern = 2;
        Pattern(c);
    }

    Rig rig;
};

TEST_F(DrawingGolden, OpeningScreen) {
    opening();
    EXPECT_EQ(compare_golden(rig.c.g, "opening"), "");
}

TEST_F(DrawingGolden, MainMenu) {
    main_menu();
    EXPECT_EQ(compare_golden(rig.c.g, "main_menu"), "");
}

TEST_F(DrawingGolden, CelticCrossLayout) {
    celtic_layout();
    EXPECT_EQ(compare_golden(rig.c.g, "celtic_layout"), "");
}

TEST_F(DrawingGolden, CelticCrossHelp) {
    celtic_layout();
    EraseText(rig.c);
    SpreadHelp(rig.c, 3);
    EXPECT_EQ(compare_golden(rig.c.g, "celtic_help"), "");
}

}  // namespace
}  // namespace solis
