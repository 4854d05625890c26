#include "ui/shell/navigator.hpp"

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

#include "core/common/screen.hpp"
#include "ui/common/screen_view.hpp"

namespace latin::ui {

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
    dialog.exec();
}

void Navigator::clipboard(const std::string& text) {
    if (QClipboard* board = QGuiApplication::clipboard())
        board->setText(QString::fromStdString(text));
}

void Navigator::printLines(const std::vector<std::string>& lines) {
    // Plain lines in the printer's own font, a new page when one is full. A
    // printer that fails says nothing: printing is never reported.
    if (lines.empty()) return;
    QPrinter& printer = sharedPrinter();
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const QFontMetrics metrics = painter.fontMetrics();
    const int page = printer.height();
    int y = metrics.ascent();
    for (const auto& line : lines) {
        if (y + metrics.descent() > page) {
            printer.newPage();
            y = metrics.ascent();
        }
        painter.drawText(0, y, QString::fromStdString(line));
        y += metrics.lineSpacing();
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
    QPainter painter;
    if (painter.begin(&printer)) {
        QWidget* window = view;
        const QRect page = painter.viewport();
        const qreal dpi = window->logicalDpiX() > 0 ? window->logicalDpiX() : 96;
        qreal scale = printer.resolution() / dpi;
        if (window->width() > 0 && window->height() > 0)
            scale = std::min({scale, page.width() / qreal(window->width()),
                              page.height() / qreal(window->height())});
        painter.scale(scale, scale);
        window->render(&painter);
        painter.end();
    }
    view->render();
}

void Navigator::quit() {
    QCoreApplication::quit();
}

bool Navigator::eventFilter(QObject* watched, QEvent* event) {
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
