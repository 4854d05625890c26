/*
 * Builds the practice setup window (ConfigurarView) and the quiz screen (PracticarView) from
 * widgets whose object names match the form. Local helpers make bold options, bold frames and icon
 * buttons, and each constructor ends with bindControls. PracticarView stores its three progress
 * bars in gauges_ as it creates them. Its render, after the base render, reads the form's Gauge1
 * to Gauge3 texts as numbers and moves a bar only when its value changes.
 */
#include "ui/practice/practice_views.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/common/screen.hpp"
#include "ui/common/widgets.hpp"

namespace latin::ui {
namespace {

// The point size defaults to 9.75, and callers pass 9 or 11 to set a different size.
QRadioButton* option(QWidget* parent, const char* name, qreal points = 9.75) {
    auto* o = makeOption(parent, name);
    o->setFont(boldFont(points));
    return o;
}

QPushButton* pictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    // With autoDefault off, focusing this button does not make it the default button that Enter
    // presses.
    b->setAutoDefault(false);
    b->setIcon(parent->style()->standardIcon(picture));
    b->setIconSize(QSize(32, 32));
    // 72 by 52 leaves room around the 32 px icon, which comes from the current style.
    b->setMinimumSize(72, 52);
    return b;
}

QGroupBox* frame(QWidget* parent, const char* name) {
    auto* f = makeFrame(parent, name);
    // Widgets inside the frame inherit this font unless they set their own, as the options do.
    f->setFont(boldFont(9));
    return f;
}

}  // namespace

// ------------------------------------------------------------- Configurar

ConfigurarView::ConfigurarView(Screen& screen, Navigator& navigator)
    : ScreenView(screen, navigator) {
    // A window of its own that is neither maximised nor minimised.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 10, 12, 10);
    outer->setSpacing(10);

    auto* frame1 = frame(this, "Frame1");
    auto* global = new QHBoxLayout(frame1);
    global->addWidget(option(frame1, "Total"));
    global->addWidget(option(frame1, "Parcial"));
    outer->addWidget(frame1);

    auto* parcial = frame(this, "FrameParcial");
    auto* grid = new QGridLayout(parcial);
    grid->setHorizontalSpacing(12);
    const auto group = [&](const char* name, std::initializer_list<const char*> options) {
        auto* g = frame(parcial, name);
        auto* l = new QVBoxLayout(g);
        for (const char* o : options) l->addWidget(option(g, o, 9));
        // The stretch keeps the options at the top of a group box that the grid makes taller.
        l->addStretch();
        return g;
    };
    // Frame4, with seven options, spans two rows of column 0. Frame3 and Frame2 stack in column 1,
    // and Frame5 spans both columns in the third row.
    grid->addWidget(group("Frame4", {"C1", "C2", "C3", "C4", "C5", "C6", "C7"}), 0, 0, 2, 1);
    grid->addWidget(group("Frame3", {"M1", "M2", "M3", "M4"}), 0, 1);
    grid->addWidget(group("Frame2", {"T1", "T2", "T3"}), 1, 1);
    grid->addWidget(group("Frame5", {"V1", "V2", "V3"}), 2, 0, 1, 2);
    outer->addWidget(parcial);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* clip = makeTipLabel(this, "Clip");
    bottom->addWidget(clip);
    bottom->addWidget(pictureButton(this, "Command3", QStyle::SP_MediaPlay));
    outer->addLayout(bottom);

    bindControls();
    sendEnterToScreen();
}

// -------------------------------------------------------------- Practicar

