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
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

// The end of an abbreviated noun or adjective form written onto the
// headword: the form replaces the nominative's ending, which is found from
// the letters the two share (AETAS -ATIS, ACCUSATIO -ONIS) or from the
// nominative's usual endings (DOMINUS -I, ROSA -AE, ACIES -EI, FORTIS -E).
std::optional<string> expandNominalForm(const string& head, const string& tail) {
    if (tail.empty() || head.empty()) return std::nullopt;
    const auto cut = [&](std::size_t n) { return dropLast(head, n) + tail; };
    if (head.ends_with("AE") && tail[0] == 'A') return cut(2);
    if ((head.ends_with("EN") || head.ends_with("ES")) && tail[0] == 'I') return cut(2);
    if ((head.ends_with("IUS") || head.ends_with("IUM")) && tail == "II") return cut(3);
    if ((head.back() == 'A' || head.back() == 'E' || head.back() == 'I') && isVowel(tail[0]) &&
        tail[0] != head.back())
        return cut(1);
    if ((head.ends_with("US") || head.ends_with("UM")) && isVowel(tail[0]) && tail.size() <= 4)
        return cut(2);
    if (head.back() == 'A' && tail[0] == 'A') return cut(1);
    if (head.ends_with("ES") && tail.starts_with("EI")) return cut(2);
    if (head.ends_with("IS") && tail == "E") return cut(2);
    if (head.back() == 'O' && tail[0] == 'I') return cut(1);
    const std::size_t from = head.size() > 4 ? head.size() - 4 : 0;
    const auto shared = head.rfind(tail[0]);
    if (head.back() == 'X' && isVowel(tail[0]) && (shared == string::npos || shared < from))
        return cut(2);
    if (shared != string::npos && shared >= from && shared > 0)
        return head.substr(0, shared) + tail;
    if (!isVowel(head.back()) && head.back() != 'S') return head + tail;
    return head.size() > 2 ? cut(2) : head + tail;
}

using Expander = std::optional<string> (*)(const string&, const string&);

std::optional<std::vector<string>> parts(const string& head, const string& text, Expander expand,
                                         bool needsEnd) {
    std::size_t end = text.find(':');
    if (end == string::npos) {
        end = text.find("TR)");
        if (end != string::npos)
            end += 3;
        else if (needsEnd)
            return std::nullopt;
        else
            end = text.size();
    }
    string bare;
    int depth = 0;
    for (char c : text.substr(0, end)) {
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
            if (comma == bare.size()) break;  // nothing after the last comma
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

}  // namespace latin::dictionary
