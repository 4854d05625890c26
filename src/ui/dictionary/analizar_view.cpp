/*
 * Lays out the analysis window: a box for the form with its button, a result label, the list of
 * readings, the chosen form and its entry, and three buttons. Every widget is named after a form
 * control, so bindControls connects them and render fills them. Beyond that binding, moving the
 * list's current row forwards the row as a click.
 */
#include "ui/dictionary/analizar_view.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/screen.hpp"
#include "ui/common/widgets.hpp"

namespace latin::ui {

using namespace colours;

AnalizarView::AnalizarView(Screen& screen, Navigator& navigator) : ScreenView(screen, navigator) {
    // A top-level window with a close box and no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(760, 520);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(14, 12, 14, 12);
    outer->addWidget(makeLabel(this, "Etiqueta", kDarkBlue, makeFont("Sans Serif", 10, true)));
    auto* row = new QHBoxLayout;
    auto* text1 = new QLineEdit(this);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setFont(makeFont("Sans Serif", 13, true));
    // Room for a sentence pasted from a text, which is analysed word by word.
    text1->setMaxLength(1000);
    row->addWidget(text1, 1);
    row->addWidget(makeButton(this, "Analizar", 120));
    outer->addLayout(row);
    outer->addWidget(makeLabel(this, "Resultado", kRed, makeFont("Sans Serif", 10, true)));
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("Lista"));
    list->setFont(makeFont("Sans Serif", 10));
    // A stretch of 3 against the entry's 1 gives the list three quarters of the spare height.
    outer->addWidget(list, 3);
    auto* forma = makeLabel(this, "Forma", kGreen, makeFont("Sans Serif", 12, true));
    forma->setWordWrap(true);
    outer->addWidget(forma);
    auto* entrada = makeLabel(this, "Entrada", kBlack, makeFont("Sans Serif", 10));
    entrada->setWordWrap(true);
    entrada->setMinimumHeight(70);
    entrada->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    outer->addWidget(entrada, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeButton(this, "VerPantalla", 170));
    buttons->addWidget(makeButton(this, "VerDiccionario", 200));
    buttons->addStretch();
    buttons->addWidget(makeButton(this, "Cerrar", 110));
    outer->addLayout(buttons);
    // Must run after every child exists, because it scans the children once and then renders.
    bindControls();
    // The arrow keys choose a reading as a click does: the form and entry below follow it, and
    // Enter opens the reading chosen.
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing or emptying the list reports row -1; skipping it keeps listIndex from being set
        // to -1. A row change that render itself makes is dropped by forward while rendering_ is
        // true.
        if (row < 0) return;
        forward([row](Screen& s) {
            s.form()["Lista"].listIndex = row;
            s.onClick("Lista");
        });
    });
}

}  // namespace latin::ui
