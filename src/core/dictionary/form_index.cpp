#include "core/dictionary/form_index.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <variant>

#include "core/common/grammar.hpp"
#include "core/common/text.hpp"
#include "core/dictionary/entry_text.hpp"
#include "core/present/nominal.hpp"
#include "core/present/nonpersonal.hpp"
#include "core/present/pronoun_captions.hpp"
#include "core/present/verbal.hpp"
#include "core/verbal/lesson_data.hpp"
#include "core/verbal/verbal_declension.hpp"
#include "data/database.hpp"
#include "morph/all_forms.hpp"
#include "morph/conjugate.hpp"
#include "morph/nonpersonal.hpp"
#include "morph/pronouns.hpp"
#include "morph/typed.hpp"

namespace latin::dictionary {
namespace {

using nominal::Cell;
using nominal::Column;

// The case rows as the declension screens name them; the plural rows stand for two cases.
constexpr std::array<const char*, nominal::kCellCount> kCellNames{"nominativo singular",
                                                                  "vocativo singular",
                                                                  "acusativo singular",
                                                                  "genitivo singular",
                                                                  "dativo singular",
                                                                  "ablativo singular",
                                                                  "nominativo y vocativo plural",
                                                                  "acusativo plural",
                                                                  "genitivo plural",
                                                                  "dativo y ablativo plural"};
constexpr std::array<const char*, 3> kColumnNames{"masculino", "femenino", "neutro"};
constexpr std::array<const char*, 3> kDegreeNames{"", ", grado comparativo", ", grado superlativo"};
constexpr std::array<const char*, 6> kPersonNames{
    "1ª persona del singular", "2ª persona del singular", "3ª persona del singular",
    "1ª persona del plural",   "2ª persona del plural",   "3ª persona del plural"};

// The keys of Builder::describe: the personal forms' (code, person) first, then the cases
// of the declension screens, then the non-personal forms' (request, row), each range apart.
constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::size_t kCaseKeys = 24 * 6;
constexpr std::size_t kNpDescriptionKeys = kCaseKeys + 3 * 3 * nominal::kCellCount * 2;
constexpr std::size_t kNpDescriptions = 32;

std::size_t caseKey(Cell cell, std::size_t column, bool genders, std::size_t degree) {
    return kCaseKeys +
           ((degree * 3 + column) * nominal::kCellCount + static_cast<std::size_t>(cell)) * 2 +
           (genders ? 1 : 0);
}

// "genitivo singular", or with the gender of a declension in three columns.
std::string caseDescription(Cell cell, std::size_t column, bool genders) {
    std::string description = kCellNames[static_cast<std::size_t>(cell)];
    if (genders) description += std::string(" ") + kColumnNames[column];
    return description;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string wordClassOf(int code, const std::string& head, const std::string& text) {
    std::string caption = classifyEntry(code, properCase(head), text).caption;
    return caption.empty() ? std::string("Palabra") : caption;
}

// The index while it is built: the entries' forms filed in vectors, then written out as the
// image FormIndex reads (serialise).
class Builder {
  public:
    // The built analysis, with its text, before the image is written.
    struct Built {
        std::uint32_t lemma;
        std::uint32_t description;
        std::string segmented;
        int code;
        int nonPersonal;
    };

    std::uint32_t addLemma(Lemma lemma);
    // The id of a description, made once: `key` names it among the descriptions the build
    // writes again and again ("genitivo singular" for every noun), so that its text is built
    // and compared only the first time.
    template <typename Make>
    std::uint32_t describe(std::size_t key, Make make);
    std::uint32_t describe(const std::string& description);
    void add(std::uint32_t lemma, std::uint32_t description, std::string segmented, int code = 0);
    // An analysis found under the spellings given (the forms whose segmentation spellingsOf
    // does not read: "AMA-NT-I (-E)", "ESSE  /  ED-E-RE").
    void add(std::uint32_t lemma, std::uint32_t description, std::string segmented,
             std::vector<std::string> spellings, int code, int nonPersonal);
    void addNominal(std::uint32_t lemma, const morph::Lemma& word);
    void addPersonal(std::uint32_t lemma, const morph::Verb& verb,
                     const std::array<std::string, 24>& tenseNames);
    void addNonPersonal(std::uint32_t lemma, const morph::Verb& verb);
    // Puts every key's analyses side by side in ids_, once every form is added.
    void finish();
    // The image FormIndex reads (its layout is written out above Builder::serialise).
    std::string serialise(std::uint64_t dataChecksum) const;

    std::vector<Lemma> lemmas_;
    std::vector<std::string> descriptions_;
    std::unordered_map<std::string, std::uint32_t> descriptionIds_;
    std::vector<std::uint32_t> describedKeys_;  // describe(key, ...): the id, or none yet
    std::vector<Built> analyses_;

    // The spellings: an open-addressing hash table (linear probing) of keys whose texts lie
    // one after another in keyText_, each with its analyses in ids_. The image keeps the same
    // table, so that a lookup is one hash and a probe or two, without an allocation.
    struct Key {
        std::uint64_t hash;
        std::uint32_t text;    // offset in keyText_
        std::uint32_t length;  // of the text
        std::uint32_t first;   // in ids_ (while building: the first posting)
        std::uint32_t count;   // (while building: the last posting)
    };
    std::string keyText_;
    std::vector<Key> keys_;
    // The upper half of a key's hash and its index + 1; 0 for an empty slot.
    std::vector<std::uint64_t> slots_;
    std::uint64_t slotValue(std::size_t key) const {
        return (keys_[key].hash & ~std::uint64_t{0xFFFFFFFF}) | (key + 1);
    }
    std::vector<std::uint32_t> ids_;
    // While building: each key's analyses as a chain (analysis, next posting).
    std::vector<std::pair<std::uint32_t, std::uint32_t>> postings_;

  private:
    // The spelling's key (made when it is new) and its analyses, in the order they were added.
    void file(std::string_view spelling, std::uint32_t analysis);
    // The slot of a spelling in slots_: its key's, or the empty one where it would go.
    std::size_t slotOf(std::string_view spelling, std::uint64_t hash) const;
    void growSlots();
};

}  // namespace

std::string foldForm(std::string_view form) {
    // The marked vowels, æ, œ and combining marks as the grammar reads anything typed.
    const std::string plain = morph::plainLatin(form);
    std::string out;
    out.reserve(plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(plain[i]);
        if (c >= 0x80) {
            // ñ, which a Spanish keyboard gives, is n; any other byte of a character the
            // index cannot hold is left out.
            if (plain.compare(i, 2, "ñ") == 0 || plain.compare(i, 2, "Ñ") == 0) {
                out += 'n';
                ++i;
            }
            continue;
        }
        char x = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (x == 'j') x = 'i';
        if (x == 'v') x = 'u';
        if (isAsciiLetter(x)) out += x;
    }
    return out;
}

std::vector<std::string> textTokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::string current;
    auto close = [&] {
        if (!current.empty()) tokens.push_back(std::move(current));
        current.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (isAsciiLetter(static_cast<char>(c)))
                current += static_cast<char>(c);
            else
                close();
            ++i;
            continue;
        }
        // A character of several bytes: a letter when it is one of the Latin alphabets'
        // (accented, with macron or breve), any other sign («, », —, ¿ ...) ends a word.
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        char32_t code = length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // A combining mark (a macron or an accent written after its letter) belongs to the
        // word it is in.
        const bool mark = code >= 0x300 && code <= 0x36F && !current.empty();
        const bool letter =
            length > 1 && ((code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7) ||
                           (code >= 0x1E00 && code <= 0x1EFF) || mark);
        if (letter)
            current.append(text.substr(i, length));
        else
            close();
        i += length;
    }
    close();
    return tokens;
}

