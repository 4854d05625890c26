/*
 * Builds the welcome screen, the loading message and the main window as top-level views and
 * registers them with the Navigator. Each constructor creates its named frames, labels and
 * buttons, calls bindControls once they all exist, and in the welcome screen then gives the start
 * button the focus. The main window gives the Navigator its workspace, where working screens open,
 * and a callback that draws into its status strip. Its destructor takes both back, and its render
 * copies the screen's "BarraEstado" text into the strip. ArtLabel draws each picture again
 * whenever the layout resizes it.
 */
#include "ui/shell/shell_views.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/shell/session.hpp"
#include "core/shell/shell_screens.hpp"
#include "ui/common/widgets.hpp"
#include "ui/shell/artwork.hpp"
#include "ui/shell/navigator.hpp"

namespace latin::ui {
namespace {

using colours::kBlue;
using colours::kDarkBlue;
using colours::kGreen;
using colours::kRed;

// A picture label that redraws its artwork at whatever size the layout gives.
class ArtLabel : public QLabel {
  public:
    // The draw function must not be null, since resizeEvent calls it without a check; the
    // expanding policy lets the layout give the picture spare room, and the minimum keeps it from
    // shrinking below that size.
    ArtLabel(QWidget* parent, const char* name, QPixmap (*draw)(QSize), QSize minimum)
        : QLabel(parent), draw_(draw) {
        setObjectName(QString::fromLatin1(name));
        setMinimumSize(minimum);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setAlignment(Qt::AlignCenter);
    }

  protected:
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        // The artwork is drawn again at the label's new size rather than scaled from an earlier
        // pixmap, so it stays sharp at any size.
        setPixmap(draw_(size()));
    }

  private:
    QPixmap (*draw_)(QSize);
};

QToolButton* iconButton(QWidget* parent, const char* name, const QIcon& icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(icon);
    // A 32-pixel icon in a button at least 46 pixels square leaves 7 pixels of margin on each
    // side: (46 - 32) / 2.
    b->setIconSize(QSize(32, 32));
    b->setMinimumSize(QSize(46, 46));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return b;
}

}  // namespace

// ------------------------------------------------------------------ StatusStrip

StatusStrip::StatusStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BarraEstado"));
    setFont(makeFont("Times New Roman", 12, true));
    // The light grey background needs autofill and the Window role of the palette together;
    // without autofill the parent shows through.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(212, 212, 212));
    setPalette(pal);
    // The fixed vertical policy makes the height come from sizeHint, so the strip never grows when
    // the main window is made taller.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StatusStrip::showHint(const QString& text) {
    // Equal text returns early and skips the repaint, which matters because PadreView::render
    // hands the strip its text on every redraw.
    if (text == text_) return;
    text_ = text;
    update();
}

QSize StatusStrip::sizeHint() const {
    // One line of text plus 4 pixels above and below: a font 19 pixels high gives a strip 27
    // pixels high.
    return {400, fontMetrics().height() + 8};
}

void StatusStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QColor(0, 0, 110));
    p.setFont(font());
    // The clip cuts long text at the right edge, and drawText at a point never wraps.
    p.setClipRect(rect());
    // The baseline sits at 4 plus the ascent, so the tops of the letters fall 4 pixels below the
    // strip's top edge and 6 pixels in from the left.
    p.drawText(QPointF(6, 4 + fontMetrics().ascent()), text_);
}

// ------------------------------------------------------------- PresentacionView

