#pragma once
// The verb screens' reads of the lesson file: tense names and model
// translations (DATOS). (Its IRREG table is written from the grammar library
// when the file is built; the program conjugates through the library.)
// A file that cannot be used throws data::DataError with a Spanish message
// for the pupil.
//
// LessonSource is what the screens ask; LessonData opens the file on every
// read, LessonTables reads the table once and keeps it (the form index asks
// for every tense name at once).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
};

class LessonData : public LessonSource {
  public:
    explicit LessonData(std::string lessonFile) : file_(std::move(lessonFile)) {}

    std::optional<data::TenseName> tense(int code) const override;
    // Opens and closes the file, to fail early when it cannot be used.
    void check() const;

  private:
    std::string file_;
};

// The table read once, in the constructor (which throws DataError when the
// file cannot be used); the first row of a key wins, as a search from the
// first row finds it.
class LessonTables : public LessonSource {
  public:
    // cache: where the whole tables come from when given (see data::TableCache).
    explicit LessonTables(const std::string& lessonFile, data::TableCache* cache = nullptr);

    std::optional<data::TenseName> tense(int code) const override;

  private:
    // Keyed by the code as stored, as a search for a code compares it.
    std::map<std::string, data::TenseName> tenses_;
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
    // Reads the tables now, to fail early when the file cannot be used.
    void check() const { (void)tables(); }

  private:
    const LessonTables& tables() const;
    std::string file_;
    std::shared_ptr<data::TableCache> cache_;
    mutable std::unique_ptr<LessonTables> tables_;
};

}  // namespace latin::verbal
