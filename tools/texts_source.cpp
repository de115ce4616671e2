// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the card sources: a first line "card N: Name", then sections headed "[house 1,
// upright]" ... "[overview, reversed]", "[full deck]", each one paragraph that ends at a blank
// line. Every fault is reported against the file and line it was found on.

#include "texts_pack.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace solis::texts {

namespace {

// Indexed by card number minus one: card 1 goes to record 5, card 22 to record 9. The values are
// distinct and leave out 12, 18 and 24, so no two major cards share a record.
constexpr std::array<int, kMajors> kMajorRecord = {5,  2,  6,  3,  1,  20, 8, 4,  13, 21, 17,
                                                   25, 22, 11, 10, 23, 15, 7, 16, 19, 14, 9};

// Strips spaces only. A tab stays in the text, where printable() has already reported it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The section a header line names, or -1.
int section_of_header(std::string_view inside) {
    // Compares against the generated headers, so parsing and messages share one spelling. The
    // match is exact: different case or a doubled space gives -1.
    for (int s = 0; s < kSectionCount; ++s) {
        if (inside == section_header(s)) return s;
    }
    return -1;
}

// Accepts exactly "card N: Name" with N the expected card and a non-empty name.
bool first_line_ok(std::string_view line, int card) {
    const std::string prefix = "card " + std::to_string(card) + ": ";
    // The prefix comparison must come first, because substr() throws when the line is shorter than
    // the prefix. The number takes no leading zero: "card 7: " passes, "card 07: " does not.
    return line.substr(0, prefix.size()) == prefix && !trim(line.substr(prefix.size())).empty();
}

// Line-by-line state machine: feed line() with numbers counting from 1, then call finish() once.
// While current_ is 0 or more, that section is open and body_ gathers its text; -1 means none is
// open.
class Parser {
public:
    Parser(std::string_view file, int card, std::vector<Problem>& problems) : problems_(problems) {
        src_.number = card;
        src_.file = std::string(file);
    }

    void line(int number, std::string_view text) {
        last_line_ = number;
        printable(number, text);  // reported, but read on so that one bad letter is one message
        if (number == 1) {
            if (!first_line_ok(text, src_.number)) {
                report(number, "the first line must be \"card " + std::to_string(src_.number) +
                                   ": <name>\"");
            }
            return;
        }
        const std::string_view t = trim(text);
        if (t.empty()) {
            // A blank line straight after a header therefore closes the section with no text, and
            // the paragraph below it is reported as stray.
            close();
            return;
        }
        // A lone "[" fails the second test, so the text has at least two characters and the
        // substr() below cannot underflow. A header also ends the section before it, with no blank
        // line needed.
        if (t.front() == '[' && t.back() == ']') {
            close();
            open(number, t.substr(1, t.size() - 2));
            return;
        }
        if (skipping_) return;  // the text of a header already refused
        if (current_ < 0) {
            report(number, ended_ ? "text after the end of a section (a blank line ends it)"
                                  : "text outside a section");
            skipping_ = true;  // once for the whole stray paragraph
            return;
        }
        if (!body_.empty()) body_ += ' ';
        body_ += t;
    }

    CardSource finish() {
        // Stores the last section when the file does not end in a blank line.
        close();
        if (last_line_ == 0) report(1, "the file is empty");
        for (int s = 0; s < kSectionCount; ++s) {
            // A section that was opened but left empty is in seen_ and was reported by close(), so
            // it is not called missing as well.
            if (belongs(s) && !src_.sections[s] && !seen_[s]) {
                report(last_line_ > 0 ? last_line_ : 1,
                       "missing section " + section_tag(s));
            }
        }
        // Moves the result out, leaving the parser spent.
        return std::move(src_);
    }

private:
    bool belongs(int section) const { return is_major(src_.number) || section == kFullDeck; }

