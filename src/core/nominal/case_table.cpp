#include "core/nominal/case_table.hpp"

namespace latin::nominal {

std::string caseLabelName(Column column, Cell cell) {
    static constexpr std::array<const char*, kCellCount> kCaseNames{
        "Nominativo", "Vocativo",   "Acusativo", "Genitivo", "Dativo",
        "Ablativo",   "Nominativo", "Acusativo", "Genitivo", "Dativo"};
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
