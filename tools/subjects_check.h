// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subjects table: for every card, the things its full-deck text names that its picture
// draws. One line per card in the files of tools/art/subjects/:
//
//     NN: thing; thing; thing
//
// Lines starting with # are comments. The check makes sure that every card has exactly one
// entry and that every thing is there, in whole words and any case, in the card's text, so that
// a text and its picture cannot drift apart without the table saying so.

#include <optional>
#include <string>
#include <vector>

namespace solis::pictures {

struct SubjectsFile {
    std::string name;     // as faults name it, "courts.txt"
    std::string content;
};

// full_deck_texts[n - 1] is the full-deck text of card n, nullopt when the card has none.
// Returns the faults, each naming the card (and the file and line where there is one).
std::vector<std::string> check_subjects(const std::vector<SubjectsFile>& files,
                                        const std::vector<std::optional<std::string>>& full_deck_texts);

// Reads every *.txt file of `subjects_dir` (in name order) and the card sources of `texts_dir`.
std::vector<std::string> check_subjects(const std::string& subjects_dir, const std::string& texts_dir);

}  // namespace solis::pictures
