// The wording check over all 650 texts: no text may be a copy of another, and a sentence of five
// words or more may turn up in at most three texts (a stock phrase that every card repeats reads
// as filler to someone turning card after card).

#include "texts_pack.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace solis::texts {

namespace {

constexpr int kSentenceWords = 5;
constexpr std::size_t kMostTexts = 3;

struct TextRef {
    const CardSource* card;
    int section;
    std::string where() const {
        const std::string& f = card->file;
        const std::size_t slash = f.find_last_of('/');
        return (slash == std::string::npos ? f : f.substr(slash + 1)) + ":" +
               std::to_string(card->sections[static_cast<std::size_t>(section)]->line);
    }
    Problem problem(std::string what) const {
        return Problem{card->file, card->sections[static_cast<std::size_t>(section)]->line,
                       section_tag(section) + " " + std::move(what)};
    }
};

std::vector<std::string_view> words_of(std::string_view body) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while ((pos = body.find_first_not_of(' ', pos)) != std::string_view::npos) {
        const std::size_t end = std::min(body.find(' ', pos), body.size());
        words.push_back(body.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

// Lower case, punctuation dropped (an apostrophe or a hyphen inside a word is kept).
std::string normal_word(std::string_view word) {
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        const bool inner = i > 0 && i + 1 < word.size() &&
                           std::isalnum(static_cast<unsigned char>(word[i - 1])) &&
                           std::isalnum(static_cast<unsigned char>(word[i + 1]));
        if (std::isalnum(c)) {
            out += static_cast<char>(std::tolower(c));
        } else if ((c == '\'' || c == '-') && inner) {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool ends_sentence(std::string_view word) {
    while (!word.empty() && (word.back() == '"' || word.back() == '\'' || word.back() == ')')) {
        word.remove_suffix(1);
    }
    return !word.empty() && (word.back() == '.' || word.back() == '!' || word.back() == '?');
}

// The text's sentences of at least five words, each as its normalised words.
std::vector<std::string> long_sentences(std::string_view body) {
    std::vector<std::string> sentences;
    std::string sentence;
    int words = 0;
    auto finish = [&] {
        if (words >= kSentenceWords) sentences.push_back(sentence);
        sentence.clear();
        words = 0;
    };
    for (std::string_view word : words_of(body)) {
        const std::string w = normal_word(word);
        if (!w.empty()) {
            if (words++ > 0) sentence += ' ';
            sentence += w;
        }
        if (ends_sentence(word)) finish();
    }
    finish();
    return sentences;
}

std::string normal_text(std::string_view body) {
    std::string out;
    for (std::string_view word : words_of(body)) {
        if (!out.empty()) out += ' ';
        for (char c : word) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

std::vector<Problem> check_wording(const std::vector<CardSource>& cards) {
    std::vector<TextRef> texts;
    for (const CardSource& card : cards) {
        for (int s = 0; s < kSectionCount; ++s) {
            if (card.sections[static_cast<std::size_t>(s)]) texts.push_back(TextRef{&card, s});
        }
    }

    std::vector<Problem> problems;
    std::map<std::string, std::size_t> first_of_text;
    std::map<std::string, std::vector<std::size_t>> texts_of_sentence;
    std::vector<std::string> sentence_order;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& body =
            texts[i].card->sections[static_cast<std::size_t>(texts[i].section)]->body;
        const auto [it, fresh] = first_of_text.emplace(normal_text(body), i);
        if (!fresh) {
            const TextRef& first = texts[it->second];
            problems.push_back(texts[i].problem(
                "is the same text as " + section_tag(first.section) + " at " + first.where()));
        }
        std::set<std::string> here;
        for (const std::string& sentence : long_sentences(body)) {
            if (!here.insert(sentence).second) continue;  // twice in one text counts once
            std::vector<std::size_t>& where = texts_of_sentence[sentence];
            if (where.empty()) sentence_order.push_back(sentence);
            where.push_back(i);
        }
    }

    for (const std::string& sentence : sentence_order) {
        const std::vector<std::size_t>& where = texts_of_sentence[sentence];
        if (where.size() <= kMostTexts) continue;
        std::string also;
        for (std::size_t k = 1; k < where.size(); ++k)
            also += (k > 1 ? ", " : "") + texts[where[k]].where();
        problems.push_back(texts[where[0]].problem("sentence \"" + sentence + "\" is in " +
                                                   std::to_string(where.size()) +
                                                   " texts (at most 3); also at " + also));
    }
    return problems;
}

}  // namespace solis::texts
