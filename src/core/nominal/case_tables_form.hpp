#pragma once
// The singular and plural frames both declension screens share: row titles,
// three columns of case labels, column titles and the model translations.
#include <array>
#include <string>

#include "core/common/form.hpp"
#include "core/nominal/case_table.hpp"

namespace latin::nominal {

// Adds the two frames and everything in them, in the screens' control order.
void addCaseTables(Form& form);

// Copies every written cell of the table into its label.
void writeCases(Form& form, const CaseTable& table);
// Empties every case label of the three columns.
void clearCases(Form& form);

// The labels of the feminine and neuter columns (…FS, …NS, …FP, …NP).
std::vector<std::string> genderColumnLabels(bool singular, bool plural);
inline constexpr std::array<const char*, 3> kSingularColumnTitles{
    "MasculinoSingular", "FemeninoSingular", "NeutroSingular"};
inline constexpr std::array<const char*, 3> kPluralColumnTitles{"MasculinoPlural", "FemeninoPlural",
                                                                "NeutroPlural"};
inline constexpr std::array<const char*, 10> kTranslationLines{
    "traduccion1", "traduccion2", "traduccion3", "traduccion4", "traduccion5",
    "traduccion6", "traduccion7", "traduccion8", "traduccion9", "traduccion10"};

// Three gender columns with their titles; the "Formas" titles hidden.
void showGenderColumns(Form& form, bool singular = true, bool plural = true);
// One column of forms beside the model translations.
void showFormsWithTranslations(Form& form);
void setTranslationLinesVisible(Form& form, bool visible);

}  // namespace latin::nominal
