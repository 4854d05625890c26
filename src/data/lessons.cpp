/*
 * Looks up a tense code's name and model translation in the DATOS table, opening the lesson file
 * and reading the whole table on every call.
 */
#include "data/lessons.hpp"

#include "data/database.hpp"

namespace latin::data {

std::optional<TenseName> readTenseName(const std::string& lessonFile, int code) {
    const Database db = Database::open(lessonFile);
    Recordset rs = db.select("DATOS");
    rs.moveFirst();
    if (!rs.findFirst("TIEMPO", code)) return std::nullopt;
    return TenseName{rs.field("NOMEN"), rs.field("TRADUCCION")};
}

}  // namespace latin::data
