// SPDX-License-Identifier: GPL-3.0-or-later
// Laying the texts out into the two fixed-record files, and the packtexts command.
//
// "solis.txt": 25 records of 8580 bytes. Record r holds the major card that the record map
// gives it: 13 sections (houses 1..12, then the overview), each an upright and a reversed text
// of six 53-character lines ending in "\r\n". Records 12, 18 and 24 hold no card; they are lines
// of spaces in the same shape so that the later records keep their places.
// "starot.txt": 78 lines, one per card: five 75-character lines run together, then "\r\n".

#include "texts_pack.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <ostream>

namespace solis::texts {

namespace {

// The text wrapped and padded into `lines` lines of `width`, each followed by `line_end`;
// nullopt when it needs more lines or has a word longer than a line.
std::optional<std::string> lay_out(std::string_view body, int width, int lines,
                                   std::string_view line_end) {
    const std::vector<std::string> wrapped = wrap_words(body, width);
    if (static_cast<int>(wrapped.size()) > lines) return std::nullopt;
    std::string out;
    for (int i = 0; i < lines; ++i) {
        std::string row = i < static_cast<int>(wrapped.size()) ? wrapped[i] : std::string();
        if (static_cast<int>(row.size()) > width) return std::nullopt;
        row.resize(static_cast<std::size_t>(width), ' ');
        out += row;
        out += line_end;
    }
    return out;
}

std::string why_not_fit(std::string_view body, int width, int lines) {
    const std::vector<std::string> wrapped = wrap_words(body, width);
    for (const std::string& row : wrapped) {
        if (static_cast<int>(row.size()) > width) {
            return "has the word \"" + row + "\", longer than a line of " + std::to_string(width);
        }
    }
    return "does not fit in " + std::to_string(lines) + " lines of " + std::to_string(width) +
           " characters (needs " + std::to_string(wrapped.size()) + ")";
}

// Lays out one section text into `out`; false when it is missing (reading the source reported
// that) or does not fit (reported here).
bool place(const CardSource& card, int section, int width, int lines, std::string_view line_end,
           std::string& out, std::vector<Problem>& problems) {
    const std::optional<Text>& text = card.sections[static_cast<std::size_t>(section)];
    if (!text) return false;
    if (std::optional<std::string> laid = lay_out(text->body, width, lines, line_end)) {
        out += *laid;
        return true;
    }
    problems.push_back(
        Problem{card.file, text->line,
                section_tag(section) + " " + why_not_fit(text->body, width, lines)});
    return false;
}

bool write_file(const std::string& path, const std::string& bytes, std::ostream& err) {
    // Written beside the target and renamed, so that a failed run never leaves half a file.
    const std::string temp = path + ".part";
    {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(temp.c_str(), "wb"),
                                                          &std::fclose);
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) {
            err << temp << ":1: cannot write\n";
            return false;
        }
        if (std::fclose(f.release()) != 0) {
            err << temp << ":1: cannot write\n";
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        err << path << ":1: cannot replace\n";
        return false;
    }
    return true;
}

int report(const std::vector<Problem>& problems, std::ostream& err) {
    for (const Problem& p : problems) err << p.message() << "\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace

std::vector<std::string> wrap_words(std::string_view text, int width) {
    std::vector<std::string> lines;
    std::string row;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        pos = end;
        if (row.empty()) {
            row = word;
        } else if (static_cast<int>(row.size() + 1 + word.size()) <= width) {
            row += ' ';
            row += word;
        } else {
            lines.push_back(std::move(row));
            row = word;
        }
    }
    if (!row.empty()) lines.push_back(std::move(row));
    return lines;
}

std::optional<Packed> pack(const std::vector<CardSource>& cards, std::vector<Problem>& problems) {
    bool complete = true;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].number != static_cast<int>(i) + 1) complete = false;
    }
    if (!complete || cards.size() != kCards) {
        problems.push_back(Problem{"(deck)", 1, "expected the 78 cards in card order"});
        return std::nullopt;
    }

    std::array<const CardSource*, kRecords> by_record{};
    std::string starot;
    for (const CardSource& card : cards) {
        if (is_major(card.number))
            by_record[static_cast<std::size_t>(major_record(card.number) - 1)] = &card;
        complete &= place(card, kFullDeck, kDeckWidth, kDeckLines, "", starot, problems);
        starot += "\r\n";
    }

    const std::string blank_line = std::string(kMajorWidth, ' ') + "\r\n";
    std::string solis;
    for (const CardSource* card : by_record) {
        if (!card) {
            for (int i = 0; i < kRecordBytes / static_cast<int>(blank_line.size()); ++i)
                solis += blank_line;
            continue;
        }
        for (int section = 0; section < kFullDeck; ++section) {
            complete &= place(*card, section, kMajorWidth, kMajorLines, "\r\n", solis, problems);
        }
    }
    if (!complete) return std::nullopt;
    return Packed{std::move(solis), std::move(starot)};
}

int packtexts_main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const bool check = args.size() == 2 && args[0] == "--check";
    if (!check && (args.size() != 2 || args[0].starts_with("-"))) {
        err << "usage: packtexts SOURCE_DIR OUT_DIR\n"
               "       packtexts --check SOURCE_DIR\n";
        return 2;
    }
    const std::string& source_dir = args[check ? 1 : 0];
    std::vector<Problem> problems;
    const std::vector<CardSource> cards = read_sources(source_dir, problems);
    const std::optional<Packed> packed = pack(cards, problems);
    if (!packed || !problems.empty()) return report(problems, err);

    if (check) {
        if (report(check_wording(cards), err) != 0) return 1;
        out << "all " << kMajors * 26 << " major texts and " << kCards
            << " full-deck texts present and fitting; no identical texts, no worn sentences\n";
        return 0;
    }
    const std::string& out_dir = args[1];
    if (!write_file(out_dir + "/solis.txt", packed->solis, err)) return 1;
    if (!write_file(out_dir + "/starot.txt", packed->starot, err)) return 1;
    return 0;
}

}  // namespace solis::texts
