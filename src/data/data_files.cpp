#include "data/data_files.hpp"

#include <strings.h>
#include <algorithm>

#include "data/database.hpp"

namespace latin::data {

const std::vector<RequiredTable>& lessonTables() {
    static const std::vector<RequiredTable> tables{
        {"DATOS", {"TIEMPO", "NOMEN", "TRADUCCION"}, {"TIEMPO"}, true},
        {"IRREG",
         {"VERBO", "TIEMPO", "PER1", "PER2", "PER3", "PER4", "PER5", "PER6"},
         {"TIEMPO"},
         true},
        {"PRACTICA",
         {"CLAVE1", "CLAVE2", "PREGUNTA", "RESP1", "RESP2", "RESP3", "CORRECTA"},
         {"CLAVE1", "CLAVE2"},
         false},
    };
    return tables;
}

const std::vector<RequiredTable>& dictionaryTables() {
    static const std::vector<RequiredTable> tables{
        {"tabladic", {"NOMBRE", "TRADUCCION", "CLAVE1"}, {"CLAVE1"}, true},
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
            for (const char* f : t.numberFields)
                badCell += " OR typeof(" + quotedIdentifier(f) + ") <> 'integer'";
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
