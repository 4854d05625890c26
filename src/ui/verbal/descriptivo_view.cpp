#include "ui/verbal/descriptivo_view.hpp"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/common/screen.hpp"
#include "ui/common/widgets.hpp"

namespace latin::ui {
namespace {

const QColor kRed(180, 0, 0);
const QColor kBlue(0, 0, 170);
const QColor kGreen(0, 128, 0);
const QColor kBlack(0, 0, 0);
const QColor kDarkBlue(0, 0, 110);

// A text box that keeps its Enter to itself: the box's own Enter step has
// run by then, and may have moved the focus onto a button.
class EnunciadoBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        QLineEdit::keyPressEvent(event);
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
    }
};

QFont bold(qreal points = 9.75) { return makeFont("MS Sans Serif", points, true); }

QPushButton* button(QWidget* parent, const char* name, int minWidth = 120) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(minWidth);
    b->setAutoDefault(false);
    return b;
}

QPushButton* informa(QWidget* parent, const char* name) {
    auto* b = button(parent, name, 30);
    b->setMaximumWidth(34);
    b->setFont(bold());
    return b;
}

QRadioButton* option(QWidget* parent, const char* name) {
    auto* o = new QRadioButton(parent);
    o->setObjectName(QString::fromLatin1(name));
    // The presenter decides what is selected; the widget only mirrors it.
    o->setAutoExclusive(false);
    return o;
}

}  // namespace