std::vector<std::string> spellingsOf(std::string_view segmented) {
    std::vector<std::string> out;
    const std::size_t open = segmented.find('(');
    const std::string base = foldForm(segmented.substr(0, open));
    if (!base.empty()) out.push_back(base);
    if (open == std::string_view::npos) return out;
    const std::size_t close = segmented.find(')', open);
    const std::string_view variant = segmented.substr(
        open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    // A bracket of endings ("-o-rum") replaces everything after the lexeme.
    if (!variant.empty() && variant.front() == '-') {
        const std::string_view head = segmented.substr(0, open);
        const std::string lexeme = foldForm(head.substr(0, head.find('-')));
        const std::string ending = foldForm(variant);
        if (!lexeme.empty() && !ending.empty()) out.push_back(lexeme + ending);
    }
    return out;
}

std::uint32_t Builder::addLemma(Lemma lemma) {
    lemmas_.push_back(std::move(lemma));
    return static_cast<std::uint32_t>(lemmas_.size() - 1);
}

template <typename Make>
std::uint32_t Builder::describe(std::size_t key, Make make) {
    if (key >= describedKeys_.size()) describedKeys_.resize(key + 1, kNone);
    if (describedKeys_[key] == kNone) describedKeys_[key] = describe(make());
    return describedKeys_[key];
}

std::uint32_t Builder::describe(const std::string& description) {
    auto [it, added] =
        descriptionIds_.emplace(description, static_cast<std::uint32_t>(descriptions_.size()));
    if (added) descriptions_.push_back(description);
    return it->second;
}

void Builder::add(std::uint32_t lemma, std::uint32_t description, std::string segmented, int code) {
    auto spellings = spellingsOf(segmented);
    add(lemma, description, std::move(segmented), std::move(spellings), code, 0);
}

void Builder::add(std::uint32_t lemma, std::uint32_t description, std::string segmented,
                  std::vector<std::string> spellings, int code, int nonPersonal) {
    if (spellings.empty()) return;
    const auto id = static_cast<std::uint32_t>(analyses_.size());
    analyses_.push_back({lemma, description, std::move(segmented), code, nonPersonal});
    for (const auto& s : spellings) file(s, id);
}

namespace {

// FNV-1a: short keys, hashed once each when added and once for each lookup.
std::uint64_t hashOf(std::string_view s) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

}  // namespace

std::size_t Builder::slotOf(std::string_view spelling, std::uint64_t hash) const {
    // A slot holds the key's number and the upper half of its hash: most keys that do not
    // match are passed over without reading them.
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = hash & ~std::uint64_t{0xFFFFFFFF};
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint64_t slot = slots_[i];
        if (slot == 0) return i;
        if ((slot & ~std::uint64_t{0xFFFFFFFF}) != tag) continue;
        const Key& key = keys_[(slot & 0xFFFFFFFF) - 1];
        if (key.length == spelling.size() &&
            std::string_view(keyText_).substr(key.text, key.length) == spelling)
            return i;
    }
}

void Builder::growSlots() {
    std::vector<std::uint64_t> slots(slots_.empty() ? 1024 : slots_.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        std::size_t i = keys_[k].hash & mask;
        while (slots[i] != 0) i = (i + 1) & mask;
        slots[i] = slotValue(k);
    }
    slots_ = std::move(slots);
}

