#pragma once
// Read-only access to the two data files. A file is opened read-only; every
// value in a query is a bound parameter; every table is read in an explicit
// order that the record sets keep. Record sets hold their rows in memory, so
// they stay valid after the file is closed, as the screens that keep them open
// expect. The rows never change once read: copies of a record set share them
// and keep only a position of their own.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace latin::data {

// A data file that is missing, unreadable or not what the program expects.
// what() is a Spanish sentence for the pupil that names the file.
class DataError : public std::runtime_error {
  public:
    DataError(std::string file, const std::string& spanishMessage)
        : std::runtime_error(spanishMessage), file_(std::move(file)) {}
    const std::string& file() const { return file_; }

  private:
    std::string file_;
};

enum class Compare { Equal, Less, Greater };

// One comparison of a field with a number or a text.
struct Condition {
    std::string field;
    Compare op = Compare::Equal;
    std::variant<std::int64_t, std::string> value;
};

// A Where condition: alternatives joined by Or, each a list of conditions
// joined by And (And binds tighter). Empty: every row.
struct Where {
    std::vector<std::vector<Condition>> anyOf;

    static Where all() { return {}; }
    static Where equals(std::string field, std::int64_t n);
    static Where equals(std::string field, std::string text);
    Where& orWhere(std::vector<Condition> allOf);
};

class Recordset {
  public:
    Recordset() = default;
    // file: the data file's name, for the message when a field is missing.
    Recordset(std::vector<std::string> fields, std::vector<std::vector<std::string>> rows,
              std::string file = {});

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(long n);  // forward n rows (back when negative)

    bool eof() const;  // after the last row (or empty)
    bool bof() const;  // before the first row (or empty)
    long recordCount() const { return static_cast<long>(rows().size()); }

    // Zero-based position of the current row; -1 at eof/bof.
    long absolutePosition() const;
    // Puts the current row at n; out of range leaves the position unchanged
    // and returns false.
    bool setAbsolutePosition(long n);

    // The named field of the current row as text. A field the file lacks is
    // a damaged file: DataError naming it. At eof/bof: std::out_of_range.
    const std::string& field(const std::string& name) const;
    bool hasField(const std::string& name) const;

    // Moves to the first row whose field equals the number; false (and the
    // position unchanged) when none does. DataError when the file lacks the
    // field.
    bool findFirst(const std::string& fieldName, std::int64_t number);

    const std::vector<std::string>& fields() const { return fields_; }

  private:
    int column(const std::string& name) const;
    int requiredColumn(const std::string& name) const;

    using Rows = std::vector<std::vector<std::string>>;
    const Rows& rows() const;

    std::vector<std::string> fields_;
    std::shared_ptr<const Rows> rows_;  // null: no rows
    long pos_ = -1;                     // -1: bof; size: eof
    std::string file_;
};

class Database {
  public:
    // Opens the file read-only and checks that it is a data file of this
    // program. Throws DataError with a Spanish message naming the file.
    static Database open(const std::string& path);

    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    // Every field of the table's rows matching the condition, in the table's
    // stored order. Values are bound. A missing table or field, an empty
    // (NULL) cell or an unreadable page is a damaged file: DataError.
    Recordset select(const std::string& table, const Where& where = Where::all()) const;

    bool hasTable(const std::string& table) const;
    std::vector<std::string> columns(const std::string& table) const;

    // Number of rows for which the SQL condition (written by the program, never
    // from typed text) holds; every row when empty.
    long countRows(const std::string& table, const std::string& condition = {}) const;
    // SQLite's own check of every page of the file.
    bool pagesIntact() const;

    // For tests: runs a statement as given. Fails on a read-only file.
    void executeForTest(const std::string& sql) const;

    const std::string& path() const { return path_; }
    std::string fileName() const;

  private:
    Database(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
    [[noreturn]] void fail(const std::string& detail) const;

    sqlite3* db_ = nullptr;
    std::string path_;
};

// Whole tables kept once read, for a program that runs many sessions on the
// same files (the screens fuzzer loads the dictionary once, not once a
// session). Not for the program itself, which reads its files afresh each
// time, as a pupil who repairs a file expects. A table that cannot be read is
// not kept: the next read tries the file again and fails the same way.
class TableCache {
  public:
    Recordset table(const std::string& path, const std::string& table);

  private:
    std::map<std::pair<std::string, std::string>, Recordset> tables_;
};

// Every row of a table, from the cache when there is one, else from the file.
// Throws DataError as Database::open and select do.
Recordset wholeTable(const std::string& path, const std::string& table, TableCache* cache);

// The Spanish message for a data file that cannot be used.
std::string damagedFileMessage(const std::string& fileName);

// Quotes a table or field name for SQL.
std::string quotedIdentifier(const std::string& identifier);

}  // namespace latin::data
