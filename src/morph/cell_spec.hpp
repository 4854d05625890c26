#pragma once
// The notation the conjugation tables write a cell in, read into forms: each
// form is its pieces joined by dots, the first one a stem token (P the present
// stem, P1 the present stem without its last letter, F the perfect stem, S the
// supine stem; +letters added to it) or a whole first piece; forms of one cell
// are separated by /, the usual one first; ~ starts the second word of a
// compound form (S.UR.UM~ESSE: amaturum esse). Used by the personal and the
// non-personal forms alike; not a public part of the library.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "morph/form.hpp"
#include "morph/verb.hpp"

namespace latin::morph::detail {

// One form of a table cell: its stem token and the pieces after it.
struct FormSpec {
    enum class Stem : std::uint8_t { Present, PresentLess, Perfect, Supine, Whole };
    Stem stem = Stem::Whole;
    std::string stemText;  // letters added to the stem, or the whole first piece
    std::vector<std::string> pieces;
    std::vector<std::string> auxiliary;  // the second word's pieces (ESSE)
};
using CellSpec = std::vector<FormSpec>;  // the usual form first; empty: no form

FormSpec formSpec(std::string_view text);
// "-" is a cell without a form.
CellSpec cellSpec(std::string_view text);

// The stems a cell is built on.
struct StemSet {
    const std::vector<std::string>* present = nullptr;
    const std::vector<std::string>* perfect = nullptr;
    const std::vector<std::string>* supine = nullptr;
    std::string prefix;  // put before a whole form (Ab + SUM)
};

// The forms of one table cell: each of the cell's forms on each spelling of
// its stem, the first stem's usual form first.
Cell cellOf(const CellSpec& spec, const StemSet& stems, std::string_view rule);

// The names the tables give a regular conjugation (first ... third-io, fourth)
// and an irregular verb's group (sum, possum ... edo); empty for any other.
std::string_view tableName(Conjugation c);
std::string_view tableName(VerbGroup g);

}  // namespace latin::morph::detail
