// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the tools tests: a scratch directory that removes itself, and card sources built
// section by section so a test can break exactly one thing.

#include "texts_pack.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace solis::tools_test {

class ScratchDir {
public:
    ScratchDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("solis-tools-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string str() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// A card source as a first line and a list of (header, text lines) sections. Rendered as the
// writers lay it out: "card N: Name", a blank line, then per section its header, its lines and a
// blank line. So with one line per section, section k (from 0) has its header on line 3 + 3k.
struct Source {
    std::string first_line;
    std::vector<std::pair<std::string, std::vector<std::string>>> sections;

    std::string render() const {
        std::string out = first_line + "\n\n";
        for (const auto& [header, lines] : sections) {
            out += header + "\n";
            for (const std::string& line : lines) out += line + "\n";
            out += "\n";
        }
        return out;
    }
};

// Short texts that are all different: "c5 s3." is card 5, section 3. The full stop keeps a
// sentence that a test appends from running on into the tag.
inline std::string tag(int card, int section) {
    std::string t(1, 'c');
    t += std::to_string(card);
    t += " s";
    t += std::to_string(section);
    t += '.';
    return t;
}

inline Source fixture_source(int card) {
    Source s;
    s.first_line = "card ";
    s.first_line += std::to_string(card);
    s.first_line += ": Card ";
    s.first_line += std::to_string(card);
    for (int section = 0; section < texts::kSectionCount; ++section) {
        if (!texts::is_major(card) && section != texts::kFullDeck) continue;
        s.sections.push_back({texts::section_tag(section), {tag(card, section)}});
    }
    return s;
}

inline std::vector<Source> fixture_deck() {
    std::vector<Source> deck;
    for (int card = 1; card <= texts::kCards; ++card) deck.push_back(fixture_source(card));
    return deck;
}

inline void write_text(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

inline void write_deck(const ScratchDir& dir, const std::vector<Source>& deck) {
    for (std::size_t i = 0; i < deck.size(); ++i) {
        write_text(dir.file(texts::source_name(static_cast<int>(i) + 1)), deck[i].render());
    }
}

inline std::vector<texts::CardSource> parse_deck(const std::vector<Source>& deck,
                                                 std::vector<texts::Problem>& problems) {
    std::vector<texts::CardSource> cards;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const int card = static_cast<int>(i) + 1;
        cards.push_back(
            texts::parse_card(texts::source_name(card), deck[i].render(), card, problems));
    }
    return cards;
}

}  // namespace solis::tools_test
