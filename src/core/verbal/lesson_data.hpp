#pragma once
// The verb screens' reads of the lesson file: tense names and model
// translations (DATOS) and the stored forms of the irregular verbs (IRREG).
// Each read opens the file, reads and closes it; a file that cannot be used
// throws data::DataError with a Spanish message for the pupil.
#include <optional>
#include <string>
#include <string_view>

#include "core/verbal/personal_forms.hpp"
#include "data/lessons.hpp"

namespace latin::verbal {

class LessonData {
  public:
    explicit LessonData(std::string lessonFile) : file_(std::move(lessonFile)) {}

    // The DATOS row of a code; nothing when there is none.
    std::optional<data::TenseName> tense(int code) const;
    // The IRREG row of a verb (any capitalisation) and code; nothing when
    // there is none.
    std::optional<Persons> irregular(std::string_view verb, int code) const;
    // Opens and closes the file, to fail early when it cannot be used.
    void check() const;

    IrregularLookup lookup() const {
        return [this](std::string_view verb, int code) { return irregular(verb, code); };
    }

  private:
    std::string file_;
};

}  // namespace latin::verbal
