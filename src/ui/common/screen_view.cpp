#include "ui/common/screen_view.hpp"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <map>
#include <vector>

#include "core/common/screen.hpp"
#include "ui/shell/navigator.hpp"

namespace latin::ui {
namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

ScreenView::ScreenView(Screen& screen, Navigator& navigator, QWidget* parent)
    : QWidget(parent), screen_(screen), navigator_(navigator) {
    setMouseTracking(true);
}

ScreenView::~ScreenView() = default;

QWidget* ScreenView::control(const std::string& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

void ScreenView::bindControls() {
    for (QWidget* w : findChildren<QWidget*>()) {
        w->setMouseTracking(true);
        const std::string name = w->objectName().toStdString();
        if (name.empty() || !screen_.form().has(name)) continue;
        controls_[name] = w;
        nameForScreenReaders(w, screen_.form()[name]);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) {
                forward([&](Screen& s) { s.onTextChanged(name, text.toStdString()); });
            });
            connect(edit, &QLineEdit::returnPressed, this,
                    [this, name] { forward([&](Screen& s) { s.onKeyEnter(name); }); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            connect(button, &QAbstractButton::clicked, this,
                    [this, name] { forward([&](Screen& s) { s.onClick(name); }); });
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            connect(list, &QListWidget::itemClicked, this, [this, name, list](QListWidgetItem*) {
                const int row = list->currentRow();
                forward([&](Screen& s) {
                    s.form()[name].listIndex = row;
                    s.onClick(name);
                });
            });
            connect(list, &QListWidget::itemActivated, this,
                    [this, name] { forward([&](Screen& s) { s.onKeyEnter(name); }); });
        }
    }
    render();
}

void ScreenView::nameForScreenReaders(QWidget* w, const Control& c) {
    // A box or a picture button has no caption a screen reader could read;
    // what its tip or hint says of it names it. A caption, where there is
    // one, names a control by itself.
    if (!w->accessibleName().isEmpty()) return;
    const bool captioned = [&] {
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return !b->text().trimmed().isEmpty();
        return false;
    }();
    if (captioned) return;
    for (const std::string* said : {&c.tooltip, &c.tip, &c.hint}) {
        const QString text = q(*said).trimmed();
        if (!text.isEmpty()) {
            w->setAccessibleName(text);
            return;
        }
    }
}

void ScreenView::forward(const std::function<void(Screen&)>& event) {
    if (rendering_) return;  // a widget changed by render() is not a pupil's event
    navigator_.act(screen_, event);
}

void ScreenView::render() {
    rendering_ = true;
    const Form& form = screen_.form();
    if (windowTitle() != q(form.caption)) setWindowTitle(q(form.caption));
    for (const auto& [name, w] : controls_) {
        const Control* c = form.find(name);
        if (!c) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text() != q(c->text)) label->setText(q(c->text));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (edit->text() != q(c->text)) edit->setText(q(c->text));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!button->icon().isNull() && c->text.empty()) {
                // icon-only buttons keep their picture
            } else if (button->text() != q(c->text)) {
                button->setText(q(c->text));
            }
            if (button->isCheckable() && button->isChecked() != c->selected) {
                const bool exclusive = button->autoExclusive();
                button->setAutoExclusive(false);  // lets every option be cleared, as the screens do
                button->setChecked(c->selected);
                button->setAutoExclusive(exclusive);
            }
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (box->title() != q(c->text)) box->setTitle(q(c->text));
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            bool same = list->count() == static_cast<int>(c->items.size());
            for (int i = 0; same && i < list->count(); ++i)
                same = list->item(i)->text() == q(c->items[static_cast<std::size_t>(i)]);
            if (!same) {
                list->clear();
                for (const auto& item : c->items) list->addItem(q(item));
            }
            if (list->currentRow() != c->listIndex) list->setCurrentRow(c->listIndex);
        }
        if (w->isVisibleTo(w->parentWidget()) != c->visible) w->setVisible(c->visible);
        // WA_Disabled is the widget's own state; a disabled frame still
        // disables its children on top of it, as frames do.
        if (w->testAttribute(Qt::WA_Disabled) == c->enabled) w->setEnabled(c->enabled);
        if (w->toolTip() != q(c->tooltip)) w->setToolTip(q(c->tooltip));
    }
    if (form.focus != lastFocus_) {
        lastFocus_ = form.focus;
        if (QWidget* w = control(form.focus)) w->setFocus(Qt::OtherFocusReason);
    }
    syncOptionTabStops();
    syncTimers();
    rendering_ = false;
}