PresentacionView::PresentacionView(Screen& screen, Navigator& navigator)
    : ScreenView(screen, navigator) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 18, 24, 18);
    // Frame1 takes all spare height (stretch 1); the button row below it keeps only its natural
    // height.
    auto* frame1 = makeFrame(this, "Frame1");
    outer->addWidget(frame1, 1);

    auto* f1 = new QVBoxLayout(frame1);
    auto* top = new QHBoxLayout;
    top->addWidget(new ArtLabel(frame1, "Image1", &art::laurel, QSize(110, 110)), 0);
    auto* lines = new QVBoxLayout;
    const QFont title = makeFont("Times New Roman", 14.25, true);
    lines->addWidget(makeLabel(frame1, "Label2", kBlue, title));
    lines->addWidget(makeLabel(frame1, "Label4", kBlue, title));
    lines->addWidget(makeLabel(frame1, "Label7", kBlue, title));
    top->addLayout(lines, 1);
    auto* school = new QVBoxLayout;
    school->addStretch();
    school->addWidget(
        makeLabel(frame1, "Label12", kGreen, makeFont("Sans Serif", 8.25), Qt::AlignRight));
    school->addWidget(
        makeLabel(frame1, "Label8", kGreen, makeFont("Sans Serif", 8.25), Qt::AlignRight));
    top->addLayout(school);
    f1->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* frame2 = makeFrame(frame1, "Frame2");
    auto* f2 = new QVBoxLayout(frame2);
    f2->addWidget(new ArtLabel(frame2, "Image2", &art::temple, QSize(240, 180)));
    middle->addWidget(frame2, 1);

    auto* frame5 = makeFrame(frame1, "Frame5");
    auto* f5 = new QVBoxLayout(frame5);
    // Stretches of 2 above and 3 below leave two fifths of the spare height above the labels, so
    // the group sits a little above the centre.
    f5->addStretch(2);
    f5->addWidget(makeLabel(frame5, "Label5", kRed, makeFont("Times New Roman", 15.75, true),
                            Qt::AlignCenter));
    f5->addSpacing(10);
    f5->addWidget(
        makeLabel(frame5, "Label1", kRed, makeFont("Sans Serif", 12, true), Qt::AlignCenter));
    f5->addWidget(
        makeLabel(frame5, "Label6", kGreen, makeFont("Sans Serif", 8.25, true), Qt::AlignCenter));
    f5->addSpacing(10);
    f5->addWidget(
        makeLabel(frame5, "Label10", kRed, makeFont("Sans Serif", 12, true), Qt::AlignCenter));
    f5->addSpacing(10);
    f5->addWidget(
        makeLabel(frame5, "Label9", kRed, makeFont("Sans Serif", 12, true), Qt::AlignCenter));
    f5->addWidget(
        makeLabel(frame5, "Label11", kGreen, makeFont("Sans Serif", 8.25, true), Qt::AlignCenter));
    f5->addStretch(3);
    middle->addWidget(frame5, 1);
    f1->addLayout(middle, 1);

    auto* frame6 = makeFrame(frame1, "Frame6");
    auto* f6 = new QHBoxLayout(frame6);
    f6->addWidget(
        makeLabel(frame6, "Label3", kDarkBlue, makeFont("Sans Serif", 10, true), Qt::AlignCenter));
    f1->addWidget(frame6);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* start = new QPushButton(art::start(), QString(), this);
    start->setObjectName(QStringLiteral("Command1"));
    start->setIconSize(QSize(16, 16));
    start->setMinimumSize(150, 34);
    // As the default button, Start is pressed when the pupil presses Enter.
    start->setDefault(true);
    auto* finish = new QPushButton(art::finish(), QString(), this);
    finish->setObjectName(QStringLiteral("Command2"));
    finish->setIconSize(QSize(16, 16));
    finish->setMinimumSize(150, 34);
    buttons->addWidget(start);
    buttons->addSpacing(30);
    buttons->addWidget(finish);
    buttons->addStretch();
    outer->addLayout(buttons);
    bindControls();
    start->setFocus();
}

// ------------------------------------------------------------------ MensajeView

