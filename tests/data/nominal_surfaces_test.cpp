// One grammar, every surface: for every noun, adjective and pronoun of the
// dictionary, the noun screen (the entry typed as a pupil copies it), the
// dictionary's declension table, the worksheet and "¿Qué forma es?" give the
// same words for the same cell.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "../core/nominal/nominal_pupil.hpp"
#include "core/common/text.hpp"
#include "core/dictionary/analyse_command.hpp"
#include "core/dictionary/entry_tables.hpp"
#include "core/dictionary/entry_text.hpp"
#include "core/dictionary/enunciado_of.hpp"
#include "core/dictionary/form_index.hpp"
#include "core/present/nominal.hpp"
#include "core/worksheet/worksheet.hpp"
#include "data/database.hpp"
#include "morph/all_forms.hpp"
#include "morph/declension.hpp"
#include "morph/pronouns.hpp"

namespace latin::testing {
namespace {

using nominal::Cell;
using nominal::Column;

std::vector<dictionary::DictionaryEntry> nominalEntries() {
    std::vector<dictionary::DictionaryEntry> out;
    const auto db = data::Database::open(std::string(QUIRENDA_TEST_DATA_DIR) + "/basedic.mdb");
    data::Recordset rs = db.select("tabladic");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        dictionary::DictionaryEntry e{rs.field("NOMBRE"), rs.field("TRADUCCION"),
                                      std::stoi(rs.field("CLAVE1"))};
        const auto kind = dictionary::entryKind(e.code);
        if (kind == dictionary::EntryKind::Noun || kind == dictionary::EntryKind::Adjective)
            out.push_back(std::move(e));
    }
    return out;
}

// The cells of the columns a declension uses, as one list.
std::vector<std::string> cellsOf(const nominal::CaseTable& t, std::size_t columns) {
    std::vector<std::string> out;
    for (std::size_t c = 0; c < columns; ++c)
        for (Cell cell : nominal::kAllCells) out.push_back(t.text(nominal::kAllColumns[c], cell));
    return out;
}

std::vector<std::string> screenCells(const Pupil& p, std::size_t columns) {
    std::vector<std::string> out;
    for (std::size_t c = 0; c < columns; ++c)
        for (Cell cell : nominal::kAllCells)
            out.push_back(p.caption(nominal::caseLabelName(nominal::kAllColumns[c], cell)));
    return out;
}

std::vector<std::string> worksheetCells(const worksheet::Word& w, std::size_t columns) {
    std::vector<std::string> out;
    if (w.tables.size() != 2) return out;
    for (std::size_t c = 0; c < columns; ++c)
        for (const auto& table : w.tables)
            for (const auto& row : table.rows)
                out.push_back(c < row.cells.size() ? row.cells[c] : "");
    return out;
}

// Entries whose dictionary class the enunciado cannot show: the dictionary
// declines an adjective of one ending the noun screen reads as a noun
// (memor, memoris), or a noun it reads as an adjective (amans, amantis).
const std::set<std::string> kClassByEntry{
    "AMANS",   "FEROX",    "INERS",   "MEMOR",      "PRAECEPS", "PUBES",    "ACHERUNS",  "ANCEPS",
    "ARRUNS",  "BIDENS",   "CAELEBS", "CAPAX",      "COMPOS",   "CONCORS",  "CONTINENS", "DECOLOR",
    "DEGENER", "DESES",    "DICAX",   "DISCORS",    "DISPAR",   "EFFICAX",  "EXCORS",    "EXPERS",
    "EXSORS",  "FUGAX",    "GLANS",   "HEBES",      "IMMEMOR",  "IMPAR",    "INFANS",    "INOPS",
    "INQUIES", "INSONS",   "MEDENS",  "MISERICORS", "PERNIX",   "PERVICAX", "PERVIGIL",  "PRAEGNAS",
    "PROCAX",  "QUADRANS", "RAPAX",   "REDUX",      "RUDENS",   "SAGAX",    "SEMINEX",   "SOCORS",
    "SOLLERS", "SONS",     "SOSPES",  "SUPERSTES",  "TERES",    "TIBURS",   "TRUX",      "UBER",
    "VALENS",  "VECORS",   "VELOX",   "VIGIL",      "VIVAX"};

TEST(NominalSurfaces, ScreenTableWorksheetAndIndexGiveTheSameWords) {
    const auto& index = dictionary::formIndexFor(DataPaths{QUIRENDA_TEST_DATA_DIR});
    std::size_t compared = 0, forms = 0;
    std::set<std::string> classByEntry;
    for (const auto& e : nominalEntries()) {
        const auto enunciado = dictionary::nominalEnunciadoOf(e);
        if (!enunciado) continue;
        const std::string head = properCase(e.head);
        SCOPED_TRACE(head + " " + e.text);
        const dictionary::EntryTableSource source{head, e.text, {}, {}, e.code};
        const auto lemma = dictionary::entryLemma(source);
        // The noun screen has the forms only, not what the entry says besides.
        const auto typed = morph::lemmaOf({enunciado->first, enunciado->second, enunciado->third});
        const auto* screenLemma = std::get_if<morph::Lemma>(&typed);
        if (!lemma) {
            // Only a pronoun's entry gives no lemma: a pronoun paradigm declines it, or
            // the dictionary offers no table for it (quisquis).
            EXPECT_TRUE(morph::pronoun(lower(head)) || morph::isPronounWord(head) ||
                        !dictionary::classifyEntry(e.code, head, e.text).declinable);
            continue;
        }
        // An indeclinable word (nefas, centum) is one form the boxes cannot tell: only the
        // dictionary and the index decline it.
        const bool indeclinable = enunciado->indeclinable;
        if (!indeclinable && (!screenLemma || screenLemma->wordClass != lemma->wordClass)) {
            classByEntry.insert(e.head);
            continue;
        }
        const std::size_t columns = lemma->genders.size() == 3 ? 3 : 1;
        const auto paradigm = morph::decline(*lemma);
        ASSERT_TRUE(paradigm);
        const auto expected = cellsOf(
            present::caseTable(*lemma, *paradigm, present::declensionView(*lemma)), columns);

        // The dictionary's table.
        const auto table = lemma->wordClass == morph::WordClass::Noun
                               ? dictionary::nounTable(source)
                               : dictionary::adjectiveTable(source);
        EXPECT_EQ(cellsOf(table.cells, columns), expected) << "table";

        // The noun screen, the entry typed as a pupil copies it (a word the
        // noun screen completes by itself, as alius, is typed whole).
        Pupil p;
        std::vector<std::string> boxes{enunciado->first, enunciado->second, enunciado->third};
        while (!boxes.empty() && boxes.back().empty()) boxes.pop_back();
        p.enunciate(boxes);
        if (!indeclinable) {
            EXPECT_EQ(screenCells(p, columns), expected) << "screen";
        }

        // The worksheet.
        const worksheet::Word w = worksheet::nominalWord(boxes);
        if (!indeclinable) {
            EXPECT_EQ(worksheetCells(w, columns), expected) << "worksheet";
        }

        // "¿Qué forma es?": every form of the word, in every degree it has, is
        // found with the word's headword.
        for (const morph::Analysed& a : morph::allForms(*lemma)) {
            const std::string& spelling = a.form.spelling();
            if (spelling.find(' ') != std::string::npos) continue;
            bool found = false;
            for (const auto* analysis : index.lookup(spelling))
                found = found || index.lemma(*analysis).headword == e.head;
            EXPECT_TRUE(found) << spelling;
            ++forms;
        }
        ++compared;
    }
    EXPECT_EQ(classByEntry, kClassByEntry);
    EXPECT_GT(compared, 1200u);
    EXPECT_GT(forms, 40000u);
}

TEST(NominalSurfaces, PronounScreenTablesAndIndexGiveTheSameWords) {
    const auto& index = dictionary::formIndexFor(DataPaths{QUIRENDA_TEST_DATA_DIR});
    for (const auto& option : present::pronounOptions()) {
        SCOPED_TRACE(option.option);
        Pupil p;
        p.open(screens::kAprend2);
        p.click(option.option);
        const morph::Pronoun* pronoun = morph::pronoun(option.captions.pronoun);
        ASSERT_TRUE(pronoun);
        const std::size_t columns = pronoun->personal ? 1 : 3;
        const auto expected = cellsOf(present::pronounTable(*pronoun), columns);
        EXPECT_EQ(screenCells(p, columns), expected);
        const std::string head = option.captions.text1;
        const auto table = pronoun->personal
                               ? dictionary::personalPronounTable(head)
                               : dictionary::pronounAdjectiveTable({head, {}, {}, {}, 23});
        if (head.find(' ') == std::string::npos) {
            EXPECT_EQ(cellsOf(table.cells, columns), expected);
        }
        for (const morph::Analysed& a : morph::allForms(*pronoun)) {
            const std::string& spelling = a.form.spelling();
            if (spelling.find(' ') != std::string::npos) continue;
            EXPECT_FALSE(index.lookup(spelling).empty()) << spelling;
        }
    }
}

}  // namespace
}  // namespace latin::testing