void ScreenView::syncOptionTabStops() {
    std::map<QWidget*, std::vector<QRadioButton*>> groups;
    for (const auto& [name, w] : controls_)
        if (auto* option = qobject_cast<QRadioButton*>(w); option && option->autoExclusive())
            groups[option->parentWidget()].push_back(option);
    for (auto& [frame, options] : groups) {
        // In the order the pupil sees them, top to bottom.
        std::stable_sort(options.begin(), options.end(), [](QRadioButton* a, QRadioButton* b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
        QRadioButton* stop = nullptr;
        for (QRadioButton* o : options)
            if (o->isChecked() && o->isEnabledTo(this)) stop = o;
        for (QRadioButton* o : options)
            if (!stop && o->isEnabledTo(this) && !o->isHidden()) stop = o;
        for (QRadioButton* o : options)
            o->setFocusPolicy(o == stop || o->hasFocus() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void ScreenView::syncTimers() {
    for (const auto& c : screen_.form().controls()) {
        if (c.kind != ControlKind::Timer) continue;
        QTimer*& timer = timers_[c.name];
        if (!timer) {
            timer = new QTimer(this);
            const std::string name = c.name;
            connect(timer, &QTimer::timeout, this,
                    [this, name] { navigator_.act(screen_, [&](Screen& s) { s.onTimer(name); }); });
        }
        // Setting the interval restarts a running timer: only when it changes,
        // or one timer's ticks (a blink) would keep another from ever firing.
        const int interval = c.interval > 0 ? c.interval : 500;
        if (timer->interval() != interval) timer->setInterval(interval);
        if (c.enabled && !timer->isActive()) timer->start();
        if (!c.enabled && timer->isActive()) timer->stop();
    }
}

void ScreenView::makeClickable(const std::vector<std::string>& controls) {
    for (const auto& name : controls) {
        QWidget* w = control(name);
        if (!w) continue;
        w->installEventFilter(this);
        // A label that opens an explanation is reached by Tab as well, marked
        // while it has the focus (a darker yellow and an underline, which
        // change neither its size nor its colours), and Enter or the space bar
        // opens it.
        auto* label = qobject_cast<QLabel*>(w);
        if (!label || label->focusPolicy() != Qt::NoFocus) continue;
        label->setFocusPolicy(Qt::TabFocus);
        label->setStyleSheet(label->styleSheet() +
                             QStringLiteral("QLabel:focus { background-color: rgb(255, 214, 80);"
                                            " text-decoration: underline; }"));
        if (label->accessibleDescription().isEmpty())
            label->setAccessibleDescription(QStringLiteral("Pulsa Intro para ver su explicación"));
    }
}

void ScreenView::useHelpPointer(const std::vector<std::string>& controls) {
    for (const auto& name : controls)
        if (QWidget* w = control(name)) w->setCursor(Qt::WhatsThisCursor);
}

bool ScreenView::eventFilter(QObject* watched, QEvent* event) {
    // A clickable label that takes the focus (a help link) answers Enter and the space
    // bar as a click.
    if (event->type() == QEvent::KeyPress) {
        auto* label = qobject_cast<QLabel*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (label && label->hasFocus() &&
            (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            const std::string name = label->objectName().toStdString();
            forward([&](Screen& s) { s.onClick(name); });
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* w = qobject_cast<QWidget*>(watched);
        const auto* release = static_cast<QMouseEvent*>(event);
        if (w && release->button() == Qt::LeftButton &&
            w->rect().contains(release->position().toPoint())) {
            const std::string name = w->objectName().toStdString();
            forward([&](Screen& s) { s.onClick(name); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ScreenView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        forward([](Screen& s) { s.onKeyEscape(); });
        return;
    }
    // Enter in a text box arrives through the box itself; elsewhere it goes
    // to the screen with the focused control's name.
    if (enterToScreen_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        QWidget* focused = focusWidget();
        const std::string name = focused ? focused->objectName().toStdString() : std::string{};
        forward([&](Screen& s) { s.onKeyEnter(name); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void ScreenView::closeEvent(QCloseEvent* event) {
    if (!closingFromSession_) navigator_.closeFromWindow(screen_);
    event->accept();
}

}  // namespace latin::ui