PracticarView::PracticarView(Screen& screen, Navigator& navigator) : ScreenView(screen, navigator) {
    // Enter after an answer asks for the next question, wherever the focus is.
    sendEnterToScreen();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 8, 12, 8);
    outer->setSpacing(8);

    // The question, the level and the size of the selection.
    auto* top = new QHBoxLayout;
    auto* frame1 = frame(this, "Frame1");
    auto* q = new QVBoxLayout(frame1);
    auto* question = makeLabel(frame1, "Label2", colours::kBlue, boldFont(16), Qt::AlignCenter);
    question->setMinimumHeight(34);
    q->addWidget(question);
    top->addWidget(frame1, 3);
    auto* frame7 = frame(this, "Frame7");
    auto* levels = new QHBoxLayout(frame7);
    for (const char* n : {"Nivel1", "Nivel2", "Nivel3"}) levels->addWidget(option(frame7, n, 9));
    top->addWidget(frame7, 2);
    auto* frame6 = frame(this, "Frame6");
    auto* sel = new QVBoxLayout(frame6);
    auto* label8 = makeLabel(frame6, "Label8", colours::kBlack, boldFont(9), Qt::AlignCenter);
    label8->setWordWrap(true);
    sel->addWidget(label8);
    top->addWidget(frame6, 2);
    outer->addLayout(top);

    // The four answers beside the verdict and the right answer.
    auto* middle = new QHBoxLayout;
    auto* respuestas = frame(this, "Respuestas");
    auto* answers = new QGridLayout(respuestas);
    // Column 1 stretches, so the answer texts take the width and the options stay narrow.
    answers->setColumnStretch(1, 1);
    // The two arrays pair by index: Option1 sits beside Label3, Option2 beside Label6, Option3
    // beside Label7 and Option4 beside Label1.
    const char* options[] = {"Option1", "Option2", "Option3", "Option4"};
    const char* labels[] = {"Label3", "Label6", "Label7", "Label1"};
    for (int i = 0; i < 4; ++i) {
        answers->addWidget(option(respuestas, options[i], 11), i, 0);
        auto* l = makeLabel(respuestas, labels[i], colours::kBlack, boldFont(11));
        l->setWordWrap(true);
        l->setMinimumHeight(30);
        answers->addWidget(l, i, 1);
    }
    middle->addWidget(respuestas, 3);

    auto* right = new QVBoxLayout;
    auto* shape1 = frame(this, "Shape1");
    auto* s = new QVBoxLayout(shape1);
    auto* verdict = makeLabel(shape1, "Mensaje", colours::kBlue, boldFont(16), Qt::AlignCenter);
    verdict->setMinimumHeight(34);
    s->addWidget(verdict);
    right->addWidget(shape1);
    auto* frame3 = frame(this, "Frame3");
    auto* f3 = new QGridLayout(frame3);
    f3->addWidget(makeLabel(frame3, "Indicacion", colours::kBlack, boldFont(9)), 0, 0);
    f3->addWidget(makeLabel(frame3, "Correct", colours::kRed, boldFont(18), Qt::AlignCenter), 0, 1);
    auto* numero = makeLabel(frame3, "numero", colours::kRed, boldFont(10));
    numero->setWordWrap(true);
    numero->setMinimumHeight(36);
    f3->addWidget(numero, 1, 0, 1, 2);
    f3->setColumnStretch(0, 1);
    right->addWidget(frame3);
    right->addStretch();
    middle->addLayout(right, 2);
    outer->addLayout(middle, 1);

    // Counts, percentages and gauges; the total and the mark; the buttons.
    auto* bottom = new QHBoxLayout;
    // Builds a frame with a count label, a bar and a base label. index is the gauges_ slot that
    // render later reads for this bar, so the calls must give Gauge1 index 0, Gauge2 index 1 and
    // Gauge3 index 2.
    const auto tally = [&](const char* name, const char* count, const char* gauge, const char* base,
                           int index, Qt::Orientation orientation) {
        auto* f = frame(this, name);
        auto* bar = new QProgressBar(f);
        bar->setObjectName(QString::fromLatin1(gauge));
        // QProgressBar ignores values outside the 0 to 100 range, so an out-of-range number from
        // the form leaves the bar where it was.
        bar->setRange(0, 100);
        bar->setOrientation(orientation);
        bar->setTextVisible(false);
        gauges_[index] = bar;
        auto* c = makeLabel(f, count, colours::kBlack, boldFont(11), Qt::AlignCenter);
        auto* p = makeLabel(f, base, colours::kBlack, boldFont(10), Qt::AlignCenter);
        // Vertical gauges stack count, bar and base label. Horizontal ones put them in a row, with
        // fixed minimum widths for the two labels.
        if (orientation == Qt::Vertical) {
            auto* l = new QVBoxLayout(f);
            l->addWidget(c);
            bar->setMinimumSize(26, 70);
            l->addWidget(bar, 1, Qt::AlignHCenter);
            l->addWidget(p);
        } else {
            auto* l = new QHBoxLayout(f);
            c->setMinimumWidth(36);
            l->addWidget(c);
            bar->setMinimumSize(120, 24);
            l->addWidget(bar, 1);
            p->setMinimumWidth(48);
            l->addWidget(p);
        }
        return f;
    };
    bottom->addWidget(tally("Aciertos", "positivo", "Gauge1", "base", 0, Qt::Vertical));
    bottom->addWidget(tally("Fallos", "negativo", "Gauge2", "base2", 1, Qt::Vertical));
    // The horizontal gauge gets twice the stretch of the total and mark frames.
    bottom->addWidget(tally("Frame2", "nada", "Gauge3", "base3", 2, Qt::Horizontal), 2);
    auto* frame4 = frame(this, "Frame4");
    auto* f4 = new QVBoxLayout(frame4);
    f4->addWidget(
        makeLabel(frame4, "NumeroPreguntas", colours::kBlack, boldFont(14), Qt::AlignCenter));
    bottom->addWidget(frame4, 1);
    auto* frame5 = frame(this, "Frame5");
    auto* f5 = new QVBoxLayout(frame5);
    f5->addWidget(makeLabel(frame5, "Nota", colours::kRed, boldFont(16), Qt::AlignCenter));
    bottom->addWidget(frame5, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(pictureButton(this, "Siguiente", QStyle::SP_ArrowForward));
    buttons->addWidget(pictureButton(this, "Finalizar", QStyle::SP_DialogCloseButton));
    bottom->addLayout(buttons);
    outer->addLayout(bottom);

    bindControls();
}

void PracticarView::render() {
    ScreenView::render();
    const Form& f = screen().form();
    const char* names[] = {"Gauge1", "Gauge2", "Gauge3"};
    for (int i = 0; i < 3; ++i) {
        const std::string& text = f[names[i]].text;
        // Empty text counts as 0. std::stoi reads leading digits, so "45" and "45%" both give 45,
        // but text with no leading number throws std::invalid_argument out of render.
        const int value = text.empty() ? 0 : std::stoi(text);
        // A missing bar is skipped, and setValue is called only when the value changes, which
        // avoids needless repaints.
        if (gauges_[i] && gauges_[i]->value() != value) gauges_[i]->setValue(value);
    }
}

}  // namespace latin::ui
