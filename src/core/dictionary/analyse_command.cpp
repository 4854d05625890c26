#include "core/dictionary/analyse_command.hpp"

#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "core/common/encoding.hpp"
#include "core/verbal/lesson_data.hpp"
#include "data/database.hpp"

namespace latin::dictionary {

namespace {

// The indexes built in this run, by data files; the mutex lets a build started at program
// start finish before another caller reads them.
struct Built {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<FormIndex>> indexes;
};
Built& built() {
    static Built b;
    return b;
}

// A build that is stopped, or fails, throws before its slot is filled: the next caller builds
// the whole index again.
const FormIndex& indexFor(const DataPaths& paths, std::stop_token stop) {
    Built& b = built();
    const std::lock_guard lock(b.mutex);
    auto& slot = b.indexes[paths.dictionary() + "\n" + paths.lessons()];
    if (!slot) {
        const verbal::LessonTables lessons(paths.lessons());
        slot = std::make_unique<FormIndex>(
            FormIndex::build(readDictionary(paths.dictionary()), lessons, stop));
    }
    return *slot;
}

}  // namespace

const FormIndex& formIndexFor(const DataPaths& paths) {
    return indexFor(paths, {});
}

FormIndexPreparation::FormIndexPreparation(const DataPaths& paths)
    : thread_([paths](std::stop_token stop) {
          try {
              indexFor(paths, stop);
          } catch (...) {
              // Stopped, or the data cannot be read: formIndexFor says what is wrong when the
              // pupil asks for the index.
          }
      }) {}

void printAnalyses(const FormIndex& index, std::string_view form, std::ostream& out) {
    const auto found = index.find(form);
    if (found.analyses.empty()) {
        out << form << "\t\t\tsin análisis\t\t\n";
        return;
    }
    const std::string enclitic = found.enclitic.empty() ? "" : " + -" + found.enclitic;
    for (const Analysis* a : found.analyses) {
        const Lemma& l = index.lemma(*a);
        out << form << '\t' << l.headword << '\t' << l.wordClass << '\t' << index.description(*a)
            << enclitic << '\t' << a->segmented << enclitic << '\t' << l.meaning << '\n';
    }
}

namespace {

int runAnalyse(const std::vector<std::string>& args, cli::Run& run, std::ostream& err) {
    bool fromStdin = false;
    std::vector<std::string> forms;
    for (const auto& a : args) {
        if (a == "--stdin")
            fromStdin = true;
        else if (a.rfind("--", 0) == 0) {
            err << "quirenda-cli: opción desconocida \"" << a << "\"\n";
            return 2;
        } else {
            forms.push_back(a);
        }
    }
    if (fromStdin) {
        std::ostringstream bytes;
        bytes << std::cin.rdbuf();
        const ReadableText text = readableText(bytes.str());
        if (text.fromWindows1252) run.recorder.note("message", kReadAsWindows1252);
        for (auto& t : textTokens(text.text)) forms.push_back(std::move(t));
    } else if (forms.empty()) {
        err << "quirenda-cli: analyse necesita al menos una forma, o --stdin\n";
        return 2;
    } else {
        // A form typed in a terminal that is not UTF-8 is read as the stdin text is.
        bool converted = false;
        for (auto& f : forms) {
            ReadableText text = readableText(f);
            converted = converted || text.fromWindows1252;
            f = std::move(text.text);
        }
        if (converted) run.recorder.note("message", kReadAsWindows1252);
    }
    std::ostringstream lines;
    try {
        const FormIndex& index = formIndexFor(run.session.paths());
        for (const auto& f : forms) printAnalyses(index, f, lines);
    } catch (const data::DataError& e) {
        run.recorder.note("message", e.what());
    }
    run.printWindow = [text = lines.str()](const Screen&, std::ostream& out) { out << text; };
    return 0;
}

}  // namespace

cli::Command analyseCommand() {
    return {"analyse", "analyse FORMA... | analyse --stdin",
            "Analiza cada forma (o cada palabra del texto leído de la entrada estándar) con todas "
            "sus lecturas en el diccionario: forma, palabra, clase, análisis, forma segmentada y "
            "significado, separados por tabuladores.",
            runAnalyse};
}

}  // namespace latin::dictionary
