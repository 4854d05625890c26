#pragma once
// Worksheets as PDF files, written by Qt's own PDF output (no printer, no display needed), and
// the "Ficha en PDF…" offer of the screens that show a word's paradigm.
#include <QString>

#include <string>
#include <vector>

#include "core/worksheet/worksheet.hpp"

namespace latin::ui {

class ScreenView;

// The sheet as HTML for Qt's rich text: one titled block per word; with blank, the form cells
// are left empty for the pupil and the answers follow on a page of their own.
QString worksheetHtml(const worksheet::Sheet& sheet, bool blank);

// Writes the sheet to path; false when the file cannot be written.
bool writeWorksheetPdf(const worksheet::Sheet& sheet, const QString& path, bool blank);

// A context menu on the view ("Ficha en PDF…", "Ficha para completar en PDF…") and the
// shortcut Ctrl+F: the word in the named boxes of the screen, saved where the pupil chooses.
void offerWorksheet(ScreenView& view, std::vector<std::string> boxes);

}  // namespace latin::ui
