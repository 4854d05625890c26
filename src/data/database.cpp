/*
 * Gives read-only access to the program's SQLite data files and turns any trouble with them into a
 * DataError whose message names the file. Database::open builds an immutable, read-only URI, opens
 * the file with it and reads the schema to prove the file is a database. select builds a SELECT
 * whose field and table names are first checked against the file's own schema, binds every value,
 * and copies each cell as text into a Recordset. Copies of a Recordset share those rows and each
 * keeps its own cursor. TableCache stores whole tables under the pair of path and table name, and
 * hands out copies rewound to the first row.
 */
#include "data/database.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace latin::data {
namespace {

// Messages name only the file, not its folder: "/some/dir/base1.mdb" gives "base1.mdb".
std::string baseName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

std::string quoted(const std::string& identifier) {
    return quotedIdentifier(identifier);
}

// The file as an SQLite URI that opens it immutable: SQLite then takes no lock and never
// creates a journal, nor a WAL file's -wal and -shm companions, beside it (the data folder
// may be a system folder, a read-only share or a pupil's USB stick). The program's files never
// change while it runs, which is what immutable promises.
std::string immutableUri(const std::string& path) {
    // The path is made absolute first, so a relative path is resolved against the working
    // directory at the moment of opening. Every byte outside the unreserved set is percent-encoded
    // in upper-case hex, a byte at a time: a space (0x20) becomes "%20" and '?' becomes "%3F", so
    // a '?' or '#' in a folder name is not read as the start of the query.
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(path).string()) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
            b == '/' || b == '-' || b == '_' || b == '.' || b == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += hex[b >> 4];
            uri += hex[b & 0xF];
        }
    }
    // mode=ro repeats SQLITE_OPEN_READONLY inside the URI, which SQLite reads only because open
    // passes SQLITE_OPEN_URI.
    return uri + "?mode=ro&immutable=1";
}

// Finalizes on every exit from the scope, including the DataError that fail throws, so no
// statement outlives its call; finalizing a null statement does nothing.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

}  // namespace

std::string damagedFileMessage(const std::string& fileName) {
    return "No se puede leer el archivo de datos \"" + fileName +
           "\": falta en la carpeta del programa o está dañado. Vuelva a instalar el programa.";
}

