// SPDX-License-Identifier: GPL-3.0-or-later
// The wording checks over the card sources: identical texts and sentences worn out by
// repetition; the house style (domain checklists, one-word last lines, spellings, worn runs of
// four words); and the texts_check command with its figures.

#include "texts_pack.h"
#include "tools_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string_view>

namespace solis {
namespace {

using tools_test::fixture_deck;
using tools_test::Source;

// Plants faults in copies of a small card deck and compares the findings of the checks, message by
// message, with what is expected. The deck-level cases parse the altered deck and pass the cards
// to the wording or the style check; a parse problem fails the test instead of being returned as a
// finding. The command cases write the deck to a scratch directory and judge the exit status and
// the two output streams. Messages carry line numbers, so a line planted in one section moves the
// headers of the sections after it in that card.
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
    // The count is a budget for the whole deck, not for one card. A major card has 27 sections, so
    // a count of 5 stays inside card 1, while 40 fills card 1 and the first 13 sections of card 2.
    for (Source& s : deck) {
        for (auto& section : s.sections) {
            // The test reads the count before lowering it: with a count of 3, sections pass at 3,
            // 2 and 1, and the fourth sees 0 and ends the walk.
            if (count-- <= 0) return;
            section.second.push_back(sentence);
        }
    }
}

// The baseline of the wording tests: exact counts and lists further down mean something only
// because the unaltered deck yields no finding.
TEST(ToolsTextsCheck, CleanDeckPasses) {
    EXPECT_EQ(wording_faults(fixture_deck()), std::vector<std::string>{});
}

// The finding sits on the later copy and points back to the earlier one. Section kinds do not
// matter: a house text of card 1 is matched with the full deck text of card 41. The second copy is
// split over two source lines, so the comparison has to work on the joined words.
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
    // The first two rows bracket the limit with the same sentence, 3 texts accepted and 4 refused.
    // The last row has six words with a comma and an exclamation mark, so the rule is not tied to
    // sentences that end in a full stop.
    const Case cases[] = {
        {"The river keeps its own counsel.", 3, false},
        {"The river keeps its own counsel.", 4, true},
        {"Keep your own counsel.", 40, false},  // four words: too short to count
        {"Rivers remember, and so do you!", 4, true},
    };
    for (const Case& c : cases) {
        // Planting changes the deck in place, so each row needs a fresh one; otherwise the counts
        // of earlier rows would add up.
        std::vector<Source> deck = fixture_deck();
        repeat(deck, c.sentence, c.texts);
        // A refused row gives exactly one finding, although four texts carry the sentence:
        // findings are per sentence, not per text.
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
    // Here quotation marks enclose the sentence, the closing one after the full stop. They must
    // not become part of the words, or this fourth text would go uncounted and the limit of 3
    // would not be passed.
    deck[30].sections[0].second.push_back("\"Trust the slow work of time.\"");
    // The finding is placed at the first text in card order and lists the other three after "also
    // at". It quotes the sentence in its compared form, lower case and without punctuation.
    EXPECT_EQ(
        wording_faults(deck),
        std::vector<std::string>{
            "card01.txt:3: [house 1, upright] sentence \"trust the slow work of time\" is in 4 "
            "texts (at most 3); also at card01.txt:13, card23.txt:3, card31.txt:3"});
}

// Three cards carry the line twice, which makes six occurrences in three texts. Counting
// occurrences would pass the limit of 3; counting texts just meets it.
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
    // New streams keep the second run's messages apart from those of the passing run.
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
    // Card 62 is a minor card, whose only section is the full deck text. That text is set in lines
    // of 75 characters, so a single word of 76 cannot be wrapped to fit.
    deck[61].sections[0].second = {std::string(76, 'y')};
    tools_test::write_deck(src, deck);
    std::ostringstream out, err;
    EXPECT_EQ(texts::packtexts_main({"--check", src.str()}, out, err), 1);
    EXPECT_NE(err.str().find(src.file("card62.txt") + ":3: [full deck] has the word"),
              std::string::npos)
        << err.str();
}

