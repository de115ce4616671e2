// SPDX-License-Identifier: GPL-3.0-or-later
// The spread help screens' texts and the user's manual.

#include "drawing/help_texts.h"

#include <string_view>

#include "model/spreads.h"

namespace solis {

namespace {

// Starhelp (Star): "The Star Spread"
constexpr const char* kStarhelp[] = {
    "This is a five point question and answer spread.",
    "The first card indicates the question being answered.",
    "It may be best to apply the card's attributes towards",
    "understanding the question being answered.  There may",
    "be times that another question is being answered.",
    "",
    "The second card indicates the reason for the question.",
    "Normally, the general card attributes illustrate what",
    "prompted you to inquire about the subject.",
    "",
    "The third and fourth cards provide insight to the",
    "situation.  Factors to be considered, advice and",
    "guidance are offered regarding the situation.  The",
    "card attributes are directly related to the situation.",
    "",
    "The last card indicates the final outcome of the",
    "question given the present circumstances.",
};
// Celtichelp (Celtic Cross): "The Celtic Cross"
constexpr const char* kCeltichelp[] = {
    "The first card describes the querent or topic.",
    "The second card describes the immediate influences",
    "or relative obstacles regarding the question.",
    "The third card explains the expected results or the",
    "best that can be expected given the situation.",
    "The fourth card explains the source or root of the",
    "problem.  It is the foundation of the circumstances.",
    "The fifth card is the immediate past regarding the",
    "question.",
    "",
    "The sixth card is the introduction of immediate",
    "future influences into the equation.  It is an",
    "external factor that will contribute to the result.",
    "The seventh card is the attitude of the significator",
    "or querent toward the present situation.",
    "The eighth card are external environmental influences,",
    "be they real or imagined, as perceived by the querent.",
    "The ninth card is the hopes and fears of the querent",
    "or significator.",
    "The tenth card is the final result of the situation",
    "given the outside influences on the matter.",
};
// QAhelp (Question and Answer): "Question and Answer"
constexpr const char* kQAhelp[] = {
    "The first card indicates the question being answered.",
    "It may be best to apply the card's attributes towards",
    "understanding the question being answered.  There may",
    "be times that another question is being answered.",
    "",
    "The second card indicates the reason for the question.",
    "Normally, the general card attributes illustrate what",
    "prompted you to inquire about the subject.",
    "",
    "The third card describes the root of the problem and",
    "can be useful when trying to identify a solution.",
    "",
    "The fourth, fifth and sixth cards provide insight to ",
    "the situation.  Factors to be considered, advice and",
    "guidance are offered regarding the situation.  The",
    "card attributes are directly related to the situation.",
    "",
    "The last card indicates the final outcome of the",
    "question given the present circumstances.",
};
// Dailyhelp (Daily Horoscope): "Daily Horoscope"
constexpr const char* kDailyhelp[] = {
    "The Daily Horoscope displays one card.  That card",
    "serves as an overview to a situation or as a guide",
    "for the day.  It permits the inquirer to be conscious",
    "of their environment on a higher personal level.",
};
// PPF3help (3-card Past, Present, Future): "3 Card Past, Present, Future"
constexpr const char* kPPF3help[] = {
    "The Past, Present, Future spread traditionally uses",
    "three cards.",
    "",
    "The first card explains the influences of the past",
    "that have contributed to the present.",
    "",
    "The second card describes the conditions as they",
    "presently exist.",
    "",
    "The third card fortells the future.",
    "",
    "It is important to realize, that despite the past,",
    "positive works in the present will result in future",
    "rewards.",
    "",
    "The card sample interpretations should be read in",
    "the tense they represent.",
};
// Classhelp (Classic Horoscope): "The Classic Horoscope"
constexpr const char* kClasshelp[] = {
    "The Classic Horoscope spread is one of the most",
    "complex spreads used to cast the Tarot.  The spread",
    "uses a total of thirteen cards and is for any given",
    "period of time.  The first twelve cards are associated",
    "with the twelve houses of the Zodiac.  The card",
    "interpretations are specific for the house in which",
    "they fall.  The last card is the significator which",
    "dominates and serves as an overview view.",
    "",
    "The original design of this program was built around",
    "this spread.",
    "",
    "The application of the 22 card Major Arcane will",
    "provide the most specific interpretations for the",
    "cards despite in which house they fall.",
    "",
    "The application of the 78 card Minor Arcane may be",
    "used but the interpretations are more general.",
};
// CChelp (Planetary): "The Planetary Spread"
constexpr const char* kCChelp[] = {
    "This spread is similar to the Classic Horoscope",
    "spread in that each card is associated with an ",
    "environmental element.",
    "",
    "The first portrays strength and weakness of the home.",
    "",
    "The second describes the status of business ventures.",
    "",
    "The third indicates love and personal relationships.",
    "",
    "The fourth illustrates success in terms of personal",
    "attainment of goals.  It will tell of achievements",
    "that may have come to the attention of other people.",
    "",
    "The fifth warns or tells of adversity in your life.",
    "",
    "The sixth explains expansion or acquisitions.",
    "",
    "The seventh describes restrictions or deliberations.",
    "",
    "The eighth provides a comprehensive overview.",
};
// Frenchhelp (French Cross): "The French Cross"
constexpr const char* kFrenchhelp[] = {
    "This version of the French Cross uses a count of five",
    "cards as opposed to the older fifteen card layout.",
    "",
    "The first card describes the present. It is what has",
    "been realized and caused the question to be asked.",
    "",
    "The second card reflects the hopes and fears of the",
    "querent.  It normally illustrates the ideal outcome.",
    "",
    "The third card illustrates either the past or those",
    "things in the present which are of little concern.",
    "This card may in fact be your strength.",
    "",
    "The fourth card describes strengths or weaknessess,",
    "alliance or opposition, depending on the card.  If",
    "the card is a court card, it may reflect a person.",
    "It is equally possible for a ideology or vertue to",
    "be a strength.",
    "",
    "The fifth card represents the future.  Rather than",
    "being a finite end, it is a surprise final result.",
};
// CShelp (Consequences): "The Consequences Spread"
constexpr const char* kCShelp[] = {
    "This spread is used for guidance regarding",
    "personal decisions.",
    "",
    "The first addresses the concerns of the querent.",
    "",
    "The second indicates the cause of the problem.",
    "",
    "The third explains external influences that existed",
    "in the past and have contributed to the problem.",
    "",
    "The fourth portrays future influences regarding",
    "the situation.  This could be a person or virtue.",
    "",
    "The fifth is a suggestion, advice or an observation.",
    "",
    "The sixth tells the outside influences on the problem.",
    "",
    "The last card describes the final outcome or ",
    "consequence of any contemplated course of action.",
};
// Weekhelp (Weekly Horoscope): "Weekly Horoscope"
constexpr const char* kWeekhelp[] = {
    "The Weekly Horoscope spread covers a period for",
    "seven days.  Actually, it is seven daily readings",
    "that provide the querent with a trend that will",
    "exist throughout the week.  This spread may be",
    "used against a dynamic situation to illustrate",
    "the progression of the circumstances over a ",
    "seven day period.",
    "",
    "If this spread is used against a situation that is",
    "constantly changing, you must remember that external",
    "influences will impact the final outcome.",
};
// PPF9help (9-card Past, Present, Future): "9 Card Past, Present, Future"
constexpr const char* kPPF9help[] = {
    "The first three cards represent the past, past",
    "domination, and past oppression which contributed",
    "to the present situation.",
    "",
    "The next three cards represent the present, the",
    "direction everything is headed, and the immediate",
    "future.",
    "",
    "The last three cards portray future domination,",
    "future influences regarding the situation and the",
    "final outcome as conditions are now.",
    "",
    "The sample interpretations should be read in the",
    "tense they represent.",
};
// The user's manual, in reading order. Unlike the spread texts above, which mark a gap with an
// empty string, each line here carries its own number, and the numbers make the gaps: they rise by
// 15 within a paragraph and by 25 where the next one begins, as from 160 to 185 or from 255 to
// 280. Nothing computes them, so a line added inside a paragraph means raising every later number
// by 15 to keep the spacing.
constexpr PlacedLine kWisdomLines[] = {
    {115, "Think about your question before you select an"},
    {130, "answer spread from the Spread Menu bar.  The cards"},
    {145, "automatically shuffle between the Main Menu and"},
    {160, "the card layout."},
    {185, "If you want to keep a copy of a reading, you must"},
    {200, "print it before returning to the Main Menu."},
    {225, "To choose a card to read, press the associated"},
    {240, "keyboard key or use the mouse on the back of the "},
    {255, "card.  Only the Q and ESC keys work in Mouse mode."},
    {280, "Press X or the Deck icon to switch between the"},
    {295, "Major(22 card) and Minor(78 card) Arcane.  The Major"},
    {310, "has less cards but more precise interpretations."},
    {335, "If you have symbols instead of text, or the pictures"},
    {350, "appear as large gray boxes, reload the software."},
    {375, "Print funtions work with Epson standard printers."},
    {400, "If you want to use a mouse, activate the mouse "},
    {415, "before running this program."},
};

// Ties a spread's short name to the heading and text of its help screen. An entry owns no text: it
// holds pointers to string literals and a view of one of the arrays above. Those arrays stand at
// namespace scope and live as long as the program, which is what keeps the views valid after
// help_screen has handed them out.
struct HelpEntry {
    // The search key. It must match the short_name that spread() gives for the same spread
    // character for character, capitals included, because help_screen compares the two as whole
    // strings. A changed name on one side alone leaves that spread without a help text, and the
    // compiler does not notice.
    const char* short_name;
    // Set in each entry of kHelp, so a null title in the result of help_screen can only mean that
    // nothing was found. An entry added without a title would look like a failed search to a
    // caller that tests for null.
    const char* title;
    // A span keeps the address and the length together, so arrays of different sizes fit one
    // table: 17 lines for kStarhelp, 4 for kDailyhelp. The length comes from the array's type, so
    // adding or removing a line above needs no count changed here. Empty strings count as lines
    // too; they are the blank rows between paragraphs.
    std::span<const char* const> lines;
};

// The order of the entries is free, since help_screen finds them by name and not by position: the
// place of a row here need not agree with the spread's number. Names should be unique, because the
// search stops at the first match and a second entry with the same name would not be reached. A
// new spread needs its text array above and a row here under its short name; without the row its
// help screen comes back empty.
const HelpEntry kHelp[] = {
    {"Star", "The Star Spread", kStarhelp},
    {"Celtic", "The Celtic Cross", kCeltichelp},
    {"QA", "Question and Answer", kQAhelp},
    {"Daily", "Daily Horoscope", kDailyhelp},
    {"PPF3", "3 Card Past, Present, Future", kPPF3help},
    {"Class", "The Classic Horoscope", kClasshelp},
    {"CC", "The Planetary Spread", kCChelp},
    {"French", "The French Cross", kFrenchhelp},
    {"CS", "The Consequences Spread", kCShelp},
    {"Week", "Weekly Horoscope", kWeekhelp},
    {"PPF9", "9 Card Past, Present, Future", kPPF9help},
};

}  // namespace

// Goes from the spread number to its short name through spread(), then from the name to the entry
// in kHelp. The result copies only the title pointer and the span, so the caller gets a view of
// the static text and has nothing to free. Failure is told by a null title with no lines, which a
// caller must test before using the title as a string.
HelpScreen help_screen(int s) {
    // Spread numbers start at 1, so 0 and negative numbers are refused and kSpreadCount itself is
    // still accepted. The test has to come before the call of spread(), which then sees only
    // numbers in that range. SpreadMask in the frame code ignores numbers outside the same range.
    if (s < 1 || s > kSpreadCount) return {nullptr, {}};
    // Held as a string_view so that the == below compares characters. Between two plain char
    // pointers it would compare addresses, and equal names stored in different places could fail
    // to match.
    const std::string_view name = spread(s).short_name;
    // A plain scan is enough for a table this short. The whole name has to agree: "PPF9" passes
    // over the "PPF3" entry, although three of its four characters are the same, and goes on to
    // its own.
    for (const HelpEntry& e : kHelp)
        if (name == e.short_name) return {e.title, e.lines};
    // Reached when the number is valid but no entry of kHelp bears the spread's short name. The
    // value is the same as for a number out of range, so a caller cannot tell the two cases apart.
    return {nullptr, {}};
}

// Returns a view of the whole table without copying it. The table is static, so the span stays
// valid for the rest of the run, and its length follows the array when lines are added or removed.
// There is no failure case here, unlike in help_screen: the manual does not depend on a spread.
std::span<const PlacedLine> wisdom_lines() { return kWisdomLines; }

}  // namespace solis