// Field and table names come from the program, but they are checked against
// the file's own schema before they reach SQL, and quoted.
std::string quotedIdentifier(const std::string& identifier) {
    // Doubles each embedded double quote and wraps the result in quotes: a"b becomes "a""b".
    std::string out = "\"";
    for (char c : identifier) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// ------------------------------------------------------------------ Where

Where Where::equals(std::string field, std::int64_t n) {
    // A single alternative holding a single condition, so the query has one group.
    Where w;
    w.anyOf.push_back({Condition{std::move(field), Compare::Equal, n}});
    return w;
}

Where Where::equals(std::string field, std::string text) {
    Where w;
    w.anyOf.push_back({Condition{std::move(field), Compare::Equal, std::move(text)}});
    return w;
}

// Adds one more OR alternative and returns *this, so calls can be chained after equals.
Where& Where::orWhere(std::vector<Condition> allOf) {
    anyOf.push_back(std::move(allOf));
    return *this;
}

// --------------------------------------------------------------- Recordset

Recordset::Recordset(std::vector<std::string> fields, std::vector<std::vector<std::string>> rows,
                     std::string file)
    : fields_(std::move(fields)),
      rows_(rows.empty() ? nullptr : std::make_shared<const Rows>(std::move(rows))),
      pos_(rows_ ? 0 : -1),
      file_(std::move(file)) {}

const Recordset::Rows& Recordset::rows() const {
    // The shared empty vector lets every caller take a reference even when rows_ is null, as it is
    // for a default-constructed set or one built from no rows.
    static const Rows none;
    return rows_ ? *rows_ : none;
}

void Recordset::moveFirst() {
    pos_ = rows().empty() ? -1 : 0;
}
void Recordset::moveLast() {
    pos_ = rows().empty() ? -1 : recordCount() - 1;
}
void Recordset::moveNext() {
    // With 3 rows, moveNext from position 2 gives 3 (eof), and a further call stays at 3.
    pos_ = std::min(pos_ + 1, recordCount());
}
void Recordset::movePrevious() {
    // Stops at -1 (bof), however often it is called.
    pos_ = std::max(pos_ - 1, -1L);
}
void Recordset::move(long n) {
    // Clamps the result to the range from -1 to size: with 3 rows at position 1, move(5) gives 3
    // (eof) and move(-10) gives -1 (bof).
    pos_ = std::clamp(pos_ + n, -1L, recordCount());
}

bool Recordset::eof() const {
    // An empty set is always at both eof and bof, whatever pos_ holds.
    return rows().empty() || pos_ >= recordCount();
}
bool Recordset::bof() const {
    return rows().empty() || pos_ < 0;
}

long Recordset::absolutePosition() const {
    return (eof() || bof()) ? -1 : pos_;
}

bool Recordset::setAbsolutePosition(long n) {
    // Only positions 0 to size-1 are accepted, so this can never put the cursor at eof or bof.
    if (n < 0 || n >= recordCount()) return false;
    pos_ = n;
    return true;
}

int Recordset::column(const std::string& name) const {
    // The names are compared without regard to ASCII case through sqlite3_stricmp, the way SQLite
    // compares identifiers, and the first field that matches wins.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (sqlite3_stricmp(fields_[i].c_str(), name.c_str()) == 0) return static_cast<int>(i);
    return -1;
}

bool Recordset::hasField(const std::string& name) const {
    return column(name) >= 0;
}

// A field the program reads is missing only from a damaged or foreign file.
int Recordset::requiredColumn(const std::string& name) const {
    const int c = column(name);
    // The exception names file_, which is empty for a set built without a file name.
    if (c < 0) throw DataError(file_, damagedFileMessage(file_));
    return c;
}

const std::string& Recordset::field(const std::string& name) const {
    // The field is checked before the position, so a field the file lacks is reported as damage
    // even when the cursor is at eof or bof.
    const int c = requiredColumn(name);
    if (eof() || bof()) throw std::out_of_range("no current row");
    return rows()[static_cast<std::size_t>(pos_)][static_cast<std::size_t>(c)];
}

bool Recordset::findFirst(const std::string& fieldName, std::int64_t number) {
    const int c = requiredColumn(fieldName);
    // The search compares stored text with the number's decimal text, so a cell holding "07" or
    // "7.0" does not match 7. It always starts at row 0, whatever the current position.
    const std::string wanted = std::to_string(number);
    for (long i = 0; i < recordCount(); ++i) {
        if (rows()[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)] == wanted) {
            pos_ = i;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- Database

Database Database::open(const std::string& path) {
    const std::string name = baseName(path);
    std::error_code ec;
    // The error_code overload keeps a missing or inaccessible path from throwing filesystem_error,
    // so it ends in the same DataError as a damaged file.
    if (!std::filesystem::is_regular_file(path, ec))
        throw DataError(name, damagedFileMessage(name));
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(immutableUri(path).c_str(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite may allocate a handle even when opening fails, so it is closed before throwing.
        sqlite3_close(db);
        throw DataError(name, damagedFileMessage(name));
    }
    // The handle is given to d before the schema read, so when fail throws, d's destructor closes
    // it.
    Database d(db, path);
    // Opening is lazy in SQLite: reading the schema is what finds a file
    // that is not a database at all.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        d.fail("not a database");
    return d;
}

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        // The current connection is closed before the other's is taken over; closing a null handle
        // does nothing.
        sqlite3_close(db_);
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
    }
    return *this;
}

Database::~Database() {
    sqlite3_close(db_);
}

std::string Database::fileName() const {
    return baseName(path_);
}

void Database::fail(const std::string&) const {
    throw DataError(fileName(), damagedFileMessage(fileName()));
}

bool Database::hasTable(const std::string& table) const {
    Statement s;
    // COLLATE NOCASE makes the table name match without regard to case, as SQLite's own name
    // lookup does. The name is a bound parameter, not pasted into the text.
    if (sqlite3_prepare_v2(
            db_, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE", -1,
            &s.stmt, nullptr) != SQLITE_OK)
        fail("schema");
    sqlite3_bind_text(s.stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(s.stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail("schema");
    return rc == SQLITE_ROW;
}

std::vector<std::string> Database::columns(const std::string& table) const {
    // An absent table is damage here, not an empty column list.
    if (!hasTable(table)) fail("no table " + table);
    Statement s;
    if (sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info(?1)", -1, &s.stmt, nullptr) !=
        SQLITE_OK)
        fail("schema");
    sqlite3_bind_text(s.stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<std::string> out;
    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0)));
    if (rc != SQLITE_DONE) fail("schema");
    return out;
}

// For Where::equals("TIEMPO", 5).orWhere({{"X", Compare::Less, 3}}) on DATOS, this builds SELECT *
// FROM "DATOS" WHERE ("TIEMPO" = ?) OR ("X" < ?) ORDER BY rowid, and binds 5 and 3.
Recordset Database::select(const std::string& table, const Where& where) const {
    const std::vector<std::string> cols = columns(table);
    auto known = [&](const std::string& f) {
        return std::any_of(cols.begin(), cols.end(), [&](const std::string& c) {
            return sqlite3_stricmp(c.c_str(), f.c_str()) == 0;
        });
    };

    std::string sql = "SELECT * FROM " + quoted(table);
    // These point into where, which outlives the call, and they are kept in the order of the ?
    // placeholders; bind index i+1 follows because SQLite numbers parameters from 1.
    std::vector<const Condition*> bound;
    if (!where.anyOf.empty()) {
        sql += " WHERE ";
        for (std::size_t i = 0; i < where.anyOf.size(); ++i) {
            if (i) sql += " OR ";
            sql += "(";
            const auto& group = where.anyOf[i];
            // An empty group is written as (1), which is true, so that alternative admits every
            // row.
            if (group.empty()) sql += "1";
            for (std::size_t j = 0; j < group.size(); ++j) {
                const Condition& c = group[j];
                if (!known(c.field)) fail("no field " + c.field);
                if (j) sql += " AND ";
                const bool isText = std::holds_alternative<std::string>(c.value);
                if (isText && c.op != Compare::Equal)
                    throw std::invalid_argument("texts compare only for equality");
                sql += quoted(c.field);
                sql += c.op == Compare::Equal ? " = " : c.op == Compare::Less ? " < " : " > ";
                sql += "?";
                if (isText) sql += " COLLATE NOCASE";
                bound.push_back(&c);
            }
            sql += ")";
        }
    }
    // Ordering by rowid gives every read the same order, which the record sets then keep.
    sql += " ORDER BY rowid";

    Statement s;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s.stmt, nullptr) != SQLITE_OK) fail(sql);
    for (std::size_t i = 0; i < bound.size(); ++i) {
        const int index = static_cast<int>(i + 1);
        if (const auto* n = std::get_if<std::int64_t>(&bound[i]->value))
            sqlite3_bind_int64(s.stmt, index, *n);
        else
            sqlite3_bind_text(s.stmt, index, std::get<std::string>(bound[i]->value).c_str(), -1,
                              SQLITE_TRANSIENT);
    }
    std::vector<std::vector<std::string>> rows;
    int rc;
    // The column count is known once the statement is prepared, before any row is stepped.
    const int n = sqlite3_column_count(s.stmt);
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        std::vector<std::string> row;
        row.reserve(static_cast<std::size_t>(n));
        for (int c = 0; c < n; ++c) {
            // The data builder writes every cell; an empty one (NULL) is
            // damage, not a blank to show.
            const unsigned char* text = sqlite3_column_text(s.stmt, c);
            if (!text) fail("NULL cell");
            // sqlite3_column_text also turns integers into their decimal text, and findFirst
            // relies on that when it compares against std::to_string.
            row.emplace_back(reinterpret_cast<const char*>(text));
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) fail(sql);
    std::vector<std::string> names;
    // The names are taken from the statement, so they carry the file's own spelling of each field.
    for (int c = 0; c < n; ++c) names.emplace_back(sqlite3_column_name(s.stmt, c));
    return Recordset(std::move(names), std::move(rows), fileName());
}