// ------------------------------------------------------------------------------ house style

std::vector<std::string> style_faults(const std::vector<Source>& deck) {
    std::vector<texts::Problem> problems;
    const std::vector<texts::CardSource> cards = tools_test::parse_deck(deck, problems);
    for (const texts::Problem& p : problems) ADD_FAILURE() << p.message();
    std::vector<std::string> out;
    for (const texts::Problem& p : texts::check_style(cards)) out.push_back(p.message());
    return out;
}

// Narrows the findings to one rule, because a planted line can break another one too. "The lawn is
// green." in 44 texts is no domain finding, yet it is a four-word run far above the limit of 6.
std::vector<std::string> containing(const std::vector<std::string>& all, std::string_view what) {
    std::vector<std::string> out;
    for (const std::string& s : all) {
        if (s.find(what) != std::string::npos) out.push_back(s);
    }
    return out;
}

// Adds `line` to the texts of `section` (a section index) of the first `count` major cards.
void add_to_section(std::vector<Source>& deck, int section, const std::string& line, int count) {
    // The count must not pass 22: the cards after that have a single section, and a higher section
    // index would read past its end.
    for (int card = 0; card < count; ++card)
        deck[static_cast<std::size_t>(card)].sections[static_cast<std::size_t>(section)]
            .second.push_back(line);
}

// Adds `line` to `count` texts of a house: the upright texts of cards 1..22, then the reversed.
void add_to_house(std::vector<Source>& deck, int house, const std::string& line, int count) {
    // The index wraps at 22: step 21 adds to card 22 upright, step 22 to card 1 reversed. A count
    // of 44 therefore reaches each text of the house once; beyond that, reversed texts would get
    // the line a second time and the count would no longer equal the number of texts.
    for (int i = 0; i < count; ++i) {
        const int section = texts::house_section(house, i >= texts::kMajors);
        deck[static_cast<std::size_t>(i % texts::kMajors)].sections[static_cast<std::size_t>(section)]
            .second.push_back(line);
    }
}

TEST(ToolsTextsStyle, CleanDeckPasses) {
    EXPECT_EQ(style_faults(fixture_deck()), std::vector<std::string>{});
}

// This tries the matcher by itself, without a deck or a house, so the phrases in the table need
// not belong to a family.
TEST(ToolsTextsStyle, PhrasesMatchWholeWordsAndRuns) {
    struct Case {
        const char* text;
        const char* phrase;
        bool carried;
    };
    const Case cases[] = {
        {"Legal matters resolve.", "legal", true},
        {"A COURT hears you, and the Law is kind.", "law", true},
        {"The lawn needs mowing.", "law", false},                // part of a word
        {"Your partner's view counts.", "partner", true},        // possessive dropped
        {"Habits of making and mending keep you in later life.", "later life", true},
        {"Later, the life you lead grows calm.", "later life", false},  // not a run
        {"A clear self-image helps.", "image", false},           // a hyphened word is one word
        {"A clear self-image helps.", "self-image", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texts::carries_phrase(c.text, c.phrase), c.carried) << c.text << " / " << c.phrase;
    }
}

