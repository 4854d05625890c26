/*
 * Parses the grammar tables' embedded text into a header and rows of fields, and keeps each parsed
 * table and the word lists in one registry for the whole run. Table::named parses a table on its
 * first request while holding the registry's mutex. wordList builds every list from the "lists"
 * table on its first call. Every field and header is a view into the table's text, so that text
 * must outlive every Table.
 */
#include "morph/table.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace latin::morph {
namespace {

// Carriage return counts as blank, so lines ending in CRLF parse the same as lines ending in LF.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Runs of blanks collapse, so no field is ever empty and an empty field cannot be written.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Tables are read on first use, possibly from the thread that builds the form
// index while a screen asks for a paradigm, and never freed: nothing that
// runs at exit can find one gone.
struct Registry {
    std::mutex mutex;
    std::map<std::string_view, std::unique_ptr<Table>, std::less<>> tables;
    std::map<std::string_view, std::vector<std::string_view>, std::less<>> lists;
    bool listsRead = false;
};

Registry& registry() {
    static auto* r = new Registry;
    return *r;
}

}  // namespace

Table::Table(std::string_view name) : name_(name) {
    const std::string_view text = tableText(name);
    if (text.empty()) throw std::logic_error("no grammar table " + std::string(name));
    // Every line is counted, comment and blank ones too, so fail() cites the file's own line
    // number.
    std::size_t lineNumber = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        const auto fields = fieldsOf(line);
        // '#' marks a comment only at the start of a line's first field.
        if (fields.empty() || fields.front().starts_with('#')) continue;
        // The first line with content becomes the header, and every later one must have as many
        // fields.
        if (header_.empty()) {
            header_ = fields;
            continue;
        }
        Row row{fields, lineNumber};
        if (fields.size() != header_.size()) fail(row, "wrong number of fields");
        rows_.push_back(std::move(row));
    }
    if (header_.empty()) throw std::logic_error("grammar table " + std::string(name) + " is empty");
}

const Table& Table::named(std::string_view name) {
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    auto found = r.tables.find(name);
    // A table whose constructor throws is never inserted, so a later call parses it again and
    // throws again.
    if (found == r.tables.end()) {
        // The name is kept as the key: it lives as long as the embedded text.
        auto table = std::unique_ptr<Table>(new Table(name));
        const std::string_view key = table->name_;
        found = r.tables.emplace(key, std::move(table)).first;
    }
    return *found->second;
}

// When a heading is repeated, the first column with it is returned.
std::optional<std::size_t> Table::findColumn(std::string_view heading) const {
    for (std::size_t i = 0; i < header_.size(); ++i)
        if (header_[i] == heading) return i;
    return std::nullopt;
}

std::size_t Table::column(std::string_view heading) const {
    if (const auto found = findColumn(heading)) return *found;
    throw std::logic_error("grammar table " + std::string(name_) + " has no column " +
                           std::string(heading));
}

void Table::fail(const Row& row, std::string_view what) const {
    throw std::logic_error("grammar table " + std::string(name_) + ".tsv, line " +
                           std::to_string(row.line) + ": " + std::string(what));
}

const std::vector<std::string_view>& wordList(std::string_view list) {
    // named() is called before the lock is taken because it locks the same non-recursive mutex;
    // calling it while holding the lock would deadlock.
    const Table& lists = Table::named("lists");
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    if (!r.listsRead) {
        const std::size_t name = lists.column("list"), word = lists.column("word");
        // Words are appended in row order, so a list's rows may be scattered among other lists'
        // rows, and a repeated word is kept twice.
        for (const auto& row : lists.rows()) r.lists[row[name]].push_back(row[word]);
        r.listsRead = true;
    }
    const auto found = r.lists.find(list);
    // An unknown list throws rather than returning an empty list.
    if (found == r.lists.end())
        throw std::logic_error("no list " + std::string(list) + " in lists.tsv");
    return found->second;
}

bool inList(std::string_view word, std::string_view list) {
    // A linear scan over the list, which is built on the first call.
    for (const auto w : wordList(list))
        if (w == word) return true;
    return false;
}

// Returns true as soon as the word ends with any ending in the list.
bool endsWithListed(std::string_view word, std::string_view list) {
    for (const auto w : wordList(list))
        if (word.ends_with(w)) return true;
    return false;
}

}  // namespace latin::morph
