// Every noun and adjective of the dictionary file gets a complete declension
// table: the grammar reads its entry, and each cell of the frames the table
// shows holds a form.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/common/data_paths.hpp"
#include "core/common/text.hpp"
#include "core/dictionary/entry_tables.hpp"
#include "core/dictionary/entry_text.hpp"
#include "data/database.hpp"

namespace latin::dictionary {
namespace {

using nominal::Cell;
using nominal::Column;

// One dictionary row as the table builders take it: the headword after properCase, the translation
// text, and the class code read from CLAVE1. source() passes headword, text and code, with the two
// fields between them left value-initialised.
struct Entry {
    std::string headword, text;
    int code = 0;
    EntryTableSource source() const { return {headword, text, {}, {}, code}; }
};

// Reads the whole of tabladic on every call, so each test opens the dictionary afresh. std::stoi
// throws on a CLAVE1 that does not start with a number, which ends the test with an exception
// rather than a failed expectation.
std::vector<Entry> entries() {
    const auto db = data::Database::open(DataPaths{QUIRENDA_TEST_DATA_DIR}.dictionary());
    auto rs = db.select("tabladic");
    std::vector<Entry> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back({properCase(rs.field("NOMBRE")), rs.field("TRADUCCION"),
                       std::stoi(rs.field("CLAVE1"))});
    return out;
}

// The cells of the frames shown, as "Cell: form" for the empty ones.
std::vector<std::string> emptyCells(const DeclensionTable& t, int columns) {
    // Read at the same index as nominal::kAllCells, so the first six names are singular cells and
    // the rest plural; the i < 6 test below relies on that order.
    static const char* kNames[] = {"Nom", "Voc",    "Ac",    "Gen",    "Dat",
                                   "Abl", "Nom.pl", "Ac.pl", "Gen.pl", "Dat.pl"};
    std::vector<std::string> out;
    for (std::size_t i = 0; i < nominal::kCellCount; ++i) {
        const Cell cell = nominal::kAllCells[i];
        // A table that hides its singular or plural frame is not asked to fill it, so those rows
        // never count as empty.
        if ((i < 6 && t.noSingular) || (i >= 6 && t.noPlural)) continue;
        // Columns are taken from kAllColumns in order, as many as asked for. An empty genitive
        // plural in the second column is reported as "Gen.pl/1".
        for (int g = 0; g < columns; ++g)
            if (t.cells.text(nominal::kAllColumns[static_cast<std::size_t>(g)], cell).empty())
                out.push_back(std::string(kNames[i]) + "/" + std::to_string(g));
    }
    return out;
}

TEST(DictionaryTables, EveryNounHasACompleteTable) {
    std::size_t nouns = 0;
    for (const auto& e : entries()) {
        // Only class codes below 20 are treated as nouns here.
        if (e.code >= 20) continue;
        ++nouns;
        SCOPED_TRACE(e.headword + " " + e.text);
        const auto lemma = entryLemma(e.source());
        // ASSERT ends this test at the first entry the grammar cannot read, since every check
        // below needs the lemma.
        ASSERT_TRUE(lemma);
        EXPECT_FALSE(lemma->stem.empty());
        // An indeclinable noun (nefas) has one form for every case.
        if (lemma->kind != morph::NominalKind::Indeclinable) {
            EXPECT_NE(lemma->declension, 0);
        }
        const DeclensionTable t = nounTable(e.source());
        // Comparing with an empty vector makes a failure print the names of the missing cells.
        EXPECT_EQ(emptyCells(t, 1), std::vector<std::string>{});
        for (Cell cell : nominal::kAllCells)
            EXPECT_EQ(t.cells.text(cell).find("--"), std::string::npos);
    }
    // The floor keeps a short or unread dictionary from letting the loop pass with nothing
    // checked.
    EXPECT_GT(nouns, 700u);
}

TEST(DictionaryTables, EveryDeclinableAdjectiveHasACompleteTable) {
    std::size_t adjectives = 0;
    for (const auto& e : entries()) {
        // Only codes 21 and 22 count as adjectives.
        if (e.code != 21 && e.code != 22) continue;
        // Indeclinable numerals and words show no declension button.
        const EntryClass c = classifyEntry(e.code, e.headword, e.text);
        if (!c.declinable) continue;
        ++adjectives;
        SCOPED_TRACE(e.headword + " " + e.text);
        Entry shown = e;
        // The table is built from the headword as adjectiveHeadword gives it; text and code stay
        // as read.
        shown.headword = adjectiveHeadword(e.headword);
        const DeclensionTable t = adjectiveTable(shown.source());
        auto empty = emptyCells(t, 3);
        // Plus has only a neuter in the singular, mille only a neuter plural.
        if (e.headword == "Plus")
            std::erase_if(empty,
                          [](const std::string& c) { return c.find("pl") == std::string::npos; });
        if (e.headword == "Mille")
            std::erase_if(empty,
                          [](const std::string& c) { return c.find("pl") != std::string::npos; });
        EXPECT_EQ(empty, std::vector<std::string>{});
    }
    EXPECT_GT(adjectives, 300u);
}

// Codes up to 29 are looked at. Only the two table kinds named below are checked; any other name
// tablesForEntry returns passes unchecked, and there is no floor on how many were seen.
TEST(DictionaryTables, EveryPronounWithATableFillsIt) {
    for (const auto& e : entries()) {
        if (e.code > 29) continue;
        for (const auto& name : tablesForEntry(e.code, e.headword)) {
            SCOPED_TRACE(e.headword + " " + name);
            if (name == tables::kPronAdj) {
                const PronounTable t = pronounAdjectiveTable(e.source());
                EXPECT_FALSE(t.palabra.empty());
                // Only the first column's nominative singular is checked, not the whole table.
                EXPECT_FALSE(t.cells.text(Column::First, Cell::NomSg).empty());
            }
            if (name == tables::kPronPers) {
                EXPECT_FALSE(personalPronounTable(e.headword).palabra.empty());
            }
        }
    }
}

}  // namespace
}  // namespace latin::dictionary
