#include "core/dictionary/entry_text.hpp"

#include <algorithm>

#include "core/common/text.hpp"

namespace latin::dictionary {
namespace {

// Headwords of pronoun-coded entries (code 23) and their class captions.
struct PronounClass {
    std::vector<std::string_view> headwords;
    std::string_view caption;
};
const std::vector<PronounClass>& pronounClasses() {
    static const std::vector<PronounClass> classes = {
        {{"Hic", "Iste", "Ille", "Is", "Ipse", "Idem"}, "Pron.-adjetivo demostrativo"},
        {{"Qui"}, "Pronombre relativo"},
        {{"Quis"}, "Pron.Adj. interrog./indef"},
        {{"Aliquis", "Nullus", "Alter", "Alius", "Ullus", "Nonnullus", "Uter", "Neuter", "Uterque",
          "Quisquis", "Quicumque", "Quidam", "Quilibet", "Quivis", "Quisquam", "Quisque",
          "Unusquisque"},
         "Pron.-adjetivo indefinido"},
        {{"Nemo"}, "Pronombre indefinido"},
        {{"Ego", "Nos"}, "Pronombre personal (1ª pers.)"},
        {{"Tu", "Vos"}, "Pronombre personal (2ª pers.)"},
        {{"Se"}, "Pronombre reflexivo"},
    };
    return classes;
}

// Cardinal numbers that do not decline: no table can be opened for them.
constexpr std::string_view kIndeclinableNumerals[] = {
    "Mille",     "Quattuor",    "Quinque",      "Sex",          "Septem",      "Octo",
    "Novem",     "Decem",       "Undecim",      "Duodecim",     "Tredecim",    "Quattuordecim",
    "Quindecim", "Sedecim",     "Septendecim",  "Duodeviginti", "Undeviginti", "Viginti",
    "Triginta",  "Quadraginta", "Quinquaginta", "Sexaginta",    "Septuaginta", "Octoginta",
    "Nonaginta", "Centum"};

// Indefinite words stored as pronouns or adjectives that have no declension either.
constexpr std::string_view kIndeclinableIndefinites[] = {"Tot", "Aliquot", "Totidem"};

template <class List>
bool isOneOf(std::string_view word, const List& list) {
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

std::string withoutLeadingBlanks(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

// The first character (one UTF-8 sequence) in capitals, the rest unchanged.
std::string capitaliseFirst(const std::string& s) {
    if (s.empty()) return s;
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    return upper(s.substr(0, len)) + s.substr(std::min(len, s.size()));
}

// The meaning as the dictionary writes it, with the Latin words it quotes in
// capitals (AD, PLURES) in small letters like the enunciado; a capital
// initial stays, so the names of people and places keep theirs (Roma, Pólux).
std::string withQuotedLatinLowered(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto isLetter = [&](std::size_t k) {
            const auto c = static_cast<unsigned char>(s[k]);
            return c >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        };
        if (!isLetter(i)) {
            out += s[i++];
            continue;
        }
        std::size_t end = i;
        while (end < s.size() && isLetter(end)) ++end;
        const std::string word = s.substr(i, end - i);
        const bool capitals = word.size() > 1 && upper(word) == word && lower(word) != word;
        out += capitals ? lower(word) : word;
        i = end;
    }
    return out;
}

std::string_view baseCaption(int code) {
    switch (code) {
        case 11:
            return "Sustantivo (1ª declinación)";
        case 12:
            return "Sustantivo (2ª declinación)";
        case 13:
            return "Sustantivo (3ª declinación)";
        case 14:
            return "Sustantivo (4ª declinación)";
        case 15:
            return "Sustantivo (5ª declinación)";
        case 21:
            return "Adjetivo (1ª clase)";
        case 22:
            return "Adjetivo (2ª clase)";
        case 31:
            return "Verbo (1ª conjugación)";
        case 32:
            return "Verbo (2ª conjugación)";
        case 33:
            return "Verbo (3ª conjugación)";
        case 34:
            return "Verbo (4ª conjugación)";
        case 35:
            return "Verbo (conjugación mixta)";
        case 36:
            return "Verbo irregular";
        case 41:
            return "Preposición (palabra invariable)";
        case 42:
            return "Conjunción (palabra invariable)";
        case 43:
            return "Adverbio (palabra invariable)";
        case 44:
            return "Interjección (palabra invariable)";
        default:
            return "";
    }
}

}  // namespace

std::optional<std::size_t> findWordInList(std::string_view word,
                                          const std::vector<std::string>& list, std::size_t start) {
    for (std::size_t i = start; i < list.size(); ++i)
        if (std::string_view(list[i]).starts_with(word)) return i;
    return std::nullopt;
}

SearchStarts::SearchStarts(const std::vector<std::string>& list) {
    std::array<bool, 256> seen{};
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].empty()) continue;
        const auto c = static_cast<unsigned char>(list[i][0]);
        if (!seen[c]) {
            seen[c] = true;
            first_[c] = i;
        }
    }
}

