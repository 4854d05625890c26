#include "core/dictionary/analyse_command.hpp"

#include <cctype>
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

// The index file beside the data files, mapped, when it is whole and made from these data;
// otherwise the index built here, and a notice. A build that is stopped, or fails, throws
// before its slot is filled: the next caller builds the whole index again.
const FormIndex& indexFor(const DataPaths& paths, std::stop_token stop, std::ostream* notices) {
    Built& b = built();
    const std::lock_guard lock(b.mutex);
    auto& slot = b.indexes[paths.dictionary() + "\n" + paths.lessons()];
    if (!slot) {
        // Data that cannot be read have no checksum: the build below reports them.
        const auto checksum = dataChecksumOf(paths.lessons(), paths.dictionary());
        IndexFileProblem problem = IndexFileProblem::Missing;
        if (checksum) {
            if (auto mapped = FormIndex::open(paths.formIndex(), *checksum, problem)) {
                slot = std::make_unique<FormIndex>(std::move(*mapped));
                return *slot;
            }
        }
        const verbal::LessonTables lessons(paths.lessons());
        slot = std::make_unique<FormIndex>(FormIndex::build(readDictionary(paths.dictionary()),
                                                            lessons, stop, checksum.value_or(0)));
        // Said once the index is built: data that cannot be read are reported instead.
        if (checksum)
            (notices ? *notices : std::cerr) << formIndexNotice(problem, paths.formIndex()) << '\n';
    }
    return *slot;
}

}  // namespace

std::string formIndexNotice(IndexFileProblem problem, const std::string& file) {
    std::string why;
    switch (problem) {
        case IndexFileProblem::Missing:
            why = "falta el índice de formas \"" + file + "\"";
            break;
        case IndexFileProblem::Stale:
            why = "el índice de formas \"" + file +
                  "\" no corresponde a los archivos de datos instalados";
            break;
        case IndexFileProblem::Damaged:
        case IndexFileProblem::None:
            why = "el índice de formas \"" + file + "\" está dañado";
            break;
    }
    return "Aviso: " + why +
           "; se construye en memoria, lo que tarda un momento. Vuelva a instalar el programa para "
           "recuperarlo.";
}

const FormIndex& formIndexFor(const DataPaths& paths, std::ostream* notices) {
    return indexFor(paths, {}, notices);
}

FormIndexPreparation::FormIndexPreparation(const DataPaths& paths)
    : thread_([paths](std::stop_token stop) {
          try {
              indexFor(paths, stop, nullptr);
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
            << enclitic << '\t' << index.segmented(*a) << enclitic << '\t' << l.meaning << '\n';
    }
}

namespace {

// The longest piece of a line read at once: a longer line is cut after a blank or a sign,
// so that reading keeps to a few pages of memory whatever the input.
constexpr std::size_t kLongestPiece = 64 * 1024;

// Reads standard input a line at a time and prints each line's analyses, then flushes, so
// that a teacher's pipe gets its answers as it writes and a text of any length takes the
// same memory. A line that is not UTF-8 is read as Windows-1252 and said so, once.
void streamAnalyses(const FormIndex& index, std::istream& in, cli::Run& run) {
    std::ostream& out = *run.out;
    cli::printEvents(run.recorder.events, out);
    run.recorder.events.clear();
    bool noted = false;
    std::string piece;
    auto answer = [&](std::string_view bytes) {
        const ReadableText text = readableText(bytes);
        if (text.fromWindows1252 && !noted) {
            cli::printEvents(std::vector<cli::Event>{{"message", kReadAsWindows1252}}, out);
            noted = true;
        }
        for (const auto& t : textTokens(text.text)) printAnalyses(index, t, out);
    };
    std::streambuf& bytes = *in.rdbuf();
    for (int c = bytes.sbumpc();; c = bytes.sbumpc()) {
        if (c == std::char_traits<char>::eof()) break;
        if (c != '\n') {
            piece += static_cast<char>(c);
            if (piece.size() < kLongestPiece) continue;
            // Cut after the last byte that ends a word (an ASCII sign or blank: never inside a
            // UTF-8 letter nor before a combining mark); a piece without one is cut where it is.
            std::size_t cut = piece.size();
            while (cut > 0) {
                const auto b = static_cast<unsigned char>(piece[cut - 1]);
                if (b < 0x80 && !std::isalpha(b)) break;
                --cut;
            }
            if (cut == 0) cut = piece.size();
            answer(std::string_view(piece).substr(0, cut));
            piece.erase(0, cut);
            continue;
        }
        answer(piece);
        piece.clear();
        out.flush();
    }
    answer(piece);
    out.flush();
}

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
    if (fromStdin && run.out) {
        try {
            streamAnalyses(formIndexFor(run.session.paths(), &err), std::cin, run);
        } catch (const data::DataError& e) {
            run.recorder.note("message", e.what());
        }
        run.printWindow = [](const Screen&, std::ostream&) {};
        return 0;
    }
    if (fromStdin) {
        // One JSON object holds every line: the whole text is read first.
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
        const FormIndex& index = formIndexFor(run.session.paths(), &err);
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
