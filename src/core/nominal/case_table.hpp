#pragma once
// The case cells of the declension screens and a table of captions for them,
// one column per gender. Declension steps fill a table; the screens copy it
// into their case labels.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "morph/grammar.hpp"

namespace latin::nominal {

// The six singular rows and the four plural rows the screens show (the plural
// nominative row also stands for the vocative, the dative for the ablative).
enum class Cell : std::uint8_t {
    NomSg,
    VocSg,
    AccSg,
    GenSg,
    DatSg,
    AblSg,
    NomPl,
    AccPl,
    GenPl,
    DatPl
};
inline constexpr std::size_t kCellCount = 10;
inline constexpr std::array<Cell, 6> kSingularCells{Cell::NomSg, Cell::VocSg, Cell::AccSg,
                                                    Cell::GenSg, Cell::DatSg, Cell::AblSg};
inline constexpr std::array<Cell, 4> kPluralCells{Cell::NomPl, Cell::AccPl, Cell::GenPl,
                                                  Cell::DatPl};
inline constexpr std::array<Cell, kCellCount> kAllCells{
    Cell::NomSg, Cell::VocSg, Cell::AccSg, Cell::GenSg, Cell::DatSg,
    Cell::AblSg, Cell::NomPl, Cell::AccPl, Cell::GenPl, Cell::DatPl};

// First column: the noun's forms, or the masculine of an adjective or pronoun.
enum class Column : std::uint8_t { First, Feminine, Neuter };
inline constexpr std::array<Column, 3> kAllColumns{Column::First, Column::Feminine, Column::Neuter};

// The screens' cell of a case and number (the plural vocative is shown in the
// nominative's row, the plural ablative in the dative's).
Cell screenCell(Case c, Number n);

// The control name of a case label ("GenitivoSingular", "DativoFP", ...).
std::string caseLabelName(Column column, Cell cell);

// Captions a declension step writes. A cell left unset keeps whatever its
// label showed before, as the screens' steps only write what they mention.
class CaseTable {
  public:
    void set(Column column, Cell cell, std::string caption) {
        cells_[index(column)][index(cell)] = std::move(caption);
    }
    void set(Cell cell, std::string caption) { set(Column::First, cell, std::move(caption)); }
    // The same caption in all three columns.
    void setAll(Cell cell, const std::string& caption) {
        for (Column c : kAllColumns) set(c, cell, caption);
    }
    void clear(Column column, Cell cell) { set(column, cell, {}); }
    const std::optional<std::string>& at(Column column, Cell cell) const {
        return cells_[index(column)][index(cell)];
    }
    // The caption, or empty when the cell was not written.
    std::string text(Column column, Cell cell) const {
        return at(column, cell).value_or(std::string{});
    }
    std::string text(Cell cell) const { return text(Column::First, cell); }

  private:
    template <class E>
    static constexpr std::size_t index(E e) {
        return static_cast<std::size_t>(e);
    }
    std::array<std::array<std::optional<std::string>, kCellCount>, 3> cells_{};
};

}  // namespace latin::nominal