// --------------------------------------------------------------- TableCache

Recordset TableCache::table(const std::string& path, const std::string& table) {
    const auto key = std::make_pair(path, table);
    auto it = tables_.find(key);
    // The table is read before emplace runs, so a read that throws stores nothing. The temporary
    // Database closes once the statement ends.
    if (it == tables_.end()) it = tables_.emplace(key, Database::open(path).select(table)).first;
    // The copy shares its rows with the stored entry; moveFirst rewinds only the copy's cursor,
    // never the stored one.
    Recordset copy = it->second;
    copy.moveFirst();
    return copy;
}

Recordset wholeTable(const std::string& path, const std::string& table, TableCache* cache) {
    return cache ? cache->table(path, table) : Database::open(path).select(table);
}

long Database::countRows(const std::string& table, const std::string& condition) const {
    // The condition is pasted into the SQL after WHERE, so its field names are not checked against
    // the schema; an invalid condition fails when prepared and becomes a DataError.
    if (!hasTable(table)) fail("no table " + table);
    std::string sql = "SELECT count(*) FROM " + quoted(table);
    if (!condition.empty()) sql += " WHERE " + condition;
    Statement s;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s.stmt, nullptr) != SQLITE_OK) fail(sql);
    if (sqlite3_step(s.stmt) != SQLITE_ROW) fail(sql);
    return static_cast<long>(sqlite3_column_int64(s.stmt, 0));
}

bool Database::pagesIntact() const {
    Statement s;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &s.stmt, nullptr) != SQLITE_OK)
        return false;
    // quick_check reports the single row "ok" when it finds nothing wrong, and otherwise one row
    // per problem. Only the first row is read, and any SQLite failure here returns false rather
    // than throwing.
    if (sqlite3_step(s.stmt) != SQLITE_ROW) return false;
    const unsigned char* first = sqlite3_column_text(s.stmt, 0);
    return first && std::string(reinterpret_cast<const char*>(first)) == "ok";
}

void Database::executeForTest(const std::string& sql) const {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it, and a failure throws runtime_error,
    // not DataError.
    std::string text = error ? error : "";
    sqlite3_free(error);
    if (rc != SQLITE_OK) throw std::runtime_error(text);
}

}  // namespace latin::data
