// The dictionary's declension tables as pure functions of an entry: every
// cell of whole declensions, the special words and the entries that give no
// table.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/dictionary/entry_tables.hpp"

namespace latin::dictionary {
namespace {

using nominal::Cell;
using nominal::Column;
using nominal::kAllCells;
using nominal::kCellCount;

using Cells = std::array<std::string, kCellCount>;  // Nom Voc Acc Gen Dat Abl; Nom Acc Gen Dat

// The tables read an entry as the dictionary shows it: its headword, its text and its code.
DeclensionTable nounTable(const char* headword, const char* text) {
    // Builds the entry the way the dictionary stores it: headword, text, two empty fields, and
    // code 11. Code 11 is the one that WhichTablesAnEntryOpens expects to open the noun table. The
    // class caption stays empty because noun tables do not read it.
    return dictionary::nounTable({headword, text, {}, {}, 11});
}
// Same entry layout as nounTable, but the class caption goes in the fourth field and the code is
// 21. Code 21 is the one for which tablesForEntry gives the adjective table, as checked for Alius.
DeclensionTable adjectiveTable(const char* headword, const char* text, const char* caption) {
    return dictionary::adjectiveTable({headword, text, {}, caption, 21});
}
// The pronoun-adjectives that are adjectives, with their entries' texts.
PronounTable pronounAdjectiveTable(const std::string& headword) {
    // Maps a headword to its dictionary text, but only for the seven pronoun-adjectives that also
    // have adjective entries. Any other headword, such as Hic or Amicus, falls through with empty
    // text. Those cases therefore check what the table gives from the headword alone.
    static const std::pair<const char*, const char*> kTexts[] = {
        {"Alius", "-A,-UD: otro (entre varios)"},     {"Alter", "-ERA,-ERUM: el otro (de dos)"},
        {"Neuter", "-TRA,-TRUM: ninguno de los dos"}, {"Nonnullus", "-A,-UM: alguno"},
        {"Nullus", "-A,-UM: ninguno, ninguna"},       {"Ullus", "-A,-UM: alguno, alguna"},
        {"Uter", "-TRA,-TRUM: ¿cuál de los dos?"}};
    // Stays empty when the headword is not in kTexts. The match is exact and case-sensitive, so
    // "alius" would not find "Alius".
    std::string text;
    for (const auto& [h, t] : kTexts)
        if (headword == h) text = t;
    // Code 23 is the one tablesForEntry maps to the pronoun-adjective table for Hic. The text is
    // empty for most headwords, so this table must be built from the headword alone.
    return dictionary::pronounAdjectiveTable({headword, text, {}, {}, 23});
}

// Flattens one column of a case table into the ten strings of Cells, taking the cells in kAllCells
// order. Index 0 is the nominative singular, 3 the genitive singular and 6 the nominative plural.
// Column::First is the only column a noun or a personal pronoun fills, so it is the default.
Cells column(const nominal::CaseTable& t, Column c = Column::First) {
    // Every element is overwritten by the loop below, so the default-constructed strings never
    // reach a comparison.
    Cells out;
    for (std::size_t i = 0; i < kCellCount; ++i) out[i] = t.text(c, kAllCells[i]);
    return out;
}

// One expected noun table. The fourth and fifth initializers are noSingular and noPlural, in that
// order, so Pelagus writes false, true to set only noPlural. Cases that omit both expect a full
// table.
struct NounCase {
    const char* headword;
    const char* text;
    Cells cells;
    bool noSingular = false;
    bool noPlural = false;
};

// Each case gives all ten cells of the first column. An empty string marks a cell the table leaves
// blank, such as the plural of a singular-only noun. A spelling in parentheses or after a slash is
// part of the expected cell text, as in Familia's genitive "Famili-a-e  (-a-s)" with its two
// spaces.
TEST(NounTable, WholeDeclensionsAndTheirSpecialWords) {
    const std::vector<NounCase> cases = {
        // First declension, a plural-only noun and the special words.
        {"Rosa",
         "-AE (F): rosa",
         {"Ros-a", "Ros-a", "Ros-a-m", "Ros-a-e", "Ros-a-e", "Ros-a", "Ros-a-e", "Ros-a-s",
          "Ros-a-rum", "Ros- -is"}},
        {"Divitiae",
         "-ARUM (F): riquezas",
         {"", "", "", "", "", "", "Diviti-a-e", "Diviti-a-s", "Diviti-a-rum", "Diviti- -is"},
         true},
        {"Familia",
         "-AE (F): familia",
         {"Famili-a", "Famili-a", "Famili-a-m", "Famili-a-e  (-a-s)", "Famili-a-e", "Famili-a",
          "Famili-a-e", "Famili-a-s", "Famili-a-rum", "Famili- -is"}},
        {"Agricola",
         "-AE (M): agricultor",
         {"Agricol-a", "Agricol-a", "Agricol-a-m", "Agricol-a-e", "Agricol-a-e", "Agricol-a",
          "Agricol-a-e", "Agricol-a-s", "Agricol-a-rum(- -um)", "Agricol- -is"}},
        {"Dea",
         "-AE (F): diosa",
         {"De-a", "De-a", "De-a-m", "De-a-e", "De-a-e", "De-a", "De-a-e", "De-a-s", "De-a-rum",
          "De-a-bus"}},
        {"Respublica",
         "REIPUBLICAE (F): estado",
         {"Respublic-a", "Respublic-a", "Rempublic-a-m", "Reipublic-a-e", "Reipublic-a-e",
          "Republic-a", "Respublic-a-e", "Respublic-a-s", "Rerumpublic-a-rum", "Rebuspublic- -is"}},
        // Second declension: -us, -ius, -r, -um, Deus, the -vir compounds,
        // plural-only and singular-only nouns.
        {"Amicus",
         "-I (M): amigo",
         {"Amic-u-s", "Amic-e", "Amic-u-m", "Amic- -i", "Amic-o", "Amic-o", "Amic- -i", "Amic-o-s",
          "Amic-o-rum", "Amic- -is"}},
        {"Filius",
         "-II (M): hijo",
         {"Fili-u-s", "Fili- -", "Fili-u-m", "Fili- -i  (- -)", "Fili-o", "Fili-o", "Fili- -i",
          "Fili-o-s", "Fili-o-rum", "Fili- -is"}},
        {"Ager",
         "AGRI (M): campo",
         {"Ager", "Ager", "Agr-u-m", "Agr- -i", "Agr-o", "Agr-o", "Agr- -i", "Agr-o-s", "Agr-o-rum",
          "Agr- -is"}},
        {"Bellum",
         "-I (N): guerra",
         {"Bell-u-m", "Bell-u-m", "Bell-u-m", "Bell- -i", "Bell-o", "Bell-o", "Bell-a", "Bell-a",
          "Bell-o-rum", "Bell- -is"}},
        {"Deus",
         "-I (M): dios",
         {"De-u-s", "De-u-s", "De-u-m", "De- -i", "De-o", "De-o", "De- -i / Dii / Di", "De-o-s",
          "De-o-rum", "De- -is / Diis / Dis"}},
        {"Triumvir",
         "TRIUMVIRI (M): triunviro",
         {"Triumvir", "Triumvir", "Triumvir-u-m", "Triumvir- -i", "Triumvir-o", "Triumvir-o",
          "Triumvir- -i", "Triumvir-o-s", "Triumvir-o-rum (-u-m)", "Triumvir- -is"}},
        {"Vir",
         "VIRI (M): varón",
         {"Vir", "Vir", "Vir-u-m", "Vir- -i", "Vir-o", "Vir-o", "Vir- -i", "Vir-o-s", "Vir-o-rum",
          "Vir- -is"}},
        {"Castra",
         "-ORUM (N): campamento",
         {"", "", "", "", "", "", "Castr-a", "Castr-a", "Castr-o-rum", "Castr- -is"},
         true},
        {"Liberi",
         "-ORUM (M): hijos",
         {"", "", "", "", "", "", "Liber-i", "Liber-o-s", "Liber-o-rum", "Liber- -is"},
         true},
        {"Pelagus",
         "-I (N): mar",
         {"Pelag-u-s", "Pelag-u-s", "Pelag-u-s", "Pelag- -i", "Pelag-o", "Pelag-o", "", "", "", ""},
         false,
         true},
        // Third declension: consonant stems (a neuter among them), both
        // groups of i-stems, Mater, Iuppiter, Bos, Vis, Moenia, Maiores.
        {"Rex",
         "REGIS (M): rey",
         {"Rex", "Rex", "Reg-e-m", "Reg-i-s", "Reg- -i", "Reg-e", "Reg-e-s", "Reg-e-s", "Reg- -um",
          "Reg-i-bus"}},
        {"Corpus",
         "-ORIS (N): cuerpo",
         {"Corpus", "Corpus", "Corpus", "Corpor-i-s", "Corpor- -i", "Corpor-e", "Corpor- -a",
          "Corpor- -a", "Corpor- -um", "Corpor-i-bus"}},
        {"Actio",
         "-ONIS (F): acción",
         {"Actio", "Actio", "Action-e-m", "Action-i-s", "Action- -i", "Action-e", "Action-e-s",
          "Action-e-s", "Action- -um", "Action-i-bus"}},
        {"Mater",
         "MATRIS (F): madre",
         {"Mater", "Mater", "Matr-e-m", "Matr-i-s", "Matr- -i", "Matr-e", "Matr-e-s", "Matr-e-s",
          "Matr- -um", "Matr-i-bus"}},
        {"Navis",
         "-IS (F): nave",
         {"Nav-i-s", "Nav-i-s", "Nav-e-m  (-i-m)", "Nav-i-s", "Nav-i", "Nav-e  (-i)", "Nav-e-s",
          "Nav-e-s  (-i-s)", "Nav-i-um", "Nav-i-bus"}},
        {"Urbs",
         "URBIS (F): ciudad",
         {"Urb- -s", "Urb- -s", "Urb-e-m", "Urb-i-s", "Urb-i", "Urb-e", "Urb-e-s",
          "Urb-e-s  (-i-s)", "Urb-i-um", "Urb-i-bus"}},
        {"Mons",
         "MONTIS (M): monte",
         {"Mon- -s", "Mon- -s", "Mont-e-m", "Mont-i-s", "Mont-i", "Mont-e", "Mont-e-s",
          "Mont-e-s  (-i-s)", "Mont-i-um", "Mont-i-bus"}},
        {"Mare",
         "-IS (N): mar",
         {"Mar-e", "Mar-e", "Mar-e", "Mar-i-s", "Mar-i", "Mar-i", "Mar-i-a", "Mar-i-a", "Mar-i-um",
          "Mar-i-bus"}},
        {"Animal",
         "-ALIS (N): animal",
         {"Animal", "Animal", "Animal", "Animal-i-s", "Animal-i", "Animal-i", "Animal-i-a",
          "Animal-i-a", "Animal-i-um", "Animal-i-bus"}},
        {"Canis",
         "-IS (M): perro",
         {"Canis", "Canis", "Can-e-m", "Can-i-s", "Can- -i", "Can-e", "Can-e-s", "Can-e-s",
          "Can- -um", "Can-i-bus"}},
        {"Vis",
         "VIS (F): fuerza",
         {"V-i-s", "V-i-s", "V-i-m", "V-i-s", "V-i", "V-i", "Vir-e-s", "Vir-e-s", "Vir-i-um",
          "Vir-i-bus"}},
        {"Bos",
         "BOVIS (M): buey",
         {"Bos", "Bos", "Bov-e-m", "Bov-i-s", "Bov- -i", "Bov-e", "Bov-e-s", "Bov-e-s", "Bo - -um",
          "Bu - -bus"}},
        {"Iuppiter",
         "IOVIS (M): Júpiter",
         {"Iuppiter", "Iuppiter", "Iov-e-m", "Iov-i-s", "Iov- -i", "Iov-e", "", "", "", ""},
         false,
         true},
        {"Moenia",
         "MOENIUM (N): murallas",
         {"Moenia", "Moenia", "Moenia", "Moen-i-s", "Moen-i", "Moen-i", "Moen-i-a", "Moen-i-a",
          "Moen-i-um", "Moen-i-bus"},
         true},
        {"Maiores",
         "-UM (M): antepasados",
         {"Maiores", "Maiores", "Maior-e-m", "Maior-i-s", "Maior- -i", "Maior-e", "Maior-e-s",
          "Maior-e-s", "Maior- -um", "Maior-i-bus"},
         true},
        // Fourth declension: -us, -u, the -ubus and -ibus (-ubus) words,
        // Domus and Iesus.
        {"Manus",
         "-US (F): mano",
         {"Man-u-s", "Man-u-s", "Man-u-m", "Man-u-s", "Man-u-i (-u)", "Man-u", "Man-u-s", "Man-u-s",
          "Man-u-um", "Man-i-bus"}},
        {"Cornu",
         "-US (N): cuerno",
         {"Corn-u", "Corn-u", "Corn-u", "Corn-u-s", "Corn-u-i (-u)", "Corn-u", "Corn-u-a",
          "Corn-u-a", "Corn-u-um", "Corn-i-bus"}},
        {"Arcus",
         "-US (M): arco",
         {"Arc-u-s", "Arc-u-s", "Arc-u-m", "Arc-u-s", "Arc-u-i (-u)", "Arc-u", "Arc-u-s", "Arc-u-s",
          "Arc-u-um", "Arc-u-bus"}},
        {"Lacus",
         "-US (M): lago",
         {"Lac-u-s", "Lac-u-s", "Lac-u-m", "Lac-u-s", "Lac-u-i (-u)", "Lac-u", "Lac-u-s", "Lac-u-s",
          "Lac-u-um", "Lac-i-bus (-u-bus)"}},
        {"Domus",
         "-US (F): casa",
         {"Dom-u-s", "Dom-u-s", "Dom-u-m", "Dom-u-s (- -i)", "Dom-u-i (-o)", "Dom-u (-o)",
          "Dom-u-s", "Dom-u-s (-o-s)", "Dom-u-um (-o-rum)", "Dom-i-bus"}},
        {"Iesus",
         "IESU (M): Jesús",
         {"Ies-u-s", "Ies-u", "Ies-u-m", "Ies-u", "Ies-u", "Ies-u", "", "", "", ""},
         false,
         true},
        {"Idus",
         "-UUM (F): los idus",
         {"", "", "", "", "", "", "Id-u-s", "Id-u-s", "Id-u-um", "Id-i-bus"},
         true},
        // Fifth declension.
        {"Dies",
         "DIEI (M): día",
         {"Di-e-s", "Di-e-s", "Di-e-m", "Di-e-i", "Di-e-i", "Di-e", "Di-e-s", "Di-e-s", "Di-e-rum",
          "Di-e-bus"}},
        {"Res",
         "REI (F): cosa",
         {"R-e-s", "R-e-s", "R-e-m", "R-e-i", "R-e-i", "R-e", "R-e-s", "R-e-s", "R-e-rum",
          "R-e-bus"}},
    };
    // The cases run in order, and a failure in one does not stop the rest, because every check is
    // an EXPECT.
    for (const auto& c : cases) {
        // Adds the headword to every failure message inside this iteration, so a wrong cell in the
        // table of Deus names Deus.
        SCOPED_TRACE(c.headword);
        // Builds the table only from headword and text. The expected stems, such as Rempublic for
        // the accusative of Respublica, must therefore come from the spelling in the entry.
        const DeclensionTable t = nounTable(c.headword, c.text);
        // A copy, not a view, because the singular half may be overwritten before the comparison.
        Cells got = column(t.cells);
        // What a hidden frame would hold does not matter.
        if (c.noSingular)
            for (std::size_t i = 0; i < 6; ++i) got[i] = c.cells[i];
        // std::array equality compares all ten strings in order. A difference in spacing inside a
        // cell fails as surely as a wrong ending.
        EXPECT_EQ(got, c.cells);
        // The flags are checked apart from the cells. Marking a plural-only noun with empty
        // singular cells alone, without setting noSingular, would fail here.
        EXPECT_EQ(t.noSingular, c.noSingular);
        EXPECT_EQ(t.noPlural, c.noPlural);
    }
}

// Checks the lemma that entryLemma reads from an entry, apart from any table. When the text gives
// a full genitive, the stem follows that genitive and not the headword: Liber with LIBRI gives
// Libr, and Frater with FRATRIS gives Fratr. When the text gives only an ending, the stem is the
// headword with its nominative ending cut off: Rosa with -AE gives Ros. It is not the headword
// with the genitive ending added.
TEST(NounTable, TheGrammarReadsTheEntry) {
    // stem and declension are the two fields of the lemma this test reads. The declension is
    // compared as an int from 1 to 5.
    struct Case {
        const char* headword;
        const char* text;
        const char* stem;
        int declension;
    };
    // Aequitas with -ATIS gives Aequitat, so the genitive ending changes the end of the stem.
    // Cupido with -INIS gives Cupidin in the same way. Genu with -US is of the fourth declension
    // even though its nominative has no -us.
    const Case cases[] = {
        {"Rosa", "-AE (F): rosa", "Ros", 1},
        {"Respublica", "REIPUBLICAE (F): estado", "Respublic", 1},
        {"Puer", "PUERI (M): niño", "Puer", 2},
        {"Liber", "LIBRI (M): libro", "Libr", 2},
        {"Adulescens", "ADULESCENTIS (M): joven", "Adulescent", 3},
        {"Aequitas", "-ATIS (F): equidad", "Aequitat", 3},
        {"Frater", "FRATRIS (M): hermano", "Fratr", 3},
        {"Cupido", "-INIS (F): deseo", "Cupidin", 3},
        {"Genu", "-US (N): rodilla", "Gen", 4},
        {"Iesus", "IESU (M): Jesús", "Ies", 4},
        {"Idus", "-UUM (F): los idus", "Id", 4},
        {"Acies", "-EI (F): filo", "Aci", 5},
    };
    // Uses the noun entry layout with code 11, the same one nounTable builds.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headword);
        // The result is tested for truth and then dereferenced, so entryLemma returns an
        // optional-like value that is empty when no lemma can be read.
        const auto lemma = entryLemma({c.headword, c.text, {}, {}, 11});
        // ASSERT ends the whole test at the first missing lemma. The dereferences below never run
        // on an empty result, and the later cases are skipped.
        ASSERT_TRUE(lemma);
        EXPECT_EQ(lemma->stem, c.stem);
        EXPECT_EQ(lemma->declension, c.declension);
    }
    // Nothing to read: no lemma, and never a cut past the start of the word.
    for (auto [h, t] : {std::pair{"Xyz", "(M): nada"}, {"", ""}, {"A", "-AE (F): nada"}})
        EXPECT_FALSE(entryLemma({h, t, {}, {}, 11})) << h;
}

// An entry from which no lemma can be read still yields a table object, not an error. All ten
// cells are empty and neither number is hidden. "Us" with -US would leave nothing once the ending
// is cut, and "A" with -AE would need a cut past the start of the word.
TEST(NounTable, NoStemOrNoDeclensionGivesAnEmptyTable) {
    for (auto [w, t] : {std::pair{"Xyz", "(M): nada"},
                        {"A", "-AE (F): nada"},
                        {"Us", "-US (M): nada"},
                        {"", ""}}) {
        // The headword is the trace label. For the empty-headword case the label is empty, but the
        // failure still shows the trace point.
        SCOPED_TRACE(w);
        const DeclensionTable table = nounTable(w, t);
        // Cells{} holds ten empty strings, so this demands that every first-column cell be empty.
        EXPECT_EQ(column(table.cells), Cells{});
        // An empty table must not claim a missing number, since that could hide frames that have
        // nothing to show anyway.
        EXPECT_FALSE(table.noSingular);
        EXPECT_FALSE(table.noPlural);
    }
}

// tableHeading puts "ENUNCIADO: " before the enunciation and turns its closing colon into a full
// stop. genderLine reads the gender mark in parentheses and names it in Spanish.
TEST(EntryTables, HeadingsAndGenderLine) {
    // "Rosa, -ae (f):" becomes "ENUNCIADO: Rosa, -ae (f)." The colon is replaced, not kept with a
    // stop added after it.
    EXPECT_EQ(tableHeading("Rosa, -ae (f):"), "ENUNCIADO: Rosa, -ae (f).");
    // An empty enunciation still gets the prefix and the stop. The result is never empty.
    EXPECT_EQ(tableHeading(""), "ENUNCIADO: .");
    EXPECT_EQ(genderLine("Rosa, -ae (f):"), "GÉNERO: femenino.");
    // "(m)" gives masculino and "(n)" below gives neutro. These are the only three marks that
    // produce a line.
    EXPECT_EQ(genderLine("Amicus, -i (m):"), "GÉNERO: masculino.");
    EXPECT_EQ(genderLine("Mare, -is (n):"), "GÉNERO: neutro.");
    // Common gender and words without a mark get no gender line.
    EXPECT_EQ(genderLine("Civis, -is (m/f):"), "");
    EXPECT_EQ(genderLine("Civis, -is (m y f):"), "");
    // An adjective enunciation has no parenthesised mark at all, and it gives the empty string
    // rather than a default gender.
    EXPECT_EQ(genderLine("Bonus, -a,-um:"), "");
}

// tablesForEntry takes the entry code and the headword and returns the names of the tables the
// entry opens, in display order. An empty vector means the entry opens none.
TEST(EntryTables, WhichTablesAnEntryOpens) {
    using V = std::vector<std::string>;
    // The returned names are the constants in tables, so a comparison with a literal string would
    // tie this check to their spelling.
    EXPECT_EQ(tablesForEntry(11, "Rosa"), V{tables::kSustantivos});
    EXPECT_EQ(tablesForEntry(22, "Fortis"), V{tables::kAdjetivos});
    // With the same code 23, Hic opens the pronoun-adjective table and Se the personal one. The
    // headword, not only the code, picks the table.
    EXPECT_EQ(tablesForEntry(23, "Hic"), V{tables::kPronAdj});
    EXPECT_EQ(tablesForEntry(23, "Se"), V{tables::kPronPers});
    // Alius with code 21 opens two tables, and the adjective table comes first. The order of the
    // vector is part of the result.
    EXPECT_EQ(tablesForEntry(21, "Alius"), (V{tables::kAdjetivos, tables::kPronAdj}));
    // Code 23 with a headword that has no pronoun table gives no table at all, not an empty
    // pronoun table.
    EXPECT_EQ(tablesForEntry(23, "Quisquis"), V{});
    // A code outside the nominal ones, 31 here, gives nothing, whatever the headword.
    EXPECT_EQ(tablesForEntry(31, "Amo"), V{});
}

// ---------------------------------------------------------------- adjectives

using Row = std::array<std::string, 3>;  // masculine, feminine, neuter
using Rows = std::array<Row, kCellCount>;

// Reads the ten cells across the first three columns of kAllColumns. The code takes those three as
// masculine, feminine and neuter, the order Row names them. Rows[i] is the row of the i-th cell of
// kAllCells, so Rows[3] is the genitive singular in all three genders.
Rows rows(const nominal::CaseTable& t) {
    // Fully overwritten by the nested loop. A table that leaves a cell unset shows up here as an
    // empty string.
    Rows out;
    for (std::size_t i = 0; i < kCellCount; ++i)
        for (std::size_t g = 0; g < 3; ++g)
            out[i][g] = t.text(nominal::kAllColumns[g], kAllCells[i]);
    return out;
}

// The same shape as NounCase, with the class caption added. The caption is passed through to the
// entry and helps choose the paradigm, which the text alone does not fix.
struct AdjectiveCase {
    const char* headword;
    const char* text;
    const char* classCaption;
    // All thirty cells are compared. Unlike the noun cases, the singular rows of plural-only
    // adjectives are checked too, and they must be empty.
    Rows cells;
    bool noSingular = false;
    bool noPlural = false;
};

// The cases cover first-class three-ending adjectives in -us and -er, and the pronominal genitive
// of Unus under a numeral caption. They cover second-class adjectives with three, two and one
// ending, comparatives and Vetus, which take an ablative in -e. They cover plural-only numerals
// and an indeclinable adjective.
TEST(AdjectiveTable, EveryClassAndNumberOfEndings) {
    // The two class captions must match the ones the table reads, ordinal sign included, or the
    // class cannot be told from them.
    const char* first = "Adjetivo (1ª clase)";
    const char* second = "Adjetivo (2ª clase)";
    // The text shows where the stem changes. Pulcher with -CHRA,-CHRUM loses the e and gives
    // Pulchra, while Miser with -ERA,-ERUM keeps it and gives Misera.
    const std::vector<AdjectiveCase> cases = {
        {"Bonus",
         "-A,-UM: bueno",
         first,
         {{{"Bonus", "Bona", "Bonum"},
           {"Bone", "Bona", "Bonum"},
           {"Bonum", "Bonam", "Bonum"},
           {"Boni", "Bonae", "Boni"},
           {"Bono", "Bonae", "Bono"},
           {"Bono", "Bona", "Bono"},
           {"Boni", "Bonae", "Bona"},
           {"Bonos", "Bonas", "Bona"},
           {"Bonorum", "Bonarum", "Bonorum"},
           {"Bonis", "Bonis", "Bonis"}}}},
        {"Pulcher",
         "-CHRA,-CHRUM: hermoso",
         first,
         {{{"Pulcher", "Pulchra", "Pulchrum"},
           {"Pulcher", "Pulchra", "Pulchrum"},
           {"Pulchrum", "Pulchram", "Pulchrum"},
           {"Pulchri", "Pulchrae", "Pulchri"},
           {"Pulchro", "Pulchrae", "Pulchro"},
           {"Pulchro", "Pulchra", "Pulchro"},
           {"Pulchri", "Pulchrae", "Pulchra"},
           {"Pulchros", "Pulchras", "Pulchra"},
           {"Pulchrorum", "Pulchrarum", "Pulchrorum"},
           {"Pulchris", "Pulchris", "Pulchris"}}}},
        {"Miser",
         "-ERA,-ERUM: desgraciado",
         first,
         {{{"Miser", "Misera", "Miserum"},
           {"Miser", "Misera", "Miserum"},
           {"Miserum", "Miseram", "Miserum"},
           {"Miseri", "Miserae", "Miseri"},
           {"Misero", "Miserae", "Misero"},
           {"Misero", "Misera", "Misero"},
           {"Miseri", "Miserae", "Misera"},
           {"Miseros", "Miseras", "Misera"},
           {"Miserorum", "Miserarum", "Miserorum"},
           {"Miseris", "Miseris", "Miseris"}}}},
        {"Unus",
         "-A,-UM: uno",
         "Adjetivo numeral cardinal",
         {{{"Unus", "Una", "Unum"},
           {"Une", "Una", "Unum"},
           {"Unum", "Unam", "Unum"},
           {"Unius", "Unius", "Unius"},
           {"Uni", "Uni", "Uni"},
           {"Uno", "Una", "Uno"},
           {"Uni", "Unae", "Una"},
           {"Unos", "Unas", "Una"},
           {"Unorum", "Unarum", "Unorum"},
           {"Unis", "Unis", "Unis"}}}},
        // Three, two and one ending in the second class.
        {"Acer",
         "ACRIS, ACRE: agudo",
         second,
         {{{"Acer", "Acris", "Acre"},
           {"Acer", "Acris", "Acre"},
           {"Acrem", "Acrem", "Acre"},
           {"Acris", "Acris", "Acris"},
           {"Acri", "Acri", "Acri"},
           {"Acri", "Acri", "Acri"},
           {"Acres", "Acres", "Acria"},
           {"Acres", "Acres", "Acria"},
           {"Acrium", "Acrium", "Acrium"},
           {"Acribus", "Acribus", "Acribus"}}}},
        {"Fortis",
         "-E: fuerte",
         second,
         {{{"Fortis", "Fortis", "Forte"},
           {"Fortis", "Fortis", "Forte"},
           {"Fortem", "Fortem", "Forte"},
           {"Fortis", "Fortis", "Fortis"},
           {"Forti", "Forti", "Forti"},
           {"Forti", "Forti", "Forti"},
           {"Fortes", "Fortes", "Fortia"},
           {"Fortes", "Fortes", "Fortia"},
           {"Fortium", "Fortium", "Fortium"},
           {"Fortibus", "Fortibus", "Fortibus"}}}},
        {"Prudens",
         "-ENTIS: prudente",
         second,
         {{{"Prudens", "Prudens", "Prudens"},
           {"Prudens", "Prudens", "Prudens"},
           {"Prudentem", "Prudentem", "Prudens"},
           {"Prudentis", "Prudentis", "Prudentis"},
           {"Prudenti", "Prudenti", "Prudenti"},
           {"Prudenti", "Prudenti", "Prudenti"},
           {"Prudentes", "Prudentes", "Prudentia"},
           {"Prudentes", "Prudentes", "Prudentia"},
           {"Prudentium", "Prudentium", "Prudentium"},
           {"Prudentibus", "Prudentibus", "Prudentibus"}}}},
        {"Felix",
         "-ICIS: feliz",
         second,
         {{{"Felix", "Felix", "Felix"},
           {"Felix", "Felix", "Felix"},
           {"Felicem", "Felicem", "Felix"},
           {"Felicis", "Felicis", "Felicis"},
           {"Felici", "Felici", "Felici"},
           {"Felici", "Felici", "Felici"},
           {"Felices", "Felices", "Felicia"},
           {"Felices", "Felices", "Felicia"},
           {"Felicium", "Felicium", "Felicium"},
           {"Felicibus", "Felicibus", "Felicibus"}}}},
        // A comparative, a special adjective and Puber.
        {"Melior",
         "-IUS: mejor",
         second,
         {{{"Melior", "Melior", "Melius"},
           {"Melior", "Melior", "Melius"},
           {"Meliorem", "Meliorem", "Melius"},
           {"Melioris", "Melioris", "Melioris"},
           {"Meliori", "Meliori", "Meliori"},
           {"Meliore", "Meliore", "Meliore"},
           {"Meliores", "Meliores", "Meliora"},
           {"Meliores", "Meliores", "Meliora"},
           {"Meliorum", "Meliorum", "Meliorum"},
           {"Melioribus", "Melioribus", "Melioribus"}}}},
        {"Vetus",
         "-ERIS: viejo",
         second,
         {{{"Vetus", "Vetus", "Vetus"},
           {"Vetus", "Vetus", "Vetus"},
           {"Veterem", "Veterem", "Vetus"},
           {"Veteris", "Veteris", "Veteris"},
           {"Veteri", "Veteri", "Veteri"},
           {"Vetere", "Vetere", "Vetere"},
           {"Veteres", "Veteres", "Vetera"},
           {"Veteres", "Veteres", "Vetera"},
           {"Veterum", "Veterum", "Veterum"},
           {"Veteribus", "Veteribus", "Veteribus"}}}},
        {"Puber",
         "-ERIS: adulto",
         second,
         {{{"Puber", "Puber", "Puber"},
           {"Puber", "Puber", "Puber"},
           {"Puberem", "Puberem", "Puber"},
           {"Puberis", "Puberis", "Puberis"},
           {"Puberi", "Puberi", "Puberi"},
           {"Pubere", "Pubere", "Pubere"},
           {"Puberes", "Puberes", "Pubera"},
           {"Puberes", "Puberes", "Pubera"},
           {"Puberum", "Puberum", "Puberum"},
           {"Puberibus", "Puberibus", "Puberibus"}}}},
        {"Par",
         "PARIS: igual",
         second,
         {{{"Par", "Par", "Par"},
           {"Par", "Par", "Par"},
           {"Parem", "Parem", "Par"},
           {"Paris", "Paris", "Paris"},
           {"Pari", "Pari", "Pari"},
           {"Pari", "Pari", "Pari"},
           {"Pares", "Pares", "Paria"},
           {"Pares", "Pares", "Paria"},
           {"Parium", "Parium", "Parium"},
           {"Paribus", "Paribus", "Paribus"}}}},
        // Numerals of the plural only.
        {"Duo",
         "DUAE, DUO: dos",
         "Adjetivo numeral cardinal",
         {{{},
           {},
           {},
           {},
           {},
           {},
           {"Duo", "Duae", "Duo"},
           {"Duos", "Duas", "Duo"},
           {"Duorum", "Duarum", "Duorum"},
           {"Duobus", "Duabus", "Duobus"}}},
         true},
        {"Ambo",
         "AMBAE, AMBO: ambos",
         first,
         {{{},
           {},
           {},
           {},
           {},
           {},
           {"Ambo", "Ambae", "Ambo"},
           {"Ambos", "Ambas", "Ambo"},
           {"Amborum", "Ambarum", "Amborum"},
           {"Ambobus", "Ambabus", "Ambobus"}}},
         true},
        {"Tres",
         "TRIA: tres",
         "Adjetivo numeral cardinal",
         {{{},
           {},
           {},
           {},
           {},
           {},
           {"Tres", "Tres", "Tria"},
           {"Tres", "Tres", "Tria"},
           {"Trium", "Trium", "Trium"},
           {"Tribus", "Tribus", "Tribus"}}},
         true},
        {"Complures",
         "COMPLURA (COMPLURIA): varios",
         second,
         {{{},
           {},
           {},
           {},
           {},
           {},
           {"Complures", "Complures", "Complura"},
           {"Complures", "Complures", "Complura"},
           {"Complurium", "Complurium", "Complurium"},
           {"Compluribus", "Compluribus", "Compluribus"}}},
         true},
        // Neither class: only the heading.
        // An indeclinable adjective: one form for every case, gender and number.
        {"Nequam",
         "(INDECL.): malo",
         "Adjetivo",
         {{{"Nequam", "Nequam", "Nequam"},
           {"Nequam", "Nequam", "Nequam"},
           {"Nequam", "Nequam", "Nequam"},
           {"Nequam", "Nequam", "Nequam"},
           {"Nequam", "Nequam", "Nequam"},
           {"Nequam", "Nequam", "Nequam"},
           {"Nequam", "Nequam", "Nequam"},
           {"Nequam", "Nequam", "Nequam"},
           {"Nequam", "Nequam", "Nequam"},
           {"Nequam", "Nequam", "Nequam"}}}},
    };
    // Each case builds its table from the headword, text and caption, with nothing else to hint at
    // the class.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headword);
        // The caption is the only difference between this call and the noun path. Unus and Duo get
        // numeral captions, Nequam gets the bare "Adjetivo", and all still give full tables.
        const DeclensionTable t = adjectiveTable(c.headword, c.text, c.classCaption);
        // A full Rows comparison. The plural-only cases therefore also check that the six singular
        // rows, vocative included, are empty strings in every gender.
        EXPECT_EQ(rows(t.cells), c.cells);
        EXPECT_EQ(t.noSingular, c.noSingular);
        EXPECT_EQ(t.noPlural, c.noPlural);
    }
}

