#include "ui/shell/navigator.hpp"

#include <QAbstractButton>
#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "core/common/screen.hpp"
#include "ui/common/screen_view.hpp"

namespace latin::ui {
namespace {

// Alt with a letter or a digit, and nothing else held: an access key. Ctrl
// with Alt is excluded, as it is AltGr on some keyboards.
bool isAccessKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    if (held != Qt::AltModifier && held != (Qt::AltModifier | Qt::ShiftModifier)) return false;
    return key.key() < 0x10000 && QChar(key.key()).isLetterOrNumber();
}

// The window's own screen view, when the widget is in one (a screen of its
// own, or the main window with its working screens).
ScreenView* screenWindowOf(QWidget* w) {
    return w ? qobject_cast<ScreenView*>(w->window()) : nullptr;
}

constexpr const char* kAccessPreferred = "quirendaAccessPreferred";

}  // namespace

void preferForAccessKey(QWidget* control) {
    control->setProperty(kAccessPreferred, true);
}

qsizetype accessIndex(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return i;
        ++i;  // "&&" is a plain ampersand
    }
    return -1;
}

QChar accessLetter(const QString& caption) {
    const qsizetype at = accessIndex(caption);
    return at < 0 ? QChar() : caption[at + 1].toUpper();
}

std::vector<AccessTarget> accessTargets(ScreenView* view, QChar letter, bool locked) {
    // Which of a screen's controls with the same letter a pupil most likely
    // means: a control the view marks as preferred, then the caption that begins with the letter
    // ("&Malo" rather than "Possu&m"), then a word that does, then an option rather than a command
    // ("&Comparativo" rather than "&Cerrar", which Esc also does), then the order of the screen.
    struct Ranked {
        AccessTarget target;
        int rank;
    };
    std::vector<Ranked> found;
    auto consider = [&](QWidget* w, QAction* action, const QString& caption, bool option) {
        const qsizetype at = accessIndex(caption);
        if (at < 0 || caption[at + 1].toUpper() != letter.toUpper()) return;
        const bool first = caption.left(at).trimmed().isEmpty();
        const bool wordStart = at > 0 && (caption[at - 1].isSpace() || caption[at - 1] == u'(');
        const int rank = first ? 0 : wordStart ? 1 : 2;
        const bool preferred = !action && w->property(kAccessPreferred).toBool();
        found.push_back({AccessTarget{w, action}, preferred ? -1 : rank * 2 + (option ? 0 : 1)});
    };
    for (QWidget* w : view->findChildren<QWidget*>()) {
        // Widgets of a working screen inside the main window belong to that
        // screen, not to the main window's command bar.
        QWidget* owner = w->parentWidget();
        while (owner && !qobject_cast<ScreenView*>(owner)) owner = owner->parentWidget();
        if (owner != view || !w->isVisible() || (!w->isEnabled() && !locked)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            consider(w, nullptr, button->text(), button->isCheckable());
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->buddy()) consider(w, nullptr, label->text(), false);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            consider(w, nullptr, box->title(), box->isCheckable());
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : bar->actions())
                if (a->isVisible() && (a->isEnabled() || locked)) consider(w, a, a->text(), false);
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Ranked& a, const Ranked& b) { return a.rank < b.rank; });
    std::vector<AccessTarget> targets;
    for (const auto& r : found) targets.push_back(r.target);
    return targets;
}

QPrinter& sharedPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

Navigator::Navigator(Session& session) : session_(session) {
    session_.setObserver(this);
    qApp->installEventFilter(this);
}

Navigator::~Navigator() {
    // Windows closed earlier may still wait for their deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (qApp) qApp->removeEventFilter(this);
    session_.setObserver(nullptr);
    // Views refer to their presenters, which live in the session: they go
    // first, now, not at some later turn of the event loop.
    auto windows = windows_;
    windows_.clear();
    views_.clear();
    for (auto& [screen, window] : windows) delete window.data();
}

void Navigator::registerView(const std::string& screenName, ViewFactory factory,
                             Placement placement) {
    factories_[screenName] = Entry{std::move(factory), placement};
}

void Navigator::act(Screen& screen, const std::function<void(Screen&)>& event) {
    if (!session_.isOpen(&screen)) return;
    event(screen);
    if (session_.isOpen(&screen)) session_.dispatch(screen);
    renderAll();
    quitWhenNothingIsOpen();
}

void Navigator::quitWhenNothingIsOpen() {
    if (session_.screens().empty()) QCoreApplication::quit();
}

void Navigator::renderAll() {
    for (auto& [screen, view] : views_)
        if (view) view->render();
}

void Navigator::closeFromWindow(Screen& screen) {
    if (!session_.isOpen(&screen)) return;
    session_.close(&screen);
    renderAll();
    quitWhenNothingIsOpen();
}

