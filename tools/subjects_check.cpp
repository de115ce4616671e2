// SPDX-License-Identifier: GPL-3.0-or-later
// The subjects table against the full-deck texts: one entry per card, every thing in its text.

#include "subjects_check.h"

#include "picture_convert.h"
#include "texts_pack.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string_view>

namespace solis::pictures {

namespace {

// The result points into the caller's characters, so it lives no longer than they do. '\r' is
// taken off the back because a file with CRLF line ends leaves one there once it is split at '\n'.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Lower case, every run of white space one space: how a thing and a text are compared.
std::string folded(std::string_view s) {
    std::string out;
    bool space = false;
    for (unsigned char c : s) {
        if (std::isspace(c)) {
            // The space is only remembered here and written before the next visible character, so
            // leading and trailing white space vanish: " Red\n  Rose " becomes "red rose".
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}

bool word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// `thing` in `text` as whole words: "cat" is not found in "scatter" or in "cattle".
bool has_words(const std::string& text, const std::string& thing) {
    // A hit inside a longer word does not end the search; it goes on one character later, so "cat"
    // is still found in "scatter the cat". An end of the thing that is not a letter or digit needs
    // no word boundary on that side. front() and back() need a thing that is not empty.
    for (std::size_t at = text.find(thing); at != std::string::npos; at = text.find(thing, at + 1)) {
        const bool starts = at == 0 || !word_char(text[at - 1]) || !word_char(thing.front());
        const std::size_t end = at + thing.size();
        const bool ends = end == text.size() || !word_char(text[end]) || !word_char(thing.back());
        if (starts && ends) return true;
    }
    return false;
}

std::string card_tag(int card) { return "card " + std::to_string(card); }

// Empty pieces are kept so that the caller can report them: "sun; ; wall" gives three pieces, the
// second empty, and a closing ';' adds an empty last one. An empty rest gives one empty piece.
std::vector<std::string> split_things(std::string_view rest) {
    std::vector<std::string> things;
    while (true) {
        const std::size_t semi = rest.find(';');
        things.emplace_back(trim(rest.substr(0, semi)));
        if (semi == std::string_view::npos) break;
        rest.remove_prefix(semi + 1);
    }
    return things;
}

}  // namespace

std::vector<std::string> check_subjects(const std::vector<SubjectsFile>& files,
                                        const std::vector<std::optional<std::string>>& full_deck_texts) {
    std::vector<std::string> faults;
    // Must stay the first fault added: the overload that reads directories replaces the front
    // entry with one that names the directory.
    if (files.empty()) faults.push_back("no subjects files");
    std::map<int, std::string> first_entry;  // card -> "file:line"
    for (const SubjectsFile& file : files) {
        std::string_view content = file.content;
        for (int line_number = 1; !content.empty(); ++line_number) {
            const std::size_t newline = content.find('\n');
            const std::string_view line = trim(content.substr(0, newline));
            // The line is taken off before any continue below, otherwise a skipped line would be
            // read again for ever. The count in the loop header also goes up for blank lines and
            // comments, so it matches the line seen in an editor.
            content.remove_prefix(newline == std::string_view::npos ? content.size() : newline + 1);
            if (line.empty() || line.front() == '#') continue;

            const std::string where = file.name + ":" + std::to_string(line_number);
            const std::size_t colon = line.find(':');
            const std::string_view number = colon == std::string_view::npos ? line : trim(line.substr(0, colon));
            // Two digits at most, so stoi below can neither fail nor overflow. "7" and "07" are
            // the same card; "007" is refused.
            if (colon == std::string_view::npos || number.empty() || number.size() > 2 ||
                !std::all_of(number.begin(), number.end(),
                             [](char c) { return c >= '0' && c <= '9'; })) {
                faults.push_back(where + ": not a subjects line (\"NN: thing; thing\")");
                continue;
            }
            const int card = std::stoi(std::string(number));
            if (card < 1 || card > texts::kCards) {
                faults.push_back(where + ": " + card_tag(card) + " is not a card (1 to 78)");
                continue;
            }
            // Entered before the things are looked at, so a card whose line has some other fault
            // is not reported as having no entry as well. emplace leaves an existing entry alone,
            // so a third line still names the first.
            const auto [it, fresh] = first_entry.emplace(card, where);
            if (!fresh) {
                faults.push_back(where + ": " + card_tag(card) + ": a second entry (the first is " +
                                 it->second + ")");
                continue;
            }

            const std::vector<std::string> things = split_things(line.substr(colon + 1));
            if (things.size() == 1 && things.front().empty()) {
                faults.push_back(where + ": " + card_tag(card) + ": no things listed");
                continue;
            }
            const std::size_t index = static_cast<std::size_t>(card - 1);
            // A pointer tells two cases apart without copying the text: the list may be shorter
            // than the deck, or the card's place in it may be empty. Both end in the same fault.
            const std::optional<std::string>* text =
                index < full_deck_texts.size() ? &full_deck_texts[index] : nullptr;
            if (text == nullptr || !*text) {
                faults.push_back(where + ": " + card_tag(card) + ": no full-deck text to check against");
                continue;
            }
            const std::string body = folded(**text);
            for (const std::string& thing : things) {
                if (thing.empty()) {
                    faults.push_back(where + ": " + card_tag(card) + ": an empty thing between two ';'");
                } else if (!has_words(body, folded(thing))) {
                    faults.push_back(where + ": " + card_tag(card) + ": \"" + thing +
                                     "\" is not in its full-deck text");
                }
            }
        }
    }
    for (int card = 1; card <= texts::kCards; ++card) {
        if (!first_entry.count(card)) faults.push_back(card_tag(card) + ": no entry in the subjects table");
    }
    return faults;
}

std::vector<std::string> check_subjects(const std::string& subjects_dir, const std::string& texts_dir) {
    namespace fs = std::filesystem;
    // Takes the failures that would otherwise be thrown. A directory that cannot be opened gives
    // an iterator already at its end, so no paths are collected and the table check reports that
    // there are no files.
    std::error_code error;
    if (!fs::is_directory(subjects_dir, error)) return {subjects_dir + ": not a directory"};
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(subjects_dir, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".txt")
            paths.push_back(entry.path());
    }
    // Directory order is unspecified; sorting fixes which of two entries for a card counts as the
    // first, and the order of the faults.
    std::sort(paths.begin(), paths.end());

    std::vector<std::string> faults;
    std::vector<SubjectsFile> files;
    for (const fs::path& path : paths) {
        const std::optional<std::vector<std::uint8_t>> bytes = read_bytes(path.string());
        if (!bytes) {
            faults.push_back(path.string() + ": cannot be read");
            continue;
        }
        files.push_back({path.filename().string(), std::string(bytes->begin(), bytes->end())});
    }

    std::vector<texts::Problem> problems;  // a faulty source is the texts check's to report
    const std::vector<texts::CardSource> sources = texts::read_sources(texts_dir, problems);
    // One empty place per card, so a card without a source or without a full-deck section stays
    // nullopt and is reported when its line is checked.
    std::vector<std::optional<std::string>> full_deck(texts::kCards);
    for (const texts::CardSource& source : sources) {
        if (source.number < 1 || source.number > texts::kCards) continue;
        const std::optional<texts::Text>& text = source.sections[texts::kFullDeck];
        if (text) full_deck[static_cast<std::size_t>(source.number - 1)] = text->body;
    }

    std::vector<std::string> table = check_subjects(files, full_deck);
    // With no files the first fault is the general "no subjects files"; here it gets the
    // directory's name. The faults for the cards without an entry follow it unchanged.
    if (files.empty() && !table.empty()) table.front() = subjects_dir + ": no subjects files (*.txt)";
    faults.insert(faults.end(), table.begin(), table.end());
    return faults;
}

}  // namespace solis::pictures
