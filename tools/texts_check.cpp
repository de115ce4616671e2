// SPDX-License-Identifier: GPL-3.0-or-later
// The wording checks over all 650 texts. check_wording: no text may be a copy of another, and a
// sentence of five words or more may turn up in at most three texts (a stock phrase that every
// card repeats reads as filler to someone turning card after card). check_style: the house
// style that a script can see (domain checklists, one-word last lines, spellings, worn runs),
// and the figures an editor looks at (print_figures), with the texts_check command.

#include "texts_pack.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <ostream>
#include <set>

namespace solis::texts {

namespace {

// A sentence below this length is not counted at all, however many texts share it.
constexpr int kSentenceWords = 5;
constexpr std::size_t kMostTexts = 3;

// Points into the caller's cards, which must neither move nor go away while it is in use. The
// section must be one the card has, since both methods read its optional without testing it.
struct TextRef {
    const CardSource* card;
    int section;
    // The short form for the "also at" lists: the file name without its directories and the line,
    // such as "card05.txt:12". Without a slash the whole name is used.
    std::string where() const {
        const std::string& f = card->file;
        const std::size_t slash = f.find_last_of('/');
        return (slash == std::string::npos ? f : f.substr(slash + 1)) + ":" +
               std::to_string(card->sections[static_cast<std::size_t>(section)]->line);
    }
    // Unlike where(), this keeps the full path, and it puts the section's tag before the message.
    Problem problem(std::string what) const {
        return Problem{card->file, card->sections[static_cast<std::size_t>(section)]->line,
                       section_tag(section) + " " + std::move(what)};
    }
};

// The words are views into body and must not outlive it. Only the space separates, so several in a
// row make no empty words, while a tab or line break would stay part of a word.
std::vector<std::string_view> words_of(std::string_view body) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while ((pos = body.find_first_not_of(' ', pos)) != std::string_view::npos) {
        // find gives npos after the last word; min turns that into the end of the text.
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
        // True when a letter or digit stands on both sides. That keeps "don't" and "well-being"
        // whole, while the quotes around 'home' and a hyphen at either end go. A word of
        // punctuation alone comes out empty, which the callers test for.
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

// Closing quotes and brackets are stepped over first, so home.") ends a sentence. Only the last
// remaining character is looked at, so an abbreviation with a full stop ends one too.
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
    // Clears the sentence and its count whether or not it was long enough to keep; otherwise a
    // short sentence would run on into the next.
    auto finish = [&] {
        if (words >= kSentenceWords) sentences.push_back(sentence);
        sentence.clear();
        words = 0;
    };
    for (std::string_view word : words_of(body)) {
        const std::string w = normal_word(word);
        // A dash standing alone normalises to nothing. It must not count as a word, or a sentence
        // of four words could reach the limit of five.
        if (!w.empty()) {
            if (words++ > 0) sentence += ' ';
            sentence += w;
        }
        if (ends_sentence(word)) finish();
    }
    // Takes in a last sentence that has no closing punctuation. After a closed one there is
    // nothing left, and the call adds nothing.
    finish();
    return sentences;
}

// Evens out case and spacing but keeps the punctuation. Two texts that differ by a comma are
// therefore not copies of each other, though their sentences still match in long_sentences.
std::string normal_text(std::string_view body) {
    std::string out;
    for (std::string_view word : words_of(body)) {
        if (!out.empty()) out += ' ';
        for (char c : word) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

// Gathers the texts into one list, whose positions identify them from then on, then makes one pass
// over it for copies and for the places of each long sentence. The worn sentences are reported
// once that pass is complete, because the number of texts is known only then.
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
    // The map sorts its keys alphabetically; this list keeps the order of first appearance, so the
    // findings come in the order of the texts.
    std::vector<std::string> sentence_order;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& body =
            texts[i].card->sections[static_cast<std::size_t>(texts[i].section)]->body;
        // emplace does not replace an earlier entry, so a second and a third copy both name the
        // first text.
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
            // operator[] has just made an empty list if the sentence is new, so an empty list
            // marks its first appearance.
            if (where.empty()) sentence_order.push_back(sentence);
            where.push_back(i);
        }
    }

