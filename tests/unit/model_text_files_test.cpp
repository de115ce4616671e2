// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of the two interpretation files, on small files made here: every line of the
// major-arcana file names its record, section, orientation and line, and every text of the
// full-deck file its card and line, so a wrong offset shows at once.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "drawing/card_text.h"
#include "model/text_files.h"
#include "screens/card_operations.h"
#include "support/test_machine.h"
#include "temp_dir.h"

namespace solis {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test.
struct TempDir : test::TempDir {
    TempDir() : test::TempDir("cards-texts") {}
};

std::string pad(std::string s, std::size_t width, char fill) {
    s.resize(width, fill);
    return s;
}

// Line `line` (0..5) of record r (1..25), section s (0..12), orientation o (0 upright, 1 reversed).
std::string major_line(int r, int s, int o, int line) {
    char head[32];
    std::snprintf(head, sizeof head, "R%02d S%02d %s L%d ", r, s, o == 0 ? "UP" : "RV", line);
    return pad(head, 53, static_cast<char>('a' + (r + s + o + line) % 26));
}

std::string major_file(int records = 25) {
    std::string out;
    for (int r = 1; r <= records; ++r)
        for (int s = 0; s < 13; ++s)
            for (int o = 0; o < 2; ++o)
                for (int line = 0; line < 6; ++line) out += major_line(r, s, o, line) + "\r\n";
    return out;
}

// What the printer receives for a text: each line, a line feed and a carriage return.
std::string printed_major(int r, int s, int o) {
    std::string out;
    for (int line = 0; line < 6; ++line) out += major_line(r, s, o, line) + "\n\r";
    return out;
}

const std::string kBlankMajorLine = std::string(53, ' ') + "\n\r";

std::string full_text(int card) {
    std::string text;
    for (int line = 0; line < 5; ++line) {
        char head[32];
        std::snprintf(head, sizeof head, "CARD %02d LINE %d ", card, line);
        text += pad(head, 75, static_cast<char>('A' + (card + line) % 26));
    }
    return text;
}

std::string full_file() {
    std::string out;
    for (int card = 1; card <= 78; ++card) out += full_text(card) + "\r\n";
    return out;
}

std::string printed_full(int card) {
    const std::string text = full_text(card);
    std::string out;
    for (int line = 0; line < 5; ++line) out += text.substr(75 * line, 75) + "\n\r";
    return out;
}

struct Machine {
    explicit Machine(const TempDir& dir) : c(platform, DataDir(dir.path().string())) {}
    std::string printed() const { return platform.capture.pending; }
    TestMachine platform;
    Context c;
};

// A text drawn as the lines given, in the bitmap font from (x, y0) down in steps of 20.
Graphics drawn_lines(int x, int y0, int colour, const std::vector<std::string>& lines) {
    Graphics g;
    g.settextstyle(0, 0, 1);
    g.setcolor(colour);
    for (std::size_t i = 0; i < lines.size(); ++i) g.outtextxy(x, y0 + 20 * static_cast<int>(i), lines[i]);
    return g;
}

enum class Op { House, Text, Textfile, PHouse, Printtext, Printtextfile };

struct ReadCase {
    const char* what;
    Op op;
    std::int32_t offset, text_start, positive, house;
    int record, section, orientation;  // the text expected
    std::int32_t text_start_after;
};

const ReadCase kReadCases[] = {
    {"Hierophant, house 1, upright: the file's first text", Op::PHouse, 1, 999, 1, 1, 1, 0, 0, 0},
    {"Magician, house 12, reversed", Op::PHouse, 5, 0, 2, 12, 5, 11, 1, 7260},
    {"Fool, overview, upright", Op::Printtextfile, 9, 660, 1, 0, 9, 12, 0, 660},
    {"Hanged Man, overview, reversed: the file's last text", Op::Printtextfile, 25, 0, 2, 0, 25, 12, 1, 0},
    {"both view reads the reversed text", Op::Printtext, 13, 1980, 3, 0, 13, 3, 1, 1980},
    {"house 0 keeps the section chosen before", Op::PHouse, 2, 2640, 1, 0, 2, 4, 0, 2640},
    {"house 13 keeps the section chosen before", Op::PHouse, 2, 3300, 2, 13, 2, 5, 1, 3300},
    {"Printtext reads TextStart", Op::Printtext, 20, 4620, 1, 3, 20, 7, 0, 4620},
};

TEST(ModelMajorText, PrintedTextsComeFromTheirOffsets) {
    TempDir dir;
    dir.write("solis.txt", major_file());
    for (const ReadCase& rc : kReadCases) {
        SCOPED_TRACE(rc.what);
        Machine m(dir);
        m.c.s.Offset = rc.offset;
        m.c.s.TextStart = rc.text_start;
        m.c.s.Positive = rc.positive;
        m.c.s.T = rc.house;
        switch (rc.op) {
            case Op::PHouse: PHouse(m.c); break;
            case Op::Printtext: Printtext(m.c); break;
            case Op::Printtextfile: Printtextfile(m.c); break;
            default: FAIL();
        }
        const std::string trailer = rc.op == Op::Printtextfile ? "" : "\n\n\r";
        EXPECT_EQ(m.printed(), printed_major(rc.record, rc.section, rc.orientation) + trailer);
        EXPECT_EQ(m.c.s.TextStart, rc.text_start_after);
        EXPECT_EQ(m.c.s.Offset, rc.offset);
    }
}

TEST(ModelMajorText, ScreenTextsAreDrawnAtTheirRows) {
    TempDir dir;
    dir.write("solis.txt", major_file());
    struct ScreenCase {
        Op op;
        std::int32_t offset, text_start, positive, house;
        int record, section, orientation;
        std::int32_t text_start_after;
    };
    const ScreenCase cases[] = {
        {Op::House, 1, 5, 1, 1, 1, 0, 0, 0},           {Op::House, 5, 0, 2, 12, 5, 11, 1, 7260},
        {Op::House, 7, 1320, 1, 13, 7, 2, 0, 1320},    {Op::House, 7, 1320, 2, 0, 7, 2, 1, 1320},
        {Op::Text, 16, 5940, 3, 4, 16, 9, 1, 5940},    {Op::Textfile, 9, 660, 1, 4, 9, 12, 0, 660},
        {Op::Textfile, 25, 0, 2, 0, 25, 12, 1, 0},
    };
    for (const ScreenCase& sc : cases) {
        SCOPED_TRACE("record " + std::to_string(sc.record) + " section " + std::to_string(sc.section));
        Machine m(dir);
        m.c.g.setcolor(sc.positive == 1 ? 15 : 14);
        m.c.s.Offset = sc.offset;
        m.c.s.TextStart = sc.text_start;
        m.c.s.Positive = sc.positive;
        m.c.s.T = sc.house;
        switch (sc.op) {
            case Op::House: House(m.c); break;
            case Op::Text: Text(m.c); break;
            case Op::Textfile: Textfile(m.c); break;
            default: FAIL();
        }
        std::vector<std::string> lines;
        for (int line = 0; line < 6; ++line) lines.push_back(major_line(sc.record, sc.section, sc.orientation, line));
        const Graphics expected = drawn_lines(210, 360, sc.positive == 1 ? 15 : 14, lines);
        EXPECT_TRUE(m.c.g.framebuffer() == expected.framebuffer());
        EXPECT_EQ(m.c.s.TextStart, sc.text_start_after);
        EXPECT_TRUE(m.printed().empty());
    }
}

// One text, six lines, whose third line holds the DOS end-of-file mark at column 10.
TEST(ModelMajorText, EndOfFileMarkEndsTheText) {
    TempDir dir;
    std::string text;
    for (int line = 0; line < 12; ++line) text += major_line(1, 0, line / 6, line % 6) + "\r\n";
    text[2 * 55 + 10] = 0x1A;
    dir.write("solis.txt", text);

    Machine m(dir);
    m.c.s.Offset = 1;
    m.c.s.TextStart = 0;
    m.c.s.Positive = 1;
    Printtext(m.c);
    const std::string cut = major_line(1, 0, 0, 2).substr(0, 10) + std::string(43, ' ') + "\n\r";
    EXPECT_EQ(m.printed(), major_line(1, 0, 0, 0) + "\n\r" + major_line(1, 0, 0, 1) + "\n\r" + cut +
                               kBlankMajorLine + kBlankMajorLine + kBlankMajorLine + "\n\n\r");

    m.c.g.setcolor(15);
    Text(m.c);
    const Graphics expected = drawn_lines(
        210, 360, 15, {major_line(1, 0, 0, 0), major_line(1, 0, 0, 1), major_line(1, 0, 0, 2).substr(0, 10)});
    EXPECT_TRUE(m.c.g.framebuffer() == expected.framebuffer());
}

// A missing or short file shows and prints blanks where its text is missing, never what an
// earlier call read.
TEST(ModelMajorText, MissingOrShortFileGivesBlankLines) {
    TempDir dir;
    Machine m(dir);
    m.c.s.Offset = 1;
    m.c.s.TextStart = 0;
    m.c.s.Positive = 1;
    m.c.s.T = 1;
    PHouse(m.c);
    Printtextfile(m.c);
    std::string blank_text;
    for (int line = 0; line < 6; ++line) blank_text += kBlankMajorLine;
    EXPECT_EQ(m.printed(), blank_text + "\n\n\r" + blank_text);
    House(m.c);
    Textfile(m.c);
    EXPECT_TRUE(m.c.g.framebuffer() == Graphics().framebuffer());

    // One whole record and the first 100 bytes of the next.
    dir.write("solis.txt", major_file(2).substr(0, 8580 + 100));
    Machine s(dir);
    s.c.s.Positive = 1;
    s.c.s.TextStart = 0;
    s.c.s.Offset = 1;
    Printtext(s.c);  // a full text first, so that a stale buffer would show
    s.platform.capture.pending.clear();
    s.c.s.Offset = 2;
    Printtext(s.c);
    const std::string second = major_line(2, 0, 0, 1).substr(0, 45) + std::string(8, ' ') + "\n\r";
    EXPECT_EQ(s.printed(), major_line(2, 0, 0, 0) + "\n\r" + second + kBlankMajorLine + kBlankMajorLine +
                               kBlankMajorLine + kBlankMajorLine + "\n\n\r");

    // A record past the end of the file, and a record number before its start.
    for (std::int32_t offset : {3, 0, -4}) {
        s.platform.capture.pending.clear();
        s.c.s.Offset = offset;
        Printtext(s.c);
        EXPECT_EQ(s.printed(), blank_text + "\n\n\r") << offset;
    }
}

// Something under a data file's name that is not a regular file reads as a missing file: a FIFO
// that nothing writes to does not hold the program up, a device does not feed it endless bytes.
TEST(ModelTextFiles, DataFileThatIsNotARegularFileReadsAsMissing) {
    struct Case {
        const char* what;
        void (*make)(const fs::path& at);
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a directory", [](const fs::path& at) { fs::create_directory(at); }},
        {"a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
    };
    std::string blank_major, blank_full;
    for (int line = 0; line < 6; ++line) blank_major += kBlankMajorLine;
    for (int line = 0; line < 5; ++line) blank_full += std::string(75, ' ') + "\n\r";
    for (const Case& tc : cases) {
        TempDir dir;
        tc.make(dir.path() / "solis.txt");
        tc.make(dir.path() / "starot.txt");
        Machine m(dir);
        m.c.s.Offset = 1;
        m.c.s.TextStart = 0;
        m.c.s.Positive = 1;
        m.c.s.CardNo = 1;
        Printtext(m.c);
        EXPECT_EQ(m.printed(), blank_major + "\n\n\r") << tc.what;
        m.platform.capture.pending.clear();
        Printtext78(m.c);
        EXPECT_EQ(m.printed(), blank_full) << tc.what;
        Text(m.c);
        Text78(m.c);
        EXPECT_TRUE(m.c.g.framebuffer() == Graphics().framebuffer()) << tc.what;
    }
}

// The carriage returns of the file are dropped, and a read whose last byte is a carriage return
// takes one byte more, which lands in the text in its place.
TEST(ModelMajorText, ReadEndingInCarriageReturnTakesOneMoreByte) {
    TempDir dir;
    std::string bytes = std::string(300, 'A') + std::string(30, '\r') + "Z" + std::string(10, 'Q');
    dir.write("solis.txt", bytes);
    Machine m(dir);
    m.c.s.Offset = 1;
    m.c.s.TextStart = 0;
    m.c.s.Positive = 1;
    Printtext(m.c);
    // 300 letters and the Z fill the first 301 bytes of the six 54-byte slices.
    std::string expected;
    std::string delivered = std::string(300, 'A') + "Z";
    for (int i = 0; i < 6; ++i) {
        std::string slice = delivered.substr(std::min<std::size_t>(delivered.size(), 54 * i), 54);
        if (slice.size() < 54) slice = pad(slice, 53, ' ') + "\n";
        expected += slice + "\r";
    }
    EXPECT_EQ(m.printed(), expected + "\n\n\r");
    EXPECT_EQ(m.printed().find('Q'), std::string::npos);
}

TEST(ModelFullText, CardsAreReadFromTheirRecords) {
    TempDir dir;
    dir.write("starot.txt", full_file());
    for (int card : {1, 2, 40, 77, 78}) {
        SCOPED_TRACE("card " + std::to_string(card));
        for (int positive : {1, 2}) {
            Machine m(dir);
            m.c.s.CardNo = card;
            m.c.s.Positive = positive;
            m.c.g.setcolor(positive == 1 ? 15 : 14);
            Printtext78(m.c);
            EXPECT_EQ(m.printed(), printed_full(card));

            Text78(m.c);
            std::vector<std::string> lines;
            for (int line = 0; line < 5; ++line) lines.push_back(full_text(card).substr(75 * line, 75));
            const Graphics expected = drawn_lines(35, 380, positive == 1 ? 15 : 14, lines);
            EXPECT_TRUE(m.c.g.framebuffer() == expected.framebuffer());
            // The fifth line's cells end at y = 467.
            bool drawn_below = false;
            for (int y = 468; y < 480; ++y)
                for (int x = 0; x < 640; ++x) drawn_below = drawn_below || m.c.g.pixel(x, y) != 0;
            EXPECT_FALSE(drawn_below);
        }
    }
}

TEST(ModelFullText, LastCardEndsTwoBytesBeforeTheEndOfTheFile) {
    TempDir dir;
    std::string file = full_file();
    ASSERT_EQ(file.size(), 78u * 377u);
    file.replace(file.size() - 2, 2, "##");  // what follows card 78's text is never read
    dir.write("starot.txt", file);
    Machine m(dir);
    m.c.s.CardNo = 78;
    Printtext78(m.c);
    EXPECT_EQ(m.printed(), printed_full(78));
}

TEST(ModelFullText, MissingOrShortFileGivesBlankLines) {
    std::string blank;
    for (int line = 0; line < 5; ++line) blank += std::string(75, ' ') + "\n\r";
    TempDir dir;
    Machine m(dir);
    m.c.s.CardNo = 1;
    Printtext78(m.c);
    Text78(m.c);
    EXPECT_EQ(m.printed(), blank);
    EXPECT_TRUE(m.c.g.framebuffer() == Graphics().framebuffer());

    // Card 1 whole, and card 2 cut in its second line; then a card past the end.
    dir.write("starot.txt", full_file().substr(0, 377 + 100));
    Machine s(dir);
    s.c.s.CardNo = 1;
    Printtext78(s.c);
    s.platform.capture.pending.clear();
    s.c.s.CardNo = 2;
    Printtext78(s.c);
    const std::string text = full_text(2);
    EXPECT_EQ(s.printed(), text.substr(0, 75) + "\n\r" + text.substr(75, 25) + std::string(50, ' ') + "\n\r" +
                               blank.substr(0, 3 * 77));
    s.platform.capture.pending.clear();
    s.c.s.CardNo = 3;
    Printtext78(s.c);
    EXPECT_EQ(s.printed(), blank);
}

}  // namespace
}  // namespace solis
