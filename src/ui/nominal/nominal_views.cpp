/*
 * Builds the noun-and-adjective screen (AprenderView) and the pronoun screen (Aprend2View) as
 * widgets whose object names match the form's controls. Both derive from NominalView, whose
 * constructor forwards Enter to the screen. NominalView's makeBox makes the bold statement boxes,
 * and its buildCaseTables puts the singular and plural case frames into a CaseTables widget, which
 * switches between side by side and stacked as its width changes. Each constructor creates all its
 * named widgets and only then calls bindControls. AprenderView also registers a floating tip in
 * tipBeside_, so the event filter places it beside its button whenever it shows.
 */
#include "ui/nominal/nominal_views.hpp"
#include "ui/worksheet/worksheet_pdf.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <vector>

#include "core/common/screen.hpp"
#include "core/nominal/aprender.hpp"
#include "core/nominal/case_table.hpp"
#include "ui/common/widgets.hpp"

namespace latin::ui {
namespace {

using colours::kBlack;
using colours::kBlue;
using colours::kDarkBlue;
using colours::kGreen;
using colours::kRed;

QFont plain() {
    return makeFont("MS Sans Serif", 9.75);
}

// A label whose width does not follow its text: as wide as `sample`, the
// longest text it shows of a real word, or wider when there is room. A word
// typed longer than any Latin one is cut rather than widening the screen.
QLabel* widthOf(QLabel* l, const QString& sample) {
    // The minimum width is the sample's advance plus 4 px. The Ignored horizontal policy makes
    // layouts disregard the text-based size hint, while this explicit minimum still holds.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(sample) + 4);
    l->setSizePolicy(QSizePolicy::Ignored, l->sizePolicy().verticalPolicy());
    return l;
}

QLabel* formLabel(QWidget* parent, const std::string& name) {
    // The longest form of the tables, the genitive plural of a superlative.
    return widthOf(makeLabel(parent, name.c_str(), kDarkBlue, boldFont()),
                   QStringLiteral("Benevol-ent-issim-orum"));
}

// The singular and plural frames side by side where the width holds both,
// one above the other where it does not (three columns of long forms at
// 1024 wide): every form stays whole.
class CaseTables : public QWidget {
  public:
    // Zero margins keep the frames' edges in line with the frames above them.
    explicit CaseTables(QWidget* parent) : QWidget(parent) {
        row_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
        row_->setContentsMargins(0, 0, 0, 0);
    }
    void add(QWidget* frame) {
        // Each frame gets stretch 1, so in a row the frames share the spare width equally.
        row_->addWidget(frame, 1);
        frames_.push_back(frame);
    }
    // Never wider than the widest frame: the frames go one above the other
    // rather than widening the screen.
    QSize minimumSizeHint() const override {
        // The height comes from the base class for the current direction. Only the width is
        // reduced, to the widest frame's minimum.
        QSize size = QWidget::minimumSizeHint();
        int widest = 0;
        for (QWidget* f : frames_) widest = std::max(widest, f->minimumSizeHint().width());
        size.setWidth(widest);
        return size;
    }

  protected:
    bool event(QEvent* event) override {
        // The layout is rearranged on every layout request and resize, before the base class
        // handles the event.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize) arrange();
        return QWidget::event(event);
    }

  private:
    void arrange() {
        // The width needed side by side is the spacing between frames plus the sum of their
        // minimum widths. For example, two 400 px frames with spacing 6 need 806, so at 800 wide
        // they stack.
        int sideBySide = row_->spacing() * (static_cast<int>(frames_.size()) - 1);
        for (QWidget* f : frames_) sideBySide += f->minimumSizeHint().width();
        const auto direction =
            width() >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        // The direction is changed only when it differs. setDirection and updateGeometry post new
        // layout requests, and repeating them on every event would keep re-entering arrange.
        if (row_->direction() != direction) {
            row_->setDirection(direction);
            updateGeometry();
        }
    }