void Builder::file(std::string_view spelling, std::uint32_t analysis) {
    // At most half the slots in use keeps the probes short.
    if ((keys_.size() + 1) * 2 > slots_.size()) growSlots();
    const std::uint64_t hash = hashOf(spelling);
    const std::size_t slot = slotOf(spelling, hash);
    const auto posting = static_cast<std::uint32_t>(postings_.size());
    if (slots_[slot] == 0) {
        keys_.push_back({hash, static_cast<std::uint32_t>(keyText_.size()),
                         static_cast<std::uint32_t>(spelling.size()), posting, posting});
        keyText_.append(spelling);
        slots_[slot] = slotValue(keys_.size() - 1);
        postings_.push_back({analysis, kNone});
        return;
    }
    Key& key = keys_[(slots_[slot] & 0xFFFFFFFF) - 1];
    // A form written twice for one cell (a variant equal to the form) counts once.
    const Built& added = analyses_[analysis];
    for (std::uint32_t p = key.first; p != kNone; p = postings_[p].second) {
        const Built& other = analyses_[postings_[p].first];
        if (other.lemma == added.lemma && other.description == added.description &&
            other.segmented == added.segmented)
            return;
    }
    postings_[key.count].second = posting;
    key.count = posting;
    postings_.push_back({analysis, kNone});
}

