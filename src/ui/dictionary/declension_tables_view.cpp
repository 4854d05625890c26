#include "ui/dictionary/declension_tables_view.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/common/form.hpp"
#include "core/common/screen.hpp"
#include "core/dictionary/entry_tables.hpp"
#include "ui/common/widgets.hpp"
#include "ui/nominal/nominal_views.hpp"

namespace latin::ui {
namespace {

// A frame that says a number has no forms, in one large bold line.
QGroupBox* missingNumberPanel(QWidget* parent, const char* frame, const char* label) {
    auto* box = makeFrame(parent, frame);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(makeLabel(box, label, colours::kRed, makeFont("MS Sans Serif", 13.5, true),
                                Qt::AlignCenter));
    return box;
}

}  // namespace

DeclensionTableView::DeclensionTableView(Screen& screen, Navigator& navigator)
    : ScreenView(screen, navigator) {
    using namespace dictionary;
    const std::string& name = screen.name();
    const bool noun = name == tables::kSustantivos;
    const bool adjective = name == tables::kAdjetivos;
    const bool personal = name == tables::kPronPers;

    // A fixed-size dialog without minimise and maximise boxes; the
    // dictionary waits behind it until it closes.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    sendEnterToScreen();

    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(16, 12, 16, 12);
    outer->setSpacing(8);

    const QFont heading = makeFont("MS Sans Serif", 9.75, true);
    if (noun) {
        outer->addWidget(makeLabel(this, "Cabecera", colours::kRed, heading));
        outer->addWidget(makeLabel(this, "CabeceraGenero", colours::kBlue, heading));
    } else if (adjective) {
        outer->addWidget(makeLabel(this, "Cabecera", colours::kRed, heading, Qt::AlignCenter));
    } else {
        auto* palabra = makeLabel(this, "Palabra", colours::kRed,
                                  makeFont("MS Sans Serif", 9.75, personal), Qt::AlignCenter);
        outer->addWidget(palabra);
    }

    // Each number's panel stands in the place of its frame.
    auto* frames = new QGridLayout;
    frames->setVerticalSpacing(8);
    frames->addWidget(makeCaseFrame(this, false), 0, 0);
    frames->addWidget(makeCaseFrame(this, true), 1, 0);
    if (noun || adjective) {
        frames->addWidget(missingNumberPanel(this, "SinSingular", "Label11"), 0, 0);
        frames->addWidget(missingNumberPanel(this, "SinPlural", "Label12"), 1, 0);
    }
    outer->addLayout(frames);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(makeTipLabel(this, "Clip"));
    buttons->addWidget(makeButton(this, "Imprimir", 110));
    buttons->addWidget(makeButton(this, "Cerrar", 110));
    outer->addLayout(buttons);

    bindControls();
    render();
    placeBesideDictionary();
}

void DeclensionTableView::render() {
    ScreenView::render();
    // The table is filled after its window opens: it takes its final size
    // then, and its place once, so that the pupil may move it afterwards.
    adjustSize();
    if (!placed_) {
        const Form& f = screen().form();
        for (const char* heading : {"Cabecera", "Palabra"})
            if (const Control* c = f.find(heading); c && !c->text.empty()) {
                placeBesideDictionary();
                placed_ = true;
            }
    }
}

void DeclensionTableView::placeBesideDictionary() {
    // The dictionary has moved to the left edge: the table goes to the
    // right of the screen, halfway down.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        move(qMax(area.left(), area.right() - width() - 24),
             qMax(area.top(), area.top() + (area.height() - height()) / 2));
    }
}

}  // namespace latin::ui