    for (const std::string& sentence : sentence_order) {
        const std::vector<std::size_t>& where = texts_of_sentence[sentence];
        // Three texts pass and the fourth makes a finding. The sentence is reported once, at the
        // first text that has it, and not once per text.
        if (where.size() <= kMostTexts) continue;
        std::string also;
        // Starts at 1 because the finding itself already stands at text 0 of the list.
        for (std::size_t k = 1; k < where.size(); ++k)
            also += (k > 1 ? ", " : "") + texts[where[k]].where();
        problems.push_back(texts[where[0]].problem("sentence \"" + sentence + "\" is in " +
                                                   std::to_string(where.size()) +
                                                   " texts (at most 3); also at " + also));
    }
    return problems;
}


// ------------------------------------------------------------------------------ house style

namespace {

// The two limits of the worn-run check: a run of four words may be in six texts, and the seventh
// makes a finding.
constexpr int kRunWords = 4;
constexpr std::size_t kMostRunTexts = 6;

// Families of domain phrases per house. A house's own heart (the self in the first house, money
// in the second, speech in the third, home and family in the fourth, pleasure and creativity in
// the fifth, work and health in the sixth, the partner in the seventh, change in the eighth,
// the career in the tenth, friends in the eleventh, what is hidden in the twelfth) is what its
// texts are about and is not counted; the families are the domains that turn a text into a
// checklist when every card ticks them off.
const std::vector<DomainFamily> kFamilies = {
    {1, "appearance", {"appearance", "looks", "first impression", "first impressions", "image",
                       "self-image"}},
    {1, "temperament", {"temperament", "personality", "disposition"}},
    {1, "body", {"vitality", "physique", "your body", "health", "constitution"}},
    {1, "fresh start", {"fresh start", "new beginning", "new beginnings", "new start"}},

    {2, "income", {"income", "earnings", "earn", "earns", "earned", "earning", "wages", "wage",
                   "salary", "pay rise", "a raise"}},
    {2, "spending", {"spending", "spend", "spends", "spent", "overspending", "savings",
                     "budget", "budgets"}},
    {2, "debts", {"debt", "debts", "loan", "loans", "owe", "owed", "lending", "lend"}},
    {2, "investment", {"invest", "invested", "investing", "investment", "investments"}},
    {2, "possessions", {"possessions", "belongings", "what you own", "property"}},
    {2, "values", {"values", "self-worth", "self worth", "self-esteem", "what you value"}},

    {3, "siblings", {"sibling", "siblings", "brother", "brothers", "sister", "sisters"}},
    {3, "neighbours", {"neighbour", "neighbours", "neighbourhood", "neighbourly"}},
    {3, "short journeys", {"journey", "journeys", "trip", "trips", "errand", "errands",
                           "travel", "travels", "commute"}},
    {3, "letters", {"letter", "letters", "message", "messages", "email", "emails", "phone",
                    "post", "mail"}},
    {3, "paperwork", {"contract", "contracts", "paperwork", "document", "documents",
                      "small print", "sign", "signing", "signature"}},
    {3, "study", {"study", "studies", "studying", "course", "courses", "lessons", "school",
                  "exam", "exams", "classes"}},

    {4, "later life", {"later years", "later life", "old age", "retirement", "final years",
                       "years ahead", "elderly", "end of life"}},
    {4, "parents", {"parent", "parents", "mother", "father", "mum", "dad"}},
    {4, "property", {"property", "a move", "the move", "moving house", "moving home",
                     "house move", "relocation", "repairs", "renovation", "mortgage", "rent",
                     "rooms"}},
    {4, "roots", {"roots", "ancestors", "ancestry", "heritage", "childhood", "family history"}},
    {4, "relatives", {"relative", "relatives", "in-laws"}},

    {5, "children", {"child", "children", "young person", "young people", "kids", "son",
                     "daughter", "baby", "pregnancy", "youngsters"}},
    {5, "romance", {"romance", "romances", "romantic", "flirtation", "flirting", "love affair",
                    "affair", "affairs", "courtship", "date", "dates", "dating", "lover",
                    "lovers", "sweetheart"}},
    {5, "the arts", {"art", "arts", "painting", "music", "writing",
                     "craft", "crafts", "stage", "stagecraft", "performance"}},
    {5, "games", {"hobby", "hobbies", "game", "games", "sport", "sports", "holiday",
                  "holidays", "party", "parties"}},
    {5, "speculation", {"speculation", "speculate", "speculative", "gamble", "gambling",
                        "gambler", "bet", "bets", "betting", "lottery"}},

    {6, "animals", {"animal", "animals", "pet", "pets", "creature", "creatures", "dog", "dogs",
                    "cat", "cats"}},
    {6, "remedies", {"medicine", "medical", "diet", "exercise", "symptom", "symptoms", "cure",
                     "cures", "doctor", "remedy", "remedies", "treatment"}},
    {6, "colleagues", {"colleague", "colleagues", "co-worker", "co-workers", "coworkers",
                       "employee", "employees", "staff", "workmates", "subordinates"}},
    {6, "routine", {"routine", "routines", "habit", "habits", "daily", "schedule"}},

    {7, "marriage", {"marriage", "marriages", "married", "marry", "wedding", "weddings",
                     "spouse", "husband", "wife", "engagement"}},
    {7, "rivals", {"rival", "rivals", "opponent", "opponents", "enemy", "enemies", "adversary",
                   "adversaries", "competitor", "competitors"}},
    {7, "agreements", {"legal", "law", "lawsuit", "court", "courts", "contract", "contracts",
                       "agreement", "agreements", "negotiation", "negotiations", "settlement"}},
    {7, "separation", {"divorce", "separation", "break-up", "breakup"}},
    {7, "friends", {"friend", "friends", "friendship", "friendships"}},
    {7, "business partners", {"business partner", "business partners", "business partnership",
                              "business partnerships"}},

    {8, "inheritance", {"inheritance", "inheritances", "inherit", "inherited", "legacy",
                        "legacies", "bequest", "estate", "wills"}},
    {8, "shared money", {"shared money", "shared resources", "shared finances",
                         "joint finances", "joint account", "tax", "taxes", "insurance", "loan",
                         "loans", "mortgage", "debt", "debts"}},
    {8, "intimacy", {"intimacy", "intimate", "sexual", "sex", "sensual", "sensuality"}},
    {8, "death", {"death", "dying", "bereavement", "grief", "mourning", "funeral"}},
    {8, "the occult", {"occult", "esoteric", "psychic", "mysteries", "the unseen"}},

    {9, "legal", {"legal", "law", "laws", "court", "courts", "lawsuit", "lawsuits",
                  "litigation", "lawyer", "lawyers", "solicitor", "solicitors", "judge"}},
    {9, "travel", {"travel", "travels", "travelling", "traveller", "travellers", "journey",
                   "journeys", "abroad", "foreign", "overseas", "trip", "trips", "voyage",
                   "pilgrimage"}},
    {9, "study", {"study", "studies", "studying", "university", "degree", "college", "course",
                  "courses", "higher education", "higher learning", "student", "students",
                  "academic", "exam", "exams", "teacher", "teachers", "teaching"}},
    {9, "beliefs", {"belief", "beliefs", "faith", "religion", "religious", "philosophy",
                    "philosophical", "spiritual", "spirituality", "creed", "doctrine", "dogma"}},
    {9, "publishing", {"publish", "publishing", "published", "publisher", "book", "books",
                       "manuscript"}},

    {10, "reputation", {"reputation", "standing", "status", "public image", "good name",
                        "recognition", "fame"}},
    {10, "superiors", {"boss", "bosses", "superior", "superiors", "employer", "employers",
                       "manager", "managers", "management", "authority", "authorities"}},
    {10, "ambition", {"ambition", "ambitions", "ambitious", "promotion", "promotions", "goal",
                      "goals", "advancement"}},
    {10, "parents", {"father", "mother", "parent", "parents"}},

    {11, "groups", {"group", "groups", "society", "societies", "club", "clubs", "community",
                    "communities", "association", "associations", "network", "networks",
                    "organisation", "organisations", "circle", "circles", "team", "teams",
                    "committee"}},
    {11, "hopes", {"hope", "hopes", "hoped", "hoping", "wish", "wishes", "wished", "dream",
                   "dreams", "aspiration", "aspirations"}},
    {11, "patrons", {"patron", "patrons", "benefactor", "benefactors", "sponsor", "sponsors",
                     "backer", "backers", "supporters"}},
    {11, "causes", {"cause", "causes", "humanitarian", "reform", "ideals", "idealism"}},

    {12, "secrets", {"secret", "secrets", "secretly", "secrecy", "confidential"}},
    {12, "hidden enemies", {"enemy", "enemies", "saboteur", "saboteurs", "ill-wisher",
                            "ill-wishers", "foe", "foes", "behind your back"}},
    {12, "institutions", {"hospital", "hospitals", "institution", "institutions", "prison",
                          "prisons", "confinement", "confined", "clinic", "monastery",
                          "convent"}},
    {12, "self-undoing", {"self-undoing", "self-sabotage", "sabotage", "undoing",
                          "your own worst enemy", "self-defeating"}},
    {12, "solitude", {"solitude", "retreat", "retreats", "seclusion", "withdrawal", "alone",
                      "isolation"}},
    {12, "karma", {"karma", "karmic", "past life", "past lives"}},
    {12, "charity", {"charity", "charitable", "volunteer", "volunteering"}},
};

// The house spelling, and the other spellings of the same word that the texts must not use.
struct Spelling {
    const char* house;
    // Looked up as whole words in the form normal_word gives, so they must be in lower case with
    // no punctuation except inside. Inflections need entries of their own: "color" does not catch
    // "colors".
    std::vector<const char*> others;
};
const std::vector<Spelling> kSpellings = {
    {"wellbeing", {"well-being"}},
    {"judgement", {"judgment"}},
    {"judgements", {"judgments"}},
    {"judgemental", {"judgmental"}},
    {"colour", {"color"}},
    {"colours", {"colors"}},
    {"favour", {"favor"}},
    {"favours", {"favors"}},
    {"favourable", {"favorable"}},
    {"favourite", {"favorite"}},
    {"honour", {"honor"}},
    {"honours", {"honors"}},
    {"honoured", {"honored"}},
    {"behaviour", {"behavior"}},
    {"centre", {"center"}},
    {"centred", {"centered"}},
    {"realise", {"realize"}},
    {"realised", {"realized"}},
    {"recognise", {"recognize"}},
    {"recognised", {"recognized"}},
    {"organise", {"organize"}},
    {"travelling", {"traveling"}},
    {"traveller", {"traveler"}},
    {"counsellor", {"counselor"}},
    {"grey", {"gray"}},
    {"neighbour", {"neighbor"}},
    {"neighbours", {"neighbors"}},
    {"defence", {"defense"}},
    {"jewellery", {"jewelry"}},
};

// A text's words for phrase matching: lower case, punctuation dropped except inside a word,
// a possessive "'s" (or a plural's "s'") dropped.
std::vector<std::string> match_words(std::string_view body) {
    // Families and phrases go through this too, so that both sides of a comparison are in the same
    // form. Sentence ends are lost here, so a phrase can match across a full stop.
    std::vector<std::string> out;
    for (std::string_view raw : words_of(body)) {
        std::string w = normal_word(raw);
        // "father's" becomes "father". The apostrophe of a plural such as "parents'" is gone
        // already, since normal_word keeps it only between two letters or digits.
        if (w.size() > 2 && w.ends_with("'s")) w.resize(w.size() - 2);
        if (!w.empty()) out.push_back(std::move(w));
    }
    return out;
}

// Finds run as neighbouring whole words, in order. An empty run counts as not found, so a phrase
// made of punctuation alone matches no text.
bool has_run(const std::vector<std::string>& words, const std::vector<std::string>& run) {
    if (run.empty() || run.size() > words.size()) return false;
    // Written as a sum because the sizes are unsigned: words.size() - run.size() would wrap round
    // if the run were the longer one.
    for (std::size_t i = 0; i + run.size() <= words.size(); ++i) {
        if (std::equal(run.begin(), run.end(), words.begin() + static_cast<std::ptrdiff_t>(i)))
            return true;
    }
    return false;
}

// A text's sentences, each as its normalised words.
std::vector<std::vector<std::string>> sentences_of(std::string_view body) {
    // Begins with one open sentence, the last element being the one still growing. Every sentence
    // returned has at least one word, which the callers rely on when they read its first word; a
    // body without words gives an empty list.
    std::vector<std::vector<std::string>> out(1);
    for (std::string_view word : words_of(body)) {
        std::string w = normal_word(word);
        if (!w.empty()) out.back().push_back(std::move(w));
        // A new sentence is opened only if the current one has words, so a detached "..." leaves
        // no empty sentence behind.
        if (ends_sentence(word) && !out.back().empty()) out.emplace_back();
    }
    // Drops the sentence opened after the last full stop, or the very first if there were no
    // words.
    if (out.back().empty()) out.pop_back();
    return out;
}

// The distinct runs of `n` words within the sentences of a text.
std::set<std::string> runs_of(std::string_view body, int n) {
    // A set, so a run used twice in one text counts once. Runs do not cross a sentence end: six
    // words give three runs of four, and a sentence of three words gives none.
    std::set<std::string> runs;
    for (const std::vector<std::string>& s : sentences_of(body)) {
        for (std::size_t i = 0; i + static_cast<std::size_t>(n) <= s.size(); ++i) {
            std::string run = s[i];
            for (int k = 1; k < n; ++k) run += ' ' + s[i + static_cast<std::size_t>(k)];
            runs.insert(std::move(run));
        }
    }
    return runs;
}

// The full-deck text is wrapped to a different width from the rest, so where its last line breaks
// has to be judged by its own width.
int width_of(int section) { return section == kFullDeck ? kDeckWidth : kMajorWidth; }

// The last screen line of a text of several lines when it holds a single word.
std::optional<std::string> lone_last_word(std::string_view body, int width) {
    // Wraps the text with the same function the picture sheet uses and looks for a space in the
    // last line. A text that fits on one line is let off, even if it is a single word.
    const std::vector<std::string> lines = wrap_words(body, width);
    if (lines.size() < 2 || lines.back().find(' ') != std::string::npos) return std::nullopt;
    return lines.back();
}

// Lists the sections that are present, card by card in the order given, for the cards numbered
// first to last. body_of and TextRef's methods depend on the absent ones being left out here.
std::vector<TextRef> texts_of(const std::vector<CardSource>& cards, int first = 1,
                              int last = kCards) {
    std::vector<TextRef> texts;
    for (const CardSource& card : cards) {
        if (card.number < first || card.number > last) continue;
        for (int s = 0; s < kSectionCount; ++s) {
            if (card.sections[static_cast<std::size_t>(s)]) texts.push_back(TextRef{&card, s});
        }
    }
    return texts;
}

const std::string& body_of(const TextRef& t) {
    return t.card->sections[static_cast<std::size_t>(t.section)]->body;
}

// Each house has two neighbouring sections, so sections 0 and 1 give house 1 and section 5 gives 5
// / 2 + 1 = 3. The overviews and the full deck give 0, which matches no family.
int house_of(int section) { return section < kOverviewUpright ? section / 2 + 1 : 0; }

// One phrase is enough, and further ones do not count again. A phrase of several words has to
// appear in full and in order.
bool carries_family(const std::vector<std::string>& words, const DomainFamily& family) {
    for (const char* phrase : family.phrases) {
        if (has_run(words, match_words(phrase))) return true;
    }
    return false;
}

// from lets a finding leave out the text it already stands at: 1 skips the first, and a list of
// one then gives an empty string.
std::string places(const std::vector<TextRef>& texts, const std::vector<std::size_t>& which,
                   std::size_t from) {
    std::string out;
    for (std::size_t k = from; k < which.size(); ++k)
        out += (k > from ? ", " : "") + texts[which[k]].where();
    return out;
}

// texts holds positions in the list of texts that the count was made from, and means nothing with
// another list. For sentence openings a position may appear several times.
struct Counted {
    std::string what;
    std::vector<std::size_t> texts;
};

// Runs of n words by the number of texts that carry them, most first, then alphabetically.
std::vector<Counted> repeated_runs(const std::vector<TextRef>& texts, int n) {
    std::map<std::string, std::vector<std::size_t>> where;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // runs_of returns distinct runs, so a text enters itself once per run and the length of
        // the list is the number of texts.
        for (const std::string& run : runs_of(body_of(texts[i]), n)) where[run].push_back(i);
    }
    std::vector<Counted> out;
    // Not const, so that the lists can be moved out of the map, which is thrown away afterwards.
    for (auto& [run, at] : where) {
        if (at.size() > 1) out.push_back(Counted{run, std::move(at)});
    }
    // The map hands the runs over in alphabetical order, and the stable sort keeps that order
    // among equal counts. check_style stops at the first run within the limit, and top takes the
    // leading entries, so both need the largest first.
    std::stable_sort(out.begin(), out.end(), [](const Counted& a, const Counted& b) {
        return a.texts.size() > b.texts.size();
    });
    return out;
}

// For each house 1..12, each family with the texts of that house that carry it.
std::vector<std::pair<const DomainFamily*, std::vector<std::size_t>>> family_counts(
    const std::vector<TextRef>& texts) {
    // The pointers refer to entries of kFamilies, which is const and lasts as long as the program,
    // so the result may be kept.
    std::vector<std::pair<const DomainFamily*, std::vector<std::size_t>>> out;
    std::vector<std::vector<std::string>> words(texts.size());
    // Split once for each text beforehand; otherwise the same body would be split again for each
    // family of its house.
    for (std::size_t i = 0; i < texts.size(); ++i) words[i] = match_words(body_of(texts[i]));
    for (const DomainFamily& family : kFamilies) {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The house is compared first, which spares the phrase search for texts of other
            // houses.
            if (house_of(texts[i].section) == family.house && carries_family(words[i], family))
                at.push_back(i);
        }
        // A family that no text carries stays in the list with nothing in it: the figures print it
        // as 0, and check_style has to pass over it before reading at[0].
        out.emplace_back(&family, std::move(at));
    }
    return out;
}

