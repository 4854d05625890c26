#include "core/dictionary/enunciado_of.hpp"

#include <algorithm>
#include <string_view>

#include "core/common/text.hpp"

namespace latin::dictionary {
namespace {

using std::string;

// The end of an abbreviated verb form written onto the headword. The form
// replaces the headword's ending (-O, -OR) together with the vowel before it
// that the form itself starts with again: MONEO -ES gives MONES, AUDIO -IVI
// gives AUDIVI, ABEO -II gives ABII, HORTOR -ATUS SUM gives HORTATUS SUM. A
// form in -A- belongs to the first conjugation, whose stem keeps any vowel
// it has: CREO -AS gives CREAS, not CRAS.
std::optional<string> expandVerbForm(const string& head, const string& tail) {
    string stem;
    if (head.size() > 2 && head.ends_with("OR"))
        stem = head.substr(0, head.size() - 2);
    else if (head.size() > 1 && head.ends_with("O"))
        stem = head.substr(0, head.size() - 1);
    else
        return std::nullopt;
    if (tail.empty()) return std::nullopt;
    if (tail[0] != 'A' && stem.size() > 1 && (stem.back() == 'E' || stem.back() == 'I'))
        stem.pop_back();
    return stem + tail;
}

bool isVowel(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
}

// An abbreviated noun or adjective form written onto the headword, as a
// dictionary reader does: the form takes over from the letters of the
// headword it starts with again (PULCHER -CHRA, ACCUSATOR -ORIS, ROSA -AE,
// ADVERSARIUS -II), or else from the headword's last vowel (AGMEN -INIS,
// ARTIFEX -ICIS, CORPUS -ORIS).
std::optional<string> expandNominalForm(const string& head, const string& tail) {
    if (tail.empty() || head.empty()) return std::nullopt;
    const std::size_t n = head.size();
    // A first-declension genitive replaces the final A (PRAEDA -AE: PRAEDAE, not PRAE),
    // a genitive in -INIS the final O (CUPIDO -INIS: CUPIDINIS, ORIGO: ORIGINIS).
    if ((head.ends_with("A") && tail == "AE") || (head.ends_with("O") && tail.starts_with("IN")))
        return head.substr(0, n - 1) + tail;
    if (tail.size() >= 2)
        for (std::size_t k = 2; k <= std::min<std::size_t>(4, n); ++k)
            if (head.compare(n - k, 2, tail, 0, 2) == 0) return head.substr(0, n - k) + tail;
    for (std::size_t k = 1; k <= std::min<std::size_t>(3, n); ++k)
        if (head[n - k] == tail[0]) return head.substr(0, n - k) + tail;
    std::size_t cut = n;
    while (cut > 0 && !isVowel(head[cut - 1])) --cut;
    if (cut == 0) return std::nullopt;
    return head.substr(0, cut - 1) + tail;
}

using Expander = std::optional<string> (*)(const string&, const string&);

// The verbs' enunciado may also end after "TR)"; a noun's ends at ":" and
// before any ";" (MILLE's plural). An empty part is a fault in a verb's
// enunciado and a stray comma in a noun's.
std::optional<std::vector<string>> parts(const string& head, const string& text, Expander expand,
                                         bool verbal) {
    std::size_t end = text.find(':');
    if (end == string::npos) {
        end = verbal ? text.find("TR)") : string::npos;
        if (end == string::npos) return std::nullopt;
        end += 3;
    }
    string bare;
    int depth = 0;
    for (char c : text.substr(0, end)) {
        if (c == ';' && !verbal) break;
        if (c == '(')
            ++depth;
        else if (c == ')')
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            bare += c;
    }
    std::vector<string> out{head};
    std::size_t from = 0;
    while (from <= bare.size()) {
        std::size_t comma = bare.find(',', from);
        if (comma == string::npos) comma = bare.size();
        string part = trim(bare.substr(from, comma - from));
        // Words are kept one blank apart ("AUSUS  SUM" is "AUSUS SUM").
        part.erase(std::unique(part.begin(), part.end(),
                               [](char a, char b) { return a == ' ' && b == ' '; }),
                   part.end());
        from = comma + 1;
        if (part.empty()) {
            if (comma == bare.size() || !verbal) continue;  // nothing after the last comma
            return std::nullopt;
        }
        if (part == "-") {
            out.emplace_back();
        } else if (part[0] == '-') {
            const auto full = expand(head, part.substr(1));
            if (!full) return std::nullopt;
            out.push_back(*full);
        } else {
            out.push_back(part);
        }
    }
    return out;
}

}  // namespace

std::optional<std::vector<string>> principalParts(const string& head, const string& text) {
    return parts(head, text, expandVerbForm, true);
}

std::optional<std::vector<string>> nominalParts(const string& head, const string& text) {
    return parts(head, text, expandNominalForm, false);
}

EntryKind entryKind(int code) {
    if (code >= 11 && code <= 15) return EntryKind::Noun;
    if (code >= 21 && code <= 23) return EntryKind::Adjective;
    if (code >= 31 && code <= 36) return EntryKind::Verb;
    return EntryKind::Other;
}

std::optional<std::vector<string>> enunciadoOf(const DictionaryEntry& entry) {
    std::optional<std::vector<string>> p;
    std::size_t most = 3;
    switch (entryKind(entry.code)) {
        case EntryKind::Noun:
        case EntryKind::Adjective:
            p = nominalParts(entry.head, entry.text);
            break;
        case EntryKind::Verb:
            // "CEPI | (PRET. DE CAPIO)" only sends the pupil to the verb.
            if (entry.text.find("(PRET") != string::npos) return std::nullopt;
            p = principalParts(entry.head, entry.text);
            most = 5;
            break;
        case EntryKind::Other:
            return std::nullopt;
    }
    if (!p || p->size() > most) return std::nullopt;
    for (auto& form : *p) form = properCase(form);
    return p;
}

std::optional<morph::Enunciado> nominalEnunciadoOf(const DictionaryEntry& entry) {
    const EntryKind kind = entryKind(entry.code);
    if (kind != EntryKind::Noun && kind != EntryKind::Adjective) return std::nullopt;
    const auto forms = enunciadoOf(entry);
    if (!forms || forms->empty()) return std::nullopt;
    morph::Enunciado e(forms->at(0), forms->size() > 1 ? forms->at(1) : string(),
                       forms->size() > 2 ? forms->at(2) : string());
    e.wordClass = kind == EntryKind::Noun ? morph::WordClass::Noun : morph::WordClass::Adjective;
    // What the entry says before its meaning: "(INDECL.) (N): sacrilegio".
    const string head = entry.text.substr(0, entry.text.find(':'));
    e.indeclinable = head.find("(INDECL.)") != string::npos;
    if (head.find("(M)") != string::npos) e.gender = Gender::Masculine;
    if (head.find("(F)") != string::npos) e.gender = Gender::Feminine;
    if (head.find("(N)") != string::npos) e.gender = Gender::Neuter;
    return e;
}

}  // namespace latin::dictionary
