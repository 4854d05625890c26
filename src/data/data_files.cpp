#include "data/data_files.hpp"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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

namespace {

// The files whose rows were all found good, by size and modification time, in the user's cache
// folder: a start then checks their pages and schema only, and scans their rows again only when
// a file changed. The cache is a convenience: one that cannot be read or written is ignored.
constexpr const char* kCheckedHeader = "quirenda: archivos de datos comprobados v1";

std::filesystem::path checkedFilesCache() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return fs::path(xdg) / "quirenda" / "checked-data-files";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".cache" / "quirenda" / "checked-data-files";
    return {};
}

// "path<TAB>size<TAB>modification time<TAB>header" of a file, or nothing when it has none. The
// header's hash holds SQLite's change counter, which every write moves: a file rewritten in
// the same tick of the clock as it was copied is told apart all the same.
std::optional<std::string> fileStamp(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec) return std::nullopt;
    const auto size = fs::file_size(absolute, ec);
    if (ec) return std::nullopt;
    const auto time = fs::last_write_time(absolute, ec);
    if (ec) return std::nullopt;
    std::ifstream in(absolute, std::ios::binary);
    char header[100] = {};
    in.read(header, sizeof header);
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : header) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return absolute.string() + "\t" + std::to_string(size) + "\t" +
           std::to_string(time.time_since_epoch().count()) + "\t" + std::to_string(hash);
}

std::vector<std::string> checkedStamps() {
    std::vector<std::string> stamps;
    const auto cache = checkedFilesCache();
    if (cache.empty()) return stamps;
    std::ifstream in(cache);
    std::string line;
    if (!std::getline(in, line) || line != kCheckedHeader) return stamps;
    while (std::getline(in, line) && stamps.size() < 64) stamps.push_back(line);
    return stamps;
}

void rememberChecked(const std::string& stamp) {
    namespace fs = std::filesystem;
    const auto cache = checkedFilesCache();
    if (cache.empty()) return;
    std::vector<std::string> stamps = checkedStamps();
    if (std::find(stamps.begin(), stamps.end(), stamp) != stamps.end()) return;
    // The newest first; a few installations' files at most.
    stamps.insert(stamps.begin(), stamp);
    if (stamps.size() > 16) stamps.resize(16);
    std::error_code ec;
    fs::create_directories(cache.parent_path(), ec);
    const fs::path partial = cache.string() + "." + std::to_string(::getpid());
    {
        std::ofstream out(partial, std::ios::trunc);
        out << kCheckedHeader << '\n';
        for (const auto& s : stamps) out << s << '\n';
        if (!out) {
            fs::remove(partial, ec);
            return;
        }
    }
    fs::rename(partial, cache, ec);
    if (ec) fs::remove(partial, ec);
}

}  // namespace

std::optional<std::string> checkDataFile(const std::string& path,
                                         const std::vector<RequiredTable>& tables) {
    const auto stamp = fileStamp(path);
    const auto checked = checkedStamps();
    const bool rowsChecked =
        stamp && std::find(checked.begin(), checked.end(), *stamp) != checked.end();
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
                if (rowsChecked) continue;
                if (!badCell.empty()) badCell += " OR ";
                badCell += quotedIdentifier(f) + " IS NULL";
            }
            if (rowsChecked) continue;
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
    if (stamp && !rowsChecked) rememberChecked(*stamp);
    return std::nullopt;
}

std::optional<std::string> checkDataFiles(const std::string& lessonPath,
                                          const std::string& dictionaryPath) {
    if (auto problem = checkDataFile(lessonPath, lessonTables())) return problem;
    return checkDataFile(dictionaryPath, dictionaryTables());
}

}  // namespace latin::data
