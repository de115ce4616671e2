// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interpretation-text packer: reads the 78 card sources (data/texts/cardNN.txt) and lays
// them out into the program's two fixed-record files, "solis.txt" (major arcana, by house) and
// "starot.txt" (one text per card of the full deck). Also the content check run over the real
// sources: every text present and fitting, none identical, no stock sentence worn out.

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solis::texts {

inline constexpr int kCards = 78;
inline constexpr int kMajors = 22;
inline constexpr int kRecords = 25;

// A major card's text: 6 lines of 53 characters, each followed by "\r\n".
inline constexpr int kMajorWidth = 53;
inline constexpr int kMajorLines = 6;
inline constexpr int kMajorTextBytes = kMajorLines * (kMajorWidth + 2);  // 330
inline constexpr int kSectionBytes = 2 * kMajorTextBytes;                // upright, reversed
inline constexpr int kRecordBytes = 13 * kSectionBytes;                  // 8580

// A full-deck text: 5 lines of 75 characters run together, then "\r\n".
inline constexpr int kDeckWidth = 75;
inline constexpr int kDeckLines = 5;
inline constexpr int kDeckRecordBytes = kDeckLines * kDeckWidth + 2;  // 377

// Sections of a card source, in file order. A major card has all 27, a minor card only the
// full-deck text.
inline constexpr int kSectionCount = 27;
inline constexpr int kOverviewUpright = 24;
inline constexpr int kOverviewReversed = 25;
inline constexpr int kFullDeck = 26;
int house_section(int house, bool reversed);  // house 1..12
std::string section_header(int section);  // "house 3, reversed", "overview, upright", "full deck"
// The header in brackets, "[house 3, upright]", as messages name a section.
std::string section_tag(int section);

// Record (1..25) of a major card (1..22) in "solis.txt"; records 12, 18 and 24 hold no card.
int major_record(int card);

struct Problem {
    std::string file;
    int line = 0;
    std::string what;
    std::string message() const;  // "FILE:LINE: what"
};

struct Text {
    std::string body;  // the section's source lines joined with single spaces
    int line = 0;      // line of the section header
};

struct CardSource {
    int number = 0;
    std::string file;
    std::array<std::optional<Text>, kSectionCount> sections;
};

bool is_major(int card);
std::string source_name(int card);  // "card07.txt"

// Parses one card source; `file` names it in problems. Problems found are appended.
CardSource parse_card(std::string_view file, std::string_view content, int card,
                      std::vector<Problem>& problems);

// Reads and parses card01.txt .. card78.txt from `dir`.
std::vector<CardSource> read_sources(const std::string& dir, std::vector<Problem>& problems);

// Greedy word wrap at word boundaries; a word longer than `width` gets a line of its own.
std::vector<std::string> wrap_words(std::string_view text, int width);

struct Packed {
    std::string solis;   // 25 * 8580 bytes
    std::string starot;  // 78 * 377 bytes
};

// Lays out all 78 cards (in card order). nullopt when a text is missing (parse_card reported
// it) or does not fit (reported here).
std::optional<Packed> pack(const std::vector<CardSource>& cards, std::vector<Problem>& problems);

// Content check over parsed sources: texts identical to one another, and sentences of five
// words or more that turn up in more than three texts.
std::vector<Problem> check_wording(const std::vector<CardSource>& cards);

// The house-style check over parsed sources, beyond check_wording:
// - no family of house-domain phrases (house 9 "legal", "law", "court", ...) in more than a
//   quarter of that house's texts;
// - no text whose last line on screen (as pack wraps it) holds a single word;
// - one spelling per word: "judgement", never "judgment" (a small table of such pairs);
// - no run of four words (lower case, within a sentence) in more than six texts.
std::vector<Problem> check_style(const std::vector<CardSource>& cards);

// A house's families of domain phrases, as check_style counts them.
struct DomainFamily {
    int house;  // 1..12
    const char* name;
    std::vector<const char*> phrases;  // lower case; several words match as a run
};
const std::vector<DomainFamily>& domain_families();

// Texts of `text` (lower-cased words, a possessive "'s" dropped) that carry a phrase.
bool carries_phrase(std::string_view text, std::string_view phrase);

// The repetition figures of the texts of cards first..last: repeated 4- and 5-word runs,
// sentence openings, domain families per house, word tics, shapes.
void print_figures(const std::vector<CardSource>& cards, int first, int last, std::ostream& out);

// The texts_check command:  texts_check SOURCE_DIR  |  texts_check --report SOURCE_DIR [A-B]
// Runs every check (fitting, wording, style); --report also prints the figures, of cards A..B
// when given. Exit status 1 when anything is found, 2 on a usage error.
int texts_check_main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The packtexts command:  packtexts SOURCE_DIR OUT_DIR  |  packtexts --check SOURCE_DIR
int packtexts_main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace solis::texts