    // The box layout is owned by this widget and holds the frames in the order add received them.
    QBoxLayout* row_;
    // The frames in the order they were added. They are Qt children of this widget, not owned by
    // the vector.
    std::vector<QWidget*> frames_;
};

QPushButton* button(QWidget* parent, const char* name, int minWidth = 110) {
    return makeButton(parent, name, minWidth);
}

// One frame of case forms: row titles, three columns (or one column beside
// the translations, which take the places of the other two).
QGroupBox* caseFrame(QWidget* parent, bool plural) {
    using namespace nominal;
    auto* frame = makeFrame(parent, plural ? "FormasDePlural" : "FormasDeSingular");
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    const QFont title = makeFont("MS Sans Serif", 8.25, true);
    auto header = [&](const char* name, int col, int span = 1) {
        grid->addWidget(makeLabel(frame, name, kBlack, title, Qt::AlignLeft | Qt::AlignBottom), 0,
                        col, 1, span);
    };
    // Several titles share cells: FormasS or FormasP sits with the masculine title in column 1,
    // and the translation title spans columns 2 and 3 over the feminine and neuter titles. Which
    // of them reads depends on which ones the form shows.
    header(plural ? "MasculinoPlural" : "MasculinoSingular", 1);
    header(plural ? "FormasP" : "FormasS", 1);
    header(plural ? "FemeninoPlural" : "FemeninoSingular", 2);
    header(plural ? "NeutroPlural" : "NeutroSingular", 3);
    header(plural ? "traduccionP" : "TraduccionS", 2, 2);
    // A const reference to a temporary keeps the copied vector alive for the whole function, and
    // copying gives both branches the same type.
    const auto& cells = plural ? std::vector<Cell>(kPluralCells.begin(), kPluralCells.end())
                               : std::vector<Cell>(kSingularCells.begin(), kSingularCells.end());
    // Row titles and translations are numbered on from firstTitle. For example, the first plural
    // row gets Label7 and traduccion7, and the first singular row gets Label1 and traduccion1.
    const int firstTitle = plural ? 7 : 1;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const std::string rowTitle = "Label" + std::to_string(firstTitle + static_cast<int>(i));
        grid->addWidget(
            makeLabel(frame, rowTitle.c_str(), kBlack, makeFont("MS Sans Serif", 8.25, true)), row,
            0);
        grid->addWidget(formLabel(frame, caseLabelName(Column::First, cells[i])), row, 1);
        grid->addWidget(formLabel(frame, caseLabelName(Column::Feminine, cells[i])), row, 2);
        grid->addWidget(formLabel(frame, caseLabelName(Column::Neuter, cells[i])), row, 3);
        const std::string line = "traduccion" + std::to_string(firstTitle + static_cast<int>(i));
        // The translation spans columns 2 and 3, over the feminine and neuter forms of the same
        // row.
        grid->addWidget(makeLabel(frame, line.c_str(), kGreen, plain()), row, 2, 1, 2);
    }
    // The title column keeps its natural width, and the three form columns share any extra width
    // equally.
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    // A stretching row after the last cell keeps the rows packed at the top.
    grid->setRowStretch(static_cast<int>(cells.size()) + 1, 1);
    return frame;
}

}  // namespace

QGroupBox* makeCaseFrame(QWidget* parent, bool plural) {
    return caseFrame(parent, plural);
}

// ---------------------------------------------------------------- NominalView

NominalView::NominalView(Screen& screen, Navigator& navigator) : ScreenView(screen, navigator) {
    sendEnterToScreen();
}

bool NominalView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        if (auto it = tipBeside_.find(static_cast<QWidget*>(watched)); it != tipBeside_.end()) {
            QWidget* tip = it->first;
            const QWidget* control = it->second;
            // The size is adjusted first, so the width used below fits the tip's current text.
            tip->adjustSize();
            const QRect at = control->geometry();
            // x is the control's right edge plus 6, held inside the parent with 2 px to spare and
            // never below 0. For example, parent 300, tip 120, control right at 250 gives min(256,
            // 178) = 178. The tip is centred vertically on the control.
            const int room = tip->parentWidget()->width() - tip->width() - 2;
            tip->move(std::max(0, std::min(at.right() + 6, room)),
                      at.center().y() - tip->height() / 2);
            // raise puts the tip above its siblings, since it floats over other widgets of the
            // frame.
            tip->raise();
        }
    return ScreenView::eventFilter(watched, event);
}

QLineEdit* NominalView::makeBox(QWidget* parent, const char* name) {
    auto* box = new EnunciadoLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(boldFont());
    box->setMinimumWidth(150);
    return box;
}

// The singular frame is added first, so it is on the left side by side and on top when stacked.
QWidget* NominalView::buildCaseTables(QWidget* parent) {
    auto* holder = new CaseTables(parent);
    holder->add(caseFrame(holder, false));
    holder->add(caseFrame(holder, true));
    return holder;
}

// --------------------------------------------------------------- AprenderView

