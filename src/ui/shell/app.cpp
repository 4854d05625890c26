#include "ui/shell/app.hpp"

#include <cstdio>
#include <string_view>

#include <QApplication>
#include <QMessageBox>

#include "core/common/version.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/session.hpp"
#include "data/database.hpp"
#include "ui/shell/artwork.hpp"
#include "ui/shell/navigator.hpp"

namespace latin::ui {
namespace {

struct RequiredFile {
    std::string path;
    std::vector<const char*> tables;
};

}  // namespace

std::optional<std::string> checkDataFiles(const DataPaths& paths) {
    const RequiredFile files[] = {
        {paths.lessons(), {"DATOS", "IRREG", "PRACTICA"}},
        {paths.dictionary(), {"tabladic"}},
    };
    for (const auto& f : files) {
        try {
            const auto db = data::Database::open(f.path);
            for (const char* table : f.tables)
                if (!db.hasTable(table)) return data::damagedFileMessage(db.fileName());
        } catch (const data::DataError& e) {
            return std::string(e.what());
        }
    }
    return std::nullopt;
}

int runProgram(int argc, char** argv) {
    // The package's version, for the technician who installed it; the program takes no other
    // argument.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--version") {
            std::printf("quirenda %s\n", kProgramVersion);
            return 0;
        }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUIRENDA"));
    QApplication::setWindowIcon(QIcon(art::laurel(QSize(64, 64))));
    // The program ends when its screens are all closed or "&Terminar" is
    // pressed, not when a window happens to be the last one shown.
    QApplication::setQuitOnLastWindowClosed(false);

    const DataPaths paths = locateData(QCoreApplication::applicationDirPath().toStdString());
    if (auto problem = checkDataFiles(paths)) {
        QMessageBox::critical(nullptr, QStringLiteral("QUIRENDA"),
                              QString::fromStdString(*problem));
        return 1;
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
