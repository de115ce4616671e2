// The wording check over the card sources: identical texts and sentences worn out by repetition.

#include "texts_pack.h"
#include "tools_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace solis {
namespace {

using tools_test::fixture_deck;
using tools_test::Source;

std::vector<std::string> wording_faults(const std::vector<Source>& deck) {
    std::vector<texts::Problem> problems;
    const std::vector<texts::CardSource> cards = tools_test::parse_deck(deck, problems);
    for (const texts::Problem& p : problems) ADD_FAILURE() << p.message();
    std::vector<std::string> out;
    for (const texts::Problem& p : texts::check_wording(cards)) out.push_back(p.message());
    return out;
}

// Puts `sentence` at the end of the first `count` major texts, in card order.
void repeat(std::vector<Source>& deck, const std::string& sentence, int count) {
    for (Source& s : deck) {
        for (auto& section : s.sections) {
            if (count-- <= 0) return;
            section.second.push_back(sentence);
        }
    }
}

TEST(ToolsTextsCheck, CleanDeckPasses) {
    EXPECT_EQ(wording_faults(fixture_deck()), std::vector<std::string>{});
}

TEST(ToolsTextsCheck, IdenticalTextsAreFound) {
    std::vector<Source> deck = fixture_deck();
    deck[0].sections[0].second = {"Walk on."};
    deck[40].sections[0].second = {"walk", "  ON."};  // case and spacing do not hide a copy
    EXPECT_EQ(
        wording_faults(deck),
        std::vector<std::string>{
            "card41.txt:3: [full deck] is the same text as [house 1, upright] at card01.txt:3"});
}

TEST(ToolsTextsCheck, ASentenceOfFiveWordsMayAppearInThreeTextsAtMost) {
    struct Case {
        const char* sentence;
        int texts;
        bool refused;
    };
    const Case cases[] = {
        {"The river keeps its own counsel.", 3, false},
        {"The river keeps its own counsel.", 4, true},
        {"Keep your own counsel.", 40, false},  // four words: too short to count
        {"Rivers remember, and so do you!", 4, true},
    };
    for (const Case& c : cases) {
        std::vector<Source> deck = fixture_deck();
        repeat(deck, c.sentence, c.texts);
        EXPECT_EQ(wording_faults(deck).size(), c.refused ? 1u : 0u)
            << c.sentence << " x" << c.texts;
    }
}

TEST(ToolsTextsCheck, RepeatedSentenceIsNamedWithEveryPlace) {
    std::vector<Source> deck = fixture_deck();
    // Punctuation and case differ; the words are the same sentence. (The line added to the
    // first section moves the header of card 1's fourth section down to line 13.)
    deck[0].sections[0].second.push_back("Trust the slow work of time.");
    deck[0].sections[3].second.push_back("trust the slow work, of time!");
    deck[22].sections[0].second.push_back("Trust the slow work of time?");
    deck[30].sections[0].second.push_back("\"Trust the slow work of time.\"");
    EXPECT_EQ(
        wording_faults(deck),
        std::vector<std::string>{
            "card01.txt:3: [house 1, upright] sentence \"trust the slow work of time\" is in 4 "
            "texts (at most 3); also at card01.txt:13, card23.txt:3, card31.txt:3"});
}

TEST(ToolsTextsCheck, ASentenceTwiceInOneTextCountsOnce) {
    std::vector<Source> deck = fixture_deck();
    for (int card : {24, 25, 26}) {
        std::vector<std::string>& lines =
            deck[static_cast<std::size_t>(card - 1)].sections[0].second;
        lines.push_back("Hold the line, come what may.");
        lines.push_back("Hold the line, come what may.");
    }
    EXPECT_EQ(wording_faults(deck), std::vector<std::string>{});
}

TEST(ToolsTextsCheck, CheckModeReportsAndFails) {
    tools_test::ScratchDir src;
    std::vector<Source> deck = fixture_deck();
    tools_test::write_deck(src, deck);
    std::ostringstream out, err;
    EXPECT_EQ(texts::packtexts_main({"--check", src.str()}, out, err), 0) << err.str();

    repeat(deck, "Every cloud carries its own rain.", 5);
    tools_test::write_deck(src, deck);
    std::ostringstream out2, err2;
    EXPECT_EQ(texts::packtexts_main({"--check", src.str()}, out2, err2), 1);
    EXPECT_NE(err2.str().find(src.file("card01.txt") +
                              ":3: [house 1, upright] sentence \"every cloud carries its own "
                              "rain\" is in 5 texts"),
              std::string::npos)
        << err2.str();
}

TEST(ToolsTextsCheck, CheckModeAlsoRefusesTextsThatDoNotFit) {
    tools_test::ScratchDir src;
    std::vector<Source> deck = fixture_deck();
    deck[61].sections[0].second = {std::string(76, 'y')};
    tools_test::write_deck(src, deck);
    std::ostringstream out, err;
    EXPECT_EQ(texts::packtexts_main({"--check", src.str()}, out, err), 1);
    EXPECT_NE(err.str().find(src.file("card62.txt") + ":3: [full deck] has the word"),
              std::string::npos)
        << err.str();
}

}  // namespace
}  // namespace solis