TEST(ToolsTextsStyle, ADomainFamilyMayCarryAQuarterOfAHouseAtMost) {
    struct Case {
        int house;
        const char* line;
        int texts;
        bool refused;
    };
    // A house has 22 upright and 22 reversed texts, 44 in all, and a quarter of that is 11. Rows
    // with 11 and 12 stand on either side of the limit; rows with 44 show that a line outside the
    // house's families passes even when it is in all of the house's texts.
    const Case cases[] = {
        {9, "Legal matters resolve.", 11, false},  // 11 of 44: a quarter
        {9, "Legal matters resolve.", 12, true},
        {9, "A court decides.", 12, true},          // another phrase of the same family
        {9, "The lawn is green.", 44, false},       // no phrase of it
        {8, "Legal matters resolve.", 44, false},   // the family belongs to house 9 alone
        {6, "Animals, too, respond.", 12, true},
        {6, "Your pets know.", 12, true},
        {4, "So to later years.", 12, true},
        {4, "So to later years.", 11, false},
        {2, "Money grows.", 44, false},             // a house's heart is not counted
    };
    for (const Case& c : cases) {
        std::vector<Source> deck = fixture_deck();
        add_to_house(deck, c.house, c.line, c.texts);
        EXPECT_EQ(containing(style_faults(deck), " domain ").size(), c.refused ? 1u : 0u)
            << "house " << c.house << ": " << c.line << " x" << c.texts;
    }
}

TEST(ToolsTextsStyle, OverviewAndFullDeckTextsCountForNoHouse) {
    // The phrase goes into 66 texts, six times what a house may carry. If any one of the three
    // section kinds counted for house 9, its 22 texts alone would already give a finding.
    std::vector<Source> deck = fixture_deck();
    add_to_section(deck, texts::kOverviewUpright, "Legal matters resolve.", 22);
    add_to_section(deck, texts::kOverviewReversed, "Legal matters resolve.", 22);
    add_to_section(deck, texts::kFullDeck, "Legal matters resolve.", 22);
    EXPECT_EQ(containing(style_faults(deck), " domain "), std::vector<std::string>{});
}

TEST(ToolsTextsStyle, ADomainFindingNamesEveryText) {
    std::vector<Source> deck = fixture_deck();
    // Twelve is the smallest refused count, and it stays within the upright texts of cards 1 to
    // 12.
    add_to_house(deck, 12, "Keep the secret.", 12);
    // Card 1's house-12 upright text is its section 22, on line 3 + 3 * 22 = 69.
    const std::vector<std::string> found = containing(style_faults(deck), " domain ");
    ASSERT_EQ(found.size(), 1u);
    std::string places;
    for (int card = 2; card <= 12; ++card)
        places += (card > 2 ? ", " : "") + texts::source_name(card) + ":69";
    EXPECT_EQ(found[0], "card01.txt:69: [house 12, upright] house 12 domain \"secrets\" is in 12 "
                        "of the house's 44 texts (at most a quarter, 11); also at " + places);
}

TEST(ToolsTextsStyle, EveryFamilyIsAHousesOwnAndLowerCase) {
    std::set<std::string> seen;
    for (const texts::DomainFamily& f : texts::domain_families()) {
        EXPECT_GE(f.house, 1);
        EXPECT_LE(f.house, 12);
        // The key joins house number and family name, so two houses may use the same name, but one
        // house may not list a name twice.
        EXPECT_TRUE(seen.insert(std::to_string(f.house) + f.name).second) << f.name;
        EXPECT_FALSE(f.phrases.empty()) << f.name;
        for (std::string_view p : f.phrases) {
            // The cast matters because isupper is undefined for negative values, which a plain
            // char can hold.
            for (char c : p) EXPECT_FALSE(std::isupper(static_cast<unsigned char>(c))) << p;
            // Every phrase finds itself in a sentence, so none is dead weight.
            EXPECT_TRUE(texts::carries_phrase("So " + std::string(p) + ".", p)) << p;
        }
    }
    // The families the house texts were found to tick off, one per house at least.
    for (const char* name : {"legal", "animals", "later life"}) {
        // Building a std::string makes this a comparison of contents, not of pointers.
        EXPECT_TRUE(std::any_of(texts::domain_families().begin(), texts::domain_families().end(),
                                [&](const texts::DomainFamily& f) { return f.name == std::string(name); }))
            << name;
    }
}

