// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the printing tests: interpretation files whose every line says where it came
// from, the bytes a report must print for them, and a machine with a dealt reading. Which record
// a major card's texts are in is the catalogue's table (major_record), tested on its own.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/catalogue.h"  // major_record: the record each major card's texts are in
#include "model/context.h"
#include "support/test_machine.h"

namespace solis::reports_test {

inline std::string padded(std::string text, std::size_t width, char fill) {
    text.resize(width, fill);
    return text;
}

// Line i (1..6) of the major-arcana text of record r, section s (1..12 houses, 13 overview).
inline std::string major_line(int record, int section, bool reversed, int i) {
    char head[32];
    std::snprintf(head, sizeof head, "R%02d S%02d %c L%d ", record, section, reversed ? 'R' : 'U', i);
    return padded(head, 53, '.');
}

// Line i (1..5) of card n's text in the full-deck file.
inline std::string full_line(int card, int i) {
    char head[32];
    std::snprintf(head, sizeof head, "C%02d L%d ", card, i);
    return padded(head, 75, '~');
}

// What a report prints for those texts.
inline std::string major_printed(int record, int section, bool reversed) {
    std::string out;
    for (int i = 1; i <= 6; ++i) out += major_line(record, section, reversed, i) + "\n\r";
    return out;
}
inline std::string full_printed(int card) {
    std::string out;
    for (int i = 1; i <= 5; ++i) out += full_line(card, i) + "\n\r";
    return out;
}

// "solis.txt" (25 x 8580 bytes) and "starot.txt" (78 x 377 bytes) in a directory of their own,
// made once and removed when the tests end: by the process that made them, not by a death test's
// child that ends with exit() and so runs this destructor too.
class FixtureFiles {
public:
    FixtureFiles() {
        std::string pattern = (std::filesystem::temp_directory_path() / "solis-printing-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        dir_ = pattern;
        owner_ = ::getpid();
        std::ofstream major(dir_ + "/solis.txt", std::ios::binary);
        for (int r = 1; r <= 25; ++r)
            for (int s = 1; s <= 13; ++s)
                for (bool rev : {false, true})
                    for (int i = 1; i <= 6; ++i) major << major_line(r, s, rev, i) << "\r\n";
        std::ofstream full(dir_ + "/starot.txt", std::ios::binary);
        for (int n = 1; n <= 78; ++n) {
            for (int i = 1; i <= 5; ++i) full << full_line(n, i);
            full << "\r\n";
        }
    }
    ~FixtureFiles() {
        std::error_code ec;
        if (!dir_.empty() && ::getpid() == owner_) std::filesystem::remove_all(dir_, ec);
    }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
    pid_t owner_ = 0;
};

inline const std::string& fixture_dir() {
    static const FixtureFiles files;
    return files.dir();
}

// A machine and a context over the fixture files, with a reading dealt: distinct cards, both
// orientations and twelve different houses.
class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(fixture_dir().empty());
        ASSERT_EQ(std::filesystem::file_size(fixture_dir() + "/solis.txt"), 25u * 8580u);
        ASSERT_EQ(std::filesystem::file_size(fixture_dir() + "/starot.txt"), 78u * 377u);
    }

    void deal(int deck_size) {
        for (int k = 1; k <= 13; ++k) {
            c.s.CardNumbers[k] = static_cast<std::int16_t>(deck_size == 22 ? (k * 7) % 22 + 1 : (k * 29) % 78 + 1);
            c.s.P[k] = k % 3 == 0 ? 2 : 1;
            if (k <= 12) c.s.Ts[k] = (k * 5) % 12 + 1;
        }
    }

    TestMachine machine;
    Context c{machine, DataDir(fixture_dir())};
};

}  // namespace solis::reports_test
