#include "ui/shell/app.hpp"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <QApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "core/common/version.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/session.hpp"
#include "core/shell/startup.hpp"
#include "data/data_files.hpp"
#include "ui/shell/artwork.hpp"
#include "ui/shell/navigator.hpp"

namespace latin::ui {
namespace {

// The texts of the print dialog that Qt's own Spanish leaves in English, by
// their English text (whatever Qt class shows them). Asked after Qt's
// translation, and only for what it does not translate.
class MissingSpanish : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        static const QHash<QString, QString> spanish{
            {"Double Sided Printing", "Impresión a doble cara"},
            {"Off", "No"},
            {"Long side binding", "Encuadernación por el lado largo"},
            {"Short side binding", "Encuadernación por el lado corto"},
            {"Pages", "Páginas"},
            {"Specify pages or ranges separated by commas. Ranges are specified by two numbers "
             "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             "Escribe páginas o intervalos separados por comas; un intervalo son dos números "
             "unidos por un guion. Por ejemplo, 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9."},
            {"Advanced", "Avanzadas"},
            {"There are conflicts in some options. Please fix them.",
             "Algunas opciones no son compatibles entre sí: corrígelas."},
        };
        return spanish.value(QString::fromUtf8(source));
    }
};

}  // namespace

bool installSpanishDialogs(QApplication& app) {
    // Qt's own Spanish for its standard dialogs and buttons (the printer
    // dialog, the message boxes' "Aceptar"), then ours for the few texts it
    // lacks; without Qt's files its dialogs stay in English and nothing else
    // changes.
    QApplication::installTranslator(new MissingSpanish(&app));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

std::optional<std::string> checkDataFiles(const DataPaths& paths) {
    return data::checkDataFiles(paths.lessons(), paths.dictionary());
}

int runProgram(int argc, char** argv) {
    // The package's version, for the technician who installed it; the program takes no other
    // argument.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--version") {
            std::printf("quirenda %s\n", kProgramVersion);
            return 0;
        }
    // Before Qt starts: without a screen it would abort with a message of its own in English.
    if (const auto problem = displayProblem([](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name);
            return value ? std::optional<std::string>(value) : std::nullopt;
        })) {
        std::fprintf(stderr, "quirenda: %s\n", problem->c_str());
        return kProgramExitNoDisplay;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUIRENDA"));
    QApplication::setWindowIcon(QIcon(art::laurel(QSize(64, 64))));
    // The program ends when its screens are all closed or "&Terminar" is
    // pressed, not when a window happens to be the last one shown.
    QApplication::setQuitOnLastWindowClosed(false);
    installSpanishDialogs(app);

    const DataPaths paths = locateData(QCoreApplication::applicationDirPath().toStdString());
    if (auto problem = checkDataFiles(paths)) {
        QMessageBox::critical(nullptr, QStringLiteral("QUIRENDA"),
                              QString::fromStdString(*problem));
        return kProgramExitDataFile;
    }

    Session session(paths);
    registerWorkingScreens(session);
    Navigator navigator(session);
    registerAllViews(navigator);
    session.start();
    navigator.renderAll();
    return app.exec();
}

}  // namespace latin::ui
