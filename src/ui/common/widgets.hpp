#pragma once
// Small helpers that every screen's view uses to build its named widgets.
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace latin::ui {

// The screens' colours, as their captions name them.
namespace colours {
inline const QColor kRed(180, 0, 0);
inline const QColor kBlue(0, 0, 160);
inline const QColor kDarkBlue(0, 0, 110);
inline const QColor kGreen(0, 120, 0);
inline const QColor kBlack(0, 0, 0);
}  // namespace colours

// A box of an enunciado, which keeps its Enter to itself: the box's own Enter
// step has run by then and may have moved the focus onto a button, which must
// not be pressed by the same key.
class EnunciadoLineEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A label named after its control, plain text, in a given colour and font.
QLabel* makeLabel(QWidget* parent, const char* name, const QColor& colour, const QFont& font,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// A font by family and size in points, as the screens give them.
QFont makeFont(const char* family, qreal points, bool bold = false, bool italic = false);

// The screens' bold type: "MS Sans Serif", 9.75 points unless told.
QFont boldFont(qreal points = 9.75);

// An option button named after its control. The options of a frame are one
// group (announced as radio buttons, one Tab stop, the arrows move the
// choice); the presenter still decides what is selected, and the view shows
// its choice, none included.
QRadioButton* makeOption(QWidget* parent, const char* name);

// A push button named after its control that Enter does not press by
// itself (the screens decide what Enter does).
QPushButton* makeButton(QWidget* parent, const char* name, int minWidth);

// A pop-up tip label (Clip …): light yellow, single border, sized to its text.
QLabel* makeTipLabel(QWidget* parent, const char* name);

// A frame (group box) named after its control.
QGroupBox* makeFrame(QWidget* parent, const char* name);

// A frame with the "?" that explains its options at the right end of its
// title line, where it plainly belongs to that frame and to no other. The
// "?" stays outside the frame (a sibling over its corner), so that a
// disabled frame does not lock its explanation.
QLayout* withExplanation(QWidget* frame, QWidget* question);

}  // namespace latin::ui
