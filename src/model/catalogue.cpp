// SPDX-License-Identifier: GPL-3.0-or-later
// The card catalogue: every card's names, titles and attribute lines, the both-view lines, the
// record map of the major cards, and the printer form built from the screen lines.

#include "model/catalogue.h"

#include <array>
#include <cctype>
#include <string_view>

namespace solis {

namespace {

// Holds the text of the 78 cards in constant tables and builds the printed form from it. The names
// and the attribute rows are merged at compile time into one Card per number, which card() hands
// out, with a blank card for numbers out of range. Small override tables are searched first where
// the both view or the printer words a line differently. printer_form joins the name line, the
// titles and the attributes in that order, the last two through helpers that append to the same
// string.
struct NameTitles {
    const char* name_line;
    const char* title1;
    const char* title2;  // null: one title line
};

// Row i belongs to card i + 1, so the order of the rows must not change. The two spaces after the
// number are the mark screen_name cuts at.
constexpr NameTitles kNames[kCardCount] = {
    {"1  The Magician", "The Magus of Power", nullptr},
    {"2  The High Priestess", "The Priestess of the", "Silver Star"},
    {"3  The Empress", "The Daughter of", "the Mighty Ones"},
    {"4  The Emperor", "Son of the Morning;", "Chief among the Mighty"},
    {"5  The Hierophant", "The Pope", "The Magus of the Eternal"},
    {"6  The Lovers", "The Children of the Voice", "The Oracle of the Gods"},
    {"7  The Chariot", "The Child of the Waters", "The Lord of the Triumph"},
    {"8  Strength", "Fortitude", "The Daughter of the Sword"},
    {"9  The Hermit", "The Prophet of the Eternal", nullptr},
    {"10  Wheel of Fortune", "The Lord of the", "Forces of Life"},
    {"11  Justice", "The Daughter of the Truth", "The Ruler of the Balance"},
    {"12  The Hanged Man", "The Spirit of the", "Mighty Waters"},
    {"13  Death", "The Child of the", "Great Transformers"},
    {"14  Temperance", "Daughter of the Reconcilers", "The Bringer Forth of Life"},
    {"15  The Devil", "The Lord of the Gates", "Child of the Forces of Time"},
    {"16  The Tower", "The Lord of the Hosts", nullptr},
    {"17  The Star", "The Daughter of Firmament", "Dweller between the Waters"},
    {"18  The Moon", "The Ruler of Ebb and Flow", nullptr},
    {"19  The Sun", "The Lord of Fire", nullptr},
    {"20  Judgement", "Spirit of the Primal Fire", nullptr},
    {"21  The World", "The Great One of Time", nullptr},
    {"22  The Fool", "The Spirit of the Aether", nullptr},
    {"23  King of Batons", "The Prince of the", "Chariot of Fire"},
    {"24  Queen of Batons", "The Queen of the", "Thrones of Flame"},
    {"25  Knight of Batons", "The King of the", "Spirits of Fire"},
    {"26  Page of Batons", "The Rose of the", "Palace of Fire"},
    {"27  Ace of Batons", "The Root of the", "Powers of Fire"},
    {"28  Two Batons", "The Lord of Domination", nullptr},
    {"29  Three Batons", "The Lord of", "Established Strength"},
    {"30  Four Batons", "The Lord of Perfect Work", nullptr},
    {"31  Five Batons", "The Lord of Strife", nullptr},
    {"32  Six Batons", "The Lord of Victory", nullptr},
    {"33  Seven Batons", "The Lord of Valour", nullptr},
    {"34  Eight Batons", "The Lord of Swiftness", nullptr},
    {"35  Nine Batons", "The Lord of Great Strength", nullptr},
    {"36  Ten Batons", "The Lord of Oppression", nullptr},
    {"37  King of Cups", "Prince of the", "Chariots of Water"},
    {"38  Queen of Cups", "Queen of the", "Thrones of Water"},
    {"39  Knight of Cups", "King of the", "Hosts of the Sea"},
    {"40  Page of Cups", "The Princess of the Waters", nullptr},
    {"41  Ace of Cups", "The Root of the", "Powers of Water"},
    {"42  Two Cups", "The Lord of Love", nullptr},
    {"43  Three Cups", "The Lord of Abundance", nullptr},
    {"44  Four Cups", "The Lord of", "Blended Pleasure"},
    {"45  Five Cups", "The Lord of ", "Loss in Pleasure"},
    {"46  Six Cups", "The Lord of Pleasure", nullptr},
    {"47  Seven Cups", "The Lord of", "Illusionary Success"},
    {"48  Eight Cups", "The Lord of", "Abandoned Success"},
    {"49  Nine Cups", "The Lord of", "Material Happiness"},
    {"50  Ten Cups", "The Lord of", "Perfected Success"},
    {"51  King of Swords", "The Prince of the", "Chariots of Wind"},
    {"52  Queen of Swords", "The Queen of the", "Thrones of Air"},
    {"53  Knight of Swords", "The King of the", "Spirits of Air"},
    {"54  Page of Swords", "The Princess of", "the Rushing Air"},
    {"55  Ace of Swords", "The Root of the", "Powers of Air"},
    {"56  Two Swords", "The Lord of", "Peace Restored"},
    {"57  Three Swords", "The Lord of Sorrow", nullptr},
    {"58  Four Swords", "The Lord of Rest", nullptr},
    {"59  Five Swords", "The Lord of Defeat", nullptr},
    {"60  Six Swords", "The Lord of", "Earned Success"},
    {"61  Seven Swords", "The Lord of", "Unstable Effort"},
    {"62  Eight Swords", "The Lord of", "Shortened Force"},
    {"63  Nine Swords", "The Lord of", "Dispair and Cruelty"},
    {"64  Ten Swords", "The Lord of Ruin", nullptr},
    {"65  King of Pentacles", "The Prince of the", "Chariot of Earth"},
    {"66  Queen of Pentacles", "The Queen of the", "Thrones of Earth"},
    {"67  Knight of Pentacles", "The Lord of", "the Fertile Land"},
    {"68  Page of Pentacles", "The Rose of the ", "Palace of Earth"},
    {"69  Ace of Pentacles", "The Root of the", "Powers of Earth"},
    {"70  Two Pentacles", "The Lord of", "Harmonious Change"},
    {"71  Three Pentacles", "The Lord of Material Works", nullptr},
    {"72  Four Pentacles", "The Lord of Earthly Power", nullptr},
    {"73  Five Pentacles", "The Lord of Material Trouble", nullptr},
    {"74  Six Pentacles", "The Lord of Material Success", nullptr},
    {"75  Seven Pentacles", "The Lord of", "Unfulfilled Success"},
    {"76  Eight Pentacles", "The Lord of Prudence", nullptr},
    {"77  Nine Pentacles", "The Lord of Material Gain", nullptr},
    {"78  Ten Pentacles", "The Lord of Wealth", nullptr},
};

struct AttributeLines {
    const char* upright1;
    const char* upright2;
    const char* reversed1;
    const char* reversed2;
};

// The rows must follow the order of kNames, since make_cards pairs the two tables by index. Too
// many rows fail to compile, but too few leave null pointers at the end, which the string views in
// append_attributes can't take.
constexpr AttributeLines kAttributes[kCardCount] = {
#include "model/attribute_lines.inc"
};

// Card is filled by position, and its fields all have the same type, so swapping two of them would
// still compile and show texts in the wrong place.
constexpr std::array<Card, kCardCount> make_cards() {
    std::array<Card, kCardCount> cards{};
    for (int i = 0; i < kCardCount; ++i) {
        cards[i] = Card{kNames[i].name_line,        kNames[i].title1,
                        kNames[i].title2,           kAttributes[i].upright1,
                        kAttributes[i].upright2,    kAttributes[i].reversed1,
                        kAttributes[i].reversed2};
    }
    return cards;
}

constexpr std::array<Card, kCardCount> kCards = make_cards();

// What a number outside 1..78 yields: nothing to draw or print.
constexpr Card kNoCard{"", "", nullptr, "", "", "", ""};

// Lines where the view of both orientations reads differently from the single view (the single
// view's line is the one printed).
struct BothViewLine {
    int card;
    int line;  // 0..3: upright 1, upright 2, reversed 1, reversed 2
    const char* text;
};

// Only lines that differ are listed: the row for card 31 replaces its first reversed line, and its
// other three lines come from the catalogue.
constexpr BothViewLine kBothViewLines[] = {
    {10, 2, "REVERSED ATTRIBUTES: SAME AS ABOVE OVER A LONGER TIME"},
    {31, 2, "REVERSED ATTRIBUTES: UNNECESSARY COMPETITION OR"},
    {63, 1, "DEPRESSION BECAUSE OF LOSS OR SCANDAL."},
};

// Record of each major card (1..22) in the major-arcana file.
constexpr int kMajorRecord[22] = {5,  2,  6,  3,  1,  20, 8,  4,  13, 21, 17,
                                  25, 22, 11, 10, 23, 15, 7,  16, 19, 14, 9};

// The cards that print their two title lines as two lines; the others join them into one.
constexpr int kTwoLineTitles[] = {4, 5, 6, 7, 8, 11, 14, 15, 17};

// Attribute lines that the printer lays out differently from the screen.
struct PrinterAttributes {
    int card;
    int orientation;    // 1 upright, 2 reversed
    const char* line1;
    const char* line2;  // null: one line
};

// A row replaces the whole attribute group of its card and orientation, not a single line, so card
// 64 reversed prints one line in place of the catalogue's two.
constexpr PrinterAttributes kPrinterAttributes[] = {
    {64, 2, "REVERSED ATTRIBUTES: VIOLENT AND UNEXPECTED CHANGES.", nullptr},
    {69, 1, "POSITIVE ATTRIBUTES: A BEGINNING OF FINANCIAL STABILITY.", nullptr},
    {69, 2, "REVERSED ATTRIBUTES: GREED OR LACK OF FAITH.", "MATERIALISTIC PLEASURE."},
    {70, 1, "POSITIVE ATTRIBUTES: FLUCTUATION IN FORTUNE.  BUDGET CAREFULLY.", nullptr},
    {70, 2, "REVERSED ATTRIBUTES: DEBT OR RECKLESS SPENDING", "INSUFFICIENT EFFORT OR RESOURCES."},
    {77, 2, "REVERSED ATTRIBUTES: ILL GOTTEN GAINS. UNRIGHTFUL ACQISITION.", nullptr},
};

constexpr const char* kLineEnd = " \n\r";
constexpr const char* kLastLineEnd = " \n\n\r";

bool valid(int number) { return number >= 1 && number <= kCardCount; }

std::string upper(std::string_view text) {
    std::string out(text);
    // toupper is undefined for negative values other than EOF, hence the step through unsigned
    // char where char is signed.
    for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return out;
}

// Returns a view into the same characters, so the text behind it must outlive the result. Text of
// nothing but spaces comes back empty.
std::string_view trim_right(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The screen name without its number: "1  The Magician" -> "The Magician".
std::string_view screen_name(int number) {
    std::string_view line = card(number).name_line;
    // The first double space ends the number: in "10  Wheel of Fortune" it is at 2, and the name
    // starts at 4. A number outside the catalogue has an empty line with no gap, which is returned
    // as it is.
    const auto gap = line.find("  ");
    return gap == std::string_view::npos ? line : line.substr(gap + 2);
}

bool keeps_two_title_lines(int number) {
    for (int n : kTwoLineTitles)
        if (n == number) return true;
    return false;
}

// Lines ending in " \n\r", the last one in " \n\n\r" to leave a blank line after the group.
void append_group(std::string& out, std::initializer_list<std::string_view> lines) {
    std::size_t left = lines.size();
    for (std::string_view line : lines) {
        out.append(line);
        out.append(--left == 0 ? kLastLineEnd : kLineEnd);
    }
}

// Writes the titles in one of three shapes: a single title, two lines for the cards in
// kTwoLineTitles, or both joined by a space. Card 2 takes the last and prints THE PRIESTESS OF THE
// SILVER STAR on one line.
void append_titles(std::string& out, int number) {
    const Card& k = card(number);
    const std::string indent(printer_indent(number), ' ');
    if (k.title2 == nullptr) {
        // The list holds views of temporary strings, which live until the call ends; keeping the
        // views for later would leave them dangling.
        append_group(out, {indent + upper(trim_right(k.title1))});
    } else if (keeps_two_title_lines(number)) {
        std::string first = upper(k.title1);
        // The semicolon of "Son of the Morning;" is left off on paper, its place kept.
        for (char& ch : first)
            if (ch == ';') ch = ' ';
        append_group(out, {indent + first, indent + upper(k.title2)});
    } else {
        // Trimming keeps the join to one space: the first title of card 45 ends in a space of its
        // own.
        append_group(out, {indent + upper(trim_right(k.title1)) + " " + upper(trim_right(k.title2))});
    }
}

void append_attributes(std::string& out, int number, int orientation) {
    // Orientation 3 and other values add nothing, so the printed form then ends after the titles.
    if (orientation != 1 && orientation != 2) return;
    for (const PrinterAttributes& p : kPrinterAttributes) {
        if (p.card == number && p.orientation == orientation) {
            if (p.line2 == nullptr) append_group(out, {p.line1});
            else append_group(out, {p.line1, p.line2});
            // Without this return the catalogue lines would follow the replacement.
            return;
        }
    }
    const Card& k = card(number);
    if (orientation == 1) append_group(out, {trim_right(k.upright1), trim_right(k.upright2)});
    else append_group(out, {trim_right(k.reversed1), trim_right(k.reversed2)});
}

}  // namespace

// The reference is to static storage and stays valid for the whole run. An invalid number gives
// kNoCard, whose title2 is null as it is for one-title cards.
const Card& card(int number) { return valid(number) ? kCards[number - 1] : kNoCard; }

// Looks for an override first and falls back to the card's own line. A bad number or line gives an
// empty string rather than null.
const char* both_view_line(int number, int line) {
    if (!valid(number) || line < 0 || line > 3) return "";
    for (const BothViewLine& b : kBothViewLines)
        if (b.card == number && b.line == line) return b.text;
    const Card& k = card(number);
    // The order here must match the line numbers used in kBothViewLines.
    const char* lines[4] = {k.upright1, k.upright2, k.reversed1, k.reversed2};
    return lines[line];
}

// Card 1 maps to record 5 and card 22 to record 9; the 0 for other numbers is not a record in the
// table.
int major_record(int number) { return number >= 1 && number <= kMajorCount ? kMajorRecord[number - 1] : 0; }

std::string printer_name(int number) {
    if (!valid(number)) return {};
    // The catalogue name has no article, so the general path would give WHEEL OF FORTUNE.
    if (number == kWheelOfFortune) return "THE WHEEL OF FORTUNE";
    return upper(screen_name(number));
}

std::string printer_prefix(int number) {
    if (!valid(number)) return {};
    return "Card Number " + std::to_string(number) + " - ";
}

// Measured from the prefix itself, so the titles stay aligned if its wording changes: 12
// characters up to the number, 1 or 2 digits, then 3 for the dash and its spaces.
int printer_indent(int number) { return static_cast<int>(printer_prefix(number).size()); }

// Card 1 upright starts with "Card Number 1 - THE MAGICIAN", then THE MAGUS OF POWER indented by
// 16, a blank line and the attribute group.
std::string printer_form(int number, int orientation) {
    if (!valid(number)) return {};
    std::string out = printer_prefix(number) + printer_name(number) + kLineEnd;
    append_titles(out, number);
    append_attributes(out, number, orientation);
    return out;
}

}  // namespace solis