TEST(ToolsTextsStyle, NoTextEndsOnAOneWordLine) {
    // House and overview texts are set in lines of 53 characters and full deck texts in lines of
    // 75. Each constant fills one such line exactly, so whatever is appended must wrap to the
    // next.
    const std::string line53 = "Walk " + std::string(48, 'a');  // two words, 53 characters
    const std::string line75 = "Walk " + std::string(70, 'a');  // two words, 75 characters
    struct Case {
        int card;
        int section;
        std::string text;
        bool refused;
    };
    // With " on." the shorter text has 57 characters: too long for a line of 53, so the last word
    // stands alone, but short enough for a full deck line of 75. The longer text reaches 79
    // characters and wraps there too.
    const std::vector<Case> cases = {
        {1, 0, line53 + " on.", true},           // six lines of 53: "on." alone on line two
        {1, 0, line53 + " walk on.", false},     // two words on the last line
        {1, 0, "On.", false},                    // a single line is not a last line alone
        {2, texts::kOverviewReversed, line53 + " on.", true},
        {30, texts::kFullDeck, line53 + " on.", false},  // fits one line of 75
        {30, texts::kFullDeck, line75 + " on.", true},
    };
    for (const Case& c : cases) {
        std::vector<Source> deck = fixture_deck();
        // A minor card keeps its full deck text at index 0, while a major card keeps it at
        // kFullDeck, so the section named in the table is used as an index for major cards only.
        const int index = texts::is_major(c.card) ? c.section : 0;
        deck[static_cast<std::size_t>(c.card - 1)].sections[static_cast<std::size_t>(index)].second = {c.text};
        const std::vector<std::string> found = containing(style_faults(deck), "one-word line");
        EXPECT_EQ(found.size(), c.refused ? 1u : 0u) << c.card << " " << c.section << " " << c.text;
        // EXPECT_EQ does not stop the test, so the size is tested again before the first element
        // is read.
        if (c.refused && found.size() == 1) {
            EXPECT_NE(found[0].find("ends on a one-word line \"on.\""), std::string::npos) << found[0];
        }
    }
}

TEST(ToolsTextsStyle, OneSpellingPerWord) {
    struct Case {
        const char* line;
        const char* finding;  // empty when accepted
    };
    const Case cases[] = {
        {"Trust your judgement.", ""},
        {"Trust your judgment.", "writes \"judgment\"; the house spelling is \"judgement\""},
        {"Your wellbeing matters.", ""},
        {"Your Well-being matters.", "writes \"well-being\"; the house spelling is \"wellbeing\""},
        {"The colors fade.", "writes \"colors\"; the house spelling is \"colours\""},
        {"Check the figures.", ""},
    };
    for (const Case& c : cases) {
        std::vector<Source> deck = fixture_deck();
        add_to_section(deck, 4, c.line, 1);
        const std::vector<std::string> found = style_faults(deck);
        if (*c.finding == 0) {
            EXPECT_EQ(found, std::vector<std::string>{}) << c.line;
        } else {
            // The whole list is compared, so the planted line may break no other style rule. The
            // message gives the word in lower case even where the text has "Well-being".
            EXPECT_EQ(found, std::vector<std::string>{"card01.txt:15: [house 3, upright] " +
                                                      std::string(c.finding)})
                << c.line;
        }
    }
}

// Gives `count` house texts a sentence of their own that carries `run`.
void spread_run(std::vector<Source>& deck, const std::string& run, int count) {
    // The numbered first word keeps longer overlaps apart. "Word0 or you may be" holds two runs of
    // four, and only "or you may be" is shared between cards. It also makes "Word0 you may be"
    // differ from card to card, so the three-word case stays unreported. Section 1 exists on major
    // cards only, so the count must stay within 22.
    for (int i = 0; i < count; ++i) {
        deck[static_cast<std::size_t>(i)].sections[1].second.push_back(
            "Word" + std::to_string(i) + " " + run + ".");
    }
}

