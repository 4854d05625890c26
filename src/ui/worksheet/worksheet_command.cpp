/*
 * Runs the command-line worksheet: runWorksheet parses the arguments, builds the sheet from the
 * lesson tables, writes it with writeWorksheetPdf and records the outcome. worksheetCommand
 * packages that handler with its name and help text. A Qt GUI application is created only once the
 * sheet has been built, and it uses the offscreen platform. After success, the run's window
 * printer prints the same sheet as tab-separated text.
 */
#include "ui/worksheet/worksheet_command.hpp"

#include <QGuiApplication>

#include <memory>
#include <ostream>

#include "core/verbal/lesson_data.hpp"
#include "core/worksheet/worksheet.hpp"
#include "data/database.hpp"
#include "ui/worksheet/worksheet_pdf.hpp"

namespace latin::ui {
namespace {

// Qt's PDF output needs an application object; the command line never shows a window, so it
// uses the offscreen platform whatever the desktop is.
void ensureApplication() {
    // An application that already exists is reused as it is.
    if (QCoreApplication::instance()) return;
    // Set before the application is constructed, because that is when the platform plugin is
    // chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because Qt keeps using argc and argv for as long as the application lives.
    // The application itself stays alive until the program exits.
    static int argc = 1;
    static char name[] = "quirenda-cli";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

// Each row is printed as its label followed by its cells, each cell after a tab. For example,
// label nom. with cells rosa and rosae prints as nom., tab, rosa, tab, rosae.
void printSheet(const worksheet::Sheet& sheet, std::ostream& out) {
    for (const auto& w : sheet.words) {
        out << "Palabra\t" << w.heading << "\n";
        if (!w.note.empty()) out << "Nota\t" << w.note << "\n";
        for (const auto& t : w.tables) {
            out << "Tabla\t" << t.title << "\n";
            for (const auto& r : t.rows) {
                out << r.label;
                for (const auto& c : r.cells) out << "\t" << c;
                out << "\n";
            }
        }
    }
}

int runWorksheet(const std::vector<std::string>& args, cli::Run& run, std::ostream& err) {
    std::string pdf;
    bool blank = false;
    std::vector<TenseKey> tenses;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool wantsValue = a == "--pdf" || a == "--tenses";
        // A value flag in last place, or followed by an empty argument, is a usage error. For
        // example, args {"--pdf"} alone gives i + 1 == size and the message about the missing file
        // name.
        if (wantsValue && (i + 1 == args.size() || args[i + 1].empty())) {
            err << "quirenda-cli: falta "
                << (a == "--pdf" ? "el nombre del archivo" : "la lista de tiempos") << " tras " << a
                << "\n";
            return cli::kExitUsage;
        }
        if (a == "--pdf") {
            // ++i consumes the value, so it is never read as an enunciado. A later --pdf replaces
            // an earlier one.
            pdf = args[++i];
        } else if (a == "--blank") {
            blank = true;
        } else if (a == "--tenses") {
            // Each --tenses appends to the list. One unknown name stops the run with status 2,
            // before any file is touched.
            for (const auto& name : worksheet::splitEnunciado(args[++i])) {
                const auto key = worksheet::parseTense(name);
                if (!key) {
                    err << "quirenda-cli: tiempo desconocido \"" << name << "\"\n";
                    return 2;
                }
                tenses.push_back(*key);
            }
        } else if (a.rfind("--", 0) == 0) {
            err << "quirenda-cli: opción desconocida \"" << a << "\"\n";
            return 2;
        } else {
            words.push_back(a);
        }
    }
    if (pdf.empty() || words.empty()) {
        err << "quirenda-cli: la ficha necesita --pdf ARCHIVO y al menos un enunciado\n";
        return 2;
    }
    // Without --tenses, the default tenses are used.
    if (tenses.empty()) tenses = worksheet::defaultTenses();
    worksheet::Sheet sheet;
    try {
        // The lessons come from the session's path. A data error is recorded as the message and
        // ends with kExitDataFile, before any Qt application is created.
        const verbal::LessonTables lessons(run.session.paths().lessons());
        sheet = worksheet::build(words, tenses, lessons);
    } catch (const data::DataError& e) {
        run.recorder.note("message", e.what());
        return cli::kExitDataFile;
    }
    ensureApplication();
    // writeWorksheetPdf returns a message only when writing failed.
    if (const auto failure = writeWorksheetPdf(sheet, QString::fromStdString(pdf), blank)) {
        run.recorder.note("message", failure->toStdString());
        return cli::kExitNotWritten;
    }
    run.recorder.note("pdf", pdf);
    // The sheet is captured by value, so the printer keeps its own copy after this function
    // returns.
    run.printWindow = [sheet](const Screen&, std::ostream& out) { printSheet(sheet, out); };
    return 0;
}

}  // namespace

// Name, usage line, help text and handler, in that order.
cli::Command worksheetCommand() {
    return {"ficha", "ficha --pdf ARCHIVO.pdf [--blank] [--tenses T1,T2...] ENUNCIADO...",
            "Escribe en ARCHIVO.pdf una ficha con la declinación o la conjugación de cada "
            "enunciado (\"rosa,rosae\", \"bonus,bona,bonum\", \"amo,amas,amare,amavi,amatum\"), "
            "segmentada como en las pantallas; con --blank deja las formas en blanco y pone las "
            "soluciones en la última página; --tenses elige los tiempos de los verbos (presente, "
            "imperfecto, futuro, perfecto, pluscuamperfecto, futuro-perfecto o un código como "
            "211).",
            runWorksheet};
}

}  // namespace latin::ui
