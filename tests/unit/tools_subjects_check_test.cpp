// SPDX-License-Identifier: GPL-3.0-or-later
// The subjects table of the pictures against the full-deck texts.

#include "subjects_check.h"
#include "texts_pack.h"
#include "tools_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

namespace solis {
namespace {

using pictures::SubjectsFile;
using tools_test::ScratchDir;

// Card n's text is "Card n: a lion sleeps by the scattered cups."; the table lists cards 1..39
// in a.txt and 40..78 in b.txt, each line "n: lion; cups" after a comment and a blank line.
struct Fixture {
    // Card n sits at index n - 1, so texts[59] is card 60. An empty optional stands for a card
    // without a full-deck text.
    std::vector<std::optional<std::string>> texts;
    std::vector<SubjectsFile> files{{"a.txt", "# first half\n\n"}, {"b.txt", ""}};

    Fixture() {
        for (int n = 1; n <= texts::kCards; ++n) {
            texts.push_back("Card " + std::to_string(n) + ": a lion sleeps by the scattered cups.");
            files[n < 40 ? 0 : 1].content += std::to_string(n) + ": lion; cups\n";
        }
    }
    // Replaces the entry of `card` by `line` (nothing when empty).
    void entry(int card, const std::string& line) {
        std::string& content = files[card < 40 ? 0 : 1].content;
        // The search takes the first match, which is right for single digits too: "5: lion; cups"
        // also occurs inside the line of card 15, but card 5 comes earlier. The entry must still
        // be in its initial form, because replace() throws when find() returns npos.
        const std::string old = std::to_string(card) + ": lion; cups\n";
        // An empty `line` takes the newline away as well, so the entries after it move up by one
        // line.
        content.replace(content.find(old), old.size(), line.empty() ? "" : line + "\n");
    }
    std::vector<std::string> faults() const { return pictures::check_subjects(files, texts); }
};

TEST(ToolsSubjectsCheck, CompleteTablePasses) {
    Fixture f;
    EXPECT_EQ(f.faults(), std::vector<std::string>{});
}

TEST(ToolsSubjectsCheck, EachFaultNamesTheCard) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> change;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"a card with no entry", [](Fixture& f) { f.entry(40, ""); },
         {"card 40: no entry in the subjects table"}},
        {"a card with two entries", [](Fixture& f) { f.files[0].content += "45: lion\n"; },
         {"b.txt:6: card 45: a second entry (the first is a.txt:42)"}},
        {"a thing the text does not name", [](Fixture& f) { f.entry(41, "41: lion; dragon; cups"); },
         {"b.txt:2: card 41: \"dragon\" is not in its full-deck text"}},
        {"part of a word is not the word", [](Fixture& f) { f.entry(7, "7: cat; lions"); },
         {"a.txt:9: card 7: \"cat\" is not in its full-deck text",
          "a.txt:9: card 7: \"lions\" is not in its full-deck text"}},
        {"a commented entry does not count", [](Fixture& f) { f.entry(3, "# 3: lion"); },
         {"card 3: no entry in the subjects table"}},
        {"a line without a card number", [](Fixture& f) { f.files[1].content += "lion; cups\n"; },
         {"b.txt:40: not a subjects line (\"NN: thing; thing\")"}},
        {"a number that is no card", [](Fixture& f) { f.files[1].content += "79: lion\n"; },
         {"b.txt:40: card 79 is not a card (1 to 78)"}},
        {"an entry with nothing listed", [](Fixture& f) { f.entry(50, "50:  "); },
         {"b.txt:11: card 50: no things listed"}},
        {"an empty thing", [](Fixture& f) { f.entry(50, "50: lion;; cups"); },
         {"b.txt:11: card 50: an empty thing between two ';'"}},
        {"a card without a full-deck text", [](Fixture& f) { f.texts[59].reset(); },
         {"b.txt:21: card 60: no full-deck text to check against"}},
        {"no files at all", [](Fixture& f) { f.files.clear(); },
         {}},  // filled in below: the missing files, then every card without an entry
    };
    for (const Case& c : cases) {
        // Each case changes its own complete table, so no change carries over to the next.
        Fixture f;
        c.change(f);
        std::vector<std::string> want = c.faults;
        // Only the case that clears the files gets here. Its list is built from kCards instead of
        // being written out: the general fault first, then the cards in ascending order.
        if (f.files.empty()) {
            want.push_back("no subjects files");
            for (int n = 1; n <= texts::kCards; ++n)
                want.push_back("card " + std::to_string(n) + ": no entry in the subjects table");
        }
        EXPECT_EQ(f.faults(), want) << c.what;
    }
}

