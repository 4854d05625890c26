#pragma once
// The grammar's tables: text files beside the code (tables/*.tsv), built into
// the library. A table is comment lines (#), a header line naming its
// columns, then one row per line, the fields separated by blanks or tabs.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace latin::morph {

// The text of the table file `name` (without .tsv); empty when there is none.
std::string_view tableText(std::string_view name);

class Table {
  public:
    struct Row {
        std::vector<std::string_view> fields;
        std::size_t line = 0;  // in the file, for the messages of a broken table
        std::string_view operator[](std::size_t column) const { return fields[column]; }
    };

    // The table, read once and kept for the whole run. A table the library
    // cannot read is a fault of the build, not of any input: it throws
    // std::logic_error naming the file and the line.
    static const Table& named(std::string_view name);

    std::string_view name() const { return name_; }
    // The index of a column; throws std::logic_error when the table has none.
    std::size_t column(std::string_view heading) const;
    std::optional<std::size_t> findColumn(std::string_view heading) const;
    const std::vector<Row>& rows() const { return rows_; }

    // Throws std::logic_error naming the table and the row's line.
    [[noreturn]] void fail(const Row& row, std::string_view what) const;

  private:
    explicit Table(std::string_view name);
    std::string_view name_;
    std::vector<std::string_view> header_;
    std::vector<Row> rows_;
};

// The words of a list of lists.tsv ("nouns-in-ns"), in the table's order.
const std::vector<std::string_view>& wordList(std::string_view list);
bool inList(std::string_view word, std::string_view list);
// Whether the word ends with one of the list's endings.
bool endsWithListed(std::string_view word, std::string_view list);

}  // namespace latin::morph
