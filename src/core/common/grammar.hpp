#pragma once
// The grammar's vocabulary, typed: the cells of a paradigm are named by case,
// number and gender, the personal forms by tense, mood and voice. The lesson
// data and the command line name a tense-voice-mood choice by a three-digit
// code (tense x 100 + voice x 10 + mood); that code is converted here, at the
// edge, and nowhere else.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace latin {

enum class Case : std::uint8_t { Nominative, Vocative, Accusative, Genitive, Dative, Ablative };
enum class Number : std::uint8_t { Singular, Plural };
enum class Gender : std::uint8_t { Masculine, Feminine, Neuter };
enum class Degree : std::uint8_t { Positive, Comparative, Superlative };
enum class Person : std::uint8_t { First, Second, Third };
enum class Tense : std::uint8_t { Present, Imperfect, Future, Perfect, Pluperfect, FuturePerfect };
enum class Mood : std::uint8_t { Indicative, Subjunctive, Imperative };
enum class Voice : std::uint8_t { Active, Passive };

inline constexpr std::array<Case, 6> kCases{Case::Nominative, Case::Vocative, Case::Accusative,
                                            Case::Genitive,   Case::Dative,   Case::Ablative};
inline constexpr std::array<Number, 2> kNumbers{Number::Singular, Number::Plural};
inline constexpr std::array<Gender, 3> kGenders{Gender::Masculine, Gender::Feminine,
                                                Gender::Neuter};
inline constexpr std::array<Degree, 3> kDegrees{Degree::Positive, Degree::Comparative,
                                                Degree::Superlative};
inline constexpr std::array<Tense, 6> kTenses{Tense::Present,    Tense::Imperfect,
                                              Tense::Future,     Tense::Perfect,
                                              Tense::Pluperfect, Tense::FuturePerfect};
inline constexpr std::array<Mood, 3> kMoods{Mood::Indicative, Mood::Subjunctive, Mood::Imperative};
inline constexpr std::array<Voice, 2> kVoices{Voice::Active, Voice::Passive};

// One cell of a declension.
struct FormKey {
    Case grammaticalCase = Case::Nominative;
    Number number = Number::Singular;
    Gender gender = Gender::Masculine;
    friend bool operator==(const FormKey&, const FormKey&) = default;
};

// One tense of the personal forms.
struct TenseKey {
    Tense tense = Tense::Present;
    Mood mood = Mood::Indicative;
    Voice voice = Voice::Active;
    friend bool operator==(const TenseKey&, const TenseKey&) = default;
};

// A form as the screens segment it: the pieces between the hyphens, exactly
// as written (AMA-BA-M is AMA, BA, M; Domin- -i keeps the blank that stands
// for the missing theme vowel). text() puts the hyphens back.
struct SegmentedForm {
    std::vector<std::string> pieces;

    static SegmentedForm parse(std::string_view written);
    std::string text() const;
    bool empty() const { return pieces.empty(); }
    friend bool operator==(const SegmentedForm&, const SegmentedForm&) = default;
};

// ------------------------------------------------------- the lesson's codes

// The 24 codes the lesson data has a tense name for, in its order.
inline constexpr std::array<int, 24> kLessonCodes{111, 112, 113, 121, 122, 123, 211, 212,
                                                  221, 222, 311, 313, 321, 323, 411, 412,
                                                  421, 422, 511, 512, 521, 522, 611, 621};

// tense x 100 + voice x 10 + mood, each counted from 1.
int lessonCode(const TenseKey& key);
// The key of one of the 24 codes; nothing for any other number.
std::optional<TenseKey> tenseKeyOfCode(int code);
// A code as typed on the command line: three digits, tense 1-6, voice 1-2,
// mood 1-3; with allowsUnselected a 0 leaves that option unselected. Nothing
// when the text is not such a code.
std::optional<int> parseCode(std::string_view text, bool allowsUnselected);

}  // namespace latin