TEST(ToolsSubjectsCheck, CaseSpacingAndPunctuationDoNotHideAThing) {
    Fixture f;
    // Index 9 is card 10. The line break inside "small stars", the capitals and the comma must not
    // prevent a match, and the ';' in the text is ordinary punctuation, unlike those in the entry.
    f.texts[9] = "Under SEVEN small\n stars, a lion's mane; the King of Cups.";
    // The trailing \r is what a file with CRLF line ends leaves on each line; it must not become
    // part of "king of cups".
    f.entry(10, "10:  seven  Small stars ;lion's mane;king of cups\r");
    EXPECT_EQ(f.faults(), std::vector<std::string>{});
}

TEST(ToolsSubjectsCheck, ReadsEveryTextFileOfTheFolder) {
    ScratchDir texts_dir;
    tools_test::write_deck(texts_dir, tools_test::fixture_deck());  // card n's text is "cN s26."
    ScratchDir subjects;
    std::string first, second;
    for (int n = 1; n <= texts::kCards; ++n)
        (n % 2 ? first : second) += std::to_string(n) + ": c" + std::to_string(n) + "\n";
    tools_test::write_text(subjects.file("odd.txt"), first);
    tools_test::write_text(subjects.file("even.txt"), second);
    tools_test::write_text(subjects.file("notes.md"), "5: nothing of the kind\n");  // not a table
    EXPECT_EQ(pictures::check_subjects(subjects.str(), texts_dir.str()), std::vector<std::string>{});

    // Though written last, more.txt supplies the first entry and odd.txt the second: the files
    // count in name order, not in order of creation.
    tools_test::write_text(subjects.file("more.txt"), "5: c5\n");
    EXPECT_EQ(pictures::check_subjects(subjects.str(), texts_dir.str()),
              std::vector<std::string>{"odd.txt:3: card 5: a second entry (the first is more.txt:1)"});

    std::filesystem::remove(texts_dir.file(texts::source_name(12)));
    const std::vector<std::string> faults = pictures::check_subjects(subjects.str(), texts_dir.str());
    // The duplicate entry for card 5 is still in the folder, so this fault is searched for instead
    // of comparing the whole list.
    EXPECT_NE(std::find(faults.begin(), faults.end(),
                        "even.txt:6: card 12: no full-deck text to check against"),
              faults.end());
}

TEST(ToolsSubjectsCheck, AMissingFolderIsAFault) {
    ScratchDir texts_dir;
    ScratchDir empty;
    // A name inside a fresh, empty scratch folder cannot exist already. The missing folder must be
    // the sole fault, without a further one for each card.
    const std::string missing = empty.file("nowhere");
    EXPECT_EQ(pictures::check_subjects(missing, texts_dir.str()),
              std::vector<std::string>{missing + ": not a directory"});
    const std::vector<std::string> faults = pictures::check_subjects(empty.str(), texts_dir.str());
    // front() on an empty vector is undefined, hence the ASSERT. Only the first fault is compared,
    // since others may follow it.
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults.front(), empty.str() + ": no subjects files (*.txt)");
}

// The table in the tree: every entry written so far holds against its text; the only faults
// allowed are cards whose entry is still to come.
TEST(ToolsSubjectsCheck, EntriesInTheTreeHoldAgainstTheirTexts) {
    const std::string root = SOLIS_SOURCE_DIR;
    // regex_match has to cover the whole string, so a fault that starts with a file and line does
    // not pass as "to come", and neither does a missing folder or one without tables.
    const std::regex to_come("card [0-9]+: no entry in the subjects table");
    for (const std::string& fault :
         pictures::check_subjects(root + "/tools/art/subjects", root + "/data/texts")) {
        EXPECT_TRUE(std::regex_match(fault, to_come)) << fault;
    }
}

}  // namespace
}  // namespace solis
