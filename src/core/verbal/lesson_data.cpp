#include "core/verbal/lesson_data.hpp"

#include "data/database.hpp"

namespace latin::verbal {

std::optional<data::TenseName> LessonData::tense(int code) const {
    return data::readTenseName(file_, code);
}

std::optional<Persons> LessonData::irregular(std::string_view verb, int code) const {
    const data::Database db = data::Database::open(file_);
    data::Recordset rs = db.select("IRREG", data::Where::equals("VERBO", std::string(verb)));
    rs.moveFirst();
    if (!rs.findFirst("TIEMPO", code)) return std::nullopt;
    return Persons{rs.field("PER1"), rs.field("PER2"), rs.field("PER3"),
                   rs.field("PER4"), rs.field("PER5"), rs.field("PER6")};
}

void LessonData::check() const {
    const data::Database db = data::Database::open(file_);
    (void)db.columns("DATOS");
    (void)db.columns("IRREG");
}

}  // namespace latin::verbal