AprenderView::AprenderView(Screen& screen, Navigator& navigator) : NominalView(screen, navigator) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 10, 12, 10);

    // Enunciado and buttons.
    auto* top = new QHBoxLayout;
    auto* enunciado = makeFrame(this, "Enunciado");
    auto* e = new QGridLayout(enunciado);
    auto* command5 = button(enunciado, "Command5", 100);
    e->addWidget(command5, 0, 0, Qt::AlignLeft);
    e->addWidget(makeTipLabel(enunciado, "Clip"), 0, 1, 1, 2, Qt::AlignLeft);
    e->addWidget(makeBox(enunciado, "Text1"), 1, 0);
    e->addWidget(makeBox(enunciado, "Text2"), 1, 1);
    e->addWidget(makeBox(enunciado, "Text3"), 1, 2);
    top->addWidget(enunciado, 3);
    auto* buttons = new QGridLayout;
    // Vale and Nuevo share cell (1,0), so which of them shows there depends on the form.
    buttons->addWidget(button(this, "Cerrar"), 0, 0);
    buttons->addWidget(button(this, "Vale"), 1, 0);
    buttons->addWidget(button(this, "Nuevo"), 1, 0);
    top->addLayout(buttons);
    outer->addLayout(top);

    // Characteristics, stem, degrees and structure.
    auto* middle = new QHBoxLayout;
    auto* frame2 = makeFrame(this, "Frame2");
    auto* c = new QGridLayout(frame2);
    auto* palabra = makeLabel(frame2, "Palabra", kRed, makeFont("MS Sans Serif", 9.75, true));
    palabra->setWordWrap(true);
    palabra->setMinimumHeight(38);
    c->addWidget(palabra, 0, 0);
    // A narrow button beside the word, kept at no more than 32 px wide.
    auto* informa = button(frame2, "InformaGenero", 28);
    informa->setMaximumWidth(32);
    c->addWidget(informa, 0, 1, Qt::AlignTop);
    c->addWidget(makeLabel(frame2, "Declinacion", kBlue, makeFont("MS Sans Serif", 9.75, true)), 1,
                 0, 1, 2);
    c->addWidget(widthOf(makeLabel(frame2, "comun", kRed, boldFont()),
                         QStringLiteral("LEXEMA:     BENEVOL-")),
                 2, 0, 1, 2);
    auto* vocal = makeLabel(frame2, "VocalTematica", kGreen, makeFont("MS Sans Serif", 9.75, true));
    vocal->setWordWrap(true);
    c->addWidget(vocal, 3, 0, 1, 2);
    c->setColumnStretch(0, 1);
    middle->addWidget(frame2, 4);

    auto* frame3 = makeFrame(this, "Frame3");
    auto* s = new QGridLayout(frame3);
    // Parte and Verde share cell (0,0), both sized to this sample stem text.
    const QString stems = QStringLiteral("BENEVOLA- /  BENEVOLO-");
    s->addWidget(widthOf(makeLabel(frame3, "Parte", kRed, boldFont(), Qt::AlignCenter), stems), 0,
                 0);
    s->addWidget(widthOf(makeLabel(frame3, "Verde", kGreen, boldFont(), Qt::AlignCenter), stems), 0,
                 0);
    middle->addWidget(frame3, 2);

    // The degrees and, beside them, the structure of the degree chosen: one
    // row, so that the tables below keep their place whatever is chosen.
    auto* grado = makeFrame(this, "GradoT");
    auto* g = new QVBoxLayout(grado);
    for (const char* option : {"Positivo", "Comparativo", "Superlativo"})
        g->addWidget(makeOption(grado, option));
    auto* command4 = button(grado, "Command4", 180);
    g->addWidget(command4, 0, Qt::AlignLeft);
    // The tip floats beside its button, over the frame's free corner,
    // instead of widening the frame while it shows.
    auto* clip1 = makeTipLabel(grado, "Clip1");
    // Clip1 is in no layout. Installing the filter brings its Show events to
    // NominalView::eventFilter, and the map entry names Command4 as the control to sit beside;
    // without both it stays wherever it was first placed.
    clip1->installEventFilter(this);
    tipBeside_[clip1] = command4;
    // The Maximum vertical policy keeps the degree frame no taller than its size hint, so the
    // tables below start at the same height whatever degree is chosen.
    grado->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    middle->addWidget(grado, 3, Qt::AlignTop);
    // At most one structure frame shows at a time: they share one place,
    // their labels as wide as the longest text, none taller than the degrees.
    auto* structures = new QGridLayout;
    // All three structure frames go into cell (0,0) of the same grid, on top of each other.
    auto structure = [&](const char* frame, std::initializer_list<const char*> labels) {
        auto* box = makeFrame(this, frame);
        auto* l = new QVBoxLayout(box);
        for (const char* label : labels)
            l->addWidget(widthOf(makeLabel(box, label, kDarkBlue, boldFont()),
                                 QStringLiteral("Terminaciones: 3ªDeclin. en vocal")));
        structures->addWidget(box, 0, 0, Qt::AlignTop);
    };
    structure("EstructuraP", {"Parte1p", "Parte2p"});
    structure("EstructuraC", {"Parte1", "Parte2", "Parte3"});
    structure("EstructuraS", {"Parte1s", "Parte2s", "Parte3s"});
    auto* structureColumn = new QVBoxLayout;
    structureColumn->addLayout(structures);
    // The stretch under the structures keeps them at the top of the row.
    structureColumn->addStretch();
    middle->addLayout(structureColumn, 3);
    outer->addLayout(middle);

    // The case tables take all the spare vertical space.
    outer->addWidget(buildCaseTables(this), 1);

    // The dispatch options are never shown; they exist so that the form and
    // the widgets name the same controls.
    auto* dispatch = makeFrame(this, "Frame1");
    dispatch->hide();

    // bindControls comes after every named widget exists, including the hidden Frame1.
    bindControls();
    // A teacher takes the word on the screen home as a worksheet.
    offerWorksheet(*this);
    const std::vector<std::string> helpLinks{"Enunciado",   "Frame2", "Palabra",
                                             "Declinacion", "comun",  "VocalTematica",
                                             "Frame3",      "Parte",  "Verde"};
    // The listed labels and frames respond to clicks, and useHelpPointer gives the pointer shape
    // over the areas that Aprender::helpAreas returns.
    makeClickable(helpLinks);
    useHelpPointer(Aprender::helpAreas());
}

