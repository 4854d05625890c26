// Builds a data file from the authored TSV sources, at build time only.
//
//   quirenda-mkdb OUTPUT TABLE=SOURCE.tsv [TABLE=SOURCE.tsv ...]
//
// Each source starts with optional "#" comment lines, then a header line whose
// column names must be exactly the table's fields, then one row per line. The
// output is written to a temporary file and renamed into place, so a failed
// build never leaves a half-written data file behind.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One field of a table. Its name must equal the header cell exactly, and integer sets both the
// declared SQL type and whether cells are checked and bound as 64-bit numbers.
struct Column {
    const char* name;
    bool integer;
};

// The tables a TABLE=SOURCE argument may name, each with its fields in header and insert order.
// Any other name fails in loadTable, and names are case-sensitive, so "tabladic" must be given in
// lower case.
const std::map<std::string, std::vector<Column>> kTables{
    {"DATOS", {{"TIEMPO", true}, {"NOMEN", false}, {"TRADUCCION", false}}},
    {"IRREG",
     {{"VERBO", false},
      {"TIEMPO", true},
      {"PER1", false},
      {"PER2", false},
      {"PER3", false},
      {"PER4", false},
      {"PER5", false},
      {"PER6", false}}},
    {"PRACTICA",
     {{"CLAVE1", true},
      {"CLAVE2", true},
      {"PREGUNTA", false},
      {"RESP1", false},
      {"RESP2", false},
      {"RESP3", false},
      {"CORRECTA", false},
      {"VERBO", false}}},
    {"tabladic", {{"NOMBRE", false}, {"TRADUCCION", false}, {"CLAVE1", true}}},
};

// std::getline drops a final empty field, so a line ending in a tab gets one added back: "a\tb\t"
// gives three cells, not two. "a\t\tb" gives three with an empty middle, and an empty line gives
// none.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) out.push_back(cell);
    if (!line.empty() && line.back() == '\t') out.emplace_back();
    return out;
}

// Accepts an optional leading minus followed by at least one digit and nothing else, so "-", "+5"
// and " 7" are all refused.
bool isInteger(const std::string& s) {
    if (s.empty()) return false;
    std::size_t i = (s[0] == '-') ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// Carries the message up to main, which prints it, closes the database and deletes the temporary
// file.
struct Failure {
    std::string text;
};

// SQLITE_DONE counts as success so that a finished sqlite3_step passes the same check as exec and
// prepare.
void check(sqlite3* db, int rc, const std::string& what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE) throw Failure{what + ": " + sqlite3_errmsg(db)};
}

// Creates the table, then reads the source through one prepared insert that is reused for every
// row. The table name is double-quoted, so a lower-case name such as tabladic keeps its case.
void loadTable(sqlite3* db, const std::string& table, const std::string& source) {
    const auto it = kTables.find(table);
    if (it == kTables.end()) throw Failure{"unknown table " + table};
    const auto& columns = it->second;

    std::string ddl = "CREATE TABLE \"" + table + "\" (";
    for (std::size_t i = 0; i < columns.size(); ++i)
        ddl += std::string(i ? ", " : "") + columns[i].name +
               (columns[i].integer ? " INTEGER" : " TEXT");
    ddl += ")";
    check(db, sqlite3_exec(db, ddl.c_str(), nullptr, nullptr, nullptr), ddl);

    // The table already exists when the source is opened, but a missing source still aborts the
    // run before COMMIT, so nothing is kept.
    std::ifstream in(source, std::ios::binary);
    if (!in) throw Failure{"cannot read " + source};
    std::string sql = "INSERT INTO \"" + table + "\" VALUES (";
    for (std::size_t i = 0; i < columns.size(); ++i) sql += i ? ", ?" : "?";
    sql += ")";
    sqlite3_stmt* insert = nullptr;
    check(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr), sql);

    std::string line;
    int lineNo = 0;
    bool headerSeen = false;
    try {
        while (std::getline(in, line)) {
            ++lineNo;
            // Drops a carriage return so that CRLF sources parse the same as LF ones.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::string where = source + ":" + std::to_string(lineNo) + ": ";
            if (!headerSeen) {
                if (line.empty() || line[0] == '#') continue;
                const auto header = splitTabs(line);
                bool same = header.size() == columns.size();
                for (std::size_t i = 0; same && i < columns.size(); ++i)
                    same = header[i] == columns[i].name;
                if (!same) throw Failure{where + "header must name the fields of " + table};
                headerSeen = true;
                continue;
            }
            // Only blank lines are skipped after the header. A "#" line there is read as a row and
            // fails the field count.
            if (line.empty()) continue;
            const auto cells = splitTabs(line);
            if (cells.size() != columns.size())
                throw Failure{where + "expected " + std::to_string(columns.size()) +
                              " fields, found " + std::to_string(cells.size())};
            // Resetting lets the one statement run again for each row; every parameter is rebound
            // before the step.
            sqlite3_reset(insert);
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const int index = static_cast<int>(i + 1);
                if (columns[i].integer) {
                    if (!isInteger(cells[i]))
                        throw Failure{where + columns[i].name + " is not a number: " + cells[i]};
                    sqlite3_bind_int64(insert, index, std::stoll(cells[i]));
                } else {
                    // SQLITE_TRANSIENT makes SQLite copy the text, because cells is destroyed at
                    // the end of this iteration.
                    sqlite3_bind_text(insert, index, cells[i].c_str(), -1, SQLITE_TRANSIENT);
                }
            }
            check(db, sqlite3_step(insert), where + "insert");
        }
        // A source holding only comments or blank lines is an error.
        if (!headerSeen) throw Failure{source + ": no header line"};
    } catch (...) {
        // Finalizes on the error path too, then rethrows the original failure unchanged.
        sqlite3_finalize(insert);
        throw;
    }
    sqlite3_finalize(insert);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: quirenda-mkdb OUTPUT TABLE=SOURCE.tsv [TABLE=SOURCE.tsv ...]\n";
        return 2;
    }
    const std::filesystem::path output = argv[1];
    // Any leftover OUTPUT.tmp is removed first, so sqlite3_open starts empty and CREATE TABLE does
    // not fail on tables from an earlier run.
    const std::filesystem::path temp = output.string() + ".tmp";
    std::filesystem::remove(temp);
    sqlite3* db = nullptr;
    try {
        if (sqlite3_open(temp.c_str(), &db) != SQLITE_OK)
            throw Failure{"cannot create " + temp.string()};
        // All tables load in one transaction that is committed only after every argument succeeds.
        check(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), "begin");
        for (int i = 2; i < argc; ++i) {
            const std::string arg = argv[i];
            // Splits at the first '=', so a source path may itself contain '='.
            const auto eq = arg.find('=');
            if (eq == std::string::npos) throw Failure{"expected TABLE=SOURCE, got " + arg};
            loadTable(db, arg.substr(0, eq), arg.substr(eq + 1));
        }
        check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), "commit");
        // Closing before the rename releases the file; setting db to null makes the later close in
        // the catch path do nothing.
        sqlite3_close(db);
        db = nullptr;
        std::filesystem::rename(temp, output);
    } catch (const Failure& f) {
        sqlite3_close(db);
        std::filesystem::remove(temp);
        std::cerr << "quirenda-mkdb: " << f.text << "\n";
        return 1;
    }
    return 0;
}
