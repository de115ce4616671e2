// SPDX-License-Identifier: GPL-3.0-or-later
// The printer check: the three status reads, the report handed over as one job, the error
// message and its erase, and a job the printer refuses.

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "gfx/graphics.h"
#include "model/reports.h"
#include "model/spreads.h"
#include "reports_fixture.h"
#include "screens/print.h"

namespace solis::reports_test {
namespace {

constexpr int kBackground = 9;  // the screen is painted first so that any erase shows

class ScreensPrintCheck : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        deal(22);
        c.s.SendBack = 14;  // Star, keyboard, 22-card deck
        paint(c.g);
        before = c.g.framebuffer();
    }

    static void paint(Graphics& g) {
        g.setfillstyle(1, kBackground);
        g.bar(0, 0, kScreenW - 1, kScreenH - 1);
    }

    // The Star report as the dispatch must send it.
    std::string star_report() {
        TestMachine other;
        Context o(other, DataDir(fixture_dir()));
        o.s = c.s;
        write_report_22(o, spread_by_print_index(3).index);
        return other.capture.pending;
    }

    // The screen with the message drawn on the painted background, as the user must see it.
    static std::array<std::uint8_t, kScreenW * kScreenH> screen_with_message() {
        Graphics g;
        paint(g);
        g.setcolor(15);
        g.settextstyle(0, 0, 1);
        g.settextjustify(0, 2);
        g.outtextxy(5, 400, "Error occurred with printer");
        g.outtextxy(5, 420, "Press any key to continue...");
        return g.framebuffer();
    }

    // The painted screen with the message area erased.
    std::array<std::uint8_t, kScreenW * kScreenH> screen_after_erase() const {
        auto fb = before;
        for (int y = 400; y <= 428; ++y)
            for (int x = 5; x <= 227; ++x) fb[static_cast<std::size_t>(y) * kScreenW + x] = 0;
        return fb;
    }

    std::array<std::uint8_t, kScreenW * kScreenH> before{};
};

bool same_screen(const ScreenRef& a, const ScreenRef& b) {
    return a.spread == b.spread && a.deck == b.deck && a.input == b.input;
}