// Counts the texts that are really there, so the quarter is taken of those and not of a full set
// when sections are missing.
std::size_t house_texts(const std::vector<TextRef>& texts, int house) {
    return static_cast<std::size_t>(std::count_if(texts.begin(), texts.end(), [&](const TextRef& t) {
        return house_of(t.section) == house;
    }));
}

}  // namespace

const std::vector<DomainFamily>& domain_families() { return kFamilies; }

// Matches as the family check does, so "Her father's house" carries "father", while "fatherly"
// does not.
bool carries_phrase(std::string_view text, std::string_view phrase) {
    return has_run(match_words(text), match_words(phrase));
}

// Three checks one after the other: families over a whole house, line ends and spellings text by
// text, and runs over all texts. The findings come out in that order, each at a text that shows
// the fault.
std::vector<Problem> check_style(const std::vector<CardSource>& cards) {
    const std::vector<TextRef> texts = texts_of(cards);
    std::vector<Problem> problems;

    for (const auto& [family, at] : family_counts(texts)) {
        const std::size_t of = house_texts(texts, family->house);
        // Multiplied instead of divided, so the limit is exact. Of 156 texts 39 pass, since 39 * 4
        // = 156, and 40 do not. An empty list passes here as well, which makes at[0] below valid.
        if (at.size() * 4 <= of) continue;
        problems.push_back(texts[at[0]].problem(
            "house " + std::to_string(family->house) + " domain \"" + family->name + "\" is in " +
            std::to_string(at.size()) + " of the house's " + std::to_string(of) +
            " texts (at most a quarter, " + std::to_string(of / 4) + "); also at " +
            places(texts, at, 1)));
    }

    for (const TextRef& t : texts) {
        const std::string& body = body_of(t);
        // Uses the width of this section, since the same words may break differently in another.
        if (std::optional<std::string> word = lone_last_word(body, width_of(t.section))) {
            problems.push_back(t.problem("ends on a one-word line \"" + *word + "\" (lines of " +
                                         std::to_string(width_of(t.section)) + ")"));
        }
        // A set, so a spelling used several times in one text makes one finding there.
        std::set<std::string> words;
        for (std::string_view raw : words_of(body)) words.insert(normal_word(raw));
        for (const Spelling& sp : kSpellings) {
            for (const char* other : sp.others) {
                if (words.count(other)) {
                    problems.push_back(t.problem("writes \"" + std::string(other) +
                                                 "\"; the house spelling is \"" + sp.house +
                                                 "\""));
                }
            }
        }
    }

    for (const Counted& run : repeated_runs(texts, kRunWords)) {
        // The runs come with the largest count first, so nothing after this one can be over the
        // limit.
        if (run.texts.size() <= kMostRunTexts) break;
        problems.push_back(texts[run.texts[0]].problem(
            "the run \"" + run.what + "\" is in " + std::to_string(run.texts.size()) +
            " texts (at most " + std::to_string(kMostRunTexts) + "); also at " +
            places(texts, run.texts, 1)));
    }
    return problems;
}

