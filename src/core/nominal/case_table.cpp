/*
 * Translates a grammatical case and number into one of the ten label cells the declension screens
 * show, and builds the control name of a cell's label in a given column.
 */
#include "core/nominal/case_table.hpp"

namespace latin::nominal {

// The singular path indexes kSingularCells by the Case's numeric value, so it relies on Case
// counting in the same order as those six cells.
Cell screenCell(Case c, Number n) {
    if (n == Number::Singular) return kSingularCells[static_cast<std::size_t>(c)];
    switch (c) {
        case Case::Nominative:
        case Case::Vocative:
            return Cell::NomPl;
        case Case::Accusative:
            return Cell::AccPl;
        case Case::Genitive:
            return Cell::GenPl;
        case Case::Dative:
        case Case::Ablative:
            return Cell::DatPl;
    }
    return Cell::NomPl;
}

std::string caseLabelName(Column column, Cell cell) {
    static constexpr std::array<const char*, kCellCount> kCaseNames{
        "Nominativo", "Vocativo",   "Acusativo", "Genitivo", "Dativo",
        "Ablativo",   "Nominativo", "Acusativo", "Genitivo", "Dativo"};
    // The six singular cells come first in Cell, so index 6 and up is plural: GenPl in the
    // feminine column gives "GenitivoFP".
    const bool plural = static_cast<std::size_t>(cell) >= kSingularCells.size();
    std::string name = kCaseNames[static_cast<std::size_t>(cell)];
    switch (column) {
        case Column::First:
            return name + (plural ? "Plural" : "Singular");
        case Column::Feminine:
            return name + (plural ? "FP" : "FS");
        case Column::Neuter:
            return name + (plural ? "NP" : "NS");
    }
    return name;
}

}  // namespace latin::nominal
