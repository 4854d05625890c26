#include "core/practice/question_forms.hpp"

#include <vector>

#include "core/common/text.hpp"
#include "core/verbal/irregular.hpp"
#include "core/verbal/verb_analysis.hpp"

namespace latin::practice {
namespace {

std::vector<std::string> splitCommas(std::string_view s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= s.size()) {
        const std::size_t comma = s.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? s.size() : comma;
        out.push_back(normalizeBox(s.substr(start, end - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

std::optional<verbal::Persons> regularForms(std::string_view verb, const verbal::Request& request,
                                            const verbal::IrregularLookup& lookup) {
    using namespace verbal;
    const auto parts = splitCommas(verb);
    if (parts.size() < 4 || parts.size() > 5) return std::nullopt;
    Enunciado e{parts[0],
                parts[1],
                parts[2],
                parts[3],
                parts.size() == 5 ? parts[4] : std::string(),
                parts.size() == 5};
    const EntryClass cls = classifyEntry(e, Stage::Seguir);
    if (cls != EntryClass::Active && cls != EntryClass::Deponent) return std::nullopt;
    if (seguirRefusal(cls, e)) return std::nullopt;
    auto stems = seguirStems(cls, e);
    if (stems && stems->repair) {
        if (const auto fixed = repairedFourthForm(e.fourth)) e.fourth = *fixed;
        stems = seguirStems(cls, e);
    }
    if (!stems) return std::nullopt;
    const VerbForms v{e.first,
                      e.second,
                      e.third,
                      e.fourth,
                      stems->labels.presente.value_or(""),
                      stems->labels.perfecto.value_or(""),
                      stems->labels.supino.value_or("")};
    const BuildResult built = buildPersonalForms(v, request, lookup);
    if (built.message) return std::nullopt;
    return built.persons;
}

}  // namespace

std::string wholeForm(std::string_view segmented) {
    std::string text;
    int depth = 0;
    for (char c : segmented) {
        if (c == '(')
            ++depth;
        else if (c == ')')
            depth = depth > 0 ? depth - 1 : 0;
        else if (depth == 0 && c != '-')
            text += c;
    }
    text = trim(text);
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (words.empty()) return {};
    // A participle with its endings, then the form of sum.
    if (text.find(',') != std::string::npos) {
        std::string participle = words.front();
        if (!participle.empty() && participle.back() == ',') participle.pop_back();
        return words.size() > 1 ? participle + " " + words.back() : participle;
    }
    // One word the screen spaces to show its parts, or "NON" and a word.
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i == 1 && words[0] == "NON") out += ' ';
        out += words[i];
    }
    return out;
}

std::optional<verbal::Persons> questionForms(std::string_view verb, const verbal::Request& request,
                                             const verbal::IrregularLookup& lookup) {
    std::optional<verbal::Persons> persons;
    if (const auto irregular = verbal::irregularVerbNamed(trim(verb))) {
        if (verbal::irregularRefusal(*irregular, request)) return std::nullopt;
        persons = verbal::irregularForms(*irregular, request, lookup);
    } else {
        persons = regularForms(verb, request, lookup);
    }
    if (!persons) return std::nullopt;
    for (auto& p : *persons) p = wholeForm(p);
    return persons;
}

}  // namespace latin::practice