void Builder::finish() {
    ids_.clear();
    ids_.reserve(postings_.size());
    for (Key& key : keys_) {
        const auto first = static_cast<std::uint32_t>(ids_.size());
        for (std::uint32_t p = key.first; p != kNone; p = postings_[p].second)
            ids_.push_back(postings_[p].first);
        key.first = first;
        key.count = static_cast<std::uint32_t>(ids_.size()) - first;
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>>().swap(postings_);
    std::vector<std::uint32_t>().swap(describedKeys_);
}

namespace {

using morph::NonPersonal;

// What the non-personal forms screen is asked for: each class with each tense and voice it
// has, with the code of its options and the name it shows. The future passive participle
// is the gerundive, whose forms are indexed under both names once.
struct NpRequest {
    morph::VerbForm form;
    int code;
    const char* name;
};
constexpr NpRequest kNpRequests[] = {
    {{NonPersonal::Infinitive, Tense::Present, Voice::Active},
     111,
     "infinitivo de presente activo"},
    {{NonPersonal::Infinitive, Tense::Perfect, Voice::Active},
     121,
     "infinitivo de perfecto activo"},
    {{NonPersonal::Infinitive, Tense::Future, Voice::Active}, 131, "infinitivo de futuro activo"},
    {{NonPersonal::Infinitive, Tense::Present, Voice::Passive},
     112,
     "infinitivo de presente pasivo"},
    {{NonPersonal::Infinitive, Tense::Perfect, Voice::Passive},
     122,
     "infinitivo de perfecto pasivo"},
    {{NonPersonal::Infinitive, Tense::Future, Voice::Passive}, 132, "infinitivo de futuro pasivo"},
    {{NonPersonal::Participle, Tense::Present, Voice::Active},
     211,
     "participio de presente activo"},
    {{NonPersonal::Participle, Tense::Perfect, Voice::Passive},
     222,
     "participio de perfecto pasivo"},
    {{NonPersonal::Participle, Tense::Future, Voice::Active}, 231, "participio de futuro activo"},
    {{NonPersonal::Gerund, Tense::Present, Voice::Active}, 411, "gerundio"},
    {{NonPersonal::Gerundive, Tense::Future, Voice::Passive}, 532, "gerundivo"},
    {{NonPersonal::Supine, Tense::Present, Voice::Active}, 331, "supino primero (activo)"},
    {{NonPersonal::Supine, Tense::Present, Voice::Passive}, 332, "supino segundo (pasivo)"},
};

// The words of a cell, each folded: a compound infinitive (amatum esse) by its first word,
// the one a lookup meets.
std::vector<std::string> spellingsOfCell(const morph::Cell& cell) {
    std::vector<std::string> out;
    for (const morph::Form& f : cell.forms) {
        const std::string& spelling = f.spelling();
        std::string folded = foldForm(spelling.substr(0, spelling.find(' ')));
        if (!folded.empty() && std::find(out.begin(), out.end(), folded) == out.end())
            out.push_back(std::move(folded));
    }
    return out;
}

// The rows of a compound infinitive, by gender: the masculine and the neuter are one form.
constexpr const char* kCompoundRowNames[] = {"masculino", "femenino", "neutro"};

}  // namespace

namespace {

// The screens show the plural vocative with the nominative and the plural ablative with the
// dative: one reading, "nominativo y vocativo plural".
bool isScreenDuplicate(const FormKey& key) {
    return key.number == Number::Plural &&
           (key.grammaticalCase == Case::Vocative || key.grammaticalCase == Case::Ablative);
}

}  // namespace

void Builder::addNominal(std::uint32_t lemma, const morph::Lemma& word) {
    const bool genders = word.wordClass != morph::WordClass::Noun;
    for (const morph::Analysed& a : morph::allForms(word)) {
        if (isScreenDuplicate(a.key)) continue;
        const std::string spelling = a.form.spelling();
        // A form of two words is no word a text holds.
        if (spelling.find(' ') != std::string::npos) continue;
        const Cell cell = nominal::screenCell(a.key.grammaticalCase, a.key.number);
        const std::size_t column = genders ? indexOf(a.key.gender) : 0;
        const auto d = indexOf(a.degree);
        add(lemma,
            describe(caseKey(cell, column, genders, d),
                     [&] { return caseDescription(cell, column, genders) + kDegreeNames[d]; }),
            present::indexForm(word, a.form, a.degree), {foldForm(spelling)}, 0, 0);
    }
}

void Builder::addPersonal(std::uint32_t lemma, const morph::Verb& verb,
                          const std::array<std::string, 24>& tenseNames) {
    for (std::size_t i = 0; i < kLessonCodes.size(); ++i) {
        const TenseKey key = *tenseKeyOfCode(kLessonCodes[i]);
        if (morph::groupRefusal(verb, key)) continue;
        const morph::Conjugated result = morph::conjugate(verb, key);
        const auto* persons = std::get_if<morph::PersonForms>(&result);
        if (!persons) continue;
        for (std::size_t p = 0; p < 6; ++p) {
            const morph::Cell& cell = persons->persons[p];
            std::vector<std::string> spellings;
            for (const morph::Form& form : cell.forms) {
                // A compound tense (amatus sum) is two words; a text holds each on its own.
                if (form.has(morph::Slot::Auxiliary)) continue;
                spellings.push_back(foldForm(form.spelling()));
            }
            if (spellings.empty()) continue;
            add(lemma, describe(i * 6 + p, [&] { return tenseNames[i] + ", " + kPersonNames[p]; }),
                present::personCell(verb, cell, p, key, morph::Construction::Simple),
                std::move(spellings), kLessonCodes[i], 0);
        }
    }
}

void Builder::addNonPersonal(std::uint32_t lemma, const morph::Verb& verb) {
    for (std::size_t n = 0; n < std::size(kNpRequests); ++n) {
        const NpRequest& request = kNpRequests[n];
        // The descriptions of this request, each made once: kNpDescriptions keys each.
        const std::size_t keys = kNpDescriptionKeys + n * kNpDescriptions;
        const morph::NonPersonalOrRefusal built = morph::nonPersonal(verb, request.form);
        const auto* forms = std::get_if<morph::NonPersonalForms>(&built);
        // A form borrowed from another verb (fio's active forms are facio's) is that verb's.
        if (!forms || !forms->built() || forms->borrowed) continue;
        const int asked = request.code;
        const std::string name = request.name;
        const present::NonPersonalRows rows = present::nonPersonalRows(*forms, request.form);
        const auto& cells = forms->rows;
        switch (request.form.kind) {
            case NonPersonal::Infinitive:
                if (cells.size() == 1) {
                    add(lemma, describe(keys, [&] { return name; }), rows[2],
                        spellingsOfCell(cells[0]), 0, asked);
                } else {
                    // A form of one word beside the compound ones (fore beside futurum
                    // esse) is the same for every gender: indexed once, by itself.
                    morph::Cell compound;
                    if (!cells.empty())
                        for (const morph::Form& f : cells[0].forms)
                            if (!f.has(morph::Slot::Auxiliary))
                                add(lemma, describe(keys, [&] { return name; }),
                                    present::verbPieces(f), {foldForm(f.spelling())}, 0, asked);
                    for (std::size_t g = 0; g < 3 && g < cells.size(); ++g) {
                        const std::string& row = rows[g + 1];
                        if (g == 2 && rows[3] == rows[1]) continue;
                        const bool both = g == 0 && rows[3] == rows[1];
                        const auto description = describe(keys + 1 + (both ? 3 : g), [&] {
                            return name + ", con esse (" +
                                   (both ? "masculino y neutro" : kCompoundRowNames[g]) + ")";
                        });
                        compound.forms.clear();
                        for (const morph::Form& f : cells[g].forms)
                            if (f.has(morph::Slot::Auxiliary)) compound.forms.push_back(f);
                        add(lemma, description, row, spellingsOfCell(compound), 0, asked);
                    }
                }
                break;
            case NonPersonal::Gerund: {
                constexpr const char* kCaseNames[] = {"acusativo", "genitivo", "dativo",
                                                      "ablativo"};
                for (std::size_t c = 0; c < 4 && c < cells.size(); ++c)
                    add(lemma, describe(keys + c, [&] { return name + ", " + kCaseNames[c]; }),
                        rows[c], spellingsOfCell(cells[c]), 0, asked);
                break;
            }
            case NonPersonal::Supine:
                add(lemma,
                    describe(keys, [&] { return name + (asked == 331 ? ", en -um" : ", en -u"); }),
                    rows[2], spellingsOfCell(cells[0]), 0, asked);
                break;
            case NonPersonal::Participle:
            case NonPersonal::Gerundive: {
                const std::string declined =
                    request.form.kind == NonPersonal::Gerundive
                        ? std::string("gerundivo (participio de futuro pasivo)")
                        : name;
                const auto paradigm = morph::declineNonPersonal(verb, request.form);
                if (!paradigm) break;
                for (std::size_t row = 0; row < verbal::kDeclensionRows; ++row) {
                    const auto [grammaticalCase, number] = verbal::kDeclensionCells[row];
                    for (std::size_t g = 0; g < 3; ++g) {
                        const morph::Cell& cell =
                            paradigm->at(grammaticalCase, number, kGenders[g]);
                        const auto description = describe(keys + row * 3 + g, [&] {
                            return declined + ", " + kCellNames[row] + " " + kColumnNames[g];
                        });
                        add(lemma, description, present::declensionCell(cell),
                            spellingsOfCell(cell), 0, asked);
                    }
                }
                break;
            }
        }
    }
}

FormIndex FormIndex::build(const std::vector<DictionaryEntry>& entries,
                           const verbal::LessonSource& lessons, std::stop_token stop,
                           std::uint64_t dataChecksum) {
    Builder x;
    // Room for what the dictionary makes (about 100 analyses and 55 spellings an entry), so
    // that the build seldom copies what it holds.
    x.analyses_.reserve(entries.size() * 100);
    x.postings_.reserve(entries.size() * 140);
    x.keys_.reserve(entries.size() * 64);
    x.keyText_.reserve(entries.size() * 64 * 10);
    std::size_t slots = 1024;
    while (slots < entries.size() * 64) slots *= 2;
    x.slots_.assign(slots, 0);
    // The tense names of the 24 codes, read once.
    std::array<std::string, 24> tenseNames{};
    for (std::size_t i = 0; i < kLessonCodes.size(); ++i)
        if (const auto t = lessons.tense(kLessonCodes[i])) tenseNames[i] = t->nomen;

    // Words the pronoun paradigms decline are indexed with them, below, not as themselves.
    std::vector<std::string> pronounHeads;
    for (const morph::Pronoun& p : morph::pronouns()) {
        pronounHeads.push_back(upper(p.enunciado.front()));
        for (const auto& o : present::pronounOptions())
            if (p.name == o.captions.pronoun) pronounHeads.push_back(upper(o.captions.text1));
    }
    auto isPronounHead = [&](const std::string& head) {
        for (const auto& h : pronounHeads)
            if (h == upper(head)) return true;
        return false;
    };

    for (const auto& e : entries) {
        if (stop.stop_requested()) throw BuildStopped();
        const SplitEntry split = splitEntryText(properCase(e.head), e.text);
        Lemma lemma;
        lemma.headword = e.head;
        lemma.enunciado = split.enunciado;
        lemma.meaning = split.meaning;
        lemma.wordClass = wordClassOf(e.code, e.head, e.text);
        const EntryKind kind = entryKind(e.code);
        const auto forms = kind == EntryKind::Other ? std::nullopt : enunciadoOf(e);
        if (kind == EntryKind::Verb) {
            // A defective or impersonal verb (odi, inquam, licet) by its headword: the
            // screens do not conjugate it, so its analyses open its dictionary entry.
            if (const auto defective = morph::defectiveVerb(properCase(e.head))) {
                if (forms) lemma.forms = *forms;
                lemma.teaches = Teaches::Entry;
                const auto id = x.addLemma(std::move(lemma));
                x.addPersonal(id, *defective, tenseNames);
                x.addNonPersonal(id, *defective);
                continue;
            }
        }
        if (kind == EntryKind::Verb && forms) {
            std::vector<std::string> f = *forms;
            f.resize(5);
            const morph::VerbOrRefusal analysed = morph::verb({f[0], f[1], f[2], f[3], f[4]});
            const auto* verb = std::get_if<morph::Verb>(&analysed);
            if (!verb) continue;
            lemma.forms = *forms;
            // The screens take any verb written Volo for the irregular volo, vis, velle (they
            // complete its enunciado from the first part): no screen can show volo, volas
            // ("volar"), so its analyses open the dictionary entry only.
            lemma.teaches =
                morph::isVoloFamily(verb->first()) && verb->group == morph::VerbGroup::Regular
                    ? Teaches::Entry
                    : Teaches::PersonalForms;
            const auto id = x.addLemma(std::move(lemma));
            x.addPersonal(id, *verb, tenseNames);
            x.addNonPersonal(id, *verb);
        } else if ((kind == EntryKind::Noun || kind == EntryKind::Adjective) && forms) {
            const auto enunciado = nominalEnunciadoOf(e);
            const auto analysed = morph::lemmaOf(enunciado.value_or(morph::Enunciado{}));
            const auto* nominal = std::get_if<morph::Lemma>(&analysed);
            if (!nominal || nominal->kind == morph::NominalKind::Indeclinable) {
                // A pronoun is indexed with its paradigm, below; a word the grammar cannot
                // decline, or that does not decline, by its dictionary form.
                if (isPronounHead(e.head)) continue;
                const bool pronoun =
                    !nominal && std::get<morph::Refusal>(analysed) == morph::Refusal::Pronoun;
                x.add(x.addLemma(std::move(lemma)),
                      x.describe(pronoun ? "forma del enunciado" : "forma invariable"),
                      properCase(e.head));
                continue;
            }
            lemma.forms = *forms;
            lemma.teaches = Teaches::Nominal;
            const auto id = x.addLemma(std::move(lemma));
            x.addNominal(id, *nominal);
        } else {
            // Prepositions, adverbs, conjunctions, interjections: the headword itself.
            x.add(x.addLemma(std::move(lemma)), x.describe("forma invariable"), properCase(e.head));
        }
    }

    // The pronouns, each under its nominative: those of the pronoun screen as it shows them,
    // the others as their dictionary entry does.
    for (const morph::Pronoun& p : morph::pronouns()) {
        const present::PronounCaptions* shown = nullptr;
        std::string option;
        for (const auto& o : present::pronounOptions())
            if (p.name == o.captions.pronoun) {
                shown = &o.captions;
                option = o.option;
            }
        Lemma lemma;
        std::vector<std::string> words = p.enunciado;
        if (shown) {
            words.clear();
            for (const char* t : {shown->text1, shown->text2, shown->text3})
                if (*t) words.emplace_back(t);
        }
        lemma.headword = upper(words.front());
        for (const auto& w : words) {
            if (!lemma.enunciado.empty()) lemma.enunciado += ", ";
            lemma.enunciado += w;
        }
        lemma.forms = words;
        lemma.wordClass = shown ? std::string(shown->palabra) : std::string("Pronombre");
        lemma.teaches = shown ? Teaches::Pronoun : Teaches::Entry;
        lemma.pronounOption = option;
        for (const auto& e : entries)
            if (upper(e.head) == lemma.headword && entryKind(e.code) == EntryKind::Adjective) {
                lemma.meaning = splitEntryText(properCase(e.head), e.text).meaning;
                lemma.wordClass = wordClassOf(e.code, e.head, e.text);
                break;
            }
        const auto id = x.addLemma(std::move(lemma));
        for (const morph::Analysed& a : morph::allForms(p)) {
            if (isScreenDuplicate(a.key)) continue;
            const Cell cell = nominal::screenCell(a.key.grammaticalCase, a.key.number);
            const std::size_t column = p.personal ? 0 : indexOf(a.key.gender);
            const bool genders = !p.personal;
            x.add(id,
                  x.describe(caseKey(cell, column, genders, 0),
                             [&] { return caseDescription(cell, column, genders); }),
                  a.form.spelling(), {foldForm(a.form.spelling())}, 0, 0);
        }
    }
    x.finish();
    return fromImage(x.serialise(dataChecksum));
}

// The image of an index, as the build writes it into the file beside the data files and as
// FormIndex reads it in place. Every number is little-endian; every section starts at a
// multiple of 8 bytes from the start, so that an analysis is read where it lies.
//
//   header (kHeaderSize bytes):
//     0  magic "QRNFORMS"         8  format version (u32)    12  header size (u32)
//     16 data checksum (u64)      24 contents checksum (u64, of every byte after the header)
//     32 image size (u64)         40 kSections x (offset u32, count u32)
//   Slots        u64 each: the upper half of a key's hash | its number + 1; 0 when empty
//   Keys         text, length, first id, number of ids (u32 each)
//   Ids          u32 each: the analyses of the keys, side by side
//   Analyses     struct Analysis (six u32)
//   Lemmas       headword, enunciado, meaning, word class, pronoun option (at, length each),
//                first form, number of forms, teaches (u32 each)
//   Forms        at, length (u32 each): a lemma's enunciado forms
//   Descriptions at, length (u32 each)
//   Text         the bytes of every text above
namespace {

// The image is read in place as little-endian numbers.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(Analysis) == 24 && alignof(Analysis) == 4);

constexpr char kMagic[8] = {'Q', 'R', 'N', 'F', 'O', 'R', 'M', 'S'};
constexpr std::uint32_t kFormat = 1;
constexpr std::size_t kHeaderSize = 128;
enum Section : std::size_t {
    kSlots,
    kKeys,
    kIds,
    kAnalyses,
    kLemmas,
    kForms,
    kDescriptions,
    kText
};
constexpr std::size_t kSections = 8;
constexpr std::size_t kLemmaWords = 14;  // a lemma's record: fourteen u32
constexpr std::size_t kRecordSize[kSections] = {8, 16, 4, 24, kLemmaWords * 4, 8, 8, 1};

std::uint32_t read32(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

std::uint64_t read64(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// The numbers in the machine's order, which is little-endian (above).
void put32(std::string& out, std::uint32_t v) {
    out.append(reinterpret_cast<const char*>(&v), 4);
}

void put64(std::string& out, std::uint64_t v) {
    out.append(reinterpret_cast<const char*>(&v), 8);
}

void write64At(std::string& out, std::size_t at, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void write32At(std::string& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::uint64_t contentsChecksum(std::string_view bytes) {
    // Four lanes of eight bytes, each step a bijection of the lane, so that any change to one
    // word changes the sum; fast enough to check the whole image at every start.
    std::uint64_t lane[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                             0x082EFA98EC4E6C89ull};
    const char* p = bytes.data();
    std::size_t i = 0;
    for (; i + 32 <= bytes.size(); i += 32)
        for (int k = 0; k < 4; ++k) {
            std::uint64_t h = (lane[k] ^ read64(p + i + 8 * k)) * 0x9E3779B97F4A7C15ull;
            lane[k] = h ^ (h >> 29);
        }
    for (; i < bytes.size(); ++i)
        lane[0] = (lane[0] ^ static_cast<unsigned char>(p[i])) * 1099511628211ull;
    std::uint64_t sum = bytes.size();
    for (const std::uint64_t h : lane) {
        sum = (sum ^ h) * 0xBF58476D1CE4E5B9ull;
        sum ^= sum >> 31;
    }
    return sum;
}

std::string Builder::serialise(std::uint64_t dataChecksum) const {
    std::string out(kHeaderSize, '\0');
    out.reserve(kHeaderSize + slots_.size() * 8 + keys_.size() * 16 + ids_.size() * 4 +
                analyses_.size() * 24 + lemmas_.size() * (56 + 40) + descriptions_.size() * 8 +
                keyText_.size() + analyses_.size() * 20 + 64);
    std::string text = keyText_;
    text.reserve(keyText_.size() + analyses_.size() * 20);
    std::array<std::pair<std::uint32_t, std::uint32_t>, kSections> sections{};
    auto textOf = [&](std::string_view s) {
        const auto at = static_cast<std::uint32_t>(text.size());
        text.append(s);
        return std::pair<std::uint32_t, std::uint32_t>{at, static_cast<std::uint32_t>(s.size())};
    };
    auto begin = [&](Section s, std::size_t count) {
        while (out.size() % 8 != 0) out += '\0';
        sections[s] = {static_cast<std::uint32_t>(out.size()), static_cast<std::uint32_t>(count)};
    };
    begin(kSlots, slots_.size());
    for (const std::uint64_t slot : slots_) put64(out, slot);
    begin(kKeys, keys_.size());
    for (const Key& k : keys_) {
        put32(out, k.text);
        put32(out, k.length);
        put32(out, k.first);
        put32(out, k.count);
    }
    begin(kIds, ids_.size());
    for (const std::uint32_t id : ids_) put32(out, id);
    begin(kAnalyses, analyses_.size());
    for (const Built& a : analyses_) {
        const auto [at, length] = textOf(a.segmented);
        for (const std::uint32_t v :
             {a.lemma, a.description, at, length, static_cast<std::uint32_t>(a.code),
              static_cast<std::uint32_t>(a.nonPersonal)})
            put32(out, v);
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> forms;
    begin(kLemmas, lemmas_.size());
    for (const Lemma& l : lemmas_) {
        for (const std::string* s :
             {&l.headword, &l.enunciado, &l.meaning, &l.wordClass, &l.pronounOption}) {
            const auto [at, length] = textOf(*s);
            put32(out, at);
            put32(out, length);
        }
        put32(out, static_cast<std::uint32_t>(forms.size()));
        put32(out, static_cast<std::uint32_t>(l.forms.size()));
        put32(out, static_cast<std::uint32_t>(l.teaches));
        put32(out, 0);
        for (const std::string& f : l.forms) forms.push_back(textOf(f));
    }
    begin(kForms, forms.size());
    for (const auto& [at, length] : forms) {
        put32(out, at);
        put32(out, length);
    }
    begin(kDescriptions, descriptions_.size());
    for (const std::string& d : descriptions_) {
        const auto [at, length] = textOf(d);
        put32(out, at);
        put32(out, length);
    }
    begin(kText, text.size());
    out += text;
    while (out.size() % 8 != 0) out += '\0';

    std::memcpy(out.data(), kMagic, 8);
    write32At(out, 8, kFormat);
    write32At(out, 12, kHeaderSize);
    write64At(out, 16, dataChecksum);
    write64At(out, 32, out.size());
    for (std::size_t s = 0; s < kSections; ++s) {
        write32At(out, 40 + s * 8, sections[s].first);
        write32At(out, 44 + s * 8, sections[s].second);
    }
    write64At(out, 24, contentsChecksum(std::string_view(out).substr(kHeaderSize)));
    return out;
}

struct FormIndex::Storage {
    // An image built in memory. The allocator aligns it for any number (an analysis is read
    // where it lies, as four-byte numbers).
    std::string owned;
    void* mapped = nullptr;  // or the file's mapping
    std::size_t mappedSize = 0;

    Storage() = default;
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    ~Storage() {
        if (mapped) ::munmap(mapped, mappedSize);
    }
};

FormIndex::~FormIndex() = default;
FormIndex::FormIndex(FormIndex&&) noexcept = default;
FormIndex& FormIndex::operator=(FormIndex&&) noexcept = default;

FormIndex FormIndex::fromImage(std::string image) {
    FormIndex x;
    x.storage_ = std::make_unique<Storage>();
    x.storage_->owned = std::move(image);
    x.image_ = x.storage_->owned;
    return x;
}

namespace {

// The section table of an image whose header is whole.
struct Sections {
    std::array<std::uint32_t, kSections> at{};
    std::array<std::uint32_t, kSections> count{};
};

Sections sectionsOf(std::string_view image) {
    Sections s;
    for (std::size_t i = 0; i < kSections; ++i) {
        s.at[i] = read32(image.data() + 40 + i * 8);
        s.count[i] = read32(image.data() + 44 + i * 8);
    }
    return s;
}

// Every offset and number of an image checked against its sizes, so that an image written
// with the right checksum by a faulty writer is refused rather than read past its end.
bool wellFormed(std::string_view image) {
    const Sections s = sectionsOf(image);
    for (std::size_t i = 0; i < kSections; ++i) {
        if (s.at[i] % 8 != 0 || s.at[i] < kHeaderSize) return false;
        if (std::uint64_t{s.at[i]} + std::uint64_t{s.count[i]} * kRecordSize[i] > image.size())
            return false;
    }
    const std::uint64_t slots = s.count[kSlots];
    if (slots == 0 || (slots & (slots - 1)) != 0 || s.count[kKeys] >= slots) return false;
    const char* p = image.data();
    const std::uint64_t text = s.count[kText];
    auto inText = [&](std::uint32_t at, std::uint32_t length) {
        return std::uint64_t{at} + length <= text;
    };
    // A lookup probes until an empty slot: a table without one would never end.
    bool empty = false;
    for (std::uint64_t i = 0; i < slots; ++i) {
        const std::uint64_t slot = read64(p + s.at[kSlots] + i * 8);
        const std::uint64_t key = slot & 0xFFFFFFFF;  // its number + 1
        if (key > s.count[kKeys] || (key == 0 && slot != 0)) return false;
        empty = empty || slot == 0;
    }
    if (!empty) return false;
    for (std::uint32_t k = 0; k < s.count[kKeys]; ++k) {
        const char* key = p + s.at[kKeys] + std::size_t{k} * 16;
        if (!inText(read32(key), read32(key + 4))) return false;
        if (std::uint64_t{read32(key + 8)} + read32(key + 12) > s.count[kIds]) return false;
    }
    for (std::uint32_t i = 0; i < s.count[kIds]; ++i)
        if (read32(p + s.at[kIds] + std::size_t{i} * 4) >= s.count[kAnalyses]) return false;
    for (std::uint32_t i = 0; i < s.count[kAnalyses]; ++i) {
        const char* a = p + s.at[kAnalyses] + std::size_t{i} * 24;
        if (read32(a) >= s.count[kLemmas] || read32(a + 4) >= s.count[kDescriptions] ||
            !inText(read32(a + 8), read32(a + 12)))
            return false;
    }
    for (std::uint32_t i = 0; i < s.count[kLemmas]; ++i) {
        const char* l = p + s.at[kLemmas] + std::size_t{i} * 56;
        for (std::size_t f = 0; f < 5; ++f)
            if (!inText(read32(l + f * 8), read32(l + f * 8 + 4))) return false;
        if (std::uint64_t{read32(l + 40)} + read32(l + 44) > s.count[kForms]) return false;
        if (read32(l + 48) > static_cast<std::uint32_t>(Teaches::Entry)) return false;
    }
    for (const Section pairs : {kForms, kDescriptions})
        for (std::uint32_t i = 0; i < s.count[pairs]; ++i) {
            const char* d = p + s.at[pairs] + std::size_t{i} * 8;
            if (!inText(read32(d), read32(d + 4))) return false;
        }
    return true;
}

}  // namespace

std::optional<FormIndex> FormIndex::open(const std::string& file, std::uint64_t dataChecksum,
                                         IndexFileProblem& problem) {
    problem = IndexFileProblem::Missing;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    problem = IndexFileProblem::Damaged;
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size < kHeaderSize) {
        ::close(fd);
        return std::nullopt;
    }
    // Every page is read at once for the checksum below: mapped in one call, not page by page.
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    ::close(fd);
    if (mapped == MAP_FAILED) return std::nullopt;
    auto storage = std::make_unique<Storage>();
    storage->mapped = mapped;
    storage->mappedSize = size;
    const std::string_view image(static_cast<const char*>(mapped), size);
    if (image.substr(0, 8) != std::string_view(kMagic, 8) || read32(image.data() + 8) != kFormat ||
        read32(image.data() + 12) != kHeaderSize || read64(image.data() + 32) != size)
        return std::nullopt;
    // A file made from other data is whole but would give that data's answers.
    if (read64(image.data() + 16) != dataChecksum) {
        problem = IndexFileProblem::Stale;
        return std::nullopt;
    }
    if (read64(image.data() + 24) != contentsChecksum(image.substr(kHeaderSize)) ||
        !wellFormed(image))
        return std::nullopt;
    problem = IndexFileProblem::None;
    FormIndex x;
    x.storage_ = std::move(storage);
    x.image_ = image;
    return x;
}

std::optional<std::uint64_t> dataChecksumOf(const std::string& lessonFile,
                                            const std::string& dictionaryFile) {
    std::uint64_t sum = kFormat;
    // A folder, or a file that cannot be read to its end, has no checksum (and a stream that
    // reads a folder throws).
    try {
        for (const std::string* file : {&lessonFile, &dictionaryFile}) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
            std::ifstream in(*file, std::ios::binary);
            if (!in) return std::nullopt;
            const std::string bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
            if (in.bad()) return std::nullopt;
            sum = (sum ^ contentsChecksum(bytes)) * 0x9E3779B97F4A7C15ull;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return sum;
}

namespace {

std::string_view textAt(std::string_view image, const Sections& s, const char* pair) {
    return image.substr(s.at[kText] + read32(pair), read32(pair + 4));
}

}  // namespace

std::vector<const Analysis*> FormIndex::lookup(std::string_view form) const {
    std::vector<const Analysis*> out;
    if (image_.empty()) return out;
    const Sections s = sectionsOf(image_);
    const std::string folded = foldForm(form);
    const std::uint64_t hash = hashOf(folded);
    const std::uint64_t tag = hash & ~std::uint64_t{0xFFFFFFFF};
    const std::size_t mask = s.count[kSlots] - 1;
    const char* p = image_.data();
    // A slot holds the key's number and the upper half of its hash: most keys that do not
    // match are passed over without reading them.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint64_t slot = read64(p + s.at[kSlots] + i * 8);
        if (slot == 0) return out;
        if ((slot & ~std::uint64_t{0xFFFFFFFF}) != tag) continue;
        const char* key = p + s.at[kKeys] + ((slot & 0xFFFFFFFF) - 1) * 16;
        if (textAt(image_, s, key) != folded) continue;
        const std::uint32_t first = read32(key + 8), count = read32(key + 12);
        out.reserve(count);
        const auto* analyses = reinterpret_cast<const Analysis*>(p + s.at[kAnalyses]);
        for (std::uint32_t k = 0; k < count; ++k)
            out.push_back(&analyses[read32(p + s.at[kIds] + (std::size_t{first} + k) * 4)]);
        return out;
    }
}

Lemma FormIndex::lemma(const Analysis& a) const {
    const Sections s = sectionsOf(image_);
    const char* l = image_.data() + s.at[kLemmas] + std::size_t{a.lemma} * 56;
    Lemma out;
    out.headword = textAt(image_, s, l);
    out.enunciado = textAt(image_, s, l + 8);
    out.meaning = textAt(image_, s, l + 16);
    out.wordClass = textAt(image_, s, l + 24);
    out.pronounOption = textAt(image_, s, l + 32);
    const std::uint32_t first = read32(l + 40), count = read32(l + 44);
    for (std::uint32_t f = 0; f < count; ++f)
        out.forms.emplace_back(
            textAt(image_, s, image_.data() + s.at[kForms] + (std::size_t{first} + f) * 8));
    out.teaches = static_cast<Teaches>(read32(l + 48));
    return out;
}

std::string FormIndex::description(const Analysis& a) const {
    const Sections s = sectionsOf(image_);
    return std::string(
        textAt(image_, s, image_.data() + s.at[kDescriptions] + std::size_t{a.description} * 8));
}

std::string FormIndex::segmented(const Analysis& a) const {
    const Sections s = sectionsOf(image_);
    return std::string(image_.substr(s.at[kText] + a.segmentedAt, a.segmentedLength));
}

std::size_t FormIndex::lemmaCount() const {
    return sectionsOf(image_).count[kLemmas];
}

std::size_t FormIndex::analysisCount() const {
    return sectionsOf(image_).count[kAnalyses];
}

std::size_t FormIndex::spellingCount() const {
    return sectionsOf(image_).count[kKeys];
}

FormIndex::Found FormIndex::find(std::string_view form) const {
    Found found{lookup(form), {}};
    if (!found.analyses.empty()) return found;
    const std::string folded = foldForm(form);
    // v is folded to u, so -ve is looked for as -ue.
    for (const auto& [written, enclitic] :
         {std::pair<std::string_view, const char*>{"que", "que"}, {"ne", "ne"}, {"ue", "ve"}}) {
        if (folded.size() <= written.size() + 1 || !folded.ends_with(written)) continue;
        auto base = lookup(std::string_view(folded).substr(0, folded.size() - written.size()));
        if (!base.empty()) return {std::move(base), enclitic};
    }
    // -cum after the ablative of a personal or relative pronoun: mecum, nobiscum, quocum.
    if (folded.ends_with("cum")) {
        const std::string_view base = std::string_view(folded).substr(0, folded.size() - 3);
        for (const std::string_view ablative :
             {"me", "te", "se", "nobis", "uobis", "quo", "qua", "qui", "quibus"})
            if (base == ablative) return {lookup(base), "cum"};
    }
    return found;
}

std::vector<DictionaryEntry> readDictionary(const std::string& dictionaryFile) {
    std::vector<DictionaryEntry> entries;
    const auto db = data::Database::open(dictionaryFile);
    data::Recordset rs = db.select("tabladic");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        int code = 0;
        try {
            code = std::stoi(rs.field("CLAVE1"));
        } catch (const std::exception&) {
            code = 0;  // an unreadable class is an invariable word here
        }
        entries.push_back({rs.field("NOMBRE"), rs.field("TRADUCCION"), code});
    }
    return entries;
}

}  // namespace latin::dictionary
