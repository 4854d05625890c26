#pragma once
// The six personal forms of an analysed verb for one tense, mood and voice,
// segmented and in capitals (AMA-BA-M). Regular and deponent verbs are built
// from their stem captions; the irregular verbs read the stored forms of the
// simple verb and put the compound's prefix in front.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace latin::verbal {

using Persons = std::array<std::string, 6>;

// The option buttons as numbers: tense 1-6, voice 1 active / 2 passive, mood
// 1 indicative / 2 subjunctive / 3 imperative; 0 when nothing is selected.
struct Request {
    int tense = 0;
    int voice = 0;
    int mood = 0;
    // tense x 100 + voice x 10 + mood: the key of the tense names and the
    // stored irregular forms.
    int code() const { return tense * 100 + voice * 10 + mood; }
    int tenseMood() const { return tense * 100 + mood; }
    int tenseVoice() const { return tense * 100 + voice * 10; }
};

// The 24 codes that exist (and have a tense name).
bool isKnownCode(int code);

// What the builder reads from the screen.
struct VerbForms {
    std::string first, second, third, fourth;  // Text1 to Text4
    std::string presente, perfecto, supino;    // the stem captions
};

// Stored forms of an irregular verb (VERBO in capitals) for a code; nothing
// when there is no such row.
using IrregularLookup = std::function<std::optional<Persons>(std::string_view verb, int code)>;

enum class GeneratorGroup {
    SumFamily,
    Possum,
    Prosum,
    Edo,
    Fero,
    Eo,
    Fio,
    Volo,
    Nolo,
    Malo,
    Regular,
    None
};
enum class ConjugationClass { First, Second, ThirdIo, Third, Fourth, None };

GeneratorGroup generatorGroup(const VerbForms& v, const Request& r);
ConjugationClass conjugationClass(const VerbForms& v);

// The personal endings E1 to E6 of a voice and code.
Persons personalEndings(const Request& r);

struct BuildResult {
    // The six forms; nothing means the six labels are emptied.
    std::optional<Persons> persons;
    std::optional<std::string> message;     // a refusal
    bool selectsActiva = false;             // the refusal selects Activa
    std::optional<std::string> traduccion;  // the passive of eo has its own
};

BuildResult buildPersonalForms(const VerbForms& v, const Request& r, const IrregularLookup& lookup);

// A stem caption that can carry endings: not empty, not blank, not
// "(no tiene)" and not a lone hyphen.
bool usableStem(std::string_view caption);

// The forms of sum that follow a participle in the perfect-system passive:
// the stored present-system row of each perfect-system passive code.
std::optional<int> sumRowForPerfectPassive(int code);

// Participle (stem + US, -A ...) followed by the stored forms of sum.
Persons participleWithSum(const std::string& stem, const Persons& sum);

inline constexpr std::string_view kGap = "   -";
inline constexpr std::string_view kFirstConjugationGap = "    -";
inline constexpr std::string_view kIrregularGap = "-";

}  // namespace latin::verbal
