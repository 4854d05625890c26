/*
 * Builds a modal help dialog from the element list of a GrammarHelp screen's page. Elements are
 * read in order into a fixed-width white column: each box opens a nested group frame until its end
 * marker, consecutive table rows share one grid per level, and the names of links are collected.
 * The finished column is then measured. If it is taller than the screen's free height less a
 * margin, it goes into a scroll area; otherwise it sits directly in the dialog. A row with a tip
 * label and print and close buttons follows, and only then are the controls bound, Enter sent to
 * the screen and the collected names made clickable with the help pointer.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/help/grammar_help.hpp"
#include "ui/common/widgets.hpp"
#include "ui/help/help_views.hpp"

namespace latin::ui {
namespace {

using help::Colour;
using help::Element;

constexpr int kWidth = 760;  // the dialogs' text column, whole at 1024x768

// Black leaves the switch and shares the final return, so any value that matches none of the cases
// also draws black.
QColor colourOf(Colour c) {
    switch (c) {
        case Colour::Red:
            return colours::kRed;
        case Colour::Green:
            return colours::kGreen;
        case Colour::Blue:
            return colours::kBlue;
        case Colour::Black:
            break;
    }
    return colours::kBlack;
}

QLabel* title(QWidget* parent, const std::string& name) {
    auto* l = makeLabel(parent, name.c_str(), colours::kBlue, makeFont("Times New Roman", 14, true),
                        Qt::AlignHCenter | Qt::AlignVCenter);
    // The underline is added to the font the label already has, keeping the family, size and bold
    // that makeFont gave it.
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

QLabel* heading(QWidget* parent, const std::string& name, Colour colour) {
    auto* l =
        makeLabel(parent, name.c_str(), colourOf(colour), makeFont("MS Sans Serif", 9.75, true));
    l->setWordWrap(true);
    return l;
}

QLabel* paragraph(QWidget* parent, const std::string& name) {
    auto* l = makeLabel(parent, name.c_str(), colours::kBlack, makeFont("MS Sans Serif", 9.75),
                        Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

// A link: light yellow, its own pointer, and it answers a click; Tab reaches it, marked
// while it has the focus, and Enter or the space bar follows it.
QLabel* link(QWidget* parent, const std::string& name) {
    auto* l =
        makeLabel(parent, name.c_str(), colours::kDarkBlue, makeFont("MS Sans Serif", 9.75, true));
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 160));
    l->setPalette(pal);
    l->setFocusPolicy(Qt::StrongFocus);
    // The focus shows as a darker yellow and an underline: no border, which would make the
    // link taller and cut the text of its panel.
    l->setStyleSheet(
        QStringLiteral("QLabel { background-color: rgb(255, 255, 160); }"
                       "QLabel:focus { background-color: rgb(255, 214, 80);"
                       " text-decoration: underline; }"));
    l->setContentsMargins(4, 1, 4, 1);
    // With a Maximum horizontal policy, the yellow background is no wider than its text instead of
    // stretching across the column.
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

// A label the example fills: the working screen's caption, in bold dark blue.
QLabel* field(QWidget* parent, const std::string& name) {
    auto* l =
        makeLabel(parent, name.c_str(), colours::kDarkBlue, makeFont("Courier New", 10, true));
    // The minimum width keeps a short or empty caption a visible framed box.
    l->setMinimumWidth(90);
    l->setStyleSheet(
        QStringLiteral("border: 1px solid #808080; background: #f0f0ff; padding: 1px 6px;"));
    return l;
}

}  // namespace

GrammarHelpView::GrammarHelpView(Screen& screen, Navigator& navigator)
    : ScreenView(screen, navigator) {
    // The screen must be a GrammarHelp; static_cast does not check this.
    const help::HelpPage& page = static_cast<GrammarHelp&>(screen).page();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // A dialog: the screen below waits until it is closed.
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    content->setPalette(pal);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(6);
    // Link names in page order, both standalone links and link cells, handed to makeClickable and
    // useHelpPointer at the end.
    std::vector<std::string> clickable;

    // Boxes nest; each keeps its layout and, while table rows follow one
    // another, the grid that lines their cells up.
    struct Level {
        QWidget* widget;
        QVBoxLayout* layout;
        QGridLayout* grid = nullptr;
        int row = 0;
    };
    // The stack starts at the content column; each Box pushes a level and each EndBox pops one, so
    // boxes must balance for levels.back() to stay valid.
    std::vector<Level> levels{{content, column}};
    for (const auto& e : page.elements) {
        Level& here = levels.back();
        // Any element other than a Row ends the current table, so the next Row starts a fresh
        // grid. For example, Row, Row, Text, Row gives two grids, one with two rows and one with a
        // single row.
        if (e.kind != Element::Kind::Row) here.grid = nullptr;
        switch (e.kind) {
            case Element::Kind::Box: {
                auto* box = makeFrame(here.widget, e.name.c_str());
                box->setStyleSheet(QStringLiteral(
                    "QGroupBox { border: 1px solid #404040; margin-top: 8px; background: white; }"
                    "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; "
                    "color: #006000; font-weight: bold; }"));
                auto* inner = new QVBoxLayout(box);
                inner->setContentsMargins(10, 12, 10, 8);
                inner->setSpacing(5);
                here.layout->addWidget(box);
                // Later elements go into this box until its EndBox pops the level.
                levels.push_back({box, inner});
                break;
            }
            case Element::Kind::EndBox:
                levels.pop_back();
                break;
            case Element::Kind::Title:
                here.layout->addWidget(title(here.widget, e.name));
                break;
            case Element::Kind::Heading:
                here.layout->addWidget(heading(here.widget, e.name, e.colour));
                break;
            case Element::Kind::Text:
                here.layout->addWidget(paragraph(here.widget, e.name));
                break;
            case Element::Kind::Link:
                here.layout->addWidget(link(here.widget, e.name), 0, Qt::AlignLeft);
                clickable.push_back(e.name);
                break;
            case Element::Kind::Row: {
                if (!here.grid) {
                    here.grid = new QGridLayout;
                    here.grid->setHorizontalSpacing(10);
                    here.grid->setVerticalSpacing(3);
                    here.row = 0;
                    here.layout->addLayout(here.grid);
                }
                int col = 0;
                for (const auto& cell : e.cells) {
                    QLabel* l = nullptr;
                    if (cell.field) {
                        l = field(here.widget, cell.name);
                    } else if (!cell.target.empty()) {
                        l = link(here.widget, cell.name);
                        clickable.push_back(cell.name);
                    } else {
                        // The first column names the row; the others are its contents.
                        l = makeLabel(here.widget, cell.name.c_str(), colours::kBlack,
                                      makeFont("MS Sans Serif", 9.75, col == 0));
                    }
                    here.grid->addWidget(l, here.row, col++, Qt::AlignLeft | Qt::AlignVCenter);
                }
                // Stretching the column after the last cell gives leftover width to it, so the
                // cells stay packed to the left; with three cells that is column 3.
                here.grid->setColumnStretch(col, 1);
                ++here.row;
                break;
            }
        }
    }
    // The stretch keeps the elements at the top when the column is given more height than they
    // need.
    column->addStretch(1);

    // The buttons and the pop-up tip stay below the text, never scrolled away.
    auto* buttons = new QHBoxLayout;
    auto* clip = makeTipLabel(this, "Clip");
    // The tip keeps its space while hidden, so showing it does not move the buttons.
    QSizePolicy keep = clip->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    clip->setSizePolicy(keep);
    buttons->addWidget(clip);
    buttons->addStretch(1);
    auto* print = makeButton(this, page.printName.c_str(), 100);
    auto* close = makeButton(this, page.closeName.c_str(), 100);
    close->setDefault(true);
    close->setAutoDefault(true);
    buttons->addWidget(print);
    buttons->addWidget(close);

    auto* outer = new QVBoxLayout(this);
    // The width is fixed before measuring, so the height of the wrapping labels is taken at
    // kWidth.
    content->setFixedWidth(kWidth);
    content->adjustSize();
    // Uses the height-for-width when the layout reports one above 0, otherwise the size hint's
    // height.
    const int contentHeight = content->heightForWidth(kWidth) > 0 ? content->heightForWidth(kWidth)
                                                                  : content->sizeHint().height();
    const QScreen* display = QGuiApplication::primaryScreen();
    // The primary screen's available height, or 768 when there is no screen, less 110 pixels; on a
    // 768-pixel display that leaves 658.
    const int room = (display ? display->availableGeometry().height() : 768) - 110;
    if (contentHeight > room) {
        // Long dialogs scroll rather than leave the screen.
        auto* scroll = new QScrollArea(this);
        scroll->setWidget(content);
        scroll->setWidgetResizable(false);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setPalette(pal);
        // Leaves 20 pixels beside the content for the vertical scroll bar; horizontal scrolling is
        // switched off.
        scroll->setFixedSize(kWidth + 20, room);
        outer->addWidget(scroll);
    } else {
        // Without scrolling, the dialog adopts the content, which was created without a parent.
        content->setParent(this);
        outer->addWidget(content);
    }
    outer->addLayout(buttons);
    // Called last, once every widget above exists.
    bindControls();
    sendEnterToScreen();
    makeClickable(clickable);
    useHelpPointer(clickable);
    // The dialog is fixed at its laid-out size hint, in line with the fixed-size dialog flag set
    // above.
    setFixedSize(sizeHint());
}

}  // namespace latin::ui
