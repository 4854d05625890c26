// Noun and adjective analysis, declension and degrees on any three boxes: the
// analysis of the class the boxes are (and of another chosen by the input),
// every declension with the stem each derives and with a stem from the input,
// and the three degrees; then the engine the screens and the dictionary share
// (analyse, decline in every degree, the pupil's table of it) on the boxes as
// typed, and a pronoun paradigm by any name.
#include <cstdint>

#include "core/common/text.hpp"
#include "core/nominal/adjective_declension.hpp"
#include "core/nominal/enunciado.hpp"
#include "core/nominal/noun_declension.hpp"
#include "core/nominal/paradigm.hpp"
#include "core/nominal/pronouns.hpp"
#include "fuzz_input.hpp"

namespace {

using namespace latin::nominal;

void declineAll(const std::string& t1, const std::string& t2, const std::string& t3,
                const std::string& stem) {
    (void)declineFirst(t1, t2, stem);
    (void)declineSecond(t1, t2, stem);
    (void)declineThird(t1, t2, stem);
    (void)declineFourth(t1, t2, stem);
    (void)declineFifth(t1, t2, stem);
    (void)declineFirstClass(t1, t2, stem);
    (void)declineSecondClass(t1, t2, stem);
    (void)positiveDegree(t1, t2, t3, stem);
    (void)comparativeDegree(t1, t2, stem);
    (void)superlativeDegree(t1, t2, stem);
    (void)lexemeCaption(stem);
    (void)lexemeBaseCaption(stem);
}

void engine(const std::string& typed1, const std::string& typed2, const std::string& typed3) {
    const Lexeme lexeme = analyse(NominalEnunciado(typed1, typed2, typed3));
    for (const latin::Degree degree : latin::kDegrees) {
        const Paradigm p = decline(lexeme, degree);
        (void)Paradigm::fromCaseTable(p.toCaseTable(), p.firstColumn, p.genderColumns);
    }
    if (const auto fixed = latin::pronouns::paradigm(typed1)) (void)fixed->toCaseTable();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    latin::fuzz::FuzzInput in(data, size);
    const std::string typed1 = in.line();
    const std::string typed2 = in.line();
    const std::string typed3 = in.line();
    // The screen trims and proper-cases each box before analysing it.
    const std::string t1 = latin::normalizeBox(typed1);
    const std::string t2 = latin::normalizeBox(typed2);
    const std::string t3 = latin::normalizeBox(typed3);
    // Fourth line: a class to analyse the boxes as (a digit), then a stem of
    // the input's own.
    const std::string extra = in.line();
    const auto otherClass = static_cast<NominalClass>(latin::fuzz::digitAt(extra, 0) % 8);
    const std::string ownStem = extra.size() > 1 ? extra.substr(1) : std::string();

    (void)isPronounWord(t1);
    (void)hasOneEndingXEnding(t1);
    (void)completeFromFirstForm(t1);
    (void)genitiveOfNsWord(t1);
    (void)isAcceptedPair(t1, t2);
    (void)completeThirdForm(t1, t2);
    (void)pronounOpening(t1);

    const NominalClass cls = classifyEnunciado(t1, t2, t3);
    const Characteristics c = deriveCharacteristics(cls, t1, t2, t3);
    declineAll(t1, t2, t3, c.stem);
    // The rules of another class on the same boxes, and any stem: each rule
    // must take whatever reaches it.
    const Characteristics other = deriveCharacteristics(otherClass, t1, t2, t3);
    if (other.stem != c.stem) declineAll(t1, t2, t3, other.stem);
    if (!ownStem.empty()) declineAll(t1, t2, t3, ownStem);
    (void)latin::SegmentedForm::parse(ownStem).text();

    engine(typed1, typed2, typed3);
    return 0;
}