// ------------------------------------------------------------------------------ figures

namespace {

// At most `most` entries, each as the quoted words and their count, such as "in the end" 7. An
// empty list prints as "none".
std::string top(const std::vector<Counted>& counted, std::size_t most) {
    std::string out;
    for (std::size_t i = 0; i < counted.size() && i < most; ++i) {
        out += (i ? ", \"" : "\"") + counted[i].what + "\" " +
               std::to_string(counted[i].texts.size());
    }
    return out.empty() ? "none" : out;
}

// Strictly more than the limit: a limit of 2 counts what is in three or more.
std::size_t count_over(const std::vector<Counted>& counted, std::size_t limit) {
    return static_cast<std::size_t>(std::count_if(
        counted.begin(), counted.end(), [&](const Counted& c) { return c.texts.size() > limit; }));
}

// Sentence openings of `words` words, by the number of sentences (not texts) that open so.
std::vector<Counted> openings(const std::vector<TextRef>& texts, std::size_t words,
                              std::size_t& sentences) {
    std::map<std::string, std::vector<std::size_t>> by;
    // Set afresh on each call, so the caller can pass the same variable twice without doubling the
    // number.
    sentences = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (const std::vector<std::string>& s : sentences_of(body_of(texts[i]))) {
            ++sentences;
            // A sentence too short for the opening is still in the total above, so the counts of
            // all openings may add up to less than it.
            if (s.size() < words) continue;
            std::string key = s[0];
            for (std::size_t k = 1; k < words; ++k) key += ' ' + s[k];
            by[key].push_back(i);
        }
    }
    std::vector<Counted> out;
    // Unlike repeated_runs, this keeps openings that occur once.
    for (auto& [key, at] : by) out.push_back(Counted{key, std::move(at)});
    std::stable_sort(out.begin(), out.end(), [](const Counted& a, const Counted& b) {
        return a.texts.size() > b.texts.size();
    });
    return out;
}

