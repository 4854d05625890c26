#pragma once
// Reads of the lesson file (base1.mdb) that several screens share.
#include <optional>
#include <string>

namespace latin::data {

struct TenseName {
    std::string nomen;       // the tense name, e.g. "Presente de indicativo activo"
    std::string traduccion;  // the model translation
};

// The DATOS row of a tense-voice-mood code; nothing when the table has no row
// for it. Throws DataError when the file cannot be used.
std::optional<TenseName> readTenseName(const std::string& lessonFile, int code);

}  // namespace latin::data