// Spot checks of single cells for irregular first-class words, so a full table is not restated for
// each.
TEST(AdjectiveTable, SpecialWordsOfTheFirstClass) {
    // Meus has the vocative singular Mi, not Mee. Only the first column is read, because the
    // neuter and feminine vocatives are not in question.
    const DeclensionTable meus = adjectiveTable("Meus", "-A,-UM: mío", "Adjetivo (1ª clase)");
    EXPECT_EQ(meus.cells.text(Column::First, Cell::VocSg), "Mi");
    // Totus takes the pronominal genitive Totius and dative Toti in all three genders. Rows index
    // 3 is the genitive singular and index 4 the dative singular.
    const DeclensionTable totus = adjectiveTable("Totus", "-A,-UM: todo", "Adjetivo (1ª clase)");
    EXPECT_EQ(rows(totus.cells)[3], (Row{"Totius", "Totius", "Totius"}));
    EXPECT_EQ(rows(totus.cells)[4], (Row{"Toti", "Toti", "Toti"}));
    // The genitive alius: the stem's own i and the pronominal -ius are one i.
    const DeclensionTable alius = adjectiveTable("Alius", "-A,-UD: otro", "Adjetivo (1ª clase)");
    EXPECT_EQ(rows(alius.cells)[3], (Row{"Alius", "Alius", "Alius"}));
    // Plural-only adjectives of the first class.
    const DeclensionTable pauci = adjectiveTable("Pauci", "-AE,-A: pocos", "Adjetivo (1ª clase)");
    EXPECT_TRUE(pauci.noSingular);
    EXPECT_EQ(rows(pauci.cells)[6], (Row{"Pauci", "Paucae", "Pauca"}));
    // adjectiveHeadword replaces the headword Pubes by Puber, whose table is the one checked
    // above. A headword with no replacement comes back as it is.
    EXPECT_EQ(adjectiveHeadword("Pubes"), "Puber");
    EXPECT_EQ(adjectiveHeadword("Bonus"), "Bonus");
    // Words too short for their stem rule give no cells at all.
    EXPECT_EQ(rows(adjectiveTable("Us", "-A,-UM: nada", "Adjetivo (1ª clase)").cells), Rows{});
    // The second-class counterpart: Is with -E is too short for its rule and gives thirty empty
    // cells.
    EXPECT_EQ(rows(adjectiveTable("Is", "-E: nada", "Adjetivo (2ª clase)").cells), Rows{});
}