std::size_t texts_with(const std::vector<TextRef>& texts,
                       const std::vector<const char*>& phrases) {
    std::size_t n = 0;
    for (const TextRef& t : texts) {
        const std::vector<std::string> words = match_words(body_of(t));
        for (const char* p : phrases) {
            if (has_run(words, match_words(p))) {
                // A text counts once however many of the phrases it has; the break leaves the
                // phrase loop and goes on to the next text.
                ++n;
                break;
            }
        }
    }
    return n;
}

}  // namespace

// Works over the texts of cards first to last only, so its counts and quarters can differ from the
// findings, which cover the whole deck. It reports nothing as a problem and does not affect the
// exit status.
void print_figures(const std::vector<CardSource>& cards, int first, int last, std::ostream& out) {
    const std::vector<TextRef> texts = texts_of(cards, first, last);
    std::size_t house = 0, overview = 0, deck = 0;
    for (const TextRef& t : texts) {
        (t.section == kFullDeck ? deck : t.section >= kOverviewUpright ? overview : house)++;
    }
    out << "Figures for cards " << first << "-" << last << ": " << texts.size() << " texts ("
        << house << " house, " << overview << " overview, " << deck << " full deck)\n";

    const std::vector<Counted> runs4 = repeated_runs(texts, 4);
    const std::vector<Counted> runs5 = repeated_runs(texts, 5);
    // count_over takes the highest count still left out, so 2 stands for "3 or more".
    // repeated_runs has dropped the runs found in one text, so the size of its list is the number
    // in two or more.
    out << "4-word runs in more than " << kMostRunTexts << " texts: " << count_over(runs4, 6)
        << "; in 3 or more: " << count_over(runs4, 2) << "; in 2 or more: " << runs4.size()
        << "\n  most repeated: " << top(runs4, 15) << "\n";
    out << "5-word runs in 3 or more texts: " << count_over(runs5, 2)
        << "; in 2 or more: " << runs5.size() << "\n  most repeated: " << top(runs5, 10)
        << "\n";

    std::size_t sentences = 0;
    // Both calls count the same sentences, whatever the length of the opening, so the second
    // leaves the total unchanged.
    const std::vector<Counted> open1 = openings(texts, 1, sentences);
    const std::vector<Counted> open2 = openings(texts, 2, sentences);
    out << "Sentence openings (" << sentences << " sentences), first word: " << top(open1, 12)
        << "\n  first two words: " << top(open2, 12) << "\n";

    out << "House-domain families (texts of the house that carry each; at most a quarter):\n";
    const auto families = family_counts(texts);
    for (int h = 1; h <= 12; ++h) {
        // With a short range of cards this is small and the printed quarter smaller still: 2 texts
        // allow 0, so any family that turns up is marked as too many.
        const std::size_t of = house_texts(texts, h);
        out << "  house " << h << " (" << of << " texts, at most " << of / 4 << "):";
        bool comma = false;
        for (const auto& [family, at] : families) {
            // The families are one list for all houses. Going through it for each house keeps the
            // table's order within a line.
            if (family->house != h) continue;
            out << (comma ? ", " : " ") << family->name << " " << at.size()
                << (at.size() * 4 > of ? " (too many)" : "");
            comma = true;
        }
        out << "\n";
    }

    std::map<std::string, int> hyphenated;
    std::size_t lone = 0;
    std::map<int, int> by_sentences;
    std::vector<std::size_t> lengths;
    std::size_t open_if = 0, open_question = 0;
    for (const TextRef& t : texts) {
        const std::string& body = body_of(t);
        for (std::string_view raw : words_of(body)) {
            const std::string w = normal_word(raw);
            // normal_word keeps a hyphen only between letters or digits, so a dash at the edge of
            // a word is not counted as hyphenation.
            if (w.find('-') != std::string::npos) ++hyphenated[w];
        }
        if (lone_last_word(body, width_of(t.section))) ++lone;
        // One-word lines and hyphens are counted for all texts; the sentence counts, lengths and
        // openings below are for house and overview texts only.
        if (t.section == kFullDeck) continue;
        const auto ss = sentences_of(body);
        // Six stands for six and more, and is printed as "6+".
        ++by_sentences[std::min<int>(static_cast<int>(ss.size()), 6)];
        lengths.push_back(body.size());
        // The empty test covers a body without words; any sentence that exists has a first word.
        // The words are in lower case already, so "If" matches.
        if (!ss.empty() && ss[0][0] == "if") ++open_if;
        // Whichever of the three marks comes first decides, so a question counts only if it is the
        // text's first sentence.
        const std::size_t end = body.find_first_of(".!?");
        if (end != std::string::npos && body[end] == '?') ++open_question;
    }
    out << "Word tics: \"rather than\" in " << texts_with(texts, {"rather than"})
        << " texts, \"honest\" or \"honestly\" in " << texts_with(texts, {"honest", "honestly"})
        << ", asides (\"the card\", \"this card\", \"in this area\") in "
        << texts_with(texts, {"the card", "this card", "in this area"}) << "\n";
    out << "Hyphenated words: " << hyphenated.size() << (hyphenated.empty() ? "" : ":");
    for (const auto& [w, n] : hyphenated) out << " " << w << (n > 1 ? " x" + std::to_string(n) : "");
    out << "\nTexts ending on a one-word line: " << lone << "\n";
    // Without a house or overview text there is no shortest, median or longest to read, so the
    // whole paragraph is left out.
    if (!lengths.empty()) {
        // Sorted so that the ends are the shortest and longest. With an even number the median is
        // the upper of the middle two: position 2 of 4.
        std::sort(lengths.begin(), lengths.end());
        out << "House and overview texts by sentences:";
        for (const auto& [n, k] : by_sentences) out << " " << (n == 6 ? "6+" : std::to_string(n)) << ": " << k;
        out << "\n  characters: shortest " << lengths.front() << ", median "
            << lengths[lengths.size() / 2] << ", longest " << lengths.back() << "; opening on "
            << "\"if\": " << open_if << ", on a question: " << open_question << "\n";
    }
}

