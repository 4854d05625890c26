#pragma once
// The command line's "analyse": every analysis of the forms given, or of every word of a text
// read from standard input, for teachers who gloss a whole passage.
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

#include "core/common/data_paths.hpp"
#include "core/dictionary/form_index.hpp"
#include "core/shell/cli.hpp"

namespace latin::dictionary {

// The index of the dictionary in paths, opened on first use and kept for the rest of the run:
// the index file the build wrote beside the data files (paths.formIndex()), mapped and read in
// place. When that file is missing, damaged or made from other data, the index is built in
// memory instead (a fraction of a second) and formIndexNotice is written to `notices`
// (standard error when none is given); the answers are the same. Throws data::DataError when
// a data file cannot be read.
const FormIndex& formIndexFor(const DataPaths& paths, std::ostream* notices = nullptr);

// What the program says when it cannot use the index file and builds the index itself.
std::string formIndexNotice(IndexFileProblem problem, const std::string& file);

// Opens or builds that index on a thread of its own, so that it is ready before the first
// caller asks for it; formIndexFor then waits for this one instead of starting another. (The
// desktop program no longer needs one, since the index is a mapped file.) A build that fails here
// is tried again, and reported, by formIndexFor.
//
// The build reads tables the engine makes at their first use and the exit destroys, so its
// thread must end before main returns: the program keeps this object among main's own, and
// its destructor stops the build before the next dictionary entry and waits for the thread.
// A stopped build leaves no index behind; the next caller of formIndexFor builds it whole.
class FormIndexPreparation {
  public:
    explicit FormIndexPreparation(const DataPaths& paths);
    FormIndexPreparation(const FormIndexPreparation&) = delete;
    FormIndexPreparation& operator=(const FormIndexPreparation&) = delete;

  private:
    std::jthread thread_;  // its destructor asks the build to stop, then joins it
};

// One line per analysis: form, headword, word class, analysis, segmented form, meaning,
// separated by tabs; a form without any gets one line that says so.
void printAnalyses(const FormIndex& index, std::string_view form, std::ostream& out);

cli::Command analyseCommand();

}  // namespace latin::dictionary