ScreenView* Navigator::viewOf(const Screen& screen) const {
    auto it = views_.find(&screen);
    return it == views_.end() ? nullptr : it->second.data();
}

ScreenView* Navigator::viewOf(const std::string& screenName) const {
    Screen* s = session_.find(screenName);
    return s ? viewOf(*s) : nullptr;
}

QWidget* Navigator::windowOf(const Screen& screen) const {
    auto it = windows_.find(&screen);
    return it == windows_.end() ? nullptr : it->second.data();
}

void Navigator::screenOpened(Screen& screen) {
    auto it = factories_.find(screen.name());
    if (it == factories_.end()) return;
    ScreenView* view = it->second.factory(screen, *this);
    views_[&screen] = view;
    if (it->second.placement == Placement::Child && workspace_) {
        // A screen opened from the command bar gives the focus back to its
        // button when it closes, where a keyboard pupil left it.
        if (auto* from = qobject_cast<QAbstractButton*>(workspace_->window()->focusWidget()))
            if (!workspace_->isAncestorOf(from)) openedFrom_[&screen] = from;
        QMdiSubWindow* sub = workspace_->addSubWindow(view);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(view->windowTitle());
        windows_[&screen] = sub;
        sub->showMaximized();
    } else {
        windows_[&screen] = view;
        applyWindowState(screen, view);
    }
}

void Navigator::screenClosing(Screen& screen) {
    placesBeforeAside_.erase(&screen);
    QPointer<ScreenView> view = viewOf(screen);
    QPointer<QWidget> window = windowOf(screen);
    views_.erase(&screen);
    windows_.erase(&screen);
    if (view) view->setClosingFromSession();
    if (window) {
        window->close();
        window->deleteLater();
    }
    if (view && view != window) view->deleteLater();
    const QPointer<QWidget> from = openedFrom_[&screen];
    openedFrom_.erase(&screen);
    // Once the window has gone (the workspace moves the focus as it closes),
    // and only when no other working screen is left to take the focus.
    if (!from) return;
    QTimer::singleShot(0, from, [this, from] {
        if (!from || !from->isVisible() || !from->isEnabled() || !workspace_) return;
        const auto subs = workspace_->subWindowList();
        if (std::any_of(subs.begin(), subs.end(), [](QMdiSubWindow* s) { return s->isVisible(); }))
            return;
        from->setFocus(Qt::OtherFocusReason);
    });
}

void Navigator::screenChanged(Screen& screen) {
    if (QWidget* window = windowOf(screen); window && window == viewOf(screen))
        applyWindowState(screen, window);
}

void Navigator::applyWindowState(Screen& screen, QWidget* window) {
    if (!screen.visible) {
        window->hide();
        return;
    }
    switch (screen.windowState) {
        case WindowState::Minimised:
            window->showMinimized();
            break;
        case WindowState::Maximised:
            // Without a window manager a maximised window keeps its size;
            // filling the screen first makes it look the same everywhere.
            if (QScreen* screen = QGuiApplication::primaryScreen())
                window->setGeometry(screen->availableGeometry());
            window->showMaximized();
            break;
        case WindowState::Normal:
            // A window restored from the task bar comes to the front.
            window->showNormal();
            window->raise();
            break;
    }
}

void Navigator::message(const std::string& text) {
    if (messageSink_) {
        messageSink_(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("QUIRENDA"),
                    QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void Navigator::statusHint(const std::string& text) {
    if (drawStatus_) drawStatus_(text);
}

void Navigator::busyPointer(bool on) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++busyDepth_;
    } else if (busyDepth_ > 0) {
        QApplication::restoreOverrideCursor();
        --busyDepth_;
    }
}

void Navigator::printerSetup() {
    // Whatever the pupil chooses becomes the printer of all later printing;
    // cancelling, or any failure of the dialog, says nothing.
    QPrintDialog dialog(&sharedPrinter(), QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Configurar impresora"));
    // Choosing a printer prints nothing: its button says so.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("&Aceptar"));
    if (dialogShown_) dialogShown_(dialog);
    dialog.exec();
}

void Navigator::clipboard(const std::string& text) {
    if (QClipboard* board = QGuiApplication::clipboard())
        board->setText(QString::fromStdString(text));
}

bool Navigator::printerReady(QPrinter& printer) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) return true;
    // With no printer installed the only place to print to is a PDF file,
    // and only one the pupil names (or confirms) in the print dialog at
    // each printing: never a file of our own choosing behind the pupil's back.
    printer.setOutputFormat(QPrinter::PdfFormat);
    bool chosen = false;
    if (askForPrinter_) {
        chosen = askForPrinter_(printer);
    } else {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setWindowTitle(QStringLiteral("Imprimir"));
        chosen = dialog.exec() == QDialog::Accepted;
    }
    if (!chosen) return false;
    if (printer.outputFileName().isEmpty()) {
        message("No hay ninguna impresora instalada.");
        return false;
    }
    return true;
}