TEST(ToolsTextsStyle, AFourWordRunMayAppearInSixTextsAtMost) {
    struct Case {
        const char* run;
        int texts;
        bool refused;
    };
    // A comma leaves a run whole, but a full stop cuts it: "or you. May be" leaves no four words
    // in a row within one sentence that the cards share.
    const Case cases[] = {
        {"or you may be", 6, false},
        {"or you may be", 7, true},
        {"Or YOU may, be", 7, true},   // case and commas do not hide it
        {"or you. May be", 20, false}, // broken by a sentence end
        {"you may be", 22, false},     // three words
    };
    for (const Case& c : cases) {
        std::vector<Source> deck = fixture_deck();
        spread_run(deck, c.run, c.texts);
        EXPECT_EQ(containing(style_faults(deck), "the run ").size(), c.refused ? 1u : 0u)
            << c.run << " x" << c.texts;
    }
}

TEST(ToolsTextsStyle, ARunTwiceInOneTextCountsOnce) {
    std::vector<Source> deck = fixture_deck();
    for (int card = 0; card < 6; ++card) {
        // Six cards with two sentences each give twelve occurrences in six texts, which just meets
        // the limit. The differing first words leave only the run itself in common.
        std::vector<std::string>& lines = deck[static_cast<std::size_t>(card)].sections[2].second;
        lines.push_back("Alpha" + std::to_string(card) + " or you may be.");
        lines.push_back("Beta" + std::to_string(card) + " or you may be.");
    }
    EXPECT_EQ(containing(style_faults(deck), "the run "), std::vector<std::string>{});
}

TEST(ToolsTextsStyle, ARunFindingNamesEveryText) {
    std::vector<Source> deck = fixture_deck();
    spread_run(deck, "or you may be", 7);
    std::string places;
    for (int card = 2; card <= 7; ++card) places += (card > 2 ? ", " : "") + texts::source_name(card) + ":6";
    EXPECT_EQ(style_faults(deck),
              std::vector<std::string>{"card01.txt:6: [house 1, reversed] the run \"or you may be\" "
                                       "is in 7 texts (at most 6); also at " + places});
}

// ------------------------------------------------------------------------------ the command

struct CommandRun {
    // Exit status as the tests below expect it: 0 for a clean tree, 1 when there are findings, 2
    // when the arguments are refused.
    int status;
    std::string out, err;
};

// Calls the command's main function inside the test process with streams of its own, so no run
// sees the output of another.
CommandRun texts_check(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = texts::texts_check_main(args, out, err);
    return CommandRun{status, out.str(), err.str()};
}

TEST(ToolsTextsCheckCommand, PassesACleanTreeAndFailsWithEachFinding) {
    tools_test::ScratchDir src;
    std::vector<Source> deck = fixture_deck();
    tools_test::write_deck(src, deck);
    const CommandRun clean = texts_check({src.str()});
    EXPECT_EQ(clean.status, 0) << clean.err;
    EXPECT_EQ(clean.err, "");
    EXPECT_NE(clean.out.find("all texts present and fitting"), std::string::npos) << clean.out;

    // Both planted sentences have three words, too few for the repeated-sentence and four-word-run
    // rules. That keeps the total at one spelling, one domain and one fitting finding, the "3
    // findings" looked for below.
    add_to_section(deck, 4, "Trust your judgment.", 1);
    add_to_house(deck, 9, "Legal matters resolve.", 12);
    deck[61].sections[0].second = {std::string(76, 'y')};
    tools_test::write_deck(src, deck);
    const CommandRun bad = texts_check({src.str()});
    EXPECT_EQ(bad.status, 1);
    for (const std::string& what :
         {src.file("card01.txt") + ":15: [house 3, upright] writes \"judgment\"",
          // (the line added to card 1's house 3 moves its house 9 header down to line 52)
          src.file("card01.txt") + ":52: [house 9, upright] house 9 domain \"legal\"",
          src.file("card62.txt") + ":3: [full deck] has the word", std::string("3 findings\n")}) {
        EXPECT_NE(bad.err.find(what), std::string::npos) << what << "\n" << bad.err;
    }
}

