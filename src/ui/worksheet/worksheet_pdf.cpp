/*
 * Turns a worksheet sheet into HTML and then into an A4 PDF, and offers this from a screen through
 * two actions. tableHtml renders one table, wordsHtml sets each word's tables in rows, and
 * worksheetHtml wraps them in a page. On a sheet with blank forms, worksheetHtml adds a solutions
 * section after a page break. writeWorksheetPdf prints that HTML through a QTextDocument into a
 * temporary file beside the target, checks the bytes written and renames the file into place.
 * offerWorksheet builds the sheet for the screen's current word and hands it to writeWorksheetPdf.
 */
#include "ui/worksheet/worksheet_pdf.hpp"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QShortcut>
#include <QTemporaryFile>
#include <QTextDocument>

#include <filesystem>
#include <system_error>

#include "core/common/screen.hpp"
#include "core/shell/session.hpp"
#include "core/verbal/lesson_data.hpp"
#include "core/worksheet/screen_request.hpp"
#include "data/database.hpp"
#include "ui/common/screen_view.hpp"
#include "ui/shell/navigator.hpp"

namespace latin::ui {
namespace {

// Every text from the sheet is escaped here before it enters the HTML, so a < or & in a word
// cannot break the markup.
QString esc(const std::string& s) {
    return QString::fromStdString(s).toHtmlEscaped();
}

QString tableHtml(const worksheet::Table& t, bool blank) {
    QString h = QStringLiteral(
        "<table border='1' cellspacing='0' cellpadding='5' style='border-collapse:collapse;"
        " border-color:#777;'>");
    // The title spans the label column plus one column per data column: two columns give colspan
    // 3.
    h += QStringLiteral(
             "<tr><th colspan='%1' style='background:#e8eef8; color:#1a237e;'>%2</th></tr>")
             .arg(t.columns.size() + 1)
             .arg(esc(t.title));
    // The heading row appears only when at least one column name is non-empty.
    bool headings = false;
    for (const auto& c : t.columns) headings = headings || !c.empty();
    if (headings) {
        h += QStringLiteral("<tr><th></th>");
        for (const auto& c : t.columns)
            h += QStringLiteral("<th style='white-space:nowrap;'>%1</th>").arg(esc(c));
        h += QStringLiteral("</tr>");
    }
    for (const auto& r : t.rows) {
        // The row label stays even on a blank sheet, so the pupil knows which form goes in each
        // row.
        h += QStringLiteral("<tr><td style='color:#8b0000; white-space:nowrap;'><b>%1</b></td>")
                 .arg(esc(r.label));
        for (const auto& cell : r.cells) {
            // A blank cell leaves the pupil room to write the form.
            if (blank)
                h += QStringLiteral("<td width='170'>&nbsp;</td>");
            else
                h += QStringLiteral("<td style='white-space:nowrap;'>%1</td>").arg(esc(cell));
        }
        h += QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table>");
}

QString wordsHtml(const worksheet::Sheet& sheet, bool blank) {
    QString h;
    for (const auto& w : sheet.words) {
        h += QStringLiteral("<h2 style='color:#1a237e;'>%1</h2>").arg(esc(w.heading));
        if (!w.note.empty()) h += QStringLiteral("<p><i>%1</i></p>").arg(esc(w.note));
        // Narrow tables two by two (the singular beside the plural, tense beside tense); the
        // adjectives' three gender columns take the page's width, one table under another.
        const bool wide = !w.tables.empty() && w.tables.front().columns.size() > 1;
        const std::size_t perRow = wide ? 1 : 2;
        h += QStringLiteral("<table cellspacing='0' cellpadding='6'>");
        for (std::size_t i = 0; i < w.tables.size(); i += perRow) {
            h += QStringLiteral("<tr>");
            // j stops at the end of the list, so an odd last table stands alone in its row.
            for (std::size_t j = i; j < i + perRow && j < w.tables.size(); ++j)
                h += QStringLiteral("<td valign='top'>") + tableHtml(w.tables[j], blank) +
                     QStringLiteral("</td>");
            h += QStringLiteral("</tr>");
        }
        h += QStringLiteral("</table>");
    }
    return h;
}

}  // namespace

QString worksheetHtml(const worksheet::Sheet& sheet, bool blank) {
    QString h = QStringLiteral("<html><body style='font-family:DejaVu Sans; font-size:10pt;'>");
    h += QStringLiteral("<h1 style='color:#8b0000;'>Ficha de morfología latina</h1>");
    // The line for name and date appears only on the sheet that is to be completed.
    if (blank)
        h += QStringLiteral(
            "<p>Nombre: ______________________________ &nbsp; Fecha: ____________</p>");
    h += wordsHtml(sheet, blank);
    // The solutions repeat the same words with blank false, so their cells show the forms.
    if (blank) {
        h += QStringLiteral("<h1 style='color:#8b0000; page-break-before:always;'>Soluciones</h1>");
        h += wordsHtml(sheet, false);
    }
    return h + QStringLiteral("</body></html>");
}

// Returns nullopt on success. On failure it returns a Spanish message that names the path with
// native separators.
std::optional<QString> writeWorksheetPdf(const worksheet::Sheet& sheet, const QString& path,
                                         bool blank) {
    const QFileInfo target(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (target.isDir())
        return QStringLiteral("%1 es una carpeta: escribe el nombre del archivo PDF.").arg(shown);
    // A file without its owner's write permission is one somebody chose to keep, whoever runs
    // the program: the rename below would otherwise replace it.
    if (target.exists() &&
        (!target.isWritable() || !(target.permissions() & QFileDevice::WriteOwner)))
        return QStringLiteral("El archivo %1 es de solo lectura: no se ha cambiado.").arg(shown);
    // The folder is taken from the absolute path, so a bare file name refers to the working
    // directory.
    const QDir folder = target.absoluteDir();
    if (!folder.exists())
        return QStringLiteral("No existe la carpeta %1.")
            .arg(QDir::toNativeSeparators(folder.path()));

    // The sheet goes to a temporary file beside the target and takes its name only when it was
    // written whole, so that a full disk or a failed write never leaves half a PDF (nor
    // destroys the sheet that was there before).
    QTemporaryFile temporary(folder.filePath(QStringLiteral(".ficha-XXXXXX.pdf")));
    // The temporary file sits in the same folder as the target, so the final rename stays on one
    // file system. The XXXXXX is replaced with unique characters when the file is opened.
    if (!temporary.open())
        return QStringLiteral("No se puede escribir en la carpeta %1.")
            .arg(QDir::toNativeSeparators(folder.path()));
    // The same message serves every failure from here on. Auto-removal is still on, so each of
    // those returns deletes the temporary file.
    const QString failed = QStringLiteral(
                               "No se ha podido escribir el archivo %1 (¿está lleno el disco?): "
                               "no se ha cambiado nada.")
                               .arg(shown);
    {
        // The writer and the document live only inside this block, so both are gone before the
        // file is flushed and checked.
        QPdfWriter writer(&temporary);
        // A refused A4 page size counts as a failed write.
        if (!writer.setPageSize(QPageSize(QPageSize::A4))) return failed;
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("Ficha de morfología latina"));
        writer.setCreator(QStringLiteral("QUIRENDA"));
        QTextDocument doc;
        doc.setHtml(worksheetHtml(sheet, blank));
        doc.print(&writer);
    }
    if (!temporary.flush() || temporary.error() != QFileDevice::NoError) return failed;
    // What reached the disk is read back: a PDF starts with %PDF- and ends with %%EOF.
    {
        // The file is reopened by name for reading, apart from the temporary file's own handle.
        QFile written(temporary.fileName());
        if (!written.open(QIODevice::ReadOnly)) return failed;
        const QByteArray head = written.read(5);
        const qint64 size = written.size();
        // A file under 16 bytes cannot hold both markers. The last 16 bytes are trimmed, so
        // whitespace after %%EOF still passes.
        if (size < 16 || !written.seek(size - 16)) return failed;
        const QByteArray tail = written.read(16).trimmed();
        if (head != "%PDF-" || !tail.endsWith("%%EOF")) return failed;
    }
    // QTemporaryFile creates the file readable and writable by its owner only. The finished sheet
    // is also made readable by group and others.
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // The name is taken before the close, and the file is closed before the rename.
    const std::string writtenName = temporary.fileName().toStdString();
    temporary.close();
    std::error_code ec;
    // This overload reports failure in ec instead of throwing.
    std::filesystem::rename(writtenName, path.toStdString(), ec);
    if (ec) return failed;
    // Auto-removal is turned off only after a successful rename. On every earlier return, the
    // temporary file is deleted when it goes out of scope.
    temporary.setAutoRemove(false);
    return std::nullopt;
}

void offerWorksheet(ScreenView& view) {
    // Captures the view by reference. The actions that call it are children of the view, so they
    // cannot outlive it.
    auto save = [&view](bool blank) {
        const auto request = worksheet::requestOf(view.screen());
        // No request means the screen holds no word to build a sheet from.
        if (!request) {
            QMessageBox::information(
                &view, QStringLiteral("Ficha en PDF"),
                QStringLiteral("Escribe primero el enunciado de una palabra."));
            return;
        }
        const auto forms = worksheet::splitEnunciado(request->enunciado);
        // The suggested file lies in the home folder and is named after the first form of the
        // enunciado.
        const QString suggested = QDir::home().filePath(
            QStringLiteral("Ficha de %1.pdf").arg(QString::fromStdString(forms.front())));
        const QString path =
            QFileDialog::getSaveFileName(&view, QStringLiteral("Guardar la ficha en PDF"),
                                         suggested, QStringLiteral("Documentos PDF (*.pdf)"));
        // An empty path means the dialog was cancelled.
        if (path.isEmpty()) return;
        try {
            // The lesson tables are loaded afresh on each save. A data error while loading or
            // building is shown as a warning.
            const verbal::LessonTables lessons(view.navigator().session().paths().lessons());
            const auto sheet = worksheet::build(*request, lessons);
            if (const auto failure = writeWorksheetPdf(sheet, path, blank))
                QMessageBox::warning(&view, QStringLiteral("Ficha en PDF"), *failure);
        } catch (const data::DataError& e) {
            QMessageBox::warning(&view, QStringLiteral("Ficha en PDF"),
                                 QString::fromStdString(e.what()));
        }
    };
    auto* full = new QAction(QStringLiteral("Ficha en PDF…"), &view);
    full->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    // Ctrl+F fires only while focus is inside this view or one of its children.
    full->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(full, &QAction::triggered, &view, [save] { save(false); });
    auto* blank = new QAction(QStringLiteral("Ficha para completar en PDF…"), &view);
    // The blank version has no shortcut, so it is reached through the context menu.
    QObject::connect(blank, &QAction::triggered, &view, [save] { save(true); });
    view.addAction(full);
    view.addAction(blank);
    // The right-click menu lists the view's actions, and these two are among them.
    view.setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace latin::ui