TEST_F(ScreensPrintCheck, StatusReadsDecideBetweenReportAndMessage) {
    struct Case {
        const char* what;
        std::string script;  // bytes read first, in order
        std::uint8_t steady;  // what every later read gives
        int reads;
        bool printed;
    };
    const Case cases[] = {
        {"ready", "", 0x90, 3, true},
        {"not busy, acknowledge, selected", "", 0xD0, 3, false},
        {"not busy at the first read", "\x80", 0x90, 1, false},
        {"paper out, selected, I/O error at the second read", "\x90\x38", 0x90, 2, false},
        {"the same at the third read", std::string("\x90\x90\x38", 3), 0x90, 3, false},
        {"not busy only at the second read", "\x90\x80", 0x90, 3, true},
        {"paper out etc. only at the first read", "\x38", 0x90, 3, true},
        {"nothing connected", std::string("\x00\x00\x00", 3), 0x00, 3, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TestMachine m;
        Context ctx(m, DataDir(fixture_dir()));
        ctx.s = c.s;
        paint(ctx.g);
        m.capture.status_script = k.script;
        m.capture.status_byte = k.steady;
        m.push_key(keys::ascii('X'));

        const std::optional<ScreenRef> back = CheckPrint(ctx);

        EXPECT_EQ(m.capture.status_reads, k.reads);
        if (k.printed) {
            EXPECT_FALSE(back.has_value());
            ASSERT_EQ(m.capture.reports.size(), 1u);
            EXPECT_EQ(m.capture.reports[0], star_report());
            EXPECT_EQ(m.events_left(), 1u) << "the key must stay unread";
            EXPECT_TRUE(ctx.g.framebuffer() == before) << "the screen must not change";
        } else {
            ASSERT_TRUE(back.has_value());
            EXPECT_TRUE(same_screen(*back, {spread_by_print_index(3).index, DeckId::Major22, Input::Keyboard}));
            EXPECT_TRUE(m.capture.reports.empty());
            EXPECT_TRUE(m.capture.pending.empty());
            EXPECT_EQ(m.events_left(), 0u) << "the key must be read";
            EXPECT_TRUE(ctx.g.framebuffer() == screen_after_erase()) << "only the message area is erased";
        }
    }
}

TEST_F(ScreensPrintCheck, MessageStaysUntilAKey) {
    machine.capture.status_byte = 0xD0;
    // No key in the script: the run ends while the message waits, and the screen shows it.
    EXPECT_THROW(CheckPrint(c), ProgramEnd);
    const auto shown = screen_with_message();
    EXPECT_TRUE(shown != before) << "the message must show";
    EXPECT_TRUE(c.g.framebuffer() == shown);
}

TEST_F(ScreensPrintCheck, RefusedJobShowsTheMessageAfterTheReport) {
    machine.capture.accept_jobs = false;
    // No key in the script: the run ends while the message waits.
    EXPECT_THROW(CheckPrint(c), ProgramEnd);
    ASSERT_EQ(machine.capture.reports.size(), 1u);
    EXPECT_EQ(machine.capture.reports[0], star_report());
    EXPECT_TRUE(c.g.framebuffer() == screen_with_message());
}

TEST_F(ScreensPrintCheck, RefusedJobComesBackToTheReadingScreen) {
    machine.capture.accept_jobs = false;
    machine.push_key(keys::kEnter);
    c.s.SendBack = 36;  // Star, keyboard, full deck
    deal(78);
    const std::optional<ScreenRef> back = CheckPrint(c);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(same_screen(*back, {spread_by_print_index(3).index, DeckId::Full78, Input::Keyboard}));
    EXPECT_EQ(machine.capture.reports.size(), 1u);
    EXPECT_EQ(machine.events_left(), 0u);
    EXPECT_TRUE(c.g.framebuffer() == screen_after_erase());
}

TEST_F(ScreensPrintCheck, SendBackChoosesReportAndDeck) {
    const char* titles[12] = {nullptr,
                              "THE CLASSIC HOROSCOPE SPREAD \n\n\n\r",
                              "THE DAILY HOROSCOPE SPREAD",
                              "THE STAR SPREAD \n\n\n\r",
                              "THE WEEKLY HOROSCOPE SPREAD \n\n\n\r",
                              "THE QUESTION AND ANSWER SPREAD \n\n\n\r",
                              "THE CONSEQUENCES SPREAD \n\n\n\r",
                              "THE PLANETARY SPREAD \n\n\n\r",
                              "THE CELTIC CROSS SPREAD \n\n\n\r",
                              "THE FRENCH CROSS SPREAD \n\n\n\r",
                              "THE 3 CARD PAST PRESENT FUTURE SPREAD \n\n\n\r",
                              "THE 9 CARD PAST PRESENT FUTURE SPREAD \n\n\n\r"};
    for (int code = 1; code <= 44; ++code) {
        SCOPED_TRACE("SendBack " + std::to_string(code));
        const bool full = code > 22;
        deal(full ? 78 : 22);
        machine.capture.reports.clear();
        c.s.SendBack = code;
        EXPECT_TRUE(Print(c));
        ASSERT_EQ(machine.capture.reports.size(), 1u);
        const std::string& out = machine.capture.reports[0];
        const std::string title = titles[(code - 1) % 11 + 1];
        EXPECT_EQ(out.substr(0, title.size()), title);
        // The full deck's texts name cards, the major deck's texts name records and sections.
        const int first = c.s.CardNumbers[1];
        if (full) {
            EXPECT_NE(out.find(full_line(first, 1)), std::string::npos);
            EXPECT_EQ(out.find(" U L1 "), std::string::npos);
        } else {
            char marker[16];
            std::snprintf(marker, sizeof marker, "\rR%02d S", major_record(first));
            EXPECT_NE(out.find(marker), std::string::npos);
            EXPECT_EQ(out.find("~~~"), std::string::npos);
        }
    }
}

TEST_F(ScreensPrintCheck, CodeOutsideTheTablePrintsNothingAndTellsTheUser) {
    for (int code : {0, 45}) {
        SCOPED_TRACE(code);
        machine.capture.reports.clear();
        machine.push_key(keys::kEnter);
        c.s.SendBack = code;
        EXPECT_FALSE(CheckPrint(c).has_value());
        EXPECT_TRUE(machine.capture.reports.empty());
        EXPECT_TRUE(machine.capture.pending.empty());
        EXPECT_EQ(machine.events_left(), 0u);
    }
}

TEST_F(ScreensPrintCheck, MouseCodeComesBackToTheMouseScreen) {
    machine.capture.status_byte = 0x10;
    machine.push_key(keys::kEsc);
    c.s.SendBack = 25;  // Star, mouse, full deck
    const std::optional<ScreenRef> back = CheckPrint(c);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(same_screen(*back, {spread_by_print_index(3).index, DeckId::Full78, Input::Mouse}));
}

}  // namespace
}  // namespace solis::reports_test

namespace solis::reports_test {
namespace {

// Each report is named after its spread before its bytes go out (the browser names its download
// so); the bytes are the same as without the name. Codes as the reading screens set them.
TEST_F(ScreensPrintCheck, ReportIsNamedAfterItsSpread) {
    struct Case {
        int send_back;
        const char* name;
    };
    const Case cases[] = {
        {19, "Celtic Cross"},                  // keyboard, 22-card deck
        {14, "Star"},                          // keyboard, 22-card deck
        {1, "Classic Horoscope"},              // mouse, 22-card deck
        {24, "Daily Horoscope"},               // mouse, full deck
        {44, "9-card Past, Present, Future"},  // keyboard, full deck
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.send_back);
        TestMachine m;
        Context ctx(m, DataDir(fixture_dir()));
        ctx.s = c.s;
        ASSERT_TRUE(print_report(ctx, k.send_back));
        ASSERT_EQ(m.capture.names.size(), 1u);
        EXPECT_EQ(m.capture.names[0], k.name);
        ASSERT_EQ(m.capture.reports.size(), 1u);

        TestMachine unnamed;
        Context plain(unnamed, DataDir(fixture_dir()));
        plain.s = c.s;
        ScreenRef ref{};
        ASSERT_TRUE(screen_for_send_back(k.send_back, ref));
        if (ref.deck == DeckId::Major22) write_report_22(plain, ref.spread);
        else write_report_78(plain, ref.spread);
        EXPECT_EQ(m.capture.reports[0], unnamed.capture.pending);
    }
    TestMachine none;
    Context ctx(none, DataDir(fixture_dir()));
    EXPECT_FALSE(print_report(ctx, 0));
    EXPECT_TRUE(none.capture.names.empty()) << "no report, no name";
}

}  // namespace
}  // namespace solis::reports_test
