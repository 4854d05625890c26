#pragma once
// The full declension, singular and plural, of the declinable non-personal
// form the non-personal forms screen shows: a participle or the gerundive.
// Every case is built from the one or two forms shown, keeping their
// segmentation: the first and second declension from a nominative in -US
// (AMAT-US, AMA-ND-US), the third from the present participle's nominative
// and genitive (AMA-NS (<nt+s), AMA-NT-IS).
#include <array>
#include <string>
#include <string_view>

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

// One form per row and gender; every cell empty when there was nothing to
// decline.
struct VerbalDeclension {
    std::array<std::array<std::string, 3>, kDeclensionRows> cells;

    const std::string& at(DeclensionRow row, Gender gender) const {
        return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(gender)];
    }
    bool empty() const;
};

// The table of the form shown: `nominative` is the first row of the result
// (LaForma1), `second` the second one (LaForma: the genitive of a present
// participle, the feminine of the others). A form whose cut would leave no
// stem (a refused form: empty rows, or rows of no more than their ending)
// gives an empty table.
VerbalDeclension declineVerbalForm(std::string_view nominative, std::string_view second);

// What the declension window reads from the non-personal forms screen when
// it opens: the class, tense and voice options, the first form of the
// enunciado and the two rows of the form shown.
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
};

inline constexpr const char* kDeclensionDefaultCaption = "DECLINACIÓN COMPLETA";

// The window's caption: the name of the form declined, or the default one
// when the options name none.
std::string declensionCaption(const DeclensionRequest& request);

}  // namespace latin::verbal
