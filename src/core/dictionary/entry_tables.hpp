#pragma once
// The declension tables the dictionary opens for the entry it shows: which
// tables an entry gets, and their cells. The words are the grammar's: the
// entry's enunciado is read as the noun screen reads a pupil's (with what the
// entry says of its class and gender), and written as the screens write it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/nominal/case_table.hpp"
#include "morph/lemma.hpp"

namespace latin::dictionary {

// The table screens' names.
namespace tables {
inline constexpr const char* kSustantivos = "DeclinacionSustantivos";
inline constexpr const char* kAdjetivos = "DeclinacionAdjetivos";
inline constexpr const char* kPronAdj = "DeclinacionPronAdj";
inline constexpr const char* kPronPers = "DeclinacionPronPers";
}  // namespace tables

// What a table reads from the dictionary window when it opens.
struct EntryTableSource {
    std::string headword;      // Text1, proper case ("Rosa")
    std::string text;          // Informacion: the stored entry text ("-AE (F): rosa")
    std::string enunciado;     // Caracteristica ("Rosa, -ae (f):")
    std::string classCaption;  // Clase
    int code = 0;              // CLAVE1
};

// The tables an entry opens, one after another, in order.
std::vector<std::string> tablesForEntry(int code, std::string_view headword);

// "ENUNCIADO: " and the enunciado caption with a full stop for its colon.
std::string tableHeading(std::string_view enunciado);
// "GÉNERO: masculino." ... from the enunciado caption's gender mark; empty
// for any other ending (common gender, no mark).
std::string genderLine(std::string_view enunciado);

// The lemma of the entry a table shows; nothing when its enunciado cannot be
// read.
std::optional<morph::Lemma> entryLemma(const EntryTableSource& source);

// The cells of a table and the panels that stand in for a number with no
// forms. A cell never written stays empty.
struct DeclensionTable {
    nominal::CaseTable cells;
    bool noSingular = false;
    bool noPlural = false;
};

// The noun table: one column of segmented forms ("Ros-a-m"), as the noun
// screen writes them.
DeclensionTable nounTable(const EntryTableSource& source);

// The adjective table: three gender columns of whole forms ("Bonae").
DeclensionTable adjectiveTable(const EntryTableSource& source);
// The word the adjective table declines, and writes back into the
// dictionary's search box: "Puber" for the entry "Pubes".
std::string adjectiveHeadword(std::string_view headword);

// The pronoun tables: the caption of Palabra and the forms. A headword they
// do not know gives an empty caption and no forms.
struct PronounTable {
    std::string palabra;
    nominal::CaseTable cells;
};
PronounTable pronounAdjectiveTable(const EntryTableSource& source);
PronounTable personalPronounTable(std::string_view headword);

}  // namespace latin::dictionary
