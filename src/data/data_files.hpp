#pragma once
// What the program reads from its two data files, and the start-up check that
// a file holds all of it. A damaged file is reported before the first window,
// with the same Spanish message as a missing one, rather than showing up later
// as a blank caption or an empty list.
#include <optional>
#include <string>
#include <vector>

namespace latin::data {

struct RequiredTable {
    const char* name;
    std::vector<const char*> fields;
    std::vector<const char*> numberFields;  // of fields, those holding whole numbers
    bool mustHaveRows;                      // an empty table is damage
    // SQL conditions on the fields (written here, never from the file), each true of a row
    // whose value the program cannot use: a code out of its range, an answer that is not one
    // of the three offered.
    std::vector<std::string> badValues = {};
};

// The longest text cell the program takes, in characters: the longest one the authored data
// holds is a dictionary meaning of about a hundred; a cell of megabytes is damage, which
// would otherwise slow every screen that reads it to a crawl.
inline constexpr int kLongestCell = 1000;

// The tables and fields the program reads from each file.
const std::vector<RequiredTable>& lessonTables();
const std::vector<RequiredTable>& dictionaryTables();

// Opens the file read-only and checks every page, every required table and
// field, that no required cell is empty (NULL), of the wrong kind, longer than
// kLongestCell or out of its range, and that the tables that must have rows
// have some. Returns the Spanish message naming
// the file, or nothing when the file can be used.
//
// The cells are scanned only when the file is not one found good before with the same size
// and modification time, as the user's cache folder ($XDG_CACHE_HOME/quirenda, else
// ~/.cache/quirenda) remembers: every start checks the pages (PRAGMA quick_check) and the
// schema, which costs a small constant, and a file that changed is scanned whole again. A
// cache that cannot be read or written only costs the scan.
std::optional<std::string> checkDataFile(const std::string& path,
                                         const std::vector<RequiredTable>& tables);

// Both files, the lesson file first: the first problem found.
std::optional<std::string> checkDataFiles(const std::string& lessonPath,
                                          const std::string& dictionaryPath);

}  // namespace latin::data
