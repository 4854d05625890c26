#include "data/data_files.hpp"

#include <strings.h>
#include <algorithm>

#include "data/database.hpp"

namespace latin::data {
namespace {

std::string outside(const char* field, long first, long last) {
    return "NOT (" + quotedIdentifier(field) + " BETWEEN " + std::to_string(first) + " AND " +
           std::to_string(last) + ")";
}

// A tense-voice-mood code: tense 1-6, voice 1-2, mood 1-3 (tense x 100 + voice x 10 + mood).
std::string notLessonCode(const char* field) {
    const std::string f = quotedIdentifier(field);
    return "NOT (" + f + " BETWEEN 111 AND 623 AND (" + f + " / 10) % 10 BETWEEN 1 AND 2 AND " + f +
           " % 10 BETWEEN 1 AND 3)";
}

}  // namespace

const std::vector<RequiredTable>& lessonTables() {
    static const std::vector<RequiredTable> tables{
        {"DATOS", {"TIEMPO", "NOMEN", "TRADUCCION"}, {"TIEMPO"}, true, {notLessonCode("TIEMPO")}},
        // Written from the grammar library at build time and read by nothing since: its
        // structure is checked because the file is one whole, its values are not used.
        {"IRREG",
         {"VERBO", "TIEMPO", "PER1", "PER2", "PER3", "PER4", "PER5", "PER6"},
         {"TIEMPO"},
         true},
        // The verb class (1-15), the form class (1-24) and the right one of the three answers
        // the exercise offers, compared as text as the exercise compares it.
        {"PRACTICA",
         {"CLAVE1", "CLAVE2", "PREGUNTA", "RESP1", "RESP2", "RESP3", "CORRECTA"},
         {"CLAVE1", "CLAVE2"},
         false,
         {outside("CLAVE1", 1, 15), outside("CLAVE2", 1, 24),
          "CAST(" + quotedIdentifier("CORRECTA") + " AS TEXT) NOT IN ('1', '2', '3')"}},
    };
    return tables;
}

const std::vector<RequiredTable>& dictionaryTables() {
    // The word class: tens the part of speech (1-4), units the kind within it.
    static const std::vector<RequiredTable> tables{
        {"tabladic",
         {"NOMBRE", "TRADUCCION", "CLAVE1"},
         {"CLAVE1"},
         true,
         {outside("CLAVE1", 11, 49)}},
    };
    return tables;
}

std::optional<std::string> checkDataFile(const std::string& path,
                                         const std::vector<RequiredTable>& tables) {
    try {
        const Database db = Database::open(path);
        const std::string damaged = damagedFileMessage(db.fileName());
        // Truncated files and zeroed pages show up here, not only when the
        // damaged page happens to be read.
        if (!db.pagesIntact()) return damaged;
        for (const auto& t : tables) {
            if (!db.hasTable(t.name)) return damaged;
            const auto columns = db.columns(t.name);
            std::string badCell;
            for (const char* f : t.fields) {
                const bool present = std::any_of(
                    columns.begin(), columns.end(),
                    [&](const std::string& c) { return ::strcasecmp(c.c_str(), f) == 0; });
                if (!present) return damaged;
                if (!badCell.empty()) badCell += " OR ";
                badCell += quotedIdentifier(f) + " IS NULL";
            }
            for (const char* f : t.fields) {
                const bool number =
                    std::any_of(t.numberFields.begin(), t.numberFields.end(),
                                [&](const char* n) { return ::strcasecmp(n, f) == 0; });
                if (number)
                    badCell += " OR typeof(" + quotedIdentifier(f) + ") <> 'integer'";
                else
                    badCell +=
                        " OR length(" + quotedIdentifier(f) + ") > " + std::to_string(kLongestCell);
            }
            for (const auto& bad : t.badValues) badCell += " OR (" + bad + ")";
            if (!badCell.empty() && db.countRows(t.name, badCell) > 0) return damaged;
            if (t.mustHaveRows && db.countRows(t.name) == 0) return damaged;
        }
    } catch (const DataError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

std::optional<std::string> checkDataFiles(const std::string& lessonPath,
                                          const std::string& dictionaryPath) {
    if (auto problem = checkDataFile(lessonPath, lessonTables())) return problem;
    return checkDataFile(dictionaryPath, dictionaryTables());
}

}  // namespace latin::data
