/*
 * Keeps the open screens in opening order, owns them, and carries out the effects they record,
 * telling the optional observer about each step. Opening runs the factory, the observer's notice,
 * onLoad, the main window's dictionary buttons, one round of onScreensChanged, and then the new
 * screen's own effects. Closing runs onUnload, takes the screen out of the list, and then performs
 * its closing effects with no origin. perform can open and close screens recursively, so every
 * step checks isOpen again before it touches a screen. Besides the list, the state shared across
 * these calls is requester_, hintOwner_ and the quit flag.
 */
#include "core/shell/session.hpp"

#include <algorithm>
#include <variant>

#include "core/shell/shell_screens.hpp"
#include "data/data_files.hpp"

namespace latin {

// The shell's three screens are registered first. Mensaje's factory checks at creation time
// whether a welcome screen is open. Padre's factory reads offeredScreens when the main window is
// created, so screens registered after this constructor still count.
Session::Session(DataPaths paths) : paths_(std::move(paths)) {
    registerScreen(screens::kPresentacion,
                   [](Session&) { return std::make_unique<Presentacion>(); });
    registerScreen(screens::kMensaje, [](Session& s) {
        return std::make_unique<Mensaje>(s.find(screens::kPresentacion) != nullptr);
    });
    registerScreen(screens::kPadre,
                   [](Session& s) { return std::make_unique<Padre>(s.offeredScreens()); });
}

Session::~Session() {
    observer_ = nullptr;
}

// Registering a name again replaces its factory.
void Session::registerScreen(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

// Names come out in std::map order (sorted), not in the order they were registered.
std::set<std::string> Session::offeredScreens() const {
    std::set<std::string> out;
    for (const auto& [name, factory] : factories_) out.insert(name);
    return out;
}

std::optional<std::string> Session::dataProblem() const {
    return data::checkDataFiles(paths_.lessons(), paths_.dictionary());
}

void Session::start() {
    open(screens::kPresentacion);
}

// The guard puts back the previous requester however open ends. A nested openFor, for example from
// a new screen's onLoad effects, therefore sees its own requester, and the outer value returns
// afterwards.
Screen* Session::openFor(Screen* requester, const std::string& name) {
    struct Restore {
        Screen*& slot;
        Screen* previous;
        ~Restore() { slot = previous; }
    } restore{requester_, requester_};
    requester_ = requester;
    return open(name);
}

Screen* Session::open(const std::string& name) {
    auto it = factories_.find(name);
    // A name with no factory opens nothing and gives nullptr.
    if (it == factories_.end()) return nullptr;
    // An open single window is only made visible and Normal. It gets no onLoad, no round of
    // onScreensChanged, and no dispatch of its effects.
    if (singleWindows_.count(name)) {
        if (Screen* already = find(name)) {
            already->visible = true;
            already->windowState = WindowState::Normal;
            if (observer_) observer_->screenChanged(*already);
            return already;
        }
    }
    open_.push_back(it->second(*this));
    Screen* screen = open_.back().get();
    if (observer_) observer_->screenOpened(*screen);
    screen->onLoad();
    // Opening the dictionary while a main window is open brings back the main window's toggle
    // button.
    if (auto* padre = mainWindow(); padre && name == screens::kDiccionario)
        padre->dictionaryLoaded();
    // A main window opened after the dictionary matches its two dictionary buttons to whether one
    // is open. In a build without a dictionary, both buttons keep the states the constructor gave
    // them.
    if (name == screens::kPadre && offers(screens::kDiccionario)) {
        auto* padre = static_cast<Padre*>(screen);
        if (find(screens::kDiccionario))
            padre->dictionaryLoaded();
        else
            padre->dictionaryClosed();
    }
    // The other screens hear about the new list before the new screen's effects run, so Padre's
    // Salir lock is already up to date.
    notifyScreensChanged();
    // The notify round can close the new screen. Its effects are then dropped, and the caller gets
    // nullptr, as it also does when the screen closes itself while its effects run.
    if (isOpen(screen)) dispatch(*screen);
    return isOpen(screen) ? screen : nullptr;
}

void Session::close(Screen* screen) {
    // Closing nullptr or a screen that is no longer open does nothing, so double closes are
    // harmless.
    if (!isOpen(screen)) return;
    if (observer_) observer_->screenClosing(*screen);
    screen->onUnload();
    // This also takes effects that were recorded earlier but never dispatched.
    std::vector<Effect> effects = screen->takeEffects();
    const std::string name = screen->name();
    auto it =
        std::find_if(open_.begin(), open_.end(), [&](const auto& p) { return p.get() == screen; });
    // The screen stays alive until close returns, even though it has already left the list.
    std::unique_ptr<Screen> keep = std::move(*it);
    open_.erase(it);
    if (hintOwner_ == screen) perform(nullptr, ClearStatusHint{});
    // What the screen asks for while closing runs after it is gone from the
    // list, so that a closing step cannot close the screen twice.
    for (const auto& e : effects) perform(nullptr, e);
    // This runs even if another dictionary instance is still open; the main window then shows the
    // reload button.
    if (name == screens::kDiccionario)
        if (auto* padre = mainWindow()) padre->dictionaryClosed();
    notifyScreensChanged();
}

// This walks a snapshot, because one close can close or open other screens through its effects.
// isOpen skips screens that an earlier close has already removed.
void Session::closeAll(const std::string& name) {
    for (Screen* s : screens())
        if (isOpen(s) && s->name() == name) close(s);
}

void Session::dispatch(Screen& screen) {
    // A request may close the screen itself; the list is taken first.
    std::vector<Effect> effects = screen.takeEffects();
    Screen* origin = &screen;
    // Once an effect closes the origin, later effects get nullptr. Welcome "&Comenzar": OpenScreen
    // opens Mensaje, whose onLoad closes the welcome screen, so the following CloseSelf finds no
    // origin and does nothing.
    for (const auto& e : effects) perform(isOpen(origin) ? origin : nullptr, e);
}

void Session::perform(Screen* origin, const Effect& effect) {
    std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, ShowMessage>) {
                if (observer_) observer_->message(e.text);
            } else if constexpr (std::is_same_v<E, OpenScreen>) {
                // The origin becomes the requester that the new screen's factory can read; it is
                // nullptr when this runs from close.
                openFor(origin, e.name);
            } else if constexpr (std::is_same_v<E, CloseScreens>) {
                closeAll(e.name);
            } else if constexpr (std::is_same_v<E, CloseSelf>) {
                if (origin) close(origin);
            } else if constexpr (std::is_same_v<E, QuitProgram>) {
                // Only the flag is set and the observer told; no screen is closed here.
                quit_ = true;
                if (observer_) observer_->quit();
            } else if constexpr (std::is_same_v<E, ShowStatusHint>) {
                // The strip is written only if a main window is open, but the observer hears the
                // hint either way.
                if (auto* padre = mainWindow()) padre->form()["BarraEstado"].text = e.text;
                // A hint recorded with no origin has no owner, so no close clears it
                // automatically.
                hintOwner_ = origin;
                if (observer_) observer_->statusHint(e.text);
            } else if constexpr (std::is_same_v<E, ClearStatusHint>) {
                if (auto* padre = mainWindow()) padre->form()["BarraEstado"].text.clear();
                hintOwner_ = nullptr;
                if (observer_) observer_->statusHint({});
            } else if constexpr (std::is_same_v<E, SetBusyPointer>) {
                if (observer_) observer_->busyPointer(true);
            } else if constexpr (std::is_same_v<E, RestorePointer>) {
                if (observer_) observer_->busyPointer(false);
            } else if constexpr (std::is_same_v<E, LoadDictionary>) {
                // An open dictionary is only made visible; it is not reloaded and its window state
                // is unchanged.
                if (Screen* dictionary = find(screens::kDiccionario)) {
                    dictionary->visible = true;
                    if (observer_) observer_->screenChanged(*dictionary);
                } else {
                    open(screens::kDiccionario);
                }
            } else if constexpr (std::is_same_v<E, ToggleDictionary>) {
                toggleDictionary();
            } else if constexpr (std::is_same_v<E, PrinterSetup>) {
                if (observer_) observer_->printerSetup();
            } else if constexpr (std::is_same_v<E, CopyToClipboard>) {
                if (observer_) observer_->clipboard(e.text);
            } else if constexpr (std::is_same_v<E, PrintLines>) {
                if (observer_) observer_->printLines(e.heading, e.lines);
            } else if constexpr (std::is_same_v<E, PrintWindow>) {
                // PrintWindow, MoveAside and MinimiseSelf need a live origin, otherwise they are
                // dropped.
                if (origin && observer_) observer_->printWindow(*origin, e.hidden);
            } else if constexpr (std::is_same_v<E, MoveAside>) {
                if (origin && observer_) observer_->moveAside(*origin, e.aside);
            } else if constexpr (std::is_same_v<E, MinimiseSelf>) {
                // Already minimised: no state change and no notice.
                if (origin && origin->windowState != WindowState::Minimised) {
                    origin->windowState = WindowState::Minimised;
                    if (observer_) observer_->screenChanged(*origin);
                }
            } else if constexpr (std::is_same_v<E, ReleaseExit>) {
                // Until the set of open screens changes again.
                if (auto* padre = mainWindow()) padre->form()["Salir"].enabled = true;
            } else if constexpr (std::is_same_v<E, ShowMainWindow>) {
                // A hidden main window is shown. If there is none, a new one is opened, which runs
                // its constructor and dictionary check.
                if (Screen* padre = mainWindow()) {
                    if (!padre->visible) {
                        padre->visible = true;
                        if (observer_) observer_->screenChanged(*padre);
                    }
                } else {
                    open(screens::kPadre);
                }
            }
        },
        effect);
}

