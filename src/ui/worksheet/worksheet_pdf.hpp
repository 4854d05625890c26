#pragma once
// Worksheets as PDF files, written by Qt's own PDF output (no printer, no display needed), and
// the "Ficha en PDF…" offer of the screens that show a word's paradigm.
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "core/worksheet/worksheet.hpp"

namespace latin::ui {

class ScreenView;

// The sheet as HTML for Qt's rich text: one titled block per word; with blank, the form cells
// are left empty for the pupil and the answers follow on a page of their own.
QString worksheetHtml(const worksheet::Sheet& sheet, bool blank);

// Writes the sheet to path, whole or not at all: the PDF is written beside it under another
// name and renamed only once it reads back as a complete PDF. Nothing when it was written;
// otherwise the Spanish reason (a folder, a read-only file, a folder that does not exist or
// cannot be written, a write that failed), and the file that was there is left as it was.
std::optional<QString> writeWorksheetPdf(const worksheet::Sheet& sheet, const QString& path,
                                         bool blank);

// A context menu on the view ("Ficha en PDF…", "Ficha para completar en PDF…") and the
// shortcut Ctrl+F: the word in the screen's boxes as the screen shows it (its degree, its
// tense), saved where the pupil chooses.
void offerWorksheet(ScreenView& view);

}  // namespace latin::ui