TEST(ToolsTextsCheckCommand, ReportPrintsTheFiguresOfTheCardsAsked) {
    tools_test::ScratchDir src;
    std::vector<Source> deck = fixture_deck();
    // Three lines reach cards 1 to 3 and thirteen reach cards 1 to 13, all upright. The second
    // count passes the limit of 11, and cards 12 and 13 lie outside the part asked for later.
    add_to_house(deck, 9, "Legal matters resolve.", 3);
    add_to_house(deck, 6, "Animals, too, respond.", 13);
    tools_test::write_deck(src, deck);

    // Asking for the report does not hide findings: the figures go to the output and the status is
    // still 1.
    const CommandRun all = texts_check({"--report", src.str()});
    EXPECT_EQ(all.status, 1);  // the animals are too many
    // The 22 major cards have 24 house texts, 2 overviews and 1 full deck text each, which is 594;
    // the 56 minor cards add one text each, giving 650.
    EXPECT_NE(all.out.find("Figures for cards 1-78: 650 texts (528 house, 44 overview, 78 full deck)"),
              std::string::npos) << all.out;
    EXPECT_NE(all.out.find("house 9 (44 texts, at most 11): legal 3,"), std::string::npos) << all.out;
    EXPECT_NE(all.out.find("house 6 (44 texts, at most 11): animals 13 (too many),"),
              std::string::npos) << all.out;

    // Cards 1-11: the upright texts of those cards only.
    const CommandRun part = texts_check({"--report", src.str(), "1-11"});
    // Eleven major cards with 27 texts each give 297.
    EXPECT_NE(part.out.find("Figures for cards 1-11: 297 texts (264 house, 22 overview, 11 full deck)"),
              std::string::npos) << part.out;
    // The limit follows the cards asked for: 11 cards give a house 22 texts, and a quarter of
    // that, 5.5, is rounded down to 5. Legal stays at 3, while animals drops from 13 to 11 and is
    // still too many.
    EXPECT_NE(part.out.find("house 9 (22 texts, at most 5): legal 3,"), std::string::npos) << part.out;
    EXPECT_NE(part.out.find("house 6 (22 texts, at most 5): animals 11 (too many),"),
              std::string::npos) << part.out;
    // A single number stands for a range of one card and is printed as one, 7-7.
    EXPECT_NE(texts_check({"--report", src.str(), "7"}).out.find("Figures for cards 7-7: 27 texts"),
              std::string::npos);
}

TEST(ToolsTextsCheckCommand, BadArgumentsAndMissingTreesAreRefusedCleanly) {
    tools_test::ScratchDir src;
    // The tree is complete, so a refusal in the loop can come only from the arguments.
    tools_test::write_deck(src, fixture_deck());
    // Besides missing and unknown arguments, the list holds a range given without --report, ranges
    // outside cards 1 to 78, one that runs backwards, one that is no number, one without an end,
    // and one argument too many.
    const std::vector<std::vector<std::string>> usage = {
        {}, {"--report"}, {"--frobnicate", src.str()}, {src.str(), "1-11"},
        {"--report", src.str(), "0-5"}, {"--report", src.str(), "5-2"},
        {"--report", src.str(), "1-79"}, {"--report", src.str(), "x"},
        {"--report", src.str(), "3-"}, {"--report", src.str(), "1-11", "extra"},
    };
    for (const std::vector<std::string>& args : usage) {
        const CommandRun r = texts_check(args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_NE(r.err.find("usage: texts_check"), std::string::npos);
    }

    tools_test::ScratchDir empty;
    const CommandRun missing = texts_check({empty.str()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find(empty.file("card01.txt") + ":1: missing card file"),
              std::string::npos) << missing.err;
}

}  // namespace
}  // namespace solis
