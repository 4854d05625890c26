/*
 * Implements the three lesson sources. LessonData reads a tense name from the file on each call.
 * LessonTables loads all of DATOS once into a map keyed by the TIEMPO text. SessionLessons builds
 * its LessonTables on first use.
 */
#include "core/verbal/lesson_data.hpp"

#include "core/common/text.hpp"
#include "data/database.hpp"

namespace latin::verbal {

std::optional<data::TenseName> LessonData::tense(int code) const {
    return data::readTenseName(file_, code);
}

void LessonData::check() const {
    const data::Database db = data::Database::open(file_);
    (void)db.columns("DATOS");
}

LessonTables::LessonTables(const std::string& lessonFile, data::TableCache* cache) {
    data::Recordset datos = data::wholeTable(lessonFile, "DATOS", cache);
    for (datos.moveFirst(); !datos.eof(); datos.moveNext())
        tenses_.emplace(datos.field("TIEMPO"),
                        data::TenseName{datos.field("NOMEN"), datos.field("TRADUCCION")});
}

std::optional<data::TenseName> LessonTables::tense(int code) const {
    // The int is turned into its decimal text to match the stored key. For example, code 5 looks
    // up "5".
    const auto it = tenses_.find(std::to_string(code));
    if (it == tenses_.end()) return std::nullopt;
    return it->second;
}

const LessonTables& SessionLessons::tables() const {
    // If the constructor throws, tables_ stays null, so the next question tries the file again.
    if (!tables_) tables_ = std::make_unique<LessonTables>(file_, cache_.get());
    return *tables_;
}

}  // namespace latin::verbal
