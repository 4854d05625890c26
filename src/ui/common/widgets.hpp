#pragma once
// Small helpers that every screen's view uses to build its named widgets.
#include <QFont>
#include <QGroupBox>
#include <QLabel>

namespace latin::ui {

// A label named after its control, plain text, in a given colour and font.
QLabel* makeLabel(QWidget* parent, const char* name, const QColor& colour, const QFont& font,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// A font by family and size in points, as the screens give them.
QFont makeFont(const char* family, qreal points, bool bold = false, bool italic = false);

// A frame (group box) named after its control.
QGroupBox* makeFrame(QWidget* parent, const char* name);

}  // namespace latin::ui
