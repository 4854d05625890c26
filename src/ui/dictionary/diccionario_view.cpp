#include "ui/dictionary/diccionario_view.hpp"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "core/dictionary/diccionario.hpp"
#include "ui/common/widgets.hpp"
#include "ui/shell/navigator.hpp"

namespace latin::ui {
namespace {

QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

const QColor kTipYellow(255, 255, 225);
// Between a control and its tip.
constexpr int kTipGap = 3;

// A tip's size when its words wrap within `width` (its one-pixel border
// included), centred line by line.
QSize wrappedTipSize(const QString& text, const QFont& font, int width) {
    const QRect r = QFontMetrics(font).boundingRect(QRect(0, 0, width - 2, 10000),
                                                    Qt::TextWordWrap | Qt::AlignHCenter, text);
    return {std::min(width, r.width() + 2), r.height() + 2};
}

QLabel* tipLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, kTipYellow);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    l->setFrameShape(QFrame::Box);
    l->setLineWidth(1);
    // The pointer goes through a tip to the control beneath it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
    return l;
}

QFrame* panel(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

}  // namespace

// ------------------------------------------------------------ picture buttons

PictureButton::PictureButton(QWidget* parent, const char* name, dictart::Tool tool)
    : QAbstractButton(parent), tool_(tool) {
    setObjectName(QString::fromLatin1(name));
    setFixedSize(sizeHint());
    // Tab reaches it and the space bar presses it; a click leaves the focus
    // where the pupil was typing.
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::paintEvent(QPaintEvent*) {
    const auto state = !isEnabled() ? dictart::State::Disabled
                       : isDown()   ? dictart::State::Pressed
                                    : dictart::State::Normal;
    QPainter p(this);
    p.drawPixmap(rect(), dictart::tool(tool_, state, width() * devicePixelRatio()));
    if (hasFocus()) {
        // A button reached with Tab shows it, as the standard buttons do.
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

FolderButton::FolderButton(QWidget* parent, const char* name) : QAbstractButton(parent) {
    setObjectName(QString::fromLatin1(name));
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::TabFocus);
    setFont(makeFont("Sans Serif", 9, true));
}

void FolderButton::setOpen(bool open) {
    if (open_ == open) return;
    open_ = open;
    update();
}

void FolderButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (isDown()) p.fillRect(rect(), QColor(205, 205, 205));
    const int side = height() - 4;
    const QRect picture(4 + (isDown() ? 1 : 0), 2 + (isDown() ? 1 : 0), side, side);
    p.drawPixmap(picture, dictart::folder(open_, side * static_cast<int>(devicePixelRatio())));
    if (!text().isEmpty()) {
        p.setPen(QColor(20, 40, 110));
        p.drawText(QRect(picture.right() + 2, 0, width() - picture.right() - 2, height()),
                   Qt::AlignCenter, text());
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

// ------------------------------------------------------------------- window

DiccionarioView::DiccionarioView(Screen& screen, Navigator& navigator)
    : ScreenView(screen, navigator) {
    // A minimise box and no maximise box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(760, 560);
    // The dictionary lives beside the main window: at the right, below the
    // command bar, so that both can be used together.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(qMax(area.left(), area.right() - width() - 12),
             area.top() + qMin(110, area.height() / 6));
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 0, 6, 6);
    auto* bar = new QMenuBar(this);
    outer->setMenuBar(bar);

    auto* tools = panel(this, "Picture2");
    auto* toolRow = new QHBoxLayout(tools);
    toolRow->setContentsMargins(4, 3, 4, 3);
    toolRow->setSpacing(3);
    using dictart::Tool;
    const std::pair<const char*, Tool> toolButtons[] = {
        {"BuscarA", Tool::Search},        {"ImprimirA", Tool::Print},
        {"OrdenarA", Tool::Alphabetical}, {"OBusqueda", Tool::SearchOrder},
        {"Command7", Tool::Copy},         {"Eliminar", Tool::Erase},
        {"AnalizarA", Tool::Analyse},
    };
    for (const auto& [name, picture] : toolButtons)
        toolRow->addWidget(new PictureButton(tools, name, picture));
    toolRow->addStretch();
    toolRow->addWidget(new PictureButton(tools, "Salir", Tool::Close));
    outer->addWidget(tools);

    auto* body = new QHBoxLayout;
    auto* folders = panel(this, "Picture1");
    auto* folderColumn = new QVBoxLayout(folders);
    folderColumn->setContentsMargins(3, 6, 3, 6);
    int folderWidth = 0;
    for (auto name : dictionary::Diccionario::kFolders) {
        auto* folder = new FolderButton(folders, std::string(name).c_str());
        folderWidth = folder->width();
        folderColumn->addWidget(folder, 0, Qt::AlignHCenter);
    }
    folderColumn->addStretch();
    // Beside the folder bar there are only the lists, so a folder's tip
    // stands inside the bar, under its folder, wrapped to the bar's width:
    // the bar is as wide as the longest word of those tips and leaves room
    // for a tip between two folders, so that no tip hides a folder.
    {
        const QFontMetrics metrics(font());
        int widest = 0;
        for (auto name : dictionary::Diccionario::kFolders)
            for (const QString& word : q(screen.form()[std::string(name)].tip)
                                           .split(QLatin1Char(' '), Qt::SkipEmptyParts))
                widest = std::max(widest, metrics.horizontalAdvance(word));
        // The width a tip wraps to: the bar's inside less a little air.
        const int wrap =
            std::max(folderWidth + 2, widest + 2 * metrics.horizontalAdvance(QLatin1Char(' ')) + 6);
        folders->setFixedWidth(wrap + 4 + 6 + 2 * folders->frameWidth());
        int tallest = 0;
        for (std::size_t i = 0; i + 1 < std::size(dictionary::Diccionario::kFolders); ++i)
            tallest = std::max(
                tallest,
                wrappedTipSize(
                    q(screen.form()[std::string(dictionary::Diccionario::kFolders[i])].tip), font(),
                    wrap)
                    .height());
        folderColumn->setSpacing(tallest + 2 * kTipGap);
    }
    body->addWidget(folders);

    auto* left = new QVBoxLayout;
    auto* text1 = new QLineEdit(this);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setFont(makeFont("Sans Serif", 11, true));
    left->addWidget(text1);
    auto* words = new QListWidget(this);
    words->setObjectName(QStringLiteral("ListaPalabras"));
    words->setAccessibleName(QStringLiteral("Palabras del diccionario"));
    words->setFont(makeFont("Sans Serif", 10, true));
    words->setCursor(Qt::PointingHandCursor);
    words->setUniformItemSizes(true);
    left->addWidget(words, 3);
    for (const char* name : {"UltimasPalabrasBusqueda", "UltimasPalabrasOrden"}) {
        auto* recent = new QListWidget(this);
        recent->setObjectName(QString::fromLatin1(name));
        recent->setCursor(Qt::PointingHandCursor);
        recent->setMinimumHeight(120);
        left->addWidget(recent, 2);
    }
    auto* count =
        makeLabel(this, "NumeroRegistros", QColor(0, 0, 110), makeFont("Sans Serif", 9, true));
    count->setFrameShape(QFrame::StyledPanel);
    count->setFrameShadow(QFrame::Sunken);
    left->addWidget(count);
    body->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    auto* info = makeFrame(this, "Frame1");
    info->setMinimumWidth(300);
    auto* infoLayout = new QVBoxLayout(info);
    auto* clase = makeLabel(info, "Clase", QColor(180, 0, 0), makeFont("Sans Serif", 10, true));
    clase->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* claseRow = new QHBoxLayout;
    claseRow->addWidget(clase);
    claseRow->addStretch();
    // The only way to the declension tables: Tab reaches it and Space presses
    // it, so that a pupil without a mouse gets there too.
    auto* morfo = new PictureButton(info, "MorfoA", Tool::Declension);
    morfo->setFocusPolicy(Qt::StrongFocus);
    claseRow->addWidget(morfo);
    infoLayout->addLayout(claseRow);
    auto* caracteristica =
        makeLabel(info, "Caracteristica", QColor(0, 0, 0), makeFont("Sans Serif", 10, true));
    caracteristica->setWordWrap(true);
    infoLayout->addWidget(caracteristica);
    traduccion_ =
        makeLabel(info, "Traduccion", QColor(0, 0, 110), makeFont("Sans Serif", 12, true));
    traduccion_->setWordWrap(true);
    infoLayout->addWidget(traduccion_);
    infoLayout->addStretch();
    right->addWidget(info, 1);
    body->addLayout(right, 2);
    outer->addLayout(body, 1);

    // Hidden parts: the whole entry text and the clipboard buffer.
    auto* hidden = makeFrame(this, "Frame2");
    new QLabel(hidden);
    hidden->findChild<QLabel*>()->setObjectName(QStringLiteral("Informacion"));
    hidden->hide();
    auto* text2 = new QPlainTextEdit(this);
    text2->setObjectName(QStringLiteral("Text2"));
    text2->hide();

    for (const char* tip : {"Indica", "Indicacion", "TipoLista"}) tipLabel(this, tip);

    buildMenus();
    bindControls();

    // A new selection of words is shown from its first word, not at the
    // place the list had reached before (after a search, say).
    for (auto name : dictionary::Diccionario::kFolders)
        if (auto* folder = qobject_cast<QAbstractButton*>(control(std::string(name))))
            connect(folder, &QAbstractButton::clicked, this, [this] { showListFromTop(); });

    // The pupil's keyboard moves through the word list too: the presenter
    // always knows which entry is selected.
    connect(words, &QListWidget::currentRowChanged, this, [this](int row) {
        forward([row](Screen& s) { s.form()["ListaPalabras"].listIndex = row; });
    });
    // The meaning wraps at blanks in the width of its label.
    static_cast<dictionary::Diccionario&>(screen).setMeaningFits([label = traduccion_](
                                                                     const std::string& text) {
        const int width = label->contentsRect().width() > 50 ? label->contentsRect().width() : 280;
        const QFontMetrics metrics(label->font());
        for (const QString& word : QString::fromStdString(text).split(QLatin1Char(' ')))
            if (metrics.horizontalAdvance(word) > width) return false;
        return true;
    });
}

void DiccionarioView::buildMenus() {
    auto* bar = static_cast<QMenuBar*>(layout()->menuBar());
    std::map<std::string, QMenu*> menus;
    const auto& entries = dictionary::dictionaryMenus();
    auto hasChildren = [&](std::string_view control) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.menu == control; });
    };
    for (const auto& e : entries) {
        const std::string name(e.control);
        QMenu* parent = e.menu.empty() ? nullptr : menus[std::string(e.menu)];
        if (parent && e.separatorBefore) parent->addSeparator();
        if (hasChildren(e.control)) {
            QMenu* menu = parent ? parent->addMenu(q(e.caption)) : bar->addMenu(q(e.caption));
            // Not the control's own name: the generic binding would show and
            // hide the pop-up menu as if it were a widget of the window.
            menu->setObjectName(QString::fromStdString("menu:" + name));
            menus[name] = menu;
            continue;
        }
        // An entry, or a top-level menu without entries that acts itself.
        QAction* action = parent ? parent->addAction(q(e.caption)) : bar->addAction(q(e.caption));
        action->setObjectName(QString::fromStdString(name));
        action->setCheckable(e.checkable);
        connect(action, &QAction::triggered, this, [this, name] {
            forward([&](Screen& s) { s.onClick(name); });
            if (dictionary::wordClassFilter(name)) showListFromTop();
        });
        actions_[name] = action;
    }
}

