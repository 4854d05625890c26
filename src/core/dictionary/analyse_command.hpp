#pragma once
// The command line's "analyse": every analysis of the forms given, or of every word of a text
// read from standard input, for teachers who gloss a whole passage.
#include <ostream>
#include <string_view>
#include <thread>

#include "core/common/data_paths.hpp"
#include "core/dictionary/form_index.hpp"
#include "core/shell/cli.hpp"

namespace latin::dictionary {

// The index of the dictionary in paths, built on first use and kept for the rest of the run
// (throws data::DataError when a data file cannot be read).
const FormIndex& formIndexFor(const DataPaths& paths);

// Builds that index on a thread of its own, so that it is ready before the pupil first asks for
// it (the program makes one at start); formIndexFor then waits for this build instead of
// starting another. A build that fails here is tried again, and reported, by formIndexFor.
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