DescriptivoView::DescriptivoView(Screen& screen, Navigator& navigator) : ScreenView(screen, navigator) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 10, 12, 10);
    outer->setSpacing(8);

    // Enunciado, the buttons and the special type.
    auto* top = new QHBoxLayout;
    auto* frame1 = makeFrame(this, "Frame1");
    auto* e = new QGridLayout(frame1);
    auto* command2 = button(frame1, "Command2", 110);
    command2->setFont(bold());
    command2->setCursor(Qt::WhatsThisCursor);
    e->addWidget(command2, 0, 0, Qt::AlignLeft);
    auto* clip = makeLabel(frame1, "Clip", kBlack, makeFont("MS Sans Serif", 8.25));
    clip->setStyleSheet(QStringLiteral("background: #ffffe1; border: 1px solid black; padding: 1px 3px;"));
    clip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    e->addWidget(clip, 0, 1, 1, 2, Qt::AlignLeft);
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        const int col = i;
        e->addWidget(makeLabel(frame1, ("Label" + n.toStdString()).c_str(), kDarkBlue, makeFont("MS Sans Serif", 8.25, true)),
                     1, col);
        auto* box = new EnunciadoBox(frame1);
        box->setObjectName("Text" + n);
        box->setFont(bold());
        box->setMinimumWidth(130);
        e->addWidget(box, 2, col);
    }
    top->addWidget(frame1, 5);
    auto* buttons = new QGridLayout;
    buttons->addWidget(button(this, "Finalizar"), 0, 0);
    buttons->addWidget(button(this, "OtroVerbo"), 1, 0);
    buttons->addWidget(button(this, "Vale"), 1, 0);
    buttons->addWidget(button(this, "FormasNominales"), 2, 0);
    top->addLayout(buttons);
    auto* frame2 = makeFrame(this, "Frame2");
    auto* special = new QVBoxLayout(frame2);
    auto* perifrastica = new QCheckBox(frame2);
    perifrastica->setObjectName(QStringLiteral("Perifrastica"));
    special->addWidget(perifrastica);
    frame2->setMinimumWidth(140);
    top->addWidget(frame2);
    outer->addLayout(top);

    // Stems (each green copy in the very cell of its stem), classification
    // and theme vowel.
    auto* middle = new QHBoxLayout;
    auto* frame5 = makeFrame(this, "Frame5");
    auto* stems = new QGridLayout(frame5);
    const char* stemTitles[] = {"Label6", "Label7", "Label8"};
    const char* stemLabels[] = {"TemaPresente", "TemaPerfecto", "TemaSupino"};
    const char* greens[] = {"Verde1", "Verde2", "Verde3"};
    for (int i = 0; i < 3; ++i) {
        auto* title = makeLabel(frame5, stemTitles[i], kBlack, makeFont("MS Sans Serif", 8.25, true), Qt::AlignCenter);
        title->setCursor(Qt::WhatsThisCursor);
        stems->addWidget(title, 0, i);
        auto* stem = makeLabel(frame5, stemLabels[i], kRed, bold(12), Qt::AlignCenter);
        stem->setMinimumWidth(150);
        stems->addWidget(stem, 1, i);
        stems->addWidget(makeLabel(frame5, greens[i], kGreen, bold(12), Qt::AlignCenter), 1, i);
    }
    middle->addWidget(frame5, 5);
    auto* frame7 = makeFrame(this, "Frame7");
    auto* c = new QVBoxLayout(frame7);
    auto* conjugacion = makeLabel(frame7, "Conjugacion", kBlue, bold(), Qt::AlignCenter);
    conjugacion->setWordWrap(true);
    c->addWidget(conjugacion);
    frame7->setMinimumWidth(260);
    middle->addWidget(frame7, 3);
    auto* frame8 = makeFrame(this, "Frame8");
    auto* v = new QVBoxLayout(frame8);
    v->addWidget(makeLabel(frame8, "VocalT", kGreen, bold(12), Qt::AlignCenter));
    frame8->setMinimumWidth(90);
    middle->addWidget(frame8, 1);
    outer->addLayout(middle);

    // Tense, mood and voice, with their explanations and the two ways of asking.
    auto* choices = new QHBoxLayout;
    auto* frameTiempo = makeFrame(this, "FrameTiempo");
    auto* t = new QGridLayout(frameTiempo);
    const char* tenses[] = {"Presente", "Imperfecto", "Futuro", "PreteritoPerfecto", "Preteritopluscuamperfecto",
                            "FuturoPerfecto"};
    for (int i = 0; i < 6; ++i) t->addWidget(option(frameTiempo, tenses[i]), i % 3, i / 3);
    choices->addWidget(frameTiempo, 4);
    choices->addWidget(informa(this, "InformaTiempo"), 0, Qt::AlignTop);
    auto* frameModo = makeFrame(this, "FrameModo");
    auto* m = new QVBoxLayout(frameModo);
    for (const char* mood : {"Indicativo", "Subjuntivo", "Imperativo"}) m->addWidget(option(frameModo, mood));
    choices->addWidget(frameModo, 2);
    choices->addWidget(informa(this, "InformaModo"), 0, Qt::AlignTop);
    auto* frameVoz = makeFrame(this, "FrameVoz");
    auto* vz = new QVBoxLayout(frameVoz);
    for (const char* voice : {"Activa", "Pasiva"}) vz->addWidget(option(frameVoz, voice));
    vz->addStretch();
    choices->addWidget(frameVoz, 1);
    choices->addWidget(informa(this, "InformaBloqueo"), 0, Qt::AlignTop);
    auto* ask = new QVBoxLayout;
    ask->addWidget(button(this, "Actualizar"));
    ask->addWidget(button(this, "Auto"));
    ask->addStretch();
    choices->addLayout(ask);
    outer->addLayout(choices);

    // The forms: the tense name in a box, three singular persons, a gap,
    // three plural persons, and the model translation.
    auto* frame6 = makeFrame(this, "Frame6");
    auto* f = new QVBoxLayout(frame6);
    auto* name = makeLabel(frame6, "TiempoModoVoz", kBlue, bold(11), Qt::AlignCenter);
    name->setFrameShape(QFrame::Box);
    name->setMinimumHeight(30);
    f->addWidget(name);
    QFont forms = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    forms.setPointSizeF(12);
    forms.setBold(true);
    const char* persons[] = {"PrimeraS", "SegundaS", "TerceraS", "PrimeraP", "SegundaP", "TerceraP"};
    for (int i = 0; i < 6; ++i) {
        if (i == 3) f->addSpacing(14);
        auto* l = makeLabel(frame6, persons[i], kBlack, forms);
        l->setIndent(40);
        f->addWidget(l);
    }
    f->addSpacing(8);
    f->addWidget(makeLabel(frame6, "Traduccion", kBlue, bold(11)));
    f->addStretch();
    outer->addWidget(frame6, 1);

    // The dispatch options are never shown; they exist so that the form and
    // the widgets name the same controls.
    auto* frame3 = makeFrame(this, "Frame3");
    auto* d = new QHBoxLayout(frame3);
    d->addWidget(option(frame3, "PeriSi"));
    d->addWidget(option(frame3, "PeriNo"));
    frame3->hide();

    bindControls();
}

void DescriptivoView::keyPressEvent(QKeyEvent* event) {
    // Enter in a text box arrives through the box itself; elsewhere it goes
    // to the screen with the focused control's name ("Cons&ultar" is the
    // screen's default button).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget* focused = focusWidget();
        const std::string control = focused ? focused->objectName().toStdString() : std::string{};
        forward([&](Screen& s) { s.onKeyEnter(control); });
        return;
    }
    ScreenView::keyPressEvent(event);
}

}  // namespace latin::ui