void Navigator::printLines(const std::string& heading, const std::vector<std::string>& lines) {
    // The heading in bold, then plain lines in the printer's own font, inside
    // a margin of 2 cm whatever margins the printer leaves, a new page when
    // one is full. A printer that fails says nothing: printing is never
    // reported.
    if (lines.empty()) return;
    QPrinter& printer = sharedPrinter();
    if (!printerReady(printer)) return;
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect printable = printer.pageRect(QPrinter::DevicePixel).toRect();
    const int margin = printer.resolution() * 200 / 254;  // 2 cm
    // The painter's origin is the printable area's corner; the margin is
    // measured from the paper's edge.
    const QRect area = paper.adjusted(margin, margin, -margin, -margin)
                           .intersected(printable)
                           .translated(-printable.topLeft());
    const QFont body = painter.font();
    int y = area.top();
    if (!heading.empty()) {
        QFont bold = body;
        bold.setBold(true);
        if (body.pointSizeF() > 0)
            bold.setPointSizeF(body.pointSizeF() * 1.3);
        else if (body.pixelSize() > 0)
            bold.setPixelSize(body.pixelSize() * 13 / 10);
        painter.setFont(bold);
        const QRect title = painter.boundingRect(QRect(area.left(), y, area.width(), 0),
                                                 Qt::TextWordWrap, QString::fromStdString(heading));
        painter.drawText(title, Qt::TextWordWrap, QString::fromStdString(heading));
        y = title.bottom() + painter.fontMetrics().lineSpacing();
        painter.setFont(body);
    }
    // A line longer than the page wraps under itself rather than running
    // off the paper.
    for (const auto& line : lines) {
        const QString text = QString::fromStdString(line);
        const QRect needed =
            painter.boundingRect(QRect(area.left(), 0, area.width(), 0), Qt::TextWordWrap, text);
        if (y + needed.height() > area.bottom() && y > area.top()) {
            printer.newPage();
            y = area.top();
        }
        painter.drawText(QRect(area.left(), y, area.width(), needed.height()), Qt::TextWordWrap,
                         text);
        y += needed.height();
    }
    painter.end();
}

void Navigator::printWindow(Screen& screen, const std::vector<std::string>& hidden) {
    // The window's image at the size it has on the screen (smaller only when
    // it would not fit the page), without the controls it leaves out. A
    // printer that fails says nothing; the controls come back either way.
    ScreenView* view = viewOf(screen);
    if (!view) return;
    for (const auto& name : hidden)
        if (QWidget* w = view->control(name)) w->hide();
    QPrinter& printer = sharedPrinter();
    if (printerReady(printer)) {
        // Qt renders a widget straight onto a printer as one bitmap of the
        // whole window (megabytes, seconds, blurred text); recorded as a
        // picture first, its text and lines reach the page as drawn. The
        // picture is played at the screen's resolution, so that its fonts
        // keep their size (a picture's fonts grow with the device's
        // resolution, its lines with the painter's scale); the page stays
        // vector text, and the printer keeps its resolution for later prints.
        QWidget* window = view;
        QPicture picture;
        window->render(&picture);
        const int resolution = printer.resolution();
        printer.setResolution(picture.logicalDpiX());
        QPainter painter;
        if (painter.begin(&printer)) {
            const QRect page = painter.viewport();
            if (window->width() > page.width() || window->height() > page.height()) {
                const qreal scale = std::min(page.width() / qreal(window->width()),
                                             page.height() / qreal(window->height()));
                painter.scale(scale, scale);
            }
            painter.drawPicture(0, 0, picture);
            painter.end();
        }
        printer.setResolution(resolution);
    }
    view->render();
}

void Navigator::moveAside(Screen& screen, bool aside) {
    QWidget* window = windowOf(screen);
    if (!window) return;
    if (!aside) {
        auto it = placesBeforeAside_.find(&screen);
        if (it == placesBeforeAside_.end()) return;
        window->setGeometry(it->second);
        placesBeforeAside_.erase(it);
        return;
    }
    // Once aside it stays so until put back: the place to go back to is the
    // first one.
    const QRect before = window->geometry();
    placesBeforeAside_.try_emplace(&screen, before);
    QRect area = before;
    if (QScreen* s = window->screen()) area = s->availableGeometry();
    const int width = qMin(before.width() * 4 / 3, area.width());
    window->setGeometry(area.left(), before.top(), width, before.height());
}

void Navigator::quit() {
    QCoreApplication::quit();
}

