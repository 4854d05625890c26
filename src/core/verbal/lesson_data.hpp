#pragma once
// The verb screens' reads of the lesson file: tense names and model
// translations (DATOS) and the stored forms of the irregular verbs (IRREG).
// A file that cannot be used throws data::DataError with a Spanish message
// for the pupil.
//
// LessonSource is what the engine and the screens ask; LessonData opens the
// file on every read, LessonTables reads both tables once and keeps them (a
// session's worth of paradigms asks for the forms of sum thousands of times).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/verbal/personal_forms.hpp"
#include "data/lessons.hpp"

namespace latin::data {
class TableCache;
}

namespace latin::verbal {

class LessonSource {
  public:
    virtual ~LessonSource() = default;
    // The DATOS row of a code; nothing when there is none.
    virtual std::optional<data::TenseName> tense(int code) const = 0;
    // The IRREG row of a verb (any capitalisation) and code; nothing when
    // there is none.
    virtual std::optional<Persons> irregular(std::string_view verb, int code) const = 0;

    IrregularLookup lookup() const {
        return [this](std::string_view verb, int code) { return irregular(verb, code); };
    }
};

class LessonData : public LessonSource {
  public:
    explicit LessonData(std::string lessonFile) : file_(std::move(lessonFile)) {}

    std::optional<data::TenseName> tense(int code) const override;
    std::optional<Persons> irregular(std::string_view verb, int code) const override;
    // Opens and closes the file, to fail early when it cannot be used.
    void check() const;

  private:
    std::string file_;
};

// Both tables read once, in the constructor (which throws DataError when the
// file cannot be used); the first row of a key wins, as a search from the
// first row finds it.
class LessonTables : public LessonSource {
  public:
    // cache: where the whole tables come from when given (see data::TableCache).
    explicit LessonTables(const std::string& lessonFile, data::TableCache* cache = nullptr);

    std::optional<data::TenseName> tense(int code) const override;
    std::optional<Persons> irregular(std::string_view verb, int code) const override;

  private:
    // Keyed by the code as stored, as a search for a code compares it.
    std::map<std::string, data::TenseName> tenses_;
    std::map<std::pair<std::string, std::string>, Persons> irregular_;
};

// What the verb screens of one session share: the tables, read at the first
// question and kept. A file that cannot be read throws DataError at every
// question until it can, so that each screen can tell the pupil.
class SessionLessons : public LessonSource {
  public:
    explicit SessionLessons(std::string lessonFile,
                            std::shared_ptr<data::TableCache> cache = nullptr)
        : file_(std::move(lessonFile)), cache_(std::move(cache)) {}

    std::optional<data::TenseName> tense(int code) const override { return tables().tense(code); }
    std::optional<Persons> irregular(std::string_view verb, int code) const override {
        return tables().irregular(verb, code);
    }
    // Reads the tables now, to fail early when the file cannot be used.
    void check() const { (void)tables(); }

  private:
    const LessonTables& tables() const;
    std::string file_;
    std::shared_ptr<data::TableCache> cache_;
    mutable std::unique_ptr<LessonTables> tables_;
};

}  // namespace latin::verbal
