// SPDX-License-Identifier: GPL-3.0-or-later
// The card catalogue and the printed card headers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "screens/card_operations.h"
#include "support/test_machine.h"

namespace solis {
namespace {

// Checks the card table for the shape of its lines, then checks the printer text that is derived
// from it. The helpers rebuild the expected printer form from the screen lines by upper-casing,
// trimming and indenting, and small tables list the cards that depart from those rules. Forms that
// no rule covers are compared byte for byte with literal text. The last tests set the card and
// orientation in a Context, call Int or Int78, and compare the captured printer output with
// printer_form.
std::string upper(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Accepts bytes 32 to 126, so line ends and accented characters are refused; the unsigned loop
// variable keeps bytes above 127 from turning negative and passing as small values.
bool printable_ascii(const std::string& s) {
    for (unsigned char ch : s)
        if (ch < 32 || ch > 126) return false;
    return true;
}

bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Splits a printer form at its line ends (" \n\r" or " \n\n\r"), keeping each end with its line.
std::vector<std::string> printed_lines(const std::string& form) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < form.size()) {
        // The carriage return comes last in both kinds of line end, so searching for it alone
        // keeps \" \n\n\r\" in one piece. A tail without one becomes a final line of its own, so
        // no stray text is lost to the checks.
        std::size_t end = form.find('\r', start);
        if (end == std::string::npos) end = form.size() - 1;
        lines.push_back(form.substr(start, end - start + 1));
        start = end + 1;
    }
    return lines;
}

// The lines whose both view differs from the single view.
struct BothViewCase {
    int card;
    int line;
    const char* single;
    const char* both;
};
const BothViewCase kBothViewCases[] = {
    {10, 2, "REVERSED ATTRIBUTES: CHANGE OF FORTUNE NEW BEGINNING",
     "REVERSED ATTRIBUTES: SAME AS ABOVE OVER A LONGER TIME"},
    {31, 2, "REVERSED ATTRIBUTES: UNNECESSARY COMPETION OR", "REVERSED ATTRIBUTES: UNNECESSARY COMPETITION OR"},
    {63, 1, "DEPRESSIONBECAUSE OF LOSS OR SCANDAL.", "DEPRESSION BECAUSE OF LOSS OR SCANDAL."},
};

// These cards have a second title that is printed on a line of its own; for other cards with two
// titles both are joined on one line.
const int kTwoPrintedTitleLines[] = {4, 5, 6, 7, 8, 11, 14, 15, 17};
// The printed attribute lines of these cards don't follow from their screen lines, so the rule
// test skips them and kPrinterCases spells them out for orientations 1 and 2.
const int kOwnPrinterAttributes[] = {64, 69, 70, 77};

// Linear search of the half-open range from first to last.
bool contains(const int* first, const int* last, int n) {
    for (; first != last; ++first)
        if (*first == n) return true;
    return false;
}

TEST(ModelCatalogue, EveryCardKeepsTheShapesAndLimitsOfItsLines) {
    int two_title_cards = 0;
    for (int n = 1; n <= kCardCount; ++n) {
        SCOPED_TRACE("card " + std::to_string(n));
        const Card& k = card(n);
        const std::string name = k.name_line;
        // A name line is the card's number, two spaces and the name, and the printer test relies
        // on this when it skips the prefix by its length.
        ASSERT_TRUE(starts_with(name, std::to_string(n) + "  "));
        const std::string bare = name.substr(std::to_string(n).size() + 2);
        EXPECT_FALSE(bare.empty());
        EXPECT_NE(bare, upper(bare)) << "the screen name is in mixed case";

        // title1 is required while title2 may be null, so this has to hold before strlen reads it.
        ASSERT_NE(k.title1, nullptr);
        EXPECT_GT(std::strlen(k.title1), 0u);
        EXPECT_LE(std::strlen(k.title1), 28u);
        if (k.title2 != nullptr) {
            ++two_title_cards;
            EXPECT_GT(std::strlen(k.title2), 0u);
            EXPECT_LE(std::strlen(k.title2), 28u);
        }

        const std::string lines[4] = {k.upright1, k.upright2, k.reversed1, k.reversed2};
        EXPECT_TRUE(starts_with(lines[0], "POSITIVE ATTRIBUTES: "));
        EXPECT_TRUE(starts_with(lines[2], "REVERSED ATTRIBUTES: "));
        for (const std::string& line : lines) {
            // The limit of 53 applies to the stored line, trailing blanks included; the next check
            // then makes sure that the line isn't blanks alone.
            EXPECT_LE(line.size(), 53u) << line;
            EXPECT_FALSE(rtrim(line).empty());
            EXPECT_EQ(line, upper(line));
            EXPECT_TRUE(printable_ascii(line)) << line;
        }
        for (const char* t : {k.name_line, k.title1, k.title2}) {
            if (t != nullptr) {
                EXPECT_TRUE(printable_ascii(t)) << t;
            }
        }
    }
    EXPECT_EQ(two_title_cards, 47);
}

TEST(ModelCatalogue, BothViewRepeatsTheSingleViewsExceptThreeLines) {
    for (int n = 1; n <= kCardCount; ++n) {
        const Card& k = card(n);
        const char* single[4] = {k.upright1, k.upright2, k.reversed1, k.reversed2};
        for (int line = 0; line < 4; ++line) {
            SCOPED_TRACE("card " + std::to_string(n) + " line " + std::to_string(line));
            // Stays null for a line that both views share; otherwise it points at the row that
            // holds the two wordings.
            const BothViewCase* differs = nullptr;
            for (const BothViewCase& d : kBothViewCases)
                if (d.card == n && d.line == line) differs = &d;
            if (differs != nullptr) {
                EXPECT_STREQ(single[line], differs->single);
                EXPECT_STREQ(both_view_line(n, line), differs->both);
            } else {
                EXPECT_STREQ(both_view_line(n, line), single[line]);
            }
        }
    }
}

TEST(ModelCatalogue, MajorRecordMap) {
    // Entry 0 only pads the table so that it can be indexed by card number.
    const int expected[23] = {0, 5, 2, 6, 3, 1, 20, 8, 4, 13, 21, 17, 25, 22, 11, 10, 23, 15, 7, 16, 19, 14, 9};
    std::vector<int> used;
    for (int n = 1; n <= 22; ++n) {
        EXPECT_EQ(major_record(n), expected[n]) << "card " << n;
        used.push_back(major_record(n));
    }
    // The records run from 1 to 25 for 22 cards, which leaves these three without a card.
    for (int unused : {12, 18, 24})
        EXPECT_EQ(std::count(used.begin(), used.end(), unused), 0) << unused;
    // Record 0 is the answer for a number outside 1 to 22.
    EXPECT_EQ(major_record(0), 0);
    EXPECT_EQ(major_record(23), 0);
}

// Every card's printer form, checked line by line against the rules that derive it from the
// screen lines. The cards with their own printed attribute lines are checked byte for byte below.
TEST(ModelPrinterForm, EveryCardFollowsTheRules) {
    for (int n = 1; n <= kCardCount; ++n) {
        const Card& k = card(n);
        const std::string number = std::to_string(n);
        // Steps over the number and its two spaces: for card 23 that is 4 characters.
        const std::string name = k.name_line + number.size() + 2;
        // Lines the titles up under the printed name: \"Card Number \" is 12 characters and \" -
        // \" is 3, so a one-digit number gives 16 and a two-digit number 17.
        const std::string indent(n < 10 ? 16 : 17, ' ');
        // Orientations 1 and 2 add the upright or reversed attribute lines, while 3 and 0 must
        // give the name and titles alone.
        for (int orientation : {1, 2, 3, 0}) {
            SCOPED_TRACE("card " + number + " orientation " + std::to_string(orientation));
            const std::vector<std::string> lines = printed_lines(printer_form(n, orientation));
            ASSERT_GE(lines.size(), 2u);
            std::size_t at = 0;
            // Card 10 is the one card whose printed name is given here outright instead of being
            // upper-cased from its name line.
            const std::string printed_name = n == 10 ? "THE WHEEL OF FORTUNE" : upper(name);
            EXPECT_EQ(lines[at++], "Card Number " + number + " - " + printed_name + " \n\r");
            EXPECT_EQ(printer_name(n), printed_name);

            if (k.title2 == nullptr) {
                EXPECT_EQ(lines[at++], indent + upper(k.title1) + " \n\n\r");
            } else if (contains(std::begin(kTwoPrintedTitleLines), std::end(kTwoPrintedTitleLines), n)) {
                std::string first = upper(k.title1);
                // Card 4 prints a blank in place of the last character of its first title, so that
                // line ends in two blanks before the line feed.
                if (n == 4) first.back() = ' ';
                EXPECT_EQ(lines[at++], indent + first + " \n\r");
                EXPECT_EQ(lines[at++], indent + upper(k.title2) + " \n\n\r");
            } else {
                // Both titles lose their trailing blanks before they are joined, so exactly one
                // blank stands between them.
                EXPECT_EQ(lines[at++], indent + upper(rtrim(k.title1)) + " " + upper(rtrim(k.title2)) + " \n\n\r");
            }

            if (orientation == 1 || orientation == 2) {
                // Name and titles have been checked by now; leaving here also passes over the line
                // count, which differs for these cards.
                if (contains(std::begin(kOwnPrinterAttributes), std::end(kOwnPrinterAttributes), n)) continue;
                const char* a = orientation == 1 ? k.upright1 : k.reversed1;
                const char* b = orientation == 1 ? k.upright2 : k.reversed2;
                // Has to be fatal, because the next two checks index the lines without testing the
                // bounds.
                ASSERT_EQ(lines.size(), at + 2);
                EXPECT_EQ(lines[at++], rtrim(a) + " \n\r");
                EXPECT_EQ(lines[at++], rtrim(b) + " \n\n\r");
            }
            EXPECT_EQ(lines.size(), at) << "nothing follows the last line";
        }
    }
}

// One complete printer form, held as literal bytes so that its spacing and line ends are compared
// too.
struct PrinterCase {
    int card;
    int orientation;
    const char* bytes;
};

// Orientation 7 must behave like 3 and 0 and print no attributes. Card 64 reversed has a single
// attribute line, so that line carries the double line feed itself.
const PrinterCase kPrinterCases[] = {
    {1, 2,
     "Card Number 1 - THE MAGICIAN \n\r"
     "                THE MAGUS OF POWER \n\n\r"
     "REVERSED ATTRIBUTES: TIMID HESITATION SHYNESS \n\r"
     "CONCEIT DECEPTION MISFORTUNE PRETENDERS \n\n\r"},
    {23, 2,
     "Card Number 23 - KING OF BATONS \n\r"
     "                 THE PRINCE OF THE CHARIOT OF FIRE \n\n\r"
     "REVERSED ATTRIBUTES: AN INTOLERANT PERSON FILLED \n\r"
     "WITH PREJUDICE AND RUTHLESSNESS.  INSENSITIVE PERSON. \n\n\r"},
    {4, 3,
     "Card Number 4 - THE EMPEROR \n\r"
     "                SON OF THE MORNING  \n\r"
     "                CHIEF AMONG THE MIGHTY \n\n\r"},
    {45, 3,
     "Card Number 45 - FIVE CUPS \n\r"
     "                 THE LORD OF LOSS IN PLEASURE \n\n\r"},
    {68, 0,
     "Card Number 68 - PAGE OF PENTACLES \n\r"
     "                 THE ROSE OF THE PALACE OF EARTH \n\n\r"},
    {9, 3,
     "Card Number 9 - THE HERMIT \n\r"
     "                THE PROPHET OF THE ETERNAL \n\n\r"},
    {10, 2,
     "Card Number 10 - THE WHEEL OF FORTUNE \n\r"
     "                 THE LORD OF THE FORCES OF LIFE \n\n\r"
     "REVERSED ATTRIBUTES: CHANGE OF FORTUNE NEW BEGINNING \n\r"
     "APATHETIC CRUEL DISPASSIONATE INDISCRET INDIFFERENT \n\n\r"},
    {1, 3,
     "Card Number 1 - THE MAGICIAN \n\r"
     "                THE MAGUS OF POWER \n\n\r"},
    {1, 7,
     "Card Number 1 - THE MAGICIAN \n\r"
     "                THE MAGUS OF POWER \n\n\r"},
    {64, 1,
     "Card Number 64 - TEN SWORDS \n\r"
     "                 THE LORD OF RUIN \n\n\r"
     "POSITIVE ATTRIBUTES: SUDDEN MISFORTUNE. \n\r"
     "PERSONAL LOSS OR RUIN. \n\n\r"},
    {64, 2,
     "Card Number 64 - TEN SWORDS \n\r"
     "                 THE LORD OF RUIN \n\n\r"
     "REVERSED ATTRIBUTES: VIOLENT AND UNEXPECTED CHANGES. \n\n\r"},
    {69, 1,
     "Card Number 69 - ACE OF PENTACLES \n\r"
     "                 THE ROOT OF THE POWERS OF EARTH \n\n\r"
     "POSITIVE ATTRIBUTES: A BEGINNING OF FINANCIAL STABILITY. \n\n\r"},
    {69, 2,
     "Card Number 69 - ACE OF PENTACLES \n\r"
     "                 THE ROOT OF THE POWERS OF EARTH \n\n\r"
     "REVERSED ATTRIBUTES: GREED OR LACK OF FAITH. \n\r"
     "MATERIALISTIC PLEASURE. \n\n\r"},
    {70, 1,
     "Card Number 70 - TWO PENTACLES \n\r"
     "                 THE LORD OF HARMONIOUS CHANGE \n\n\r"
     "POSITIVE ATTRIBUTES: FLUCTUATION IN FORTUNE.  BUDGET CAREFULLY. \n\n\r"},
    {70, 2,
     "Card Number 70 - TWO PENTACLES \n\r"
     "                 THE LORD OF HARMONIOUS CHANGE \n\n\r"
     "REVERSED ATTRIBUTES: DEBT OR RECKLESS SPENDING \n\r"
     "INSUFFICIENT EFFORT OR RESOURCES. \n\n\r"},
    {77, 1,
     "Card Number 77 - NINE PENTACLES \n\r"
     "                 THE LORD OF MATERIAL GAIN \n\n\r"
     "POSITIVE ATTRIBUTES: THE ACQUISITION OF MONEY \n\r"
     "FROM UNEXPECTED SOURCES. \n\n\r"},
    {77, 2,
     "Card Number 77 - NINE PENTACLES \n\r"
     "                 THE LORD OF MATERIAL GAIN \n\n\r"
     "REVERSED ATTRIBUTES: ILL GOTTEN GAINS. UNRIGHTFUL ACQISITION. \n\n\r"},
};

TEST(ModelPrinterForm, BytesOfChosenCards) {
    for (const PrinterCase& pc : kPrinterCases) {
        SCOPED_TRACE("card " + std::to_string(pc.card) + " orientation " + std::to_string(pc.orientation));
        EXPECT_EQ(printer_form(pc.card, pc.orientation), pc.bytes);
    }
}

TEST(ModelPrinterForm, CardsOutsideTheDeckPrintNothing) {
    // These are the numbers next to both ends of the deck, and a negative one.
    for (int n : {0, -1, 79}) {
        EXPECT_EQ(printer_form(n, 1), "");
        EXPECT_EQ(printer_name(n), "");
    }
}

// The printer dispatchers: Int for the 22-card reports (sets Offset), Int78 for the full deck.
struct DispatchCase {
    bool full_deck;
    int card;
    int positive;
    std::int32_t offset_after;  // Offset starts at 99
    bool writes;
};

// The 22-card dispatcher refuses card 23 while the full-deck one prints it. Where Offset changes,
// it becomes the card's major record: card 12 gives 25, card 1 gives 5 and card 22 gives 9.
const DispatchCase kDispatchCases[] = {
    {false, 12, 1, 25, true}, {false, 1, 2, 5, true},  {false, 22, 3, 9, true},
    {false, 23, 1, 99, false}, {false, 0, 1, 99, false}, {true, 23, 2, 99, true},
    {true, 78, 1, 99, true},  {true, 5, 1, 99, true},  {true, 79, 1, 99, false},
    {true, 0, 1, 99, false},
};

TEST(ModelPrinterHeader, DispatchersWriteTheFormAndSetOffset) {
    for (const DispatchCase& d : kDispatchCases) {
        SCOPED_TRACE(std::string(d.full_deck ? "Int78" : "Int") + " card " + std::to_string(d.card));
        TestMachine platform;
        Context c(platform, DataDir("."));
        // No card has record 99, so finding it afterwards shows that Offset wasn't touched.
        c.s.Offset = 99;
        c.s.Positive = d.positive;
        if (d.full_deck) {
            // The two dispatchers read their card from different fields: Int78 from CardNo and Int
            // from CardNumber.
            c.s.CardNo = d.card;
            Int78(c);
        } else {
            c.s.CardNumber = static_cast<std::int16_t>(d.card);
            Int(c);
        }
        EXPECT_EQ(c.s.Offset, d.offset_after);
        // A refused card must leave the printer capture empty, not merely without attributes.
        EXPECT_EQ(platform.capture.pending, d.writes ? printer_form(d.card, d.positive) : "");
    }
}

TEST(ModelPrinterHeader, HangedManSetsItsRecordAndPrintsItsName) {
    TestMachine platform;
    Context c(platform, DataDir("."));
    c.s.CardNumber = 12;
    c.s.Positive = 1;
    Int(c);
    EXPECT_EQ(c.s.Offset, 25);
    EXPECT_TRUE(starts_with(platform.capture.pending, "Card Number 12 - THE HANGED MAN \n\r"));
}

}  // namespace
}  // namespace solis
