// Verbs on any five boxes: the classification at both stages, the stems, the
// completions and the rules the boxes follow, then every tense, mood and
// voice the input chooses (simple and periphrastic, written as the screens
// write them) on the verb "&Seguir" makes of the boxes, on the stems the
// boxes hold while typed, and on stems taken straight from the input; the
// irregular verbs screen's verbs for the same choices.
#include <algorithm>
#include <array>
#include <cstdint>
#include <variant>
#include <vector>

#include "core/common/text.hpp"
#include "core/present/verbal.hpp"
#include "core/verbal/irregular.hpp"
#include "fuzz_input.hpp"
#include "morph/conjugate.hpp"
#include "morph/verb.hpp"

namespace {

using namespace latin;
using verbal::IrregularVerb;

constexpr std::array<IrregularVerb, 10> kIrregularVerbs{
    IrregularVerb::Sum,  IrregularVerb::Possum, IrregularVerb::Prosum, IrregularVerb::Volo,
    IrregularVerb::Malo, IrregularVerb::Nolo,   IrregularVerb::Eo,     IrregularVerb::FioFacio,
    IrregularVerb::Edo,  IrregularVerb::Fero};

void conjugateAll(const morph::Verb& v, const TenseKey& key) {
    (void)morph::groupRefusal(v, key);
    (void)present::translationSource(v, key);
    for (auto construction : {morph::Construction::Simple, morph::Construction::Periphrastic}) {
        const morph::Conjugated c = morph::conjugate(v, key, construction);
        if (const auto* forms = std::get_if<morph::PersonForms>(&c)) {
            for (std::size_t i = 0; i < 6; ++i)
                (void)present::personCell(v, forms->persons[i], i, key, construction);
        } else {
            (void)present::tenseRefusalText(v, std::get<morph::TenseRefusal>(c));
        }
        (void)present::ownTranslation(v, key, construction);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    latin::fuzz::FuzzInput in(data, size);
    std::array<std::string, 5> typed;
    for (auto& box : typed) box = latin::normalizeBox(in.line());
    const std::string choices = in.line();  // tense, mood, voice: three bytes each
    morph::VerbEnunciado e{typed[0], typed[1], typed[2],
                           typed[3], typed[4], latin::fuzz::digitAt(choices, 0) % 2 == 0};

    (void)morph::completionOf(e.first);
    (void)morph::completionOf(e.first, e.second);
    (void)morph::thirdPartRule(e);
    (void)morph::repairedFourthPart(e.fourth);
    (void)morph::stemFrom(e.first, latin::fuzz::digitAt(choices, 1) % 8);

    std::vector<morph::Verb> verbs;
    for (morph::Stage stage : {morph::Stage::Typing, morph::Stage::Seguir}) {
        const morph::EntryClass cls = morph::classify(e, stage);
        (void)morph::seguirRefusal(cls, e);
        verbs.push_back(morph::verbOf(e, morph::irregularStems(cls, e, stage).stems));
        const auto derived = morph::seguirStems(cls, e);
        if (const auto* s = std::get_if<morph::SeguirStems>(&derived))
            verbs.push_back(morph::verbOf(e, s->stems));
    }
    // Stems straight from the input as well: the tables must take any.
    verbs.push_back(morph::verbOf(e, morph::Stems{{latin::upper(e.fifth)},
                                                  {latin::upper(e.fourth), latin::upper(e.third)},
                                                  {latin::upper(e.second)},
                                                  false}));
    const morph::VerbOrRefusal seguir = morph::verb(e);
    if (const auto* v = std::get_if<morph::Verb>(&seguir)) verbs.push_back(*v);
    for (const auto& v : verbs) {
        (void)present::presentStemCaption(v);
        (void)present::perfectStemCaption(v);
        (void)present::supineStemCaption(v);
        (void)present::classCaptions(v);
        (void)morph::available(v);
    }

    const std::size_t end = std::max<std::size_t>(choices.size(), 3);
    for (std::size_t i = 2; i < end && i < 2 + 3 * 4; i += 3) {
        const TenseKey key{kTenses[latin::fuzz::digitAt(choices, i) % 6],
                           kMoods[latin::fuzz::digitAt(choices, i + 1) % 3],
                           kVoices[latin::fuzz::digitAt(choices, i + 2) % 2]};
        for (const auto& v : verbs) conjugateAll(v, key);
        const IrregularVerb irregular =
            kIrregularVerbs[(latin::fuzz::digitAt(choices, i) + i) % kIrregularVerbs.size()];
        if (!verbal::irregularRefusal(irregular, {key.tense, key.mood, key.voice}))
            (void)verbal::irregularForms(irregular, key);
    }
    return 0;
}