// ---------------------------------------------------------------- pronouns

TEST(PronounTables, PronounAdjectives) {
    // The headword and the thirty expected cells. Headwords outside kTexts reach the table with
    // empty text.
    struct Case {
        const char* h;
        Rows cells;
    };
    // Row 1, the vocative, is {} for every pronoun. Pronouns that have no plural leave rows 6 to 9
    // empty as well. Quisquam shows one form for masculine and feminine and a separate neuter, and
    // Nemo gives its neuter as nihil with the forms of res.
    const Case cases[] = {
        {"Hic",
         {{{"Hic", "Haec", "Hoc"},
           {},
           {"Hunc", "Hanc", "Hoc"},
           {"Huius", "Huius", "Huius"},
           {"Huic", "Huic", "Huic"},
           {"Hoc", "Hac", "Hoc"},
           {"Hi", "Hae", "Haec"},
           {"Hos", "Has", "Haec"},
           {"Horum", "Harum", "Horum"},
           {"His", "His", "His"}}}},
        {"Is",
         {{{"Is", "Ea", "Id"},
           {},
           {"Eum", "Eam", "Id"},
           {"Eius", "Eius", "Eius"},
           {"Ei", "Ei", "Ei"},
           {"Eo", "Ea", "Eo"},
           {"Ei   (Ii)", "Eae", "Ea"},
           {"Eos", "Eas", "Ea"},
           {"Eorum", "Earum", "Eorum"},
           {"Eis   (Iis)", "Eis   (Iis)", "Eis   (Iis)"}}}},
        {"Alius",
         {{{"Alius", "Alia", "Aliud"},
           {},
           {"Alium", "Aliam", "Aliud"},
           {"Alius", "Alius", "Alius"},
           {"Alii", "Alii", "Alii"},
           {"Alio", "Alia", "Alio"},
           {"Alii", "Aliae", "Alia"},
           {"Alios", "Alias", "Alia"},
           {"Aliorum", "Aliarum", "Aliorum"},
           {"Aliis", "Aliis", "Aliis"}}}},
        // The m of quem, quam, quorum becomes n before the d.
        {"Quidam",
         {{{"Quidam", "Quaedam", "Quoddam / Quiddam"},
           {},
           {"Quendam", "Quandam", "Quoddam / Quiddam"},
           {"Cuiusdam", "Cuiusdam", "Cuiusdam"},
           {"Cuidam", "Cuidam", "Cuidam"},
           {"Quodam", "Quadam", "Quodam"},
           {"Quidam", "Quaedam", "Quaedam"},
           {"Quosdam", "Quasdam", "Quaedam"},
           {"Quorundam", "Quarundam", "Quorundam"},
           {"Quibusdam", "Quibusdam", "Quibusdam"}}}},
        // Quisquam has one form for both persons, a neuter, and no plural.
        {"Quisquam",
         {{{"Quisquam", "Quisquam", "Quidquam / Quicquam"},
           {},
           {"Quemquam", "Quemquam", "Quidquam / Quicquam"},
           {"Cuiusquam", "Cuiusquam", "Cuiusquam"},
           {"Cuiquam", "Cuiquam", "Cuiquam"},
           {"Quoquam", "Quoquam", "Quoquam"},
           {},
           {},
           {},
           {}}}},
        {"Aliquis",
         {{{"Aliquis", "Aliqua", "Aliquid"},
           {},
           {"Aliquem", "Aliquam", "Aliquid"},
           {"Alicuius", "Alicuius", "Alicuius"},
           {"Alicui", "Alicui", "Alicui"},
           {"Aliquo", "Aliqua", "Aliquo"},
           {"Aliqui", "Aliquae", "Aliqua"},
           {"Aliquos", "Aliquas", "Aliqua"},
           {"Aliquorum", "Aliquarum", "Aliquorum"},
           {"Aliquibus", "Aliquibus", "Aliquibus"}}}},
        {"Uterque",
         {{{"Uterque", "Utraque", "Utrumque"},
           {},
           {"Utrumque", "Utramque", "Utrumque"},
           {"Utriusque", "Utriusque", "Utriusque"},
           {"Utrique", "Utrique", "Utrique"},
           {"Utroque", "Utraque", "Utroque"},
           {"Utrique", "Utraeque", "Utraque"},
           {"Utrosque", "Utrasque", "Utraque"},
           {"Utrorumque", "Utrarumque", "Utrorumque"},
           {"Utrisque", "Utrisque", "Utrisque"}}}},
        {"Nemo",
         {{{"Nemo", "Nemo", "Nihil"},
           {},
           {"Neminem", "Neminem", "Nihil"},
           {"Nullius", "Nullius", "Nullius  rei"},
           {"Nemini", "Nemini", "Nulli  rei"},
           {"Nullo", "Nullo", "Nulla  re"},
           {},
           {},
           {},
           {}}}},
        {"Unusquisque",
         {{{"Unusquisque", "Unaquaeque", "Unumquodque"},
           {},
           {"Unumquemque", "Unamquamque", "Unumquodque"},
           {"Uniuscuiusque", "Uniuscuiusque", "Uniuscuiusque"},
           {"Unicuique", "Unicuique", "Unicuique"},
           {"Unoquoque", "Unaquaque", "Unoquoque"},
           {},
           {},
           {},
           {}}}},
        {"Amicus", {}},
    };
    // Only the cells are compared here. The captions are checked below on chosen words.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        // Amicus is expected to give {}, that is thirty empty strings, so a headword that is not a
        // pronoun yields an empty table, not a failure.
        EXPECT_EQ(rows(pronounAdjectiveTable(c.h).cells), c.cells);
    }
    // Idem has its alternative in parentheses with a single space, unlike the three spaces in the
    // forms of Is.
    EXPECT_EQ(pronounAdjectiveTable("Idem").cells.text(Column::First, Cell::NomPl),
              "Eidem (Iidem)");
    EXPECT_EQ(pronounAdjectiveTable("Qui").cells.text(Column::Neuter, Cell::NomSg), "Quod");
    EXPECT_EQ(pronounAdjectiveTable("Quis").cells.text(Column::Neuter, Cell::AccSg), "Quid");
    EXPECT_EQ(pronounAdjectiveTable("Ille").cells.text(Column::Neuter, Cell::NomSg), "Illud");
    // Nonnullus and Ullus must share the same caption. Comparing the two keeps this check free of
    // the caption's wording.
    EXPECT_EQ(pronounAdjectiveTable("Nonnullus").palabra, pronounAdjectiveTable("Ullus").palabra);
    EXPECT_EQ(pronounAdjectiveTable("Nemo").palabra,
              "PRON.INDEFINIDO NEGATIVO (nadie, ninguno /nada)");
    // The caption is empty when the headword is not one of the pronouns, matching the empty cells
    // of Amicus above.
    EXPECT_EQ(pronounAdjectiveTable("Amicus").palabra, "");
    // Every one of the 25 has a caption and a nominative.
    for (const char* h :
         {"Hic",   "Iste",     "Ille",    "Is",         "Ipse",   "Idem",      "Qui",
          "Quis",  "Aliquis",  "Nemo",    "Quicumque",  "Quidam", "Quilibet",  "Quivis",
          "Uter",  "Neuter",   "Uterque", "Alius",      "Nullus", "Nonnullus", "Ullus",
          "Alter", "Quisquam", "Quisque", "Unusquisque"}) {
        // The loop names the pronouns in the list one by one, so a missing one fails under its own
        // name.
        SCOPED_TRACE(h);
        // None of these needs its entry text. Most of them are absent from kTexts and get an empty
        // string.
        const PronounTable t = pronounAdjectiveTable(h);
        EXPECT_FALSE(t.palabra.empty());
        // Iterates every column in kAllColumns, not only the three of Row. Any further column must
        // also hold a nominative and no vocative.
        for (Column g : nominal::kAllColumns) {
            EXPECT_FALSE(t.cells.text(g, Cell::NomSg).empty());
            // The vocative singular is never filled for a pronoun-adjective in any column, which
            // makes the empty row 1 in the cases above a rule.
            EXPECT_TRUE(t.cells.text(g, Cell::VocSg).empty());
        }
    }
}

