#include "ui/verbal/descriptivo_view.hpp"
#include "ui/worksheet/worksheet_pdf.hpp"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/common/screen.hpp"
#include "core/verbal/descriptivo.hpp"
#include "ui/common/widgets.hpp"

namespace latin::ui {
namespace {

using colours::kBlack;
using colours::kBlue;
using colours::kDarkBlue;
using colours::kGreen;
using colours::kRed;

QPushButton* button(QWidget* parent, const char* name, int minWidth = 120) {
    return makeButton(parent, name, minWidth);
}

QPushButton* informa(QWidget* parent, const char* name) {
    auto* b = button(parent, name, 30);
    // As tall as its frame's title line, at whose end it stands.
    b->setFixedSize(30, 22);
    b->setFont(boldFont());
    return b;
}

}  // namespace

DescriptivoView::DescriptivoView(Screen& screen, Navigator& navigator)
    : ScreenView(screen, navigator) {
    // Controls that come and go (the buttons of each stage, the special type,
    // the explanations and the manual-mode buttons) keep their room while
    // hidden, so that nothing moves under the pupil's pointer.
    auto keepPlace = [](QWidget* w) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
        return w;
    };

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 8, 10, 8);
    outer->setSpacing(6);

    // Enunciado above stems and classification on the left; the buttons and
    // the special type in a column of their own on the right.
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* frame1 = makeFrame(this, "Frame1");
    auto* e = new QGridLayout(frame1);
    e->setVerticalSpacing(4);
    auto* command2 = button(frame1, "Command2", 110);
    command2->setFont(boldFont());
    e->addWidget(command2, 0, 0, Qt::AlignLeft);
    auto* clip = makeTipLabel(frame1, "Clip");
    keepPlace(clip);
    e->addWidget(clip, 0, 1, 1, 3, Qt::AlignLeft);
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        auto* label =
            makeLabel(frame1, ("Label" + n.toStdString()).c_str(), kDarkBlue,
                      makeFont("MS Sans Serif", 8.25, true), Qt::AlignLeft | Qt::AlignBottom);
        label->setWordWrap(true);
        e->addWidget(label, 1, i);
        auto* box = new EnunciadoLineEdit(frame1);
        box->setObjectName("Text" + n);
        box->setFont(boldFont());
        box->setMinimumWidth(90);
        keepPlace(box);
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
        stems->addWidget(makeLabel(frame5, stemTitles[i], kBlack,
                                   makeFont("MS Sans Serif", 8.25, true), Qt::AlignCenter),
                         0, i);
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
    side->addWidget(button(this, "Finalizar", 140));
    // "&Seguir" stands at the place of "&Nuevo": one is shown at a time.
    auto* stage = new QGridLayout;
    stage->setContentsMargins(0, 0, 0, 0);
    stage->addWidget(keepPlace(button(this, "OtroVerbo", 140)), 0, 0);
    stage->addWidget(keepPlace(button(this, "Vale", 140)), 0, 0);
    side->addLayout(stage);
    side->addWidget(keepPlace(button(this, "FormasNominales", 140)));
    auto* frame2 = makeFrame(this, "Frame2");
    auto* special = new QVBoxLayout(frame2);
    auto* perifrastica = new QCheckBox(frame2);
    perifrastica->setObjectName(QStringLiteral("Perifrastica"));
    special->addWidget(perifrastica);
    side->addWidget(keepPlace(frame2));
    side->addStretch();
    top->addLayout(side);
    outer->addLayout(top);

    // Tense, mood and voice, each with its explanation, and the two ways of
    // asking.
    auto* choices = new QHBoxLayout;
    auto* frameTiempo = makeFrame(this, "FrameTiempo");
    auto* t = new QGridLayout(frameTiempo);
    for (int i = 0; i < 6; ++i)
        t->addWidget(
            makeOption(frameTiempo, verbal::kTenseOptionNames[static_cast<std::size_t>(i)]), i % 3,
            i / 3);
    choices->addLayout(withExplanation(frameTiempo, keepPlace(informa(this, "InformaTiempo"))), 4);
    auto* frameModo = makeFrame(this, "FrameModo");
    auto* m = new QVBoxLayout(frameModo);
    for (const char* mood : verbal::kMoodOptionNames) m->addWidget(makeOption(frameModo, mood));
    choices->addLayout(withExplanation(frameModo, keepPlace(informa(this, "InformaModo"))), 2);
    auto* frameVoz = makeFrame(this, "FrameVoz");
    auto* vz = new QVBoxLayout(frameVoz);
    for (const char* voice : verbal::kVoiceOptionNames) vz->addWidget(makeOption(frameVoz, voice));
    vz->addStretch();
    choices->addLayout(withExplanation(frameVoz, keepPlace(informa(this, "InformaBloqueo"))), 2);
    auto* ask = new QVBoxLayout;
    ask->addWidget(keepPlace(button(this, "Actualizar", 140)));
    ask->addWidget(keepPlace(button(this, "Auto", 140)));
    ask->addStretch();
    choices->addLayout(ask);
    outer->addLayout(choices);

    // The forms: the tense name in a box, three singular persons, a gap,
    // three plural persons, and the model translation.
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
    const char* persons[] = {"PrimeraS", "SegundaS", "TerceraS",
                             "PrimeraP", "SegundaP", "TerceraP"};
    for (int i = 0; i < 6; ++i) {
        if (i == 3) f->addSpacing(12);
        auto* l = makeLabel(frame6, persons[i], kBlack, forms);
        l->setIndent(40);
        f->addWidget(l);
    }
    f->addSpacing(6);
    auto* traduccion = makeLabel(frame6, "Traduccion", kBlue, boldFont(11));
    traduccion->setWordWrap(true);
    f->addWidget(traduccion);
    f->addStretch();
    outer->addWidget(frame6, 1);

    // The dispatch options are never shown; they exist so that the form and
    // the widgets name the same controls.
    auto* frame3 = makeFrame(this, "Frame3");
    auto* d = new QHBoxLayout(frame3);
    d->addWidget(makeOption(frame3, "PeriSi"));
    d->addWidget(makeOption(frame3, "PeriNo"));
    frame3->hide();

    bindControls();
    // A teacher takes the verb on the screen home as a worksheet.
    offerWorksheet(*this);

    // The help areas: the pointer says they can be clicked, and a click on
    // a label or a frame reaches the screen by name.
    useHelpPointer({"Command2", "Label6", "Label7", "Label8", "Frame7", "Frame8", "InformaTiempo"});
    makeClickable(
        {"Frame1", "Label6", "Label7", "Label8", "Frame7", "Conjugacion", "Frame8", "VocalT"});
    // "Cons&ultar" is the screen's default button.
    sendEnterToScreen();
}

}  // namespace latin::ui
