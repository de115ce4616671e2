// SPDX-License-Identifier: GPL-3.0-or-later
// The printed reports of both decks, byte for byte, on interpretation files whose every line
// names its record, section, orientation (or card) and line number.

#include <string>
#include <utility>
#include <vector>

#include "model/catalogue.h"
#include "model/reports.h"
#include "model/spreads.h"
#include "reports_fixture.h"
#include "screens/print.h"

namespace solis::reports_test {
namespace {

// Builds the full text of each printed report from tables and compares it with what the report
// writers send to the printer capture. A common report is a title, then for each position the card
// header, the label and the interpretation text, then this closing; the classic horoscope has its
// own builder because it prints house lines before each card. Expected and actual text come from
// the same dealt State, so a test must deal or set the cards, orientations and houses before it
// asks for a report. Two worked examples spell out much of the text literally, as a check on the
// builders themselves.
const std::string kClosing = "\n\n\rNot for Commercial use - For Entertainment Only \n\n\r";

// ---------------------------------------------------------------- what the reports must print

enum Kind { Drawn, Fixed, Overview };
// One position of a spread: Drawn takes its section from the dealt house, Fixed from the house
// given here and Overview from section 13. This matters to the 22-card deck only, as full-deck
// text depends on the card alone.
struct ExpectedPosition {
    const char* label22;
    const char* label78;  // null: as label22
    Kind kind;
    int house;  // Fixed only
};
// The print index finds the spread and the short name confirms that it is the right one. Positions
// are listed in dealing order, so entry 0 belongs to card slot 1.
struct ExpectedReport {
    int print_index;
    const char* short_name;
    const char* title22;
    const char* title78;  // null: as title22
    std::vector<ExpectedPosition> positions;
};

const std::vector<ExpectedReport>& common_reports() {
    // Built on the first call and kept, so the reference returned stays valid. The Daily report
    // has its own full-deck strings because they differ by one blank: its 22-card title has none
    // before the line feeds, and its full-deck label has two.
    static const std::vector<ExpectedReport> reports = {
        {2, "Daily", "THE DAILY HOROSCOPE SPREAD\n\n\n\r", "THE DAILY HOROSCOPE SPREAD \n\n\n\r",
         {{"YOUR HOROSCOPE FOR THE DAY: \n\n\r", "YOUR HOROSCOPE FOR THE DAY:  \n\n\r", Drawn, 0}}},
        {3, "Star", "THE STAR SPREAD \n\n\n\r", nullptr,
         {{"THE QUESTION IS CONTAINED IN THE FOLLOWING: \n\r", nullptr, Drawn, 0},
          {"THE REASON FOR ASKING THE QUESTION: \n\r", nullptr, Drawn, 0},
          {"FACTORS TO CONSIDER: \n\r", nullptr, Drawn, 0},
          {"SOLUTION OR ADVICE: \n\r", nullptr, Drawn, 0},
          {"THE RESULT OF YOUR PRESENT COURSE OF ACTION: \n\r", nullptr, Overview, 0}}},
        {4, "Week", "THE WEEKLY HOROSCOPE SPREAD \n\n\n\r", nullptr,
         {{"HOROSCOPE FOR THE FIRST DAY: \n\r", nullptr, Drawn, 0},
          {"HOROSCOPE FOR THE SECOND DAY: \n\r", nullptr, Drawn, 0},
          {"HOROSCOPE FOR THE THIRD DAY: \n\r", nullptr, Drawn, 0},
          {"HOROSCOPE FOR THE FOURTH DAY: \n\r", nullptr, Drawn, 0},
          {"HOROSCOPE FOR THE FIFTH DAY: \n\r", nullptr, Drawn, 0},
          {"HOROSCOPE FOR THE SIXTH DAY: \n\r", nullptr, Drawn, 0},
          {"HOROSCOPE FOR THE SEVENTH DAY: \n\r", nullptr, Drawn, 0}}},
        {5, "QA", "THE QUESTION AND ANSWER SPREAD \n\n\n\r", nullptr,
         {{"THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT: \n\r", nullptr, Drawn, 0},
          {"THE REASON FOR ASKING THE QUESTION: \n\r", nullptr, Drawn, 0},
          {"THE ROOT OF THE PROBLEM: \n\r", nullptr, Drawn, 0},
          {"FACTORS TO CONSIDER: \n\r", nullptr, Drawn, 0},
          {"ADVICE TO CONSIDER: \n\r", nullptr, Drawn, 0},
          {"SOMETHING TO THINK ABOUT: \n\r", nullptr, Drawn, 0},
          {"THE RESULT OF YOUR PRESENT COURSE OF ACTION: \n\r", nullptr, Overview, 0}}},
        {6, "CS", "THE CONSEQUENCES SPREAD \n\n\n\r", nullptr,
         {{"THE CONCERNS OF THE QUESTIONER: \n\r", nullptr, Drawn, 0},
          {"THE CAUSE OF THE PROBLEM: \n\r", nullptr, Drawn, 0},
          {"PAST INFLUANCES ON THE PROBLEM: \n\r", nullptr, Drawn, 0},
          {"FUTURE INFLUENCES REGARDING THE PROBLEM: \n\r", nullptr, Drawn, 0},
          {"SUGGESTION OR ADVICE: \n\r", nullptr, Drawn, 0},
          {"OUTSIDE INFLUENCES ON THE PROBLEM: \n\r", nullptr, Drawn, 0},
          {"THE FINAL OUTCOME OR CONSEQUENCE: \n\r", nullptr, Overview, 0}}},
        {7, "CC", "THE PLANETARY SPREAD \n\n\n\r", nullptr,
         {{"THE HOME: \n\r", nullptr, Fixed, 4},
          {"BUSINESS VENTURES: \n\r", nullptr, Fixed, 3},
          {"LOVE AND RELATIONSHIPS: \n\r", nullptr, Fixed, 7},
          {"FAME AND ACHIEVEMENT: \n\r", nullptr, Fixed, 10},
          {"EMNITY OR ADVERSITY: \n\r", nullptr, Fixed, 12},
          {"EXPANSION OR ACQUISITIONS: \n\r", nullptr, Fixed, 2},
          {"RESTRICTIONS OR DELIBERATIONS: \n\r", nullptr, Fixed, 12},
          {"COMPREHENSIVE OVERVIEW: \n\r", nullptr, Overview, 0}}},
        {8, "Celtic", "THE CELTIC CROSS SPREAD \n\n\n\r", nullptr,
         {{"THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT: \n\r", nullptr, Drawn, 0},
          {"THE IMMEDIATE INFLUANCES ON THE SITUATION: \n\r", nullptr, Drawn, 0},
          {"THE EXPECTED RESULTS OF THE QUERENT: \n\r", nullptr, Drawn, 0},
          {"THE SOURCE OR ROOT OF THE PROBLEM: \n\r", nullptr, Drawn, 0},
          {"THE IMMEDIATE PAST EFFECTING THE SITUATION: \n\r", nullptr, Drawn, 0},
          {"THE IMMEDIATE FUTURE EFFECTING THE SITUATION: \n\r", nullptr, Drawn, 0},
          {"DESCIPTION OF THE PRESENT SITUATION: \n\r", nullptr, Drawn, 0},
          {"EXTERNAL CIRCUMSTANCES EFFECTING THE SITUATION: \n\r", nullptr, Drawn, 0},
          {"THE QUERENT'S HOPES AND FEARS: \n\r", nullptr, Drawn, 0},
          {"THE FINAL RESULT OF THE SITUATION: \n\r", nullptr, Overview, 0}}},
        {9, "French", "THE FRENCH CROSS SPREAD \n\n\n\r", nullptr,
         {{"PERSONAL THINGS HAPPENING NOW: \n\r", nullptr, Drawn, 0},
          {"YOUR HOPES AND DREAMS: \n\r", nullptr, Drawn, 0},
          {"YOUR STRENGTH AND SECURITY: \n\r", nullptr, Drawn, 0},
          {"YOUR SUPPORT OR OPPOSITION: \n\r", nullptr, Drawn, 0},
          {"THE FUTURE THAT WILL SURPRISE YOU: \n\r", nullptr, Drawn, 0}}},
        {10, "PPF3", "THE 3 CARD PAST PRESENT FUTURE SPREAD \n\n\n\r", nullptr,
         {{"THE DOMINATE BASIC CONDITIONS OF THE PAST: \n\r", nullptr, Drawn, 0},
          {"AN ILLUSTRATION OF THE PRESENT: \n\r", nullptr, Drawn, 0},
          {"THE RESULT OF YOUR PRESENT ACTION: \n\r", nullptr, Overview, 0}}},
        {11, "PPF9", "THE 9 CARD PAST PRESENT FUTURE SPREAD \n\n\n\r", nullptr,
         {{"THE DOMINATE BASIC CONDITIONS OF THE PAST: \n\r", nullptr, Drawn, 0},
          {"ONE FORCE DOMINATING THE PAST: \n\r", nullptr, Drawn, 0},
          {"THE OPPOSING FORCE IN THE PAST: \n\r", nullptr, Drawn, 0},
          {"AN ILLUSTRATION OF THE PRESENT: \n\r", nullptr, Drawn, 0},
          {"THE PRESENT DIRECTION THAT IS HEADED: \n\r", nullptr, Drawn, 0},
          {"THE IMMEDIATE FUTURE: \n\r", nullptr, Drawn, 0},
          {"CONDITIONS THAT WILL DOMINATE THE FUTURE: \n\r", nullptr, Drawn, 0},
          {"INFLUENCES IN THE FUTURE: \n\r", nullptr, Drawn, 0},
          {"THE RESULT OF YOUR PRESENT ACTION: \n\r", nullptr, Overview, 0}}},
    };
    return reports;
}

// The two lines printed ahead of a house's card in the classic horoscope; the topics line ends
// with the blank line.
struct ClassicLines {
    const char* house;
    const char* topics;
};
constexpr ClassicLines kClassicLines[12] = {
    {"THE FIRST HOUSE GOVERNS THE FOLLOWING: \n\r", "EGO, INITIATIVE, PHYSICAL APPEARANCE, TEMPERAMENT \n\n\r"},
    {"THE SECOND HOUSE GOVERNS THE FOLLOWING: \n\r", "INCOME, FINANCE, PROSPECT, MONEY, POSESSION, SECURITY \n\n\r"},
    {"THE THIRD HOUSE GOVERNS THE FOLLOWING: \n\r", "BUSINESS, COMMUNICATION, NEIGHBORS, PERCEPTION, POWER \n\n\r"},
    {"THE FOURTH HOUSE GOVERNS THE FOLLOWING: \n\r", "ENVIRONMENT, FAMILY, HOME, LATER LIFE, PARENTS \n\n\r"},
    {"THE FIFTH HOUSE GOVERNS THE FOLLOWING: \n\r", "AMUSEMENT, CHILDREN, CREATIVE EXPRESSION, RECREATION \n\n\r"},
    {"THE SIXTH HOUSE GOVERNS THE FOLLOWING: \n\r", "ANIMALS, HEALTH, WORK, WORRY, SOCIAL SERVICES \n\n\r"},
    {"THE SEVENTH HOUSE GOVERNS THE FOLLOWING: \n\r", "DIVORCE, FRIENDS, MARRIAGE, PARTNERSHIPS \n\n\r"},
    {"THE EIGHTH HOUSE GOVERNS THE FOLLOWING: \n\r", "JOINT FINANCES, LEGACIES, REGENERATION, TRANSITIONS \n\n\r"},
    {"THE NINTH HOUSE GOVERNS THE FOLLOWING: \n\r", "BELIEF, INTELLECT, JOURNEYS, LAW, PROTECTION, SOCIETY \n\n\r"},
    {"THE TENTH HOUSE GOVERNS THE FOLLOWING: \n\r", "ACHIEVEMENTS, CAREER, HONOR, SOCIAL STATUS, AUTHORITY \n\n\r"},
    {"THE ELEVENTH HOUSE GOVERNS THE FOLLOWING: \n\r", "CHARITY, FRIENDS, GROUP ACTIVITIES, HOBBIES, HOPES \n\n\r"},
    {"THE TWELFTH HOUSE GOVERNS THE FOLLOWING: \n\r", "BETRAYALS, ENEMIES, RESTRICTIONS, SECRETS, TREACHERY \n\n\r"},
};

bool major(DeckId deck) { return deck == DeckId::Major22; }

// The card header and the text of position k for the dealt reading.
std::string header_of(const State& s, int k) { return printer_form(s.CardNumbers[k], s.P[k]); }

// Returns the interpretation text that follows a position's label. The section argument counts
// only for Fixed positions.
std::string text_of(const State& s, DeckId deck, int k, Kind kind, int section) {
    const int card = s.CardNumbers[k];
    // Full-deck text is chosen by card alone, so house, kind and orientation drop out here.
    if (!major(deck)) return full_printed(card);
    // Anything but 1 counts as reversed.
    const bool reversed = s.P[k] != 1;
    // Overview text is returned without the trailing line feeds that the other 22-card positions
    // get, so the closing or the end of the report follows it directly.
    if (kind == Overview) return major_printed(major_record(card), 13, reversed);
    // For example, card 1 upright in house 3 reads record 5, section 3, and then adds the trailer.
    return major_printed(major_record(card), kind == Drawn ? s.Ts[k] : section, reversed) + "\n\n\r";
}

std::string expected_common(const ExpectedReport& r, DeckId deck, const State& s) {
    // The 22-card string serves both decks unless the table gives one for the full deck.
    std::string out = major(deck) || !r.title78 ? r.title22 : r.title78;
    for (std::size_t i = 0; i < r.positions.size(); ++i) {
        const ExpectedPosition& p = r.positions[i];
        // The table counts from 0, but the State arrays count from 1.
        const int k = static_cast<int>(i) + 1;
        out += header_of(s, k);
        out += major(deck) || !p.label78 ? p.label22 : p.label78;
        out += text_of(s, deck, k, p.kind, p.house);
    }
    return out + kClosing;
}

// Twelve positions each print their house and topics, the governing line, the card header and its
// text; card 13 then closes the report as the overview. House and position numbers are the same
// here, so k serves as slot and as section.
std::string expected_classic(DeckId deck, const State& s) {
    std::string out = "THE CLASSIC HOROSCOPE SPREAD \n\n\n\r";
    for (int k = 1; k <= 12; ++k) {
        out += kClassicLines[k - 1].house;
        out += kClassicLines[k - 1].topics;
        // House 8 of the 22-card report has two blanks before the line feed where the others have
        // one.
        out += major(deck) && k == 8 ? "THE ABOVE LISTED TOPICS ARE GOVERNED BY:  \n\r"
                                     : "THE ABOVE LISTED TOPICS ARE GOVERNED BY: \n\r";
        out += header_of(s, k) + text_of(s, deck, k, Fixed, k);
    }
    out += "THE COMPREHENSIVE OVERVIEW OF THIS READING \n\rWILL BE DOMINATED BY: \n\n\r";
    // Slot 13 is an overview, so the 0 passed as its section is not used.
    out += header_of(s, 13) + text_of(s, deck, 13, Overview, 0);
    return out + kClosing;
}

// Turns a print index into the spread number that the report writers take. The name check makes a
// mismatch between the two numberings show up here, not just as a wrong report.
int spread_of(int print_index, const char* short_name) {
    const Spread& sp = spread_by_print_index(print_index);
    EXPECT_STREQ(sp.short_name, short_name);
    return sp.index;
}

// ---------------------------------------------------------------- the tests

class ModelReports : public PrintingTest {
protected:
    std::string report(DeckId deck, int s) {
        // The capture gathers all output, so text left from an earlier report would otherwise
        // stand in front of this one.
        machine.capture.pending.clear();
        // Both writers take the spread number, not the print index, and read the cards from the
        // State in the fixture's context.
        if (major(deck)) write_report_22(c, s);
        else write_report_78(c, s);
        return machine.capture.pending;
    }
    std::string report_by_print_index(DeckId deck, int print_index) {
        return report(deck, spread_by_print_index(print_index).index);
    }
};

TEST_F(ModelReports, StarWorkedExampleMajorDeck) {
    // Slot 0 is a filler in all three arrays, so that k means the same here as in the State.
    const int cards[6] = {0, 1, 22, 12, 10, 5};
    const int orientation[6] = {0, 1, 2, 1, 2, 1};
    const int houses[5] = {0, 3, 12, 1, 7};
    for (int k = 1; k <= 5; ++k) {
        c.s.CardNumbers[k] = static_cast<std::int16_t>(cards[k]);
        c.s.P[k] = orientation[k];
        // Only the first four positions draw a house; the fifth is the overview and reads section
        // 13 instead.
        if (k <= 4) c.s.Ts[k] = houses[k];
    }
    std::string expected =
        "THE STAR SPREAD \n\n\n\r"
        "Card Number 1 - THE MAGICIAN \n\r"
        "                THE MAGUS OF POWER \n\n\r"
        "POSITIVE ATTRIBUTES: WILL MASTERY AND SKILL \n\r"
        "EDUCATION FATE HEALING HEALTH LAW SCHOLARSHIP \n\n\r"
        "THE QUESTION IS CONTAINED IN THE FOLLOWING: \n\r";
    // Card 1 is record 5 and its house is 3, upright, so its six lines start with \"R05 S03 U\"
    // and are filled with dots to 53 characters.
    for (int i = 1; i <= 6; ++i) expected += padded("R05 S03 U L" + std::to_string(i) + " ", 53, '.') + "\n\r";
    expected += "\n\n\r";
    // Card 22 is record 9, and it is reversed in house 12, hence the arguments 9, 12 and true.
    expected += printer_form(22, 2) + "THE REASON FOR ASKING THE QUESTION: \n\r" + major_printed(9, 12, true) + "\n\n\r";
    expected += printer_form(12, 1) + "FACTORS TO CONSIDER: \n\r" + major_printed(25, 1, false) + "\n\n\r";
    expected += printer_form(10, 2) + "SOLUTION OR ADVICE: \n\r" + major_printed(21, 7, true) + "\n\n\r";
    // The overview ends without a trailer, so the line feeds in front of the closing belong to the
    // closing.
    expected += printer_form(5, 1) + "THE RESULT OF YOUR PRESENT COURSE OF ACTION: \n\r" + major_printed(1, 13, false);
    expected += "\n\n\rNot for Commercial use - For Entertainment Only \n\n\r";

    EXPECT_EQ(report(DeckId::Major22, spread_of(3, "Star")), expected);
    // The card context keeps the last position's values.
    EXPECT_EQ(c.s.CardNumber, 5);
    EXPECT_EQ(c.s.Positive, 1);
    // Card 5 has record 1. T below still holds 7, the house of position 4, because the overview
    // doesn't set it.
    EXPECT_EQ(c.s.Offset, 1);
    EXPECT_EQ(c.s.T, 7);
}

TEST_F(ModelReports, StarWorkedExampleFullDeck) {
    // No houses are set this time, since the full-deck report doesn't use them.
    const int cards[6] = {0, 23, 1, 78, 45, 10};
    const int orientation[6] = {0, 2, 2, 1, 1, 2};
    for (int k = 1; k <= 5; ++k) {
        c.s.CardNumbers[k] = static_cast<std::int16_t>(cards[k]);
        c.s.P[k] = orientation[k];
    }
    std::string expected =
        "THE STAR SPREAD \n\n\n\r"
        "Card Number 23 - KING OF BATONS \n\r"
        "                 THE PRINCE OF THE CHARIOT OF FIRE \n\n\r"
        "REVERSED ATTRIBUTES: AN INTOLERANT PERSON FILLED \n\r"
        "WITH PREJUDICE AND RUTHLESSNESS.  INSENSITIVE PERSON. \n\n\r"
        "THE QUESTION IS CONTAINED IN THE FOLLOWING: \n\r";
    // A card has five lines of 75 characters in this deck, filled with tildes, against six of 53
    // in the 22-card deck.
    for (int i = 1; i <= 5; ++i) expected += padded("C23 L" + std::to_string(i) + " ", 75, '~') + "\n\r";
    // The second header follows the fifth text line directly.
    expected +=
        "Card Number 1 - THE MAGICIAN \n\r"
        "                THE MAGUS OF POWER \n\n\r"
        "REVERSED ATTRIBUTES: TIMID HESITATION SHYNESS \n\r"
        "CONCEIT DECEPTION MISFORTUNE PRETENDERS \n\n\r"
        "THE REASON FOR ASKING THE QUESTION: \n\r" +
        full_printed(1);
    expected += printer_form(78, 1) + "FACTORS TO CONSIDER: \n\r" + full_printed(78);
    expected += printer_form(45, 1) + "SOLUTION OR ADVICE: \n\r" + full_printed(45);
    // The last position is an overview in name only here: its text is the card's ordinary
    // full-deck text.
    expected += printer_form(10, 2) + "THE RESULT OF YOUR PRESENT COURSE OF ACTION: \n\r" + full_printed(10);
    expected += "\n\n\rNot for Commercial use - For Entertainment Only \n\n\r";

    EXPECT_EQ(report(DeckId::Full78, spread_of(3, "Star")), expected);
    // The full-deck report leaves its last card in CardNo, where the 22-card report uses
    // CardNumber.
    EXPECT_EQ(c.s.CardNo, 10);
    EXPECT_EQ(c.s.Positive, 2);
}

TEST_F(ModelReports, EveryReportOfBothDecksByteForByte) {
    for (DeckId deck : {DeckId::Major22, DeckId::Full78}) {
        // One deal serves every report of the deck, so the expected text can be built from c.s
        // after each report has run.
        deal(major(deck) ? 22 : 78);
        for (const ExpectedReport& r : common_reports()) {
            SCOPED_TRACE(std::string(r.short_name) + (major(deck) ? " 22" : " 78"));
            EXPECT_EQ(report(deck, spread_of(r.print_index, r.short_name)), expected_common(r, deck, c.s));
        }
        SCOPED_TRACE(major(deck) ? "Class 22" : "Class 78");
        // The classic horoscope has print index 1 and is missing from common_reports, so it is
        // compared separately.
        EXPECT_EQ(report(deck, spread_of(1, "Class")), expected_classic(deck, c.s));
    }
}

TEST_F(ModelReports, OnlyTextBytesAndLineEndsAreSent) {
    for (DeckId deck : {DeckId::Major22, DeckId::Full78}) {
        deal(major(deck) ? 22 : 78);
        for (int pi = 1; pi <= kSpreadCount; ++pi) {
            const std::string out = report_by_print_index(deck, pi);
            SCOPED_TRACE("print index " + std::to_string(pi) + (major(deck) ? " 22" : " 78"));
            // Guards the subtraction in the next check, which would wrap around if the report were
            // shorter than the closing.
            ASSERT_GE(out.size(), kClosing.size());
            EXPECT_EQ(out.substr(out.size() - kClosing.size()), kClosing);
            for (std::size_t i = 0; i < out.size(); ++i) {
                const unsigned char b = static_cast<unsigned char>(out[i]);
                // Allows printable ASCII and the two line-end characters, so tabs, form feeds and
                // printer control codes would all fail here. It is fatal, so a bad report gives
                // one message and not one for each byte.
                ASSERT_TRUE((b >= 0x20 && b < 0x7F) || b == '\n' || b == '\r') << "byte " << int(b) << " at " << i;
                // Every line ends in one or more line feeds and then a carriage return.
                if (b == '\r') {
                    ASSERT_TRUE(i > 0 && out[i - 1] == '\n') << "lone carriage return at " << i;
                }
                if (b == '\n') {
                    // Runs of line feeds are allowed, but the run must end in a carriage return,
                    // and so the report can't stop on a line feed.
                    ASSERT_TRUE(i + 1 < out.size() && (out[i + 1] == '\n' || out[i + 1] == '\r'))
                        << "line feed without carriage return at " << i;
                }
            }
        }
    }
}

// The last text line of a report, and what follows it.
std::string after_last_text(const std::string& out, const std::string& last_line) {
    // Searches from the end, and gives a marker in place of an empty string when the line isn't
    // there, so a missing line can't be taken for one with nothing after it.
    const std::size_t at = out.rfind(last_line);
    return at == std::string::npos ? std::string("<missing>") : out.substr(at + last_line.size());
}

TEST_F(ModelReports, OverviewHasNoTrailerAndSpreadsWithoutOneKeepIt) {
    deal(22);
    struct Case {
        int print_index;
        bool overview;
    };
    // The spreads without an overview are the Daily, Weekly and French Cross, with print indexes
    // 2, 4 and 9.
    const Case cases[] = {{1, true},  {2, false}, {3, true}, {4, false}, {5, true}, {6, true},
                          {7, true},  {8, true},  {9, false}, {10, true}, {11, true}};
    for (const Case& k : cases) {
        const Spread& sp = spread_by_print_index(k.print_index);
        SCOPED_TRACE(sp.short_name);
        const std::string out = report(DeckId::Major22, sp.index);
        // Slots count from 1, so the number of positions is also the slot of the last card.
        const int last = sp.count;
        const int card = c.s.CardNumbers[last];
        const bool rev = c.s.P[last] != 1;
        // The last card's text comes from section 13 for an overview and otherwise from the house
        // dealt to that slot.
        const int section = k.overview ? 13 : c.s.Ts[last];
        EXPECT_EQ(after_last_text(out, major_line(major_record(card), section, rev, 6) + "\n\r"),
                  (k.overview ? "" : "\n\n\r") + kClosing);
        // Exactly one overview text in a report with an overview position, none elsewhere.
        std::size_t overview_lines = 0;
        // Each text line carries its section number, so one overview shows up as six matches, and
        // a second one by mistake would make twelve.
        for (std::size_t at = out.find(" S13 "); at != std::string::npos; at = out.find(" S13 ", at + 1))
            ++overview_lines;
        EXPECT_EQ(overview_lines, k.overview ? 6u : 0u);
    }
}

TEST_F(ModelReports, PlanetaryTwelfthHouseOnMajorDeckOwnTextsOnFullDeck) {
    // Positions 5 and 7 both read house 12 in the 22-card deck, so only card, record and
    // orientation tell their texts apart.
    const std::pair<int, const char*> positions[] = {{5, "EMNITY OR ADVERSITY: \n\r"},
                                                     {7, "RESTRICTIONS OR DELIBERATIONS: \n\r"}};
    deal(22);
    const std::string major_out = report_by_print_index(DeckId::Major22, 7);
    for (const auto& [k, label] : positions) {
        const int card = c.s.CardNumbers[k];
        const std::string expected = header_of(c.s, k) + label + major_printed(major_record(card), 12, c.s.P[k] != 1);
        // The search includes the trailer, which shows that these count as ordinary positions and
        // not as overviews.
        EXPECT_NE(major_out.find(expected + "\n\n\r"), std::string::npos) << "position " << k;
    }
    // Dealing again replaces the cards that header_of reads, so the 22-card checks have to be
    // finished by this point.
    deal(78);
    const std::string full_out = report_by_print_index(DeckId::Full78, 7);
    for (const auto& [k, label] : positions) {
        const std::string expected = header_of(c.s, k) + label + full_printed(c.s.CardNumbers[k]);
        EXPECT_NE(full_out.find(expected), std::string::npos) << "position " << k;
    }
}

TEST_F(ModelReports, ReversedCardPrintsReversedAttributesAndText) {
    deal(22);
    // Overwrites the first dealt card only; the other positions keep their cards, which is why
    // just the start of the report is compared below.
    c.s.CardNumbers[1] = 1;
    for (int orientation : {1, 2}) {
        c.s.P[1] = orientation;
        // House 4 together with card 1, which is record 5, gives the text requested as
        // major_printed(5, 4, rev).
        c.s.Ts[1] = 4;
        const std::string out = report_by_print_index(DeckId::Major22, 9);  // French Cross
        const bool rev = orientation == 2;
        const std::string start = std::string("THE FRENCH CROSS SPREAD \n\n\n\r") + "Card Number 1 - THE MAGICIAN \n\r" +
                                  "                THE MAGUS OF POWER \n\n\r" +
                                  (rev ? "REVERSED ATTRIBUTES: TIMID HESITATION SHYNESS \n\r"
                                         "CONCEIT DECEPTION MISFORTUNE PRETENDERS \n\n\r"
                                       : "POSITIVE ATTRIBUTES: WILL MASTERY AND SKILL \n\r"
                                         "EDUCATION FATE HEALING HEALTH LAW SCHOLARSHIP \n\n\r") +
                                  "PERSONAL THINGS HAPPENING NOW: \n\r" + major_printed(5, 4, rev) + "\n\n\r";
        // Cutting the output to the expected length leaves the remaining four positions out of the
        // comparison.
        EXPECT_EQ(out.substr(0, start.size()), start) << "orientation " << orientation;
    }
}

TEST_F(ModelReports, FullDeckPrintsTheSameTextUprightAndReversed) {
    deal(78);
    c.s.CardNumbers[1] = 23;
    std::string texts[2];
    for (int orientation : {1, 2}) {
        c.s.P[1] = orientation;
        // With a single position the whole report can be compared, closing included.
        const std::string out = report_by_print_index(DeckId::Full78, 2);  // Daily: one position
        texts[orientation - 1] = out;
        EXPECT_EQ(out, "THE DAILY HOROSCOPE SPREAD \n\n\n\r" + printer_form(23, orientation) +
                           "YOUR HOROSCOPE FOR THE DAY:  \n\n\r" + full_printed(23) + kClosing);
    }
    // The interpretation text is the same in both, so the difference has to come from the
    // attribute lines in the card header.
    EXPECT_NE(texts[0], texts[1]);
}

TEST_F(ModelReports, UnknownSpreadPrintsNothing) {
    deal(22);
    // Spreads are numbered 1 to 11, so 0 and 12 lie just outside; not even a title or the closing
    // may be printed for them.
    EXPECT_EQ(report(DeckId::Major22, 0), "");
    EXPECT_EQ(report(DeckId::Full78, 12), "");
}

}  // namespace
}  // namespace solis::reports_test
