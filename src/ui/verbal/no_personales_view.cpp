#include "ui/verbal/no_personales_view.hpp"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/common/screen.hpp"
#include "ui/common/widgets.hpp"
#include "ui/shell/navigator.hpp"

namespace latin::ui {
namespace {

using colours::kBlack;
using colours::kBlue;
using colours::kDarkBlue;
using colours::kGreen;
using colours::kRed;

QPushButton* button(QWidget* parent, const char* name, int minWidth = 140) {
    return makeButton(parent, name, minWidth);
}

QRadioButton* option(QWidget* parent, const char* name) {
    auto* o = makeOption(parent, name);
    o->setFont(boldFont());
    return o;
}

QPushButton* informa(QWidget* parent, const char* name) {
    auto* b = button(parent, name, 30);
    // As tall as its frame's title line, at whose end it stands.
    b->setFixedSize(30, 22);
    b->setFont(boldFont());
    return b;
}

// Controls that come and go keep their room while hidden, so that nothing
// moves under the pupil's pointer.
template <typename W>
W* keepPlace(W* w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
    return w;
}

}  // namespace

NoPersonalesView::NoPersonalesView(Screen& screen, Navigator& navigator)
    : ScreenView(screen, navigator) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 8, 10, 8);
    outer->setSpacing(6);

    // Enunciado above stems and classification on the left; the buttons in a
    // column of their own on the right.
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* frame1 = makeFrame(this, "Frame1");
    auto* e = new QGridLayout(frame1);
    e->setVerticalSpacing(4);
    auto* command2 = button(frame1, "Command2", 110);
    command2->setFont(boldFont());
    e->addWidget(command2, 0, 0, Qt::AlignLeft);
    auto* clip = keepPlace(makeTipLabel(frame1, "Clip"));
    // The tip comes and goes beside the button without changing the row.
    clip->setFixedHeight(command2->sizeHint().height());
    e->addWidget(clip, 0, 1, 1, 3, Qt::AlignLeft);
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        auto* label = keepPlace(makeLabel(frame1, ("Label" + n.toStdString()).c_str(), kDarkBlue,
                                          makeFont("MS Sans Serif", 8.25, true),
                                          Qt::AlignLeft | Qt::AlignBottom));
        label->setWordWrap(true);
        e->addWidget(label, 1, i);
        auto* box = keepPlace(new EnunciadoLineEdit(frame1));
        box->setObjectName("Text" + n);
        box->setFont(boldFont());
        box->setMinimumWidth(90);
        e->addWidget(box, 2, i);
        e->setColumnStretch(i, 1);
    }
    left->addWidget(frame1);

    // Stems, each green copy in the very cell of its stem so that the two
    // take turns on the same spot; classification and theme vowel.
    auto* middle = new QHBoxLayout;
    auto* frame5 = makeFrame(this, "Frame5");
    auto* stems = new QGridLayout(frame5);
    const char* stemTitles[] = {"Label6", "Label7", "Label8"};
    const char* stemLabels[] = {"TemaPresente", "TemaPerfecto", "TemaSupino"};
    const char* greens[] = {"Verde1", "Verde2", "Verde3"};
    for (int i = 0; i < 3; ++i) {
        auto* title = makeLabel(frame5, stemTitles[i], kBlack,
                                makeFont("MS Sans Serif", 8.25, true), Qt::AlignCenter);
        title->setWordWrap(true);
        title->setMinimumHeight(2 * title->fontMetrics().lineSpacing() + 2);
        stems->addWidget(title, 0, i);
        auto* stem =
            keepPlace(makeLabel(frame5, stemLabels[i], kRed, boldFont(12), Qt::AlignCenter));
        stem->setMinimumHeight(26);
        stems->addWidget(stem, 1, i);
        stems->addWidget(
            keepPlace(makeLabel(frame5, greens[i], kGreen, boldFont(12), Qt::AlignCenter)), 1, i);
        stems->setColumnStretch(i, 1);
    }
    middle->addWidget(frame5, 5);
    auto* frame7 = makeFrame(this, "Frame7");
    auto* c = new QVBoxLayout(frame7);
    auto* conjugacion = makeLabel(frame7, "Conjugacion", kBlue, boldFont(), Qt::AlignCenter);
    conjugacion->setWordWrap(true);
    // Room for the longest classification, so that the rows below stay put
    // whichever verb is typed.
    conjugacion->setMinimumHeight(4 * conjugacion->fontMetrics().lineSpacing() + 4);
    c->addWidget(conjugacion);
    middle->addWidget(frame7, 4);
    auto* frame8 = makeFrame(this, "Frame8");
    auto* v = new QVBoxLayout(frame8);
    v->addWidget(makeLabel(frame8, "VocalT", kGreen, boldFont(12), Qt::AlignCenter));
    frame8->setMinimumWidth(80);
    middle->addWidget(frame8, 1);
    left->addLayout(middle);
    top->addLayout(left, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(button(this, "Finalizar"));
    // "&Seguir" stands at the place of "&Nuevo": one is shown at a time.
    auto* stage = new QGridLayout;
    stage->setContentsMargins(0, 0, 0, 0);
    stage->addWidget(keepPlace(button(this, "OtroVerbo")), 0, 0);
    stage->addWidget(keepPlace(button(this, "Vale")), 0, 0);
    side->addLayout(stage);
    side->addWidget(keepPlace(button(this, "FormasPersonales")));
    side->addStretch();
    top->addLayout(side);
    outer->addLayout(top);

    // Class, tense and voice, each "?" beside the options it explains.
    auto* choices = new QHBoxLayout;
    auto* frameModo = makeFrame(this, "FrameModo");
    auto* m = new QGridLayout(frameModo);
    m->setVerticalSpacing(2);
    m->addWidget(makeLabel(frameModo, "Label9", kDarkBlue, makeFont("MS Sans Serif", 8.25, true)),
                 0, 0);
    m->addWidget(makeLabel(frameModo, "Label10", kDarkBlue, makeFont("MS Sans Serif", 8.25, true)),
                 0, 1);
    m->addWidget(option(frameModo, "Infinitivo"), 1, 0);
    m->addWidget(option(frameModo, "Gerundio"), 2, 0);
    m->addWidget(option(frameModo, "Supino"), 3, 0);
    m->addWidget(option(frameModo, "Participio"), 1, 1);
    m->addWidget(option(frameModo, "Gerundivo"), 2, 1);
    choices->addLayout(withExplanation(frameModo, keepPlace(informa(this, "InformaClase"))), 4);
    auto* frameTiempo = makeFrame(this, "FrameTiempo");
    auto* t = new QVBoxLayout(frameTiempo);
    t->setSpacing(2);
    for (const char* tense : {"Presente", "Perfecto", "Futuro"})
        t->addWidget(option(frameTiempo, tense));
    choices->addLayout(withExplanation(frameTiempo, keepPlace(informa(this, "InformaTiempo"))), 2);
    auto* frameVoz = makeFrame(this, "FrameVoz");
    auto* vz = new QVBoxLayout(frameVoz);
    vz->setSpacing(2);
    for (const char* voice : {"Activa", "Pasiva"}) vz->addWidget(option(frameVoz, voice));
    vz->addStretch();
    choices->addLayout(withExplanation(frameVoz, keepPlace(informa(this, "InformaBloqueo"))), 2);
    outer->addLayout(choices);

    // The form: its name in a box, the heading with the first row beside it,
    // three rows, the model translation, and "&Flexión" with its tag.
    auto* frame6 = makeFrame(this, "Frame6");
    auto* f = new QVBoxLayout(frame6);
    f->setSpacing(2);
    auto* name = makeLabel(frame6, "TiempoModoVoz", kBlue, boldFont(11), Qt::AlignCenter);
    name->setFrameShape(QFrame::Box);
    name->setMinimumHeight(28);
    f->addWidget(name);
    QFont forms = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    forms.setPointSizeF(12);
    forms.setBold(true);
    auto* headRow = new QHBoxLayout;
    headRow->addWidget(keepPlace(makeLabel(frame6, "Cabecera", kBlack, boldFont())));
    auto* row0 = keepPlace(makeLabel(frame6, "LaForma0", kRed, forms));
    headRow->addWidget(row0, 1);
    f->addLayout(headRow);
    for (const char* row : {"LaForma1", "LaForma", "LaForma3"}) {
        auto* l = keepPlace(makeLabel(frame6, row, kRed, forms));
        l->setIndent(40);
        l->setMinimumHeight(22);
        f->addWidget(l);
    }
    f->addSpacing(6);
    auto* bottom = new QHBoxLayout;
    auto* traduccion = makeLabel(frame6, "Traduccion", kBlue, boldFont(11));
    traduccion->setWordWrap(true);
    bottom->addWidget(traduccion, 1);
    bottom->addWidget(keepPlace(makeTipLabel(frame6, "Declinacion")), 0, Qt::AlignBottom);
    auto* declinar = button(frame6, "DeclinAr", 120);
    // Alt+F on a participle or gerundive declines it; "&Formas Personales"
    // is the next press.
    preferForAccessKey(declinar);
    bottom->addWidget(keepPlace(declinar), 0, Qt::AlignBottom);
    f->addLayout(bottom);
    f->addStretch();
    outer->addWidget(frame6, 1);

    bindControls();

    // The help areas: the pointer says they can be clicked, and a click on
    // a label or a frame reaches the screen by name.
    useHelpPointer(
        {"Command2", "Label6", "Label7", "Label8", "Frame7", "Conjugacion", "Frame8", "VocalT"});
    makeClickable(
        {"Frame1", "Label6", "Label7", "Label8", "Frame7", "Conjugacion", "Frame8", "VocalT"});
}

}  // namespace latin::ui