    void printable(int number, std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Without the cast, a signed char above 127 would be widened to a negative int and its
            // hex form would not fit the buffer.
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < 32 || c > 126) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "0x%02X", c);
                report(number, std::string("character ") + hex + " in column " +
                                   std::to_string(i + 1) + " is not printable ASCII");
                // One message a line, for the first bad byte. Columns count bytes, so a two-byte
                // UTF-8 letter is named by its first byte.
                return;
            }
        }
    }

    void open(int number, std::string_view name) {
        // Set before the checks so that each early return leaves the refused section's text
        // skipped; only a header that passes them all clears it. After a duplicate, the first text
        // stands.
        skipping_ = true;
        const int s = section_of_header(name);
        if (s < 0) {
            report(number, "unknown section [" + std::string(name) + "]");
            return;
        }
        if (!belongs(s)) {
            report(number, "section [" + std::string(name) + "] does not belong to a minor card");
            return;
        }
        if (seen_[s]) {
            report(number, "duplicate section [" + std::string(name) + "], first at line " +
                               std::to_string(first_line_[s]));
            return;
        }
        skipping_ = false;
        seen_[s] = true;
        first_line_[s] = number;
        current_ = s;
        body_.clear();
    }

    void close() {
        // Lets the next stray paragraph earn its own message.
        skipping_ = false;
        if (current_ >= 0) {
            if (body_.empty()) {
                report(first_line_[current_],
                       "section " + section_tag(current_) + " has no text");
            } else {
                src_.sections[current_] = Text{body_, first_line_[current_]};
            }
            // Stays set for the rest of the file and only chooses the wording for stray text.
            ended_ = true;
        }
        current_ = -1;
        body_.clear();
    }

    void report(int line, std::string what) {
        problems_.push_back(Problem{src_.file, line, std::move(what)});
    }

    std::vector<Problem>& problems_;
    CardSource src_;
    std::array<bool, kSectionCount> seen_{};
    std::array<int, kSectionCount> first_line_{};
    int current_ = -1;
    bool ended_ = false;
    bool skipping_ = false;
    std::string body_;
    int last_line_ = 0;
};

}  // namespace

// House 1 upright is 0 and house 12 reversed is 23, just below the overviews. The house is not
// range-checked.
int house_section(int house, bool reversed) { return 2 * (house - 1) + (reversed ? 1 : 0); }

std::string section_header(int section) {
    // Tested first because 26 would otherwise pass the overview test below. Even sections are
    // upright, odd ones reversed: 5 gives 5 / 2 + 1 = 3, "house 3, reversed".
    if (section == kFullDeck) return "full deck";
    const char* side = section % 2 ? "reversed" : "upright";
    if (section >= kOverviewUpright) return std::string("overview, ") + side;
    return "house " + std::to_string(section / 2 + 1) + ", " + side;
}

std::string section_tag(int section) {
    std::string tag(1, '[');
    tag += section_header(section);
    tag += ']';
    return tag;
}

// at() throws std::out_of_range for a card outside 1..22; card 0 becomes a huge index.
int major_record(int card) { return kMajorRecord.at(static_cast<std::size_t>(card - 1)); }

bool is_major(int card) { return card >= 1 && card <= kMajors; }

std::string source_name(int card) {
    char name[16];
    std::snprintf(name, sizeof name, "card%02d.txt", card);
    return name;
}

std::string Problem::message() const { return file + ":" + std::to_string(line) + ": " + what; }

CardSource parse_card(std::string_view file, std::string_view content, int card,
                      std::vector<Problem>& problems) {
    Parser parser(file, card, problems);
    int number = 0;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        std::string_view text = content.substr(0, end);
        // A final newline adds no extra empty line, since the loop stops once nothing is left.
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);  // a DOS-style checkout
        parser.line(++number, text);
    }
    return parser.finish();
}

std::vector<CardSource> read_sources(const std::string& dir, std::vector<Problem>& problems) {
    std::vector<CardSource> cards;
    for (int card = 1; card <= kCards; ++card) {
        const std::string path = dir + "/" + source_name(card);
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            problems.push_back(Problem{path, 1, "missing card file"});
            // The placeholder keeps card N at index N - 1, and the missing file counts as one
            // problem instead of one for each section.
            CardSource empty;
            empty.number = card;
            empty.file = path;
            cards.push_back(std::move(empty));
            continue;
        }
        std::ostringstream content;
        content << in.rdbuf();
        cards.push_back(parse_card(path, content.str(), card, problems));
    }
    return cards;
}

}  // namespace solis::texts
