#include "core/verbal/lesson_data.hpp"

#include "core/common/text.hpp"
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

LessonTables::LessonTables(const std::string& lessonFile, data::TableCache* cache) {
    data::Recordset datos = data::wholeTable(lessonFile, "DATOS", cache);
    for (datos.moveFirst(); !datos.eof(); datos.moveNext())
        tenses_.emplace(datos.field("TIEMPO"),
                        data::TenseName{datos.field("NOMEN"), datos.field("TRADUCCION")});
    data::Recordset irreg = data::wholeTable(lessonFile, "IRREG", cache);
    for (irreg.moveFirst(); !irreg.eof(); irreg.moveNext())
        irregular_.emplace(std::make_pair(upper(irreg.field("VERBO")), irreg.field("TIEMPO")),
                           Persons{irreg.field("PER1"), irreg.field("PER2"), irreg.field("PER3"),
                                   irreg.field("PER4"), irreg.field("PER5"), irreg.field("PER6")});
}

std::optional<data::TenseName> LessonTables::tense(int code) const {
    const auto it = tenses_.find(std::to_string(code));
    if (it == tenses_.end()) return std::nullopt;
    return it->second;
}

std::optional<Persons> LessonTables::irregular(std::string_view verb, int code) const {
    const auto it = irregular_.find({upper(verb), std::to_string(code)});
    if (it == irregular_.end()) return std::nullopt;
    return it->second;
}

const LessonTables& SessionLessons::tables() const {
    if (!tables_) tables_ = std::make_unique<LessonTables>(file_, cache_.get());
    return *tables_;
}

}  // namespace latin::verbal
