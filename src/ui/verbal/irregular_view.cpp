/*
 * Builds the irregular verbs screen as three columns side by side: the tense, mood and voice
 * options; the chosen tense's heading, six forms and translation; and the verb buttons with a
 * close button under them. Here each widget only gets its object name, font, colour and place. The
 * constructor ends with bindControls, once every named control exists.
 */
#include "ui/verbal/irregular_view.hpp"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/common/screen.hpp"
#include "ui/common/widgets.hpp"

namespace latin::ui {
namespace {

// Colour of the six form labels; the tense heading uses the local black.
const QColor kDarkRed(128, 0, 0);
const QColor kBlack(0, 0, 0);

// Every one of the eleven options on this screen goes through here, so all get the bold 9-point
// font.
QRadioButton* option(QWidget* parent, const char* name) {
    auto* o = makeOption(parent, name);
    o->setFont(boldFont(9));
    return o;
}

// Verb buttons are built here rather than with makeButton: bold 10-point text, at least 130 by 30.
// With autoDefault off, focusing one does not make it the button that Enter presses.
QPushButton* button(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setFont(boldFont(10));
    b->setMinimumSize(130, 30);
    return b;
}

}  // namespace

IrregularView::IrregularView(Screen& screen, Navigator& navigator) : ScreenView(screen, navigator) {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(12, 10, 12, 10);
    outer->setSpacing(12);

    // Tense, mood and voice, one frame under the other.
    auto* choices = new QVBoxLayout;
    auto* frame1 = makeFrame(this, "Frame1");
    auto* t = new QVBoxLayout(frame1);
    for (const char* o : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"})
        t->addWidget(option(frame1, o));
    choices->addWidget(frame1);
    // Frame3 is added before Frame2, so it stands second in the column and Frame2 stands last.
    auto* frame3 = makeFrame(this, "Frame3");
    auto* m = new QVBoxLayout(frame3);
    for (const char* o : {"Option9", "Option10", "Option11"}) m->addWidget(option(frame3, o));
    choices->addWidget(frame3);
    auto* frame2 = makeFrame(this, "Frame2");
    auto* v = new QVBoxLayout(frame2);
    for (const char* o : {"Option7", "Option8"}) v->addWidget(option(frame2, o));
    choices->addWidget(frame2);
    choices->addStretch();
    // The stretch factors 3, 6 and 2 share the spare width among the three columns. For example,
    // 110 spare pixels split as 30, 60 and 20.
    outer->addLayout(choices, 3);

    // The tense name, the six forms (a gap between singular and plural) and
    // the model translation.
    auto* shown = new QVBoxLayout;
    auto* frame4 = makeFrame(this, "Frame4");
    auto* h = new QVBoxLayout(frame4);
    auto* label1 = makeLabel(frame4, "Label1", kBlack, boldFont(11), Qt::AlignCenter);
    label1->setWordWrap(true);
    label1->setMinimumHeight(28);
    h->addWidget(label1);
    shown->addWidget(frame4);
    auto* frame5 = makeFrame(this, "Frame5");
    auto* f = new QVBoxLayout(frame5);
    // A fixed-width system font keeps the letters of the six forms in line from one row to the
    // next.
    QFont forms = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    forms.setPointSizeF(12);
    forms.setBold(true);
    const char* persons[] = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7"};
    for (int i = 0; i < 6; ++i) {
        // With i == 3, the 14-pixel gap falls between Label4 and Label5.
        if (i == 3) f->addSpacing(14);
        auto* l = makeLabel(frame5, persons[i], kDarkRed, forms);
        l->setIndent(30);
        l->setMinimumHeight(24);
        f->addWidget(l);
    }
    // The stretch takes up frame5's extra height (stretch 1 in its column), so the six labels stay
    // close together.
    f->addStretch();
    shown->addWidget(frame5, 1);
    auto* frame6 = makeFrame(this, "Frame6");
    auto* tr = new QVBoxLayout(frame6);
    auto* traduccion = makeLabel(frame6, "Traduccion", colours::kBlue, boldFont(11));
    traduccion->setWordWrap(true);
    traduccion->setMinimumHeight(28);
    tr->addWidget(traduccion);
    shown->addWidget(frame6);
    outer->addLayout(shown, 6);

    // The verbs, and the close button under them.
    auto* right = new QVBoxLayout;
    auto* seleccion = makeFrame(this, "Seleccion");
    auto* s = new QVBoxLayout(seleccion);
    // The order of this list is the top-to-bottom order of the buttons, not the numeric order of
    // their names.
    for (const char* b : {"Command1", "Command2", "Command8", "Command5", "Command7", "Command6",
                          "Command3", "Command4", "Command10", "Command11"}) {
        auto* verb = button(seleccion, b);
        // Only the first verb button shows the pointing hand.
        if (std::string_view(b) == "Command1") verb->setCursor(Qt::PointingHandCursor);
        s->addWidget(verb);
    }
    right->addWidget(seleccion);
    right->addStretch();
    // Command9 gets no text here, only the style's standard close icon at 32 pixels, centred under
    // the verbs.
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("Command9"));
    close->setAutoDefault(false);
    close->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    close->setIconSize(QSize(32, 32));
    close->setMinimumSize(64, 48);
    right->addWidget(close, 0, Qt::AlignHCenter);
    outer->addLayout(right, 2);

    // Comes last, after every control above has been created with its object name.
    bindControls();
}

}  // namespace latin::ui