// Personal and reflexive pronouns fill only the first column. " -" with its leading space is the
// literal text for a form that does not exist, distinct from an empty cell.
TEST(PronounTables, PersonalAndReflexive) {
    // Ego has no vocative, so the cell is " -". Alternatives in parentheses after a slash, like
    // Egomet, are part of the cell text.
    EXPECT_EQ(column(personalPronounTable("Ego").cells),
              (Cells{"Ego / (Egomet)", " -", "Me", "Mei", "Mihi / (Mi)", "Me", "Nos", "Nos",
                     "Nostrum / Nostri", "Nobis"}));
    // Tu has a real vocative, Tu, where Ego has " -".
    EXPECT_EQ(column(personalPronounTable("Tu").cells),
              (Cells{"Tu / (Tute)", "Tu", "Te / (Tete)", "Tui", "Tibi", "Te", "Vos", "Vos",
                     "Vestrum / Vestri", "Vobis"}));
    // Se has no nominative in either number and no vocative singular. The reflexive plural repeats
    // the singular forms, with Se as a second dative.
    EXPECT_EQ(column(personalPronounTable("Se").cells),
              (Cells{" -", " -", "Se / (Sese)", "Sui", "Sibi", "Se / (Sese)", " -", "Se", "Sui",
                     "Sibi / Se"}));
    // The plural headword gives the same table as its singular, so Nos and Ego are
    // interchangeable.
    EXPECT_EQ(column(personalPronounTable("Nos").cells), column(personalPronounTable("Ego").cells));
    // Vos shares the caption of Tu in the same way, whatever that wording is.
    EXPECT_EQ(personalPronounTable("Vos").palabra, personalPronounTable("Tu").palabra);
    EXPECT_EQ(personalPronounTable("Se").palabra,
              "PRONOMBRE REFLEXIVO (se, sí, él, ella, ello, ellas)");
    // A headword that is not a personal pronoun gives ten empty cells, even one that has its own
    // pronoun-adjective table such as Hic.
    EXPECT_EQ(column(personalPronounTable("Hic").cells), Cells{});
}

}  // namespace
}  // namespace latin::dictionary