// ---------------------------------------------------------------- Aprend2View

Aprend2View::Aprend2View(Screen& screen, Navigator& navigator) : NominalView(screen, navigator) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 10, 12, 10);

    auto* top = new QHBoxLayout;
    auto* enunciado = makeFrame(this, "Enunciado");
    auto* e = new QHBoxLayout(enunciado);
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        auto* box = makeBox(enunciado, name);
        // The statement boxes on this screen are for display only.
        box->setReadOnly(true);
        e->addWidget(box);
    }
    top->addWidget(enunciado, 3);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(button(this, "Command1"));
    auto* nuevo = button(this, "Nuevo");
    buttons->addWidget(nuevo);
    top->addLayout(buttons);
    outer->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* frame2 = makeFrame(this, "Frame2");
    auto* c = new QVBoxLayout(frame2);
    auto* palabra = makeLabel(frame2, "Palabra", kRed, makeFont("MS Sans Serif", 9.75, true));
    palabra->setWordWrap(true);
    palabra->setMinimumHeight(54);
    c->addWidget(palabra);
    c->addWidget(makeLabel(frame2, "Declinacion", kBlue, makeFont("MS Sans Serif", 9.75, true)));
    c->addWidget(makeLabel(frame2, "comun", kRed, boldFont()));
    auto* vocal = makeLabel(frame2, "VocalTematica", kGreen, makeFont("MS Sans Serif", 9.75, true));
    vocal->setWordWrap(true);
    c->addWidget(vocal);
    middle->addWidget(frame2, 4);
    auto* frame3 = makeFrame(this, "Frame3");
    auto* s = new QVBoxLayout(frame3);
    s->addWidget(
        makeLabel(frame3, "Parte", kRed, makeFont("MS Sans Serif", 12, true), Qt::AlignCenter));
    frame3->setMinimumWidth(220);
    middle->addWidget(frame3, 2);
    auto* frame1 = makeFrame(this, "Frame1");
    auto* options = new QGridLayout(frame1);
    const char* names[] = {"Persona1", "Persona2", "Reflexivo", "DemoHic",
                           "DemoIste", "DemoIlle", "DemoIs",    "DemoIdem",
                           "DemoIpse", "Relativo", "IndeQuis",  "IndeAliquis"};
    // Row i % 4 and column i / 4 fill three columns of four, top to bottom. Persona1 to DemoHic go
    // in column 0, DemoIste to DemoIdem in column 1, and DemoIpse to IndeAliquis in column 2.
    for (int i = 0; i < 12; ++i) {
        options->addWidget(makeOption(frame1, names[i]), i % 4, i / 4);
    }
    middle->addWidget(frame1, 5);
    outer->addLayout(middle);

    outer->addWidget(buildCaseTables(this), 1);
    bindControls();
    // The focus is set after bindControls, so the screen opens with Nuevo ready for Enter.
    nuevo->setFocus();
}

}  // namespace latin::ui