// This only acts on a visible dictionary and flips Normal and Minimised. Any other state, such as
// Maximised, is left as it is and no notice is sent.
void Session::toggleDictionary() {
    Screen* dictionary = find(screens::kDiccionario);
    if (!dictionary || !dictionary->visible) return;
    if (dictionary->windowState == WindowState::Minimised)
        dictionary->windowState = WindowState::Normal;
    else if (dictionary->windowState == WindowState::Normal)
        dictionary->windowState = WindowState::Minimised;
    else
        return;
    if (observer_) observer_->screenChanged(*dictionary);
}

void Session::notifyScreensChanged() {
    const auto names = openNames();
    // A screen may answer with requests of its own (the dictionary opens its
    // next declension table when one closes); they run once all have heard.
    std::vector<Screen*> answering;
    for (Screen* s : screens()) {
        // A screen that already had pending effects is not dispatched here. Those effects are left
        // for another dispatch, such as open's own dispatch of the new screen.
        const bool waiting = s->hasEffects();
        s->onScreensChanged(names);
        if (!waiting && s->hasEffects()) answering.push_back(s);
    }
    // Screens are dispatched only after every screen has heard, and any that closed in the
    // meantime are skipped.
    for (Screen* s : answering)
        if (isOpen(s)) dispatch(*s);
}

bool Session::isOpen(const Screen* screen) const {
    return screen && std::any_of(open_.begin(), open_.end(),
                                 [&](const auto& p) { return p.get() == screen; });
}

// The search goes from newest to oldest, so duplicates resolve to the latest one opened.
Screen* Session::find(const std::string& name) const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if ((*it)->name() == name) return it->get();
    return nullptr;
}

std::vector<Screen*> Session::screens() const {
    std::vector<Screen*> out;
    for (const auto& p : open_) out.push_back(p.get());
    return out;
}

std::vector<std::string> Session::openNames() const {
    std::vector<std::string> out;
    for (const auto& p : open_) out.push_back(p->name());
    return out;
}

// This is the last screen opened, whether it is visible or not.
Screen* Session::active() const {
    return open_.empty() ? nullptr : open_.back().get();
}

Padre* Session::mainWindow() const {
    // The cast relies on the kPadre name being built by the Padre factory registered in the
    // constructor.
    return static_cast<Padre*>(find(screens::kPadre));
}

bool Session::mainWindowVisible() const {
    const Padre* padre = mainWindow();
    return padre && padre->visible;
}

}  // namespace latin
