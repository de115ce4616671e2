// SPDX-License-Identifier: GPL-3.0-or-later
// The text packer: word wrap, the exact layout of "solis.txt" and "starot.txt", and every fault
// it refuses, with the file and line it names.

#include "model/catalogue.h"
#include "texts_pack.h"
#include "tools_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace solis {
namespace {

using texts::kFullDeck;
using texts::kOverviewReversed;
using texts::kOverviewUpright;
using tools_test::fixture_deck;
using tools_test::ScratchDir;
using tools_test::Source;
using tools_test::tag;

// Tests the packer that turns one source text per card into the two fixed-layout files the program
// reads by offset. Most tests build a sound deck in memory, change one section, run it through
// parsing and packing, and compare a slice of the result with text laid out independently by the
// helpers here. The last tests run the whole command on scratch directories and check its exit
// status, its messages and whether the files exist. Offsets follow from the position of the card
// and section, so a change to any width or count moves everything after it.
const std::string kBlankMajorLine = std::string(53, ' ') + "\r\n";

// Pads with spaces, but would also cut a longer text to the width, so expected lines must be given
// already wrapped.
std::string pad(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

// A major text as the file holds it: the given lines padded, then blank lines up to six.
std::string major_text(const std::vector<std::string>& lines) {
    // The loop runs six times whatever the number of lines given: missing ones become 53 spaces,
    // and lines after the sixth would be dropped.
    std::string out;
    for (std::size_t i = 0; i < 6; ++i) out += pad(i < lines.size() ? lines[i] : "", 53) + "\r\n";
    return out;
}

// Parses and packs a deck that is expected to be sound. Problems from both steps gather in one
// list, and each is reported as a test failure. The failures are non-fatal because gtest's fatal
// assertions can't be used in a function that returns a value, so an empty result is returned when
// packing gives none.
texts::Packed pack_deck(const std::vector<Source>& deck) {
    std::vector<texts::Problem> problems;
    const std::vector<texts::CardSource> cards = tools_test::parse_deck(deck, problems);
    std::optional<texts::Packed> packed = texts::pack(cards, problems);
    for (const texts::Problem& p : problems) ADD_FAILURE() << p.message();
    if (!packed) {
        ADD_FAILURE() << "the fixture deck did not pack";
        return {};
    }
    return *packed;
}

TEST(ToolsPacker, WrapIsGreedyAtWordBoundaries) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    // A line may fill its width exactly: "aaa bbb" is 7 characters and stays whole at 7. The full
    // text is 11 characters, so it fits at 11 and breaks at 10. Runs of spaces, and those at
    // either end, count only as word separators.
    const Case cases[] = {
        {"aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 11, {"aaa bbb ccc"}},
        {"aaa bbb ccc", 10, {"aaa bbb", "ccc"}},
        {"  a   b  c ", 3, {"a b", "c"}},
        {"self-made plans", 6, {"self-made", "plans"}},  // no break at a hyphen
        {"abcdefghij x", 5, {"abcdefghij", "x"}},        // an overlong word keeps a line of its own
        {"", 5, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texts::wrap_words(c.text, c.width), c.lines)
            << '"' << c.text << "\" at " << c.width;
    }
}

// The spaces around each source line are dropped before joining, and the closing line of spaces
// adds nothing to the body. The recorded line is that of the section's header, counted from 1.
TEST(ToolsPacker, SectionLinesAreJoinedWithSingleSpaces) {
    std::vector<texts::Problem> problems;
    const texts::CardSource card = texts::parse_card(
        "card23.txt",
        "card 23: King of Batons\n\n[full deck]\n  A crowned man   \ngrips a staff.\n   \n", 23,
        problems);
    ASSERT_TRUE(problems.empty()) << problems.front().message();
    // Fatal, because the section is optional and is dereferenced next.
    ASSERT_TRUE(card.sections[kFullDeck]);
    EXPECT_EQ(card.sections[kFullDeck]->body, "A crowned man grips a staff.");
    EXPECT_EQ(card.sections[kFullDeck]->line, 3);
}

// The carriage return must go before the text is checked and joined: it is no printable ASCII
// character, and left in place it would end up inside the body.
TEST(ToolsPacker, DosLineEndsReadLikeUnixOnes) {
    std::vector<texts::Problem> problems;
    const texts::CardSource card = texts::parse_card(
        "card24.txt", "card 24: Queen\r\n\r\n[full deck]\r\nOne\r\ntwo.\r\n", 24, problems);
    ASSERT_TRUE(problems.empty()) << problems.front().message();
    EXPECT_EQ(card.sections[kFullDeck]->body, "One two.");
}

TEST(ToolsPacker, FilesHaveTheirFixedSizes) {
    const texts::Packed packed = pack_deck(fixture_deck());
    // A major text is 6 lines of 53 characters plus CR LF, 6 * 55 = 330 bytes. A record holds 26
    // of them, two for each of 12 houses and two overviews, which makes 8580.
    EXPECT_EQ(packed.solis.size(), 25u * 8580u);
    // A full-deck record is 5 * 75 characters and one CR LF, 377 bytes.
    EXPECT_EQ(packed.starot.size(), 78u * 377u);
}

// The packer and the program each have a major_record function. Both are held to the same table,
// since a difference would make a report print another card's text.
TEST(ToolsPacker, EachMajorCardSitsInTheRecordTheMapGivesIt) {
    const std::pair<int, int> map[] = {{1, 5},   {2, 2},   {3, 6},   {4, 3},   {5, 1},   {6, 20},
                                       {7, 8},   {8, 4},   {9, 13},  {10, 21}, {11, 17}, {12, 25},
                                       {13, 22}, {14, 11}, {15, 10}, {16, 23}, {17, 15}, {18, 7},
                                       {19, 16}, {20, 19}, {21, 14}, {22, 9}};
    const texts::Packed packed = pack_deck(fixture_deck());
    for (const auto& [card, record] : map) {
        EXPECT_EQ(texts::major_record(card), record) << "card " << card;
        EXPECT_EQ(major_record(card), record) << "the program's catalogue, card " << card;
        // The sections before kFullDeck are those of the major file, so the constant serves here
        // as their count.
        for (int section = 0; section < kFullDeck; ++section) {
            // Records are numbered from 1 and sections from 0. Card 1 is in record 5, so its
            // section 1 starts at 4 * 8580 + 330 = 34650.
            const std::size_t at = static_cast<std::size_t>(record - 1) * 8580 +
                                   static_cast<std::size_t>(section) * 330;
            EXPECT_EQ(packed.solis.substr(at, 330), major_text({tag(card, section)}))
                << "card " << card << " [" << texts::section_header(section) << "]";
        }
    }
}

// The offsets are written out instead of being computed from the section number, which ties each
// named section to its place. For house 12 reversed, 7260 is 22 texts of 330 bytes, the two
// orientations of eleven houses, and the last 330 skips the upright text of house 12.
TEST(ToolsPacker, TextsLandWhereTheReaderSeeksThem) {
    struct Case {
        int card;
        int section;
        std::size_t offset;
    };
    const Case cases[] = {
        {5, texts::house_section(1, false), 0},                      // The Hierophant, record 1
        {1, texts::house_section(12, true), 4 * 8580 + 7260 + 330},  // The Magician, record 5
        {22, kOverviewUpright, 8 * 8580 + 7920},                     // The Fool, record 9
        {12, kOverviewReversed, 25 * 8580 - 330},                    // The Hanged Man, last text
    };
    const texts::Packed packed = pack_deck(fixture_deck());
    for (const Case& c : cases) {
        EXPECT_EQ(packed.solis.substr(c.offset, 330), major_text({tag(c.card, c.section)}))
            << "card " << c.card << " at " << c.offset;
    }
}

// The 22 major cards leave records 12, 18 and 24 of the 25 unused. They still take up their full
// size, so that later records stay at (record - 1) * 8580.
TEST(ToolsPacker, RecordsWithoutACardAreLinesOfSpaces) {
    const texts::Packed packed = pack_deck(fixture_deck());
    std::string blank_record;
    // 26 texts of 6 lines make 156 lines.
    for (int i = 0; i < 156; ++i) blank_record += kBlankMajorLine;
    for (int record : {12, 18, 24}) {
        EXPECT_EQ(packed.solis.substr(static_cast<std::size_t>(record - 1) * 8580, 8580),
                  blank_record)
            << "record " << record;
    }
}

TEST(ToolsPacker, MajorTextIsWrappedIntoSixPaddedLines) {
    std::vector<Source> deck = fixture_deck();
    // Source lines break elsewhere than the file lines do; the first file line is exactly 53
    // characters, and "ox" would make the second one 54.
    deck[4].sections[0].second = {"Nine quiet herons wade along the silver river",
                                  "at dawn while seven",
                                  "restless crows argue over the last ripe ox figs."};
    const texts::Packed packed = pack_deck(deck);
    // Card 5 is in record 1 and its section 0 is house 1 upright, so the text lies at the very
    // start of the file.
    EXPECT_EQ(packed.solis.substr(0, 330),
              major_text({"Nine quiet herons wade along the silver river at dawn",
                          "while seven restless crows argue over the last ripe", "ox figs."}));
}

TEST(ToolsPacker, SixFullLinesFit) {
    std::vector<Source> deck = fixture_deck();
    std::string thirty;  // five 9-letter words fill a 53-character line, so 30 make six lines
    // Five words and four spaces take 49 characters and a sixth word would need 59, so each line
    // holds five. The space after the last word must not open a seventh line.
    for (int i = 0; i < 30; ++i) thirty += "abcdefghi ";
    deck[4].sections[0].second = {thirty};
    const std::string row = "abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi";
    const texts::Packed packed = pack_deck(deck);
    EXPECT_EQ(packed.solis.substr(0, 330), major_text({row, row, row, row, row, row}));
}

TEST(ToolsPacker, FullDeckTextIsFiveLinesOfSeventyFiveRunTogether) {
    std::vector<Source> deck = fixture_deck();
    // Card 77 is a minor card, so the full-deck text is its only section and has index 0.
    deck[76].sections[0].second = {
        "Eight brass lanterns swing above the harbour gate, throwing a warmer steady light on the",
        "wet cobbles where fishermen mend their long nets before the tide turns again at "
        "midnight."};
    const texts::Packed packed = pack_deck(deck);
    // The first line fills all 75 characters, so "steady" and "light" touch in the file: no
    // separator stands between lines, and the single CR LF comes after the fifth.
    const std::string card77 =
        pad("Eight brass lanterns swing above the harbour gate, throwing a warmer steady", 75) +
        pad("light on the wet cobbles where fishermen mend their long nets before the", 75) +
        pad("tide turns again at midnight.", 75) + pad("", 75) + pad("", 75) + "\r\n";
    EXPECT_EQ(packed.starot.substr(76 * 377, 377), card77);
    // Both ends of the major and of the minor cards: in this file every card has a record, placed
    // by its own number without the map.
    for (int card : {1, 22, 23, 78}) {
        EXPECT_EQ(packed.starot.substr(static_cast<std::size_t>(card - 1) * 377, 377),
                  pad(tag(card, kFullDeck), 375) + "\r\n")
            << "card " << card;
    }
}

TEST(ToolsPacker, CommandWritesBothFiles) {
    ScratchDir src, out;
    tools_test::write_deck(src, fixture_deck());
    std::ostringstream so, se;
    EXPECT_EQ(texts::packtexts_main({src.str(), out.str()}, so, se), 0) << se.str();
    // 25 * 8580 bytes, and below 78 * 377.
    EXPECT_EQ(std::filesystem::file_size(out.file("solis.txt")), 214500u);
    EXPECT_EQ(std::filesystem::file_size(out.file("starot.txt")), 29406u);
}

// Each fault refused, with exit status 1, the message naming file and line, and no files written.
TEST(ToolsPacker, RefusesBadSourcesNamingFileAndLine) {
    // Ten characters with its space. Five such words fit a line of 53 and seven fit one of 75, so
    // 31 words need 7 major lines and 36 words need 6 full-deck lines, each one more than allowed.
    const std::string nine = "abcdefghi ";
    auto words = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += nine;
        return s;
    };
    struct Case {
        const char* what;
        int card;                              // the card whose source is broken (0: none)
        std::function<void(Source&)> breakit;  // null: the file is left out
        std::string file;
        int line;
        std::string message;
    };
    const Case cases[] = {
        {"missing section", 1, [](Source& s) { s.sections.erase(s.sections.begin() + 5); },
         "card01.txt", 80, "missing section [house 3, reversed]"},
        {"duplicate section", 1,
         [](Source& s) {
             s.sections.push_back({"[house 2, upright]", {"again"}});
         },
         "card01.txt", 84, "duplicate section [house 2, upright], first at line 9"},
        {"major text too long", 3, [&](Source& s) { s.sections[0].second = {words(31)}; },
         "card03.txt", 3, "[house 1, upright] does not fit in 6 lines of 53 characters (needs 7)"},
        {"full-deck text too long", 40, [&](Source& s) { s.sections[0].second = {words(36)}; },
         "card40.txt", 3, "[full deck] does not fit in 5 lines of 75 characters (needs 6)"},
        {"word longer than a line", 2,
         [](Source& s) { s.sections[0].second = {std::string(54, 'x')}; }, "card02.txt", 3,
         "[house 1, upright] has the word \"" + std::string(54, 'x') +
             "\", longer than a line of 53"},
        {"UTF-8 letter", 7, [](Source& s) { s.sections[1].second = {"caf\xc3\xa9 noir"}; },
         "card07.txt", 7, "character 0xC3 in column 4 is not printable ASCII"},
        {"tab", 60, [](Source& s) { s.sections[0].second = {"a\tb"}; }, "card60.txt", 4,
         "character 0x09 in column 2 is not printable ASCII"},
        {"missing card file", 45, nullptr, "card45.txt", 1, "missing card file"},
        {"wrong card number", 9, [](Source& s) { s.first_line = "card 10: The Hermit"; },
         "card09.txt", 1, "the first line must be \"card 9: <name>\""},
        {"house in a minor card", 30,
         [](Source& s) {
             s.sections.push_back({"[house 1, upright]", {"x"}});
         },
         "card30.txt", 6, "section [house 1, upright] does not belong to a minor card"},
        {"unknown header", 1, [](Source& s) { s.sections[0].first = "[house 13, upright]"; },
         "card01.txt", 3, "unknown section [house 13, upright]"},
        {"empty section", 50, [](Source& s) { s.sections[0].second = {}; }, "card50.txt", 3,
         "section [full deck] has no text"},
        {"second paragraph", 4,
         [](Source& s) {
             s.sections[0].second = {"first", "", "second"};
         },
         "card04.txt", 6, "text after the end of a section (a blank line ends it)"},
        {"text before any section", 70, [](Source& s) { s.first_line += "\nstray words"; },
         "card70.txt", 2, "text outside a section"},
    };
    for (const Case& c : cases) {
        // New directories for each case, so neither a source nor an output of an earlier case can
        // affect the checks on missing files.
        ScratchDir src, out;
        std::vector<Source> deck = fixture_deck();
        if (c.breakit) c.breakit(deck[static_cast<std::size_t>(c.card - 1)]);
        tools_test::write_deck(src, deck);
        // The whole deck is written first and the one file then taken away, so the other 77
        // sources stay sound.
        if (!c.breakit) std::filesystem::remove(src.file(texts::source_name(c.card)));

        std::ostringstream so, se;
        EXPECT_EQ(texts::packtexts_main({src.str(), out.str()}, so, se), 1) << c.what;
        const std::string expected =
            src.file(c.file) + ":" + std::to_string(c.line) + ": " + c.message + "\n";
        // Looks for the complete message, path included, somewhere in the output; further messages
        // do not fail the case.
        EXPECT_NE(se.str().find(expected), std::string::npos)
            << c.what << "\nexpected: " << expected << "got:\n"
            << se.str();
        // Both files must be absent even when the fault concerns just one of them, as with a major
        // text that is too long.
        EXPECT_FALSE(std::filesystem::exists(out.file("solis.txt"))) << c.what;
        EXPECT_FALSE(std::filesystem::exists(out.file("starot.txt"))) << c.what;
    }
}

// The faults are in the first and the last card, so the run must go on through the whole deck
// after the first one.
TEST(ToolsPacker, ReportsEveryFaultInOneRun) {
    ScratchDir src, out;
    std::vector<Source> deck = fixture_deck();
    deck[0].sections[0].second = {"tab\there"};
    deck[77].sections[0].second = {};
    tools_test::write_deck(src, deck);
    std::ostringstream so, se;
    EXPECT_EQ(texts::packtexts_main({src.str(), out.str()}, so, se), 1);
    // The whole output is compared: messages come in card order, and neither fault may bring a
    // second message with it.
    EXPECT_EQ(se.str(), src.file("card01.txt") +
                            ":4: character 0x09 in column 4 is not printable ASCII\n" +
                            src.file("card78.txt") + ":3: section [full deck] has no text\n");
}

}  // namespace
}  // namespace solis
