/*
 * Produces the six person forms of one tense of a question's verb. A verb matching an irregular
 * verb's name is conjugated through the irregular tables, and gives nothing for a tense, mood and
 * voice they refuse. Any other text must be a 4- or 5-part comma-separated enunciado that analyses
 * as a regular, deponent or semideponent verb. The result is empty whenever conjugation does not
 * yield per-person forms.
 */
#include "core/practice/question_forms.hpp"

#include <variant>
#include <vector>

#include "core/common/text.hpp"
#include "core/verbal/irregular.hpp"
#include "morph/conjugate.hpp"

namespace latin::practice {
namespace {

std::vector<std::string> splitCommas(std::string_view s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The <= test lets a trailing comma yield a final empty part: "a,b," gives three parts, "a,,b"
    // three, and an empty string one empty part. Each part is normalised with normalizeBox.
    while (start <= s.size()) {
        const std::size_t comma = s.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? s.size() : comma;
        out.push_back(normalizeBox(s.substr(start, end - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

// The usual form of each person, whole.
std::optional<std::array<std::string, 6>> spelled(const morph::Conjugated& result) {
    // Any result other than PersonForms gives nothing.
    const auto* forms = std::get_if<morph::PersonForms>(&result);
    if (!forms) return std::nullopt;
    std::array<std::string, 6> out;
    // A person with no forms stays an empty string; otherwise only the first form's spelling is
    // used.
    for (std::size_t i = 0; i < 6; ++i)
        if (!forms->persons[i].empty()) out[i] = forms->persons[i].forms.front().spelling();
    return out;
}

}  // namespace

std::optional<std::array<std::string, 6>> questionForms(std::string_view verb,
                                                        const TenseKey& key) {
    if (const auto irregular = verbal::irregularVerbNamed(trim(verb))) {
        if (verbal::irregularRefusal(*irregular, {key.tense, key.mood, key.voice}))
            return std::nullopt;
        const verbal::IrregularTense asked = verbal::irregularTense(*irregular, key);
        return spelled(morph::conjugate(*asked.verb, asked.key));
    }
    const auto parts = splitCommas(verb);
    // A 4-part enunciado gets an empty fifth part. Fewer than 4 or more than 5 parts give nothing.
    if (parts.size() < 4 || parts.size() > 5) return std::nullopt;
    const morph::VerbEnunciado e{parts[0], parts[1], parts[2], parts[3],
                                 parts.size() == 5 ? parts[4] : std::string()};
    const morph::VerbOrRefusal v = morph::verb(e);
    const auto* analysed = std::get_if<morph::Verb>(&v);
    // The irregular verbs are asked by name.
    if (!analysed || (analysed->group != morph::VerbGroup::Regular &&
                      analysed->group != morph::VerbGroup::Deponent &&
                      analysed->group != morph::VerbGroup::Semideponent))
        return std::nullopt;
    return spelled(morph::conjugate(*analysed, key));
}

}  // namespace latin::practice
