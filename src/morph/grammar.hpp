/*
 * Names the grammar's categories as small enums and lists each one's values in declaration order,
 * so code can walk every case, tense or mood. indexOf turns an enumerator into its position, which
 * index arithmetic such as Paradigm's cell slot relies on; that holds because each enum keeps its
 * default values from zero upward. FormKey and TenseKey bundle the coordinates of one declension
 * cell or one tense, with defaulted equality.
 */
#pragma once
// The grammar's vocabulary, typed: the cells of a paradigm are named by case,
// number and gender, the personal forms by tense, mood and voice.
#include <array>
#include <cstdint>

namespace latin {

// Cases number from 0 (Nominative) to 5 (Ablative); Paradigm's slot uses this as its innermost
// index, so reordering them moves every stored cell.
enum class Case : std::uint8_t { Nominative, Vocative, Accusative, Genitive, Dative, Ablative };
enum class Number : std::uint8_t { Singular, Plural };
// Paradigm indexes cells by a gender's position in its own gender list, not by this value, so a
// noun that has only Feminine keeps it at position 0.
enum class Gender : std::uint8_t { Masculine, Feminine, Neuter };
enum class Degree : std::uint8_t { Positive, Comparative, Superlative };
enum class Person : std::uint8_t { First, Second, Third };
enum class Tense : std::uint8_t { Present, Imperfect, Future, Perfect, Pluperfect, FuturePerfect };
enum class Mood : std::uint8_t { Indicative, Subjunctive, Imperative };
enum class Voice : std::uint8_t { Active, Passive };

// Each array lists its enum in declaration order, so kCases[i] has indexOf equal to i.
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
    // The defaults name the nominative singular masculine.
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

// Returns the underlying value with no range check. Example: indexOf(Number::Plural) is 1 and
// indexOf(Case::Dative) is 4, so in Paradigm's slot the dative plural of the second listed gender
// is (1*2+1)*6+4 = 22.
template <class E>
constexpr std::size_t indexOf(E e) {
    return static_cast<std::size_t>(e);
}

}  // namespace latin