MensajeView::MensajeView(Screen& screen, Navigator& navigator) : ScreenView(screen, navigator) {
    // CustomizeWindowHint with only the title hint gives a title bar with no close, minimise or
    // maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(460, 380);
    // The window is centred on the usable part of the primary screen by moving its own centre onto
    // that centre; with no primary screen it stays where the system puts it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The wait cursor shows over the whole loading window.
    setCursor(Qt::WaitCursor);
    setFont(makeFont("Sans Serif", 13.5, true));
    auto* l = new QVBoxLayout(this);
    l->addWidget(
        makeLabel(this, "Label1", kBlue, makeFont("Sans Serif", 13.5, true), Qt::AlignCenter));
    l->addWidget(
        makeLabel(this, "Label2", kRed, makeFont("Sans Serif", 9.75, true), Qt::AlignCenter));
    l->addWidget(new ArtLabel(this, "Image1", &art::vase, QSize(200, 220)), 1);
    l->addWidget(makeLabel(this, "Label3", palette().color(QPalette::WindowText),
                           makeFont("Sans Serif", 9.75, true, true), Qt::AlignCenter));
    bindControls();
}

// -------------------------------------------------------------------- PadreView

PadreView::PadreView(Screen& screen, Navigator& navigator) : ScreenView(screen, navigator) {
    auto* outer = new QVBoxLayout(this);
    // Zero margins and spacing stack the toolbar, the workspace and the status strip edge to edge.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Picture1"));
    bar->setFrameShape(QFrame::Panel);
    bar->setFrameShadow(QFrame::Raised);
    // The bar's own cursor overrides one set on PadreView, so the pointer stays an arrow over the
    // toolbar.
    bar->setCursor(Qt::ArrowCursor);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 6, 8, 6);
    row->addWidget(iconButton(bar, "ConfImpr", art::printer()));
    row->addWidget(iconButton(bar, "SSCommand1", art::dictionary()));
    row->addWidget(iconButton(bar, "SSCommand2", art::dictionaryReload()));
    row->addSpacing(16);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    // Row r, column c of this table names the button at grid cell (r, c); for example "Practica"
    // goes to row 1, column 2.
    const char* names[2][3] = {{"Command1", "Conjuga", "irregulares"},
                               {"Command2", "FormasNom", "Practica"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* b = new QPushButton(bar);
            b->setObjectName(QString::fromLatin1(names[r][c]));
            b->setMinimumSize(215, 28);
            b->setFont(makeFont("Sans Serif", 9, true));
            grid->addWidget(b, r, c);
        }
    row->addLayout(grid);
    row->addStretch();
    row->addWidget(iconButton(bar, "Ayuda", art::help()));
    row->addWidget(iconButton(bar, "Salir", art::exit()));
    outer->addWidget(bar);

    workspace_ = new QMdiArea(this);
    // The workspace behind the working screens is filled with the palette's Dark brush.
    workspace_->setBackground(palette().brush(QPalette::Dark));
    outer->addWidget(workspace_, 1);

    strip_ = new StatusStrip(this);
    outer->addWidget(strip_);

    navigator.setWorkspace(workspace_);
    // The lambda keeps the strip pointer by value, so it is valid only while this view lives; the
    // destructor clears it.
    navigator.setStatusStrip([strip = strip_](const std::string& text) {
        strip->showHint(QString::fromStdString(text));
    });
    bindControls();
}

PadreView::~PadreView() {
    // Removing the workspace and the strip callback keeps the Navigator from opening screens into,
    // or drawing onto, widgets of a destroyed main window.
    navigator().setWorkspace(nullptr);
    navigator().setStatusStrip({});
}

void PadreView::render() {
    ScreenView::render();
    // The form's "BarraEstado" control holds the hint for the strip, so each redraw shows the
    // screen's current hint.
    strip_->showHint(QString::fromStdString(screen().form()["BarraEstado"].text));
}

void registerShellViews(Navigator& navigator) {
    // All three views open as windows of their own, not inside the workspace.
    navigator.registerView(
        screens::kPresentacion, [](Screen& s, Navigator& n) { return new PresentacionView(s, n); },
        Placement::TopLevel);
    navigator.registerView(
        screens::kMensaje, [](Screen& s, Navigator& n) { return new MensajeView(s, n); },
        Placement::TopLevel);
    navigator.registerView(
        screens::kPadre, [](Screen& s, Navigator& n) { return new PadreView(s, n); },
        Placement::TopLevel);
}

}  // namespace latin::ui