namespace {

// Carries out an access key on its control as the control's own key would:
// an option is chosen, a button pressed, a label's box focused.
void activate(const AccessTarget& target, bool focusOnly) {
    if (auto* bar = qobject_cast<QMenuBar*>(target.widget)) {
        // An entry of the bar without a menu acts at once. A menu opens once
        // the key has been delivered: open at once, it would take the key
        // press itself and act on its own entry with the same letter.
        if (!target.action->menu() && !focusOnly) {
            target.action->trigger();
            return;
        }
        QTimer::singleShot(0, bar, [bar, action = QPointer<QAction>(target.action)] {
            if (action) bar->setActiveAction(action);
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(target.widget)) {
        if (button->focusPolicy() & Qt::TabFocus) button->setFocus(Qt::ShortcutFocusReason);
        if (!focusOnly) button->click();
    } else if (auto* label = qobject_cast<QLabel*>(target.widget)) {
        label->buddy()->setFocus(Qt::ShortcutFocusReason);
    } else if (auto* box = qobject_cast<QGroupBox*>(target.widget)) {
        if (box->isCheckable()) {
            box->setFocus(Qt::ShortcutFocusReason);
            if (!focusOnly) box->setChecked(!box->isChecked());
            return;
        }
        for (QWidget* child : box->findChildren<QWidget*>())
            if ((child->focusPolicy() & Qt::TabFocus) && child->isVisible() && child->isEnabled()) {
                child->setFocus(Qt::ShortcutFocusReason);
                break;
            }
    }
}

}  // namespace

void Navigator::pressAccessKey(ScreenView* window, QChar letter) {
    // The working screen in front comes first; the main window's command bar
    // takes only the letters that screen does not use, enabled or not.
    std::vector<ScreenView*> layers;
    if (workspace_ && workspace_->window() == window)
        if (QMdiSubWindow* sub = workspace_->currentSubWindow())
            if (auto* screen = qobject_cast<ScreenView*>(sub->widget())) layers.push_back(screen);
    layers.push_back(window);
    for (ScreenView* layer : layers) {
        const std::vector<AccessTarget> targets = accessTargets(layer, letter);
        if (targets.empty()) {
            // A letter of the working screen whose control is locked for now (Alt+P while
            // " &Pasiva" is) does nothing: passed on to the command bar, it would close the
            // screen and open it afresh, and what the pupil typed there would be lost.
            if (layer != window && !accessTargets(layer, letter, true).empty()) return;
            continue;
        }
        // The same letter again, on a control that has it, goes on to the
        // next control with that letter and only focuses it, as Qt does.
        QWidget* focus = window->focusWidget();
        for (std::size_t i = 0; targets.size() > 1 && i < targets.size(); ++i)
            if (!targets[i].action && targets[i].widget == focus) {
                activate(targets[(i + 1) % targets.size()], true);
                return;
            }
        activate(targets.front(), false);
        return;
    }
}

bool Navigator::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        ScreenView* window = screenWindowOf(static_cast<QWidget*>(watched));
        if (!window || !isAccessKey(*key)) return false;
        // Our windows answer their access keys themselves, before Qt's
        // shortcuts (which would cycle between a screen's control and the
        // command bar's with the same letter). The key press that follows is
        // swallowed: a letter nothing takes is not typed into a text box.
        if (type == QEvent::ShortcutOverride) {
            key->accept();
            pressAccessKey(window, QChar(key->key()));
        }
        return true;
    }
    if (event->type() != QEvent::MouseMove || !watched->isWidgetType()) return false;
    // Only plain pointer moves carry hints; they are taken here, so that a
    // move is not passed on to the parents (a frame would overwrite its
    // child's hint). Moves with a button held go on to the widget (dragging).
    const auto* move = static_cast<QMouseEvent*>(event);
    if (move->buttons() != Qt::NoButton) return false;
    QWidget* deepest = static_cast<QWidget*>(watched);
    ScreenView* view = nullptr;
    for (QWidget* w = deepest; w; w = w->parentWidget())
        if ((view = qobject_cast<ScreenView*>(w))) break;
    if (!view) return false;
    std::string control;
    for (QWidget* w = deepest; w && w != view; w = w->parentWidget()) {
        const std::string name = w->objectName().toStdString();
        if (!name.empty() && view->control(name) == w) {
            control = name;
            break;
        }
    }
    view->forward([&](Screen& s) { s.onPointerMove(control); });
    return true;
}

void registerAllViews(Navigator& navigator) {
    registerShellViews(navigator);
    registerNominalViews(navigator);
    registerVerbalViews(navigator);
    registerPracticeViews(navigator);
    registerDictionaryViews(navigator);
    registerHelpViews(navigator);
}

}  // namespace latin::ui
