#pragma once
// The full declension, singular and plural, of the declinable non-personal
// form the non-personal forms screen shows: a participle or the gerundive,
// as the grammar declines it (morph::declineNonPersonal), written as the
// screen segments it (AMAT-US, AMA-NT-I (-E)).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "morph/nonpersonal.hpp"
#include "morph/verb.hpp"

namespace latin::verbal {

// Columns of the table.
enum class Gender : std::uint8_t { Masculine, Feminine, Neuter };

// Rows of the table: six singular cases, then four plural rows in which the
// nominative and vocative, and the dative and ablative, share their forms.
enum class DeclensionRow : std::uint8_t {
    Nominative,
    Vocative,
    Accusative,
    Genitive,
    Dative,
    Ablative,
    PluralNominativeVocative,
    PluralAccusative,
    PluralGenitive,
    PluralDativeAblative,
};
inline constexpr std::size_t kDeclensionRows = 10;
inline constexpr std::size_t kSingularRows = 6;

// The case and number of each row (a plural row by its first case).
inline constexpr std::array<std::pair<Case, Number>, kDeclensionRows> kDeclensionCells{{
    {Case::Nominative, Number::Singular},
    {Case::Vocative, Number::Singular},
    {Case::Accusative, Number::Singular},
    {Case::Genitive, Number::Singular},
    {Case::Dative, Number::Singular},
    {Case::Ablative, Number::Singular},
    {Case::Nominative, Number::Plural},
    {Case::Accusative, Number::Plural},
    {Case::Genitive, Number::Plural},
    {Case::Dative, Number::Plural},
}};

// One form per row and gender; every cell empty when there was nothing to
// decline.
struct VerbalDeclension {
    std::array<std::array<std::string, 3>, kDeclensionRows> cells;

    const std::string& at(DeclensionRow row, Gender gender) const {
        return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(gender)];
    }
    bool empty() const;
};

// The table of a form of the verb; an empty one for a form that does not
// decline, is refused, or lacks its stem.
VerbalDeclension declineVerbalForm(const morph::Verb& verb, const morph::VerbForm& form);

// What the declension window reads from the non-personal forms screen when
// it opens: the class, tense and voice options, the first form of the
// enunciado, the two rows of the form shown and the verb they were built on.
struct DeclensionRequest {
    bool gerundivo = false;
    bool participio = false;
    bool presente = false;
    bool perfecto = false;
    bool futuro = false;
    bool activa = false;
    bool pasiva = false;
    std::string firstForm;   // Text1
    std::string nominative;  // LaForma1
    std::string second;      // LaForma
    std::optional<morph::Verb> verb;
};

// A screen that shows the forms of a verb (the non-personal forms screen):
// the declension window declines the form shown of the verb it names.
class ShowsVerb {
  public:
    virtual ~ShowsVerb() = default;
    virtual morph::Verb shownVerb() const = 0;
};

// The form the options name (a participle or the gerundive); nothing when
// they name none.
std::optional<morph::VerbForm> declinedForm(const DeclensionRequest& request);

inline constexpr const char* kDeclensionDefaultCaption = "DECLINACIÓN COMPLETA";

// The window's caption: the name of the form declined, or the default one
// when the options name none.
std::string declensionCaption(const DeclensionRequest& request);

}  // namespace latin::verbal
