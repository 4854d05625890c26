#pragma once
// The nominal engine: an enunciado analysed into a lexeme, and a lexeme
// declined into a paradigm of typed cells, without any screen. The noun and
// adjective screen shows exactly these results; the dictionary's tables, the
// exercise and the non-personal forms call the same two functions.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/grammar.hpp"
#include "core/nominal/case_table.hpp"
#include "core/nominal/enunciado.hpp"

namespace latin::nominal {

// Up to three forms, as the pupil types them.
struct NominalEnunciado {
    NominalEnunciado(std::string t1, std::string t2 = {}, std::string t3 = {})
        : first(std::move(t1)), second(std::move(t2)), third(std::move(t3)) {}
    std::string first, second, third;
};

struct Lexeme {
    // The forms as the analysis completes them (proper case; Bonus, Bona,
    // Bonum for "bonus bona").
    std::array<std::string, 3> forms;
    NominalClass nominalClass = NominalClass::None;
    std::string stem;              // the lexeme as the declension uses it ("Ros")
    std::optional<Gender> gender;  // a noun's gender, as its caption names it first
    int declension = 0;            // 1-5; 0 for adjectives
    bool pronoun = false;          // shown by the pronoun screen instead
    bool offersDegrees = false;    // an adjective with degrees of comparison
    Characteristics captions;      // what the analysis writes on the screen
    std::string refusal;           // non-empty: the enunciado is not analysed
    bool ok() const { return refusal.empty() && !pronoun && nominalClass != NominalClass::None; }

    // What a screen already shows of the word when it declines it again
    // from there. A lexeme fresh from the analysis shows Nothing, and
    // decline() runs every step: the positive degree, the declension, then
    // the degree asked for. Positive: the positive degree is shown, so the
    // declension runs without it. Declined: the word is declined and shown
    // in a degree, `stem` as that degree left it ("Alt-ior-"); decline()
    // then runs only the degree asked for, whatever the word, and the
    // paradigm holds only the cells that degree writes.
    enum class Shown : std::uint8_t { Nothing, Positive, Declined };
    Shown shown = Shown::Nothing;
};

// The enunciado completed as the noun screen completes its boxes, then
// analysed.
Lexeme analyse(const NominalEnunciado& enunciado);
// The three forms analysed exactly as they stand (proper-cased and trimmed),
// no box completed: what the noun screen's "S&eguir" analyses.
Lexeme analyseForms(std::string_view t1, std::string_view t2, std::string_view t3);

// How the noun screen lays out the cases of the enunciado in its boxes: three
// gender columns for an adjective (a consonant-stem adjective met among the
// nouns included), else one column with the translation lines; a gerund
// (-ndum, -ndi) has neither a plural nor translation lines.
struct CaseLayout {
    bool genderColumns = false;
    bool gerund = false;
};
CaseLayout caseLayoutOf(std::string_view t1, std::string_view t2, std::string_view t3);

// Every cell of a declension, by case, number and gender. A cell the
// declension does not write (the gerund's nominative, a singular-only word's
// plural) is empty. The plural vocative equals the nominative and the plural
// ablative the dative, as the screens show them in one row.
class Paradigm {
  public:
    const std::optional<SegmentedForm>& at(const FormKey& key) const {
        return cells_[index(key.gender)][index(key.number)][index(key.grammaticalCase)];
    }
    void set(const FormKey& key, std::optional<SegmentedForm> form) {
        cells_[index(key.gender)][index(key.number)][index(key.grammaticalCase)] = std::move(form);
    }
    // The form's text, or empty.
    std::string text(const FormKey& key) const { return at(key) ? at(key)->text() : std::string(); }

    // The gender of the screens' first column (a noun's own; masculine for
    // adjectives and pronouns) and whether the other two columns are used.
    Gender firstColumn = Gender::Masculine;
    bool genderColumns = false;
    // Refusals and notes, in the order the screen shows them.
    std::vector<std::string> messages;
    // Captions the declension or the degree rewrites (word class, stem,
    // theme vowel, the degree's structure frame).
    std::optional<std::string> palabra, parte, vocalTematica;
    std::array<std::optional<std::string>, 3> structure;
    // The degree whose structure frame `structure` fills: the last degree
    // step taken; nothing when no degree step was taken (a noun).
    std::optional<Degree> degree;
    // Whether the word has degrees of comparison: true for the adjectives
    // that have them, false for those that have none (omnis, unus ...),
    // unset for the words of which the declension says nothing (nouns).
    std::optional<bool> hasDegrees;
    bool gerund = false;  // the gerund: no nominative and no plural
    std::string stem;     // the lexeme after the degree ("Alt" + "ior" ...)

    // The same cells as the screens' table of captions.
    CaseTable toCaseTable() const;
    static Paradigm fromCaseTable(const CaseTable& table, Gender firstColumn, bool genderColumns);

  private:
    template <class E>
    static constexpr std::size_t index(E e) {
        return static_cast<std::size_t>(e);
    }
    std::array<std::array<std::array<std::optional<SegmentedForm>, 6>, 2>, 3> cells_{};
};

// The declension of a lexeme in a degree; for a word without degrees only the
// positive exists (another degree gives the positive's paradigm).
Paradigm decline(const Lexeme& lexeme, Degree degree = Degree::Positive);

// The screens' cell of a case and number (the plural vocative is shown in the
// nominative's row, the plural ablative in the dative's).
Cell screenCell(Case c, Number n);

}  // namespace latin::nominal

namespace latin::pronouns {

// A pronoun's fixed paradigm by its option name (Persona1, DemoHic ...) or,
// with "Nemo", the paradigm of nemo; nothing for any other name.
std::optional<nominal::Paradigm> paradigm(std::string_view option);

}  // namespace latin::pronouns