std::size_t SearchStarts::startFor(std::string_view word) const {
    return word.empty() ? 0 : first_[static_cast<unsigned char>(word[0])];
}

SplitEntry splitEntryText(const std::string& headword, const std::string& text) {
    SplitEntry out;
    // A perfect that only refers to its verb has no meaning of its own.
    const bool headEndsInI = endsWith(headword, "i");
    if ((headEndsInI && (contains(text, "P.") || contains(text, "PRET."))) ||
        contains(text, "(PRET")) {
        out.enunciado = headword + "," + lower(text);
        return out;
    }
    std::size_t cut = 0;  // characters that belong to the enunciado part
    if (const auto colon = text.find(':'); colon != std::string::npos) {
        cut = colon + 1;
    } else {
        // Verbs without a colon end their notes with the transitivity mark;
        // with neither, only the first two characters count as notes.
        const auto mark = text.find("TR)");
        cut = mark == std::string::npos ? 2 : mark + 3;
    }
    cut = std::min(cut, text.size());
    out.enunciado = headword + "," + lower(text.substr(0, cut));
    out.meaning = capitaliseFirst(withoutLeadingBlanks(withQuotedLatinLowered(text.substr(cut))));
    return out;
}

std::string wrapMeaning(const std::string& meaning,
                        const std::function<bool(const std::string&)>& fits) {
    if (meaning.empty() || fits(meaning)) return meaning;
    // Positions are counted from the 18th character, where the first line of
    // the panel has room for a break. Characters, not bytes: an accented
    // letter must not move the break forward.
    constexpr std::size_t kFromCharacter = 17;  // counted from 0
    std::size_t from = 0;                       // its byte offset
    for (std::size_t chars = 0; from < meaning.size(); ++from) {
        const bool lead = (static_cast<unsigned char>(meaning[from]) & 0xC0) != 0x80;
        if (lead && chars++ == kFromCharacter) break;
    }
    if (const auto dash = meaning.find('-', from); dash != std::string::npos)
        return meaning.substr(0, dash + 1) + " " + meaning.substr(dash + 1);
    if (const auto colon = meaning.find(':', from); colon != std::string::npos)
        return meaning.substr(0, colon + 1) + " " + meaning.substr(colon + 1);
    return " " + meaning;
}

EntryClass classifyEntry(int code, const std::string& headword, const std::string& text) {
    EntryClass out;
    out.caption = baseCaption(code);
    switch (code) {
        case 21:
            if (headword == "Unus" || headword == "Duo") out.caption = "Adjetivo numeral cardinal";
            break;
        case 22:
            if (headword == "Tres") out.caption = "Adjetivo numeral cardinal";
            break;
        case 23:
            for (const auto& c : pronounClasses())
                if (isOneOf(headword, c.headwords)) out.caption = c.caption;
            break;
        case 41:
            if (contains(text, "(ADV") || contains(text, "ADV:"))
                out.caption = "Prep. o adv. (palabra invariable)";
            if (contains(text, "(CONJ") || contains(text, "CONJ."))
                out.caption = "Prep. o conj. (palabra invariable)";
            break;
        case 42:
            if (contains(text, "(ADV")) out.caption = "Conj. o adv. (palabra invariable)";
            if (contains(text, "(PREP")) out.caption = "Prep. o conj. (palabra invariable)";
            break;
        case 43:
            if (contains(text, "(CONJ")) out.caption = "Conj. o adv. (palabra invariable)";
            if (contains(text, "(PREP") || contains(text, "PREP."))
                out.caption = "Adv. o prep. (palabra invariable)";
            break;
        case 31:
        case 32:
        case 33:
        case 34:
        case 35:
        case 36:
            // Odi, inquam, licet: what the entry says they are, not a conjugation they
            // are conjugated in only in part.
            if (contains(text, "(DEFECT.)")) out.caption = "Verbo defectivo";
            if (contains(text, "(IMPERS.)")) out.caption = "Verbo impersonal";
            break;
        default:
            break;
    }
    out.declinable = code <= 29 && code > 0 && headword != "Quisquis";
    if (isOneOf(headword, kIndeclinableNumerals)) {
        out.caption = "Adjet. numeral indeclinable";
        // Mille does not decline, but its plural milia does: its table shows both.
        out.declinable = headword == "Mille";
    }
    if (isOneOf(headword, kIndeclinableIndefinites)) {
        out.caption = "Pron.-adjetivo indefinido";
        out.declinable = false;
    }
    return out;
}

}  // namespace latin::dictionary