void DiccionarioView::showListFromTop() {
    auto* words = findChild<QListWidget*>(QStringLiteral("ListaPalabras"));
    if (words && words->currentRow() < 0) words->scrollToTop();
}

void DiccionarioView::render() {
    ScreenView::render();
    const Form& form = screen().form();
    for (auto& [name, action] : actions_) {
        const Control& c = form[name];
        if (action->isCheckable() && action->isChecked() != c.selected)
            action->setChecked(c.selected);
        action->setEnabled(c.enabled);
    }
    for (auto name : dictionary::Diccionario::kFolders)
        if (auto* folder = qobject_cast<FolderButton*>(control(std::string(name))))
            folder->setOpen(form[name].selected);
    for (const char* tip : {"Indica", "Indicacion", "TipoLista"}) placeTip(tip);
}

void DiccionarioView::placeTip(const char* label) {
    auto* tip = qobject_cast<QLabel*>(control(label));
    if (!tip || !tip->isVisibleTo(this)) return;
    const std::string anchorName = static_cast<dictionary::Diccionario&>(screen()).tipAnchor(label);
    QWidget* anchor = control(anchorName);
    if (!anchor) return;
    const QRect control(anchor->mapTo(this, QPoint(0, 0)), anchor->size());

    // A folder's tip: under its folder (over it when the window is too low),
    // wrapped to the folder bar's width, in the room left between folders.
    QWidget* bar = anchor->parentWidget();
    if (bar && bar->objectName() == QLatin1String("Picture1")) {
        const QRect inside(bar->mapTo(this, bar->contentsRect().topLeft()),
                           bar->contentsRect().size());
        const QSize size = wrappedTipSize(tip->text(), tip->font(), inside.width() - 4);
        tip->setWordWrap(true);
        tip->setAlignment(Qt::AlignCenter);
        tip->resize(size);
        const int x = inside.left() + (inside.width() - size.width()) / 2;
        int y = control.bottom() + 1 + kTipGap;
        if (y + size.height() > inside.bottom()) y = control.top() - kTipGap - size.height();
        tip->move(x, y);
        tip->raise();
        return;
    }

    tip->setWordWrap(false);
    tip->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tip->adjustSize();
    // Beside the control, never over the rows of a list: the first place,
    // of right, below, left and above, that lies inside the window and off
    // every list shown (the tip of a list itself stands beside it).
    const QSize size = tip->size();
    const QPoint places[] = {
        {control.right() + kTipGap, control.top() + std::min(4, control.height() / 4)},
        {control.left() + std::min(control.width() / 3, 12), control.bottom() + kTipGap},
        {control.left() - kTipGap - size.width(), control.top()},
        {control.left(), control.top() - kTipGap - size.height()},
    };
    std::vector<QRect> lists;
    for (auto* list : findChildren<QListWidget*>())
        if (list->isVisibleTo(this))
            lists.emplace_back(list->mapTo(this, QPoint(0, 0)), list->size());
    QPoint at = places[0];
    for (const QPoint& place : places) {
        const QRect r(place, size);
        if (!rect().contains(r)) continue;
        if (std::any_of(lists.begin(), lists.end(),
                        [&](const QRect& l) { return l.intersects(r); }))
            continue;
        at = place;
        break;
    }
    at.setX(std::max(0, std::min(at.x(), width() - size.width() - 2)));
    at.setY(std::max(0, std::min(at.y(), height() - size.height() - 2)));
    tip->move(at);
    tip->raise();
}

void DiccionarioView::leaveEvent(QEvent* event) {
    ScreenView::leaveEvent(event);
    // A tip belongs to the control under the pointer: none once the pointer
    // has left the window.
    forward([](Screen& s) { s.onPointerMove(""); });
}

void DiccionarioView::changeEvent(QEvent* event) {
    ScreenView::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // The pupil may minimise or restore the window with its own buttons; the
    // main window's toggle must know.
    screen().windowState = isMinimized() ? WindowState::Minimised : WindowState::Normal;
}

}  // namespace latin::ui