// Returns 0 when nothing was found, 1 when there are findings and 2 for a wrong command line. The
// figures and the success line go to out, the findings and the usage text to err.
int texts_check_main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const bool report = !args.empty() && args[0] == "--report";
    const std::size_t rest = args.size() - (report ? 1 : 0);
    int first = 1, last = kCards;
    // The order matters: the earlier tests stop the evaluation when no directory was given, so
    // args is not read past its end. A leading '-' there is a mistyped option, not a directory.
    bool usage = rest < 1 || rest > 2 || (!report && rest != 1) ||
                 args[report ? 1 : 0].starts_with("-");
    // Only --report can get here with two arguments left, so the last one is the range: "5" means
    // card 5 alone, "5-12" cards 5 to 12.
    if (!usage && rest == 2) {
        const std::string& range = args.back();
        const std::size_t dash = range.find('-');
        try {
            std::size_t used = 0;
            first = std::stoi(range.substr(0, dash), &used);
            // stoi stops quietly at the first character it cannot use, so the number of characters
            // used is compared with the length: "5x-9" is refused.
            usage = used != std::min(dash, range.size());
            last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1), &used);
            // Tested only with a dash; without one, used still belongs to the first number, which
            // has been checked already.
            if (dash != std::string::npos) usage |= used != range.size() - dash - 1;
        } catch (const std::exception&) {
            // stoi throws when there is no number or it does not fit an int, as for "-5", whose
            // part before the dash is empty, or for "5-".
            usage = true;
        }
        // Refuses card 0, cards beyond the deck and a range that runs backwards.
        usage |= first < 1 || last > kCards || first > last;
    }
    if (usage) {
        err << "usage: texts_check SOURCE_DIR\n"
               "       texts_check --report SOURCE_DIR [FIRST-LAST]\n";
        return 2;
    }
    const std::string& source_dir = args[report ? 1 : 0];
    std::vector<Problem> problems;
    const std::vector<CardSource> cards = read_sources(source_dir, problems);
    // Called for the problems it adds to the list; nothing else it may produce is used here.
    pack(cards, problems);
    // Added after the reading and packing problems, so those are printed first. Both checks get
    // the whole deck even when a range was given, because copies and worn phrases are a matter
    // between cards.
    for (std::vector<Problem> more : {check_wording(cards), check_style(cards)}) {
        problems.insert(problems.end(), more.begin(), more.end());
    }
    // Printed before the findings decide the result, so a report comes out even when the command
    // ends with 1.
    if (report) print_figures(cards, first, last, out);
    for (const Problem& p : problems) err << p.message() << "\n";
    if (!problems.empty()) {
        err << problems.size() << " finding" << (problems.size() == 1 ? "" : "s") << "\n";
        return 1;
    }
    out << "all texts present and fitting; no copies, worn sentences or runs, no domain "
           "checklists, one-word last lines or other spellings\n";
    return 0;
}

}  // namespace solis::texts
