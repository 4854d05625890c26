/*
 * Builds a fixed-size modal dialog that shows a declension table and places its pop-up tip. The
 * grid has a column of case names and three gender columns, with a singular block and a plural
 * block split by a rule, and OK and print buttons below it. render runs the base render and then
 * moves the "Clip" tip label beside the button whose tip it is showing.
 */
#include "ui/verbal/declinar_form_view.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <string>

#include "core/common/screen.hpp"
#include "core/verbal/declinar_form.hpp"
#include "ui/common/widgets.hpp"
#include "ui/shell/artwork.hpp"

namespace latin::ui {
namespace {

QPushButton* pictureButton(QWidget* parent, const char* name, const QIcon& icon) {
    auto* b = makeButton(parent, name, 120);
    b->setIcon(icon);
    b->setIconSize(QSize(24, 24));
    b->setMinimumHeight(38);
    b->setFont(boldFont(10));
    // The print leaves the buttons out of the picture without moving the
    // table.
    QSizePolicy keep = b->sizePolicy();
    // Keeping the size when hidden makes the layout hold the buttons' space, so the table stays
    // where it is when they are hidden.
    keep.setRetainSizeWhenHidden(true);
    b->setSizePolicy(keep);
    return b;
}

QFrame* rule(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

}  // namespace

DeclinarFormView::DeclinarFormView(Screen& screen, Navigator& navigator)
    : ScreenView(screen, navigator) {
    // A modal dialog: the non-personal forms screen waits while it is open.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // ApplicationModal blocks input to every other window of the program while the dialog is open.
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 14, 18, 12);
    outer->setSpacing(10);

    auto* table = new QGridLayout;
    table->setHorizontalSpacing(22);
    table->setVerticalSpacing(4);
    const QFont heading = boldFont(10);
    const QFont forms = boldFont(11);
    // Row 0 holds the gender headings in columns 1 to 3; column 0 is kept for the case names.
    int row = 0;
    int column = 1;
    for (const char* title : {"Masculino", "Femenino", "Neutro"})
        table->addWidget(makeLabel(this, title, colours::kDarkBlue, heading, Qt::AlignCenter), row,
                         column++);
    ++row;
    for (std::size_t r = 0; r < verbal::kDeclensionRows; ++r) {
        // Trace: after the headings row is 1, so "Singular" spans grid row 1 and the first case
        // falls on row 2. At r equal to kSingularRows, a rule and then "Plural" take one row each
        // before that case.
        if (r == 0 || r == verbal::kSingularRows) {
            if (r != 0) table->addWidget(rule(this), row++, 0, 1, 4);
            table->addWidget(
                makeLabel(this, r == 0 ? "Singular" : "Plural", colours::kBlue, boldFont(10.5)),
                row++, 0, 1, 4);
        }
        const std::string title = "Caso" + std::to_string(r + 1);
        table->addWidget(makeLabel(this, title.c_str(), colours::kBlack, heading), row, 0);
        column = 1;
        for (const char* cell : verbal::kDeclensionLabels[r]) {
            QLabel* l = makeLabel(this, cell, colours::kRed, forms, Qt::AlignCenter);
            // Every form cell is at least as wide as this long sample word, so the columns keep
            // their width whatever forms they show.
            l->setMinimumWidth(
                l->fontMetrics().horizontalAdvance(QStringLiteral("CALEFACI-E-ND-ORUM")));
            table->addWidget(l, row, column++);
        }
        ++row;
    }
    outer->addLayout(table);
    outer->addSpacing(6);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(
        pictureButton(this, "Vale", style()->standardIcon(QStyle::SP_DialogOkButton)));
    buttons->addSpacing(16);
    buttons->addWidget(pictureButton(this, "Command1", art::printer()));
    buttons->addStretch();
    outer->addLayout(buttons);

    // The pop-up tip floats beside the button under the pointer.
    clip_ = makeTipLabel(this, "Clip");
    clip_->hide();

    bindControls();
    // The size is fixed once the layout is complete, so the pupil cannot resize the dialog.
    setFixedSize(sizeHint());
}

void DeclinarFormView::render() {
    ScreenView::render();
    // A hidden tip needs no placing.
    if (!clip_ || !clip_->isVisibleTo(this)) return;
    clip_->adjustSize();
    // Beside the button whose tip it shows, above it.
    const Control* shown = nullptr;
    for (const auto& c : screen().form().controls())
        if (c.tipLabel == "Clip" && !c.tip.empty() && c.tip == screen().form()["Clip"].text)
            shown = &c;
    if (QWidget* button = shown ? control(shown->name) : nullptr) {
        const QRect r = button->geometry();
        int x = r.right() + 6;
        // The tip goes 6 pixels to the right of the button, or 6 pixels to its left if it would
        // cross the right edge. For example, with a dialog 500 wide, a button ending at 450 and a
        // tip 80 wide, 456 + 80 > 500, so x becomes the button's left minus 86.
        if (x + clip_->width() > width()) x = r.left() - clip_->width() - 6;
        clip_->move(x, r.top() + (r.height() - clip_->height()) / 2);
        // Raising the tip keeps it drawn above the buttons and labels it overlaps.
        clip_->raise();
    }
}

}  // namespace latin::ui
