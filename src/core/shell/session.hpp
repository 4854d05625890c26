#pragma once
// The running program without its windows: which screens are open, in what
// order, and the carrying-out of the requests presenters record. The Qt
// navigator and the command line both drive a Session; they observe it to
// show what it does (views, message boxes, printed lines).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/common/data_paths.hpp"
#include "core/common/screen.hpp"

namespace latin::data {
class TableCache;
}

namespace latin {

class Padre;

class SessionObserver {
  public:
    virtual ~SessionObserver() = default;
    virtual void screenOpened(Screen&) {}
    virtual void screenClosing(Screen&) {}
    virtual void screenChanged(Screen&) {}  // window state or visibility changed
    virtual void message(const std::string&) {}
    virtual void statusHint(const std::string&) {}  // empty: cleared
    virtual void busyPointer(bool /*on*/) {}
    virtual void printerSetup() {}
    virtual void clipboard(const std::string& /*text*/) {}
    virtual void printLines(const std::string& /*heading*/,
                            const std::vector<std::string>& /*lines*/) {}
    virtual void printWindow(Screen&, const std::vector<std::string>& /*hidden*/) {}
    virtual void moveAside(Screen&, bool /*aside*/) {}
    virtual void quit() {}
};

class Session {
  public:
    using Factory = std::function<std::unique_ptr<Screen>(Session&)>;

    explicit Session(DataPaths paths);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Screens this build can open. The shell's own three are always there.
    void registerScreen(const std::string& name, Factory factory);
    bool offers(const std::string& name) const { return factories_.count(name) > 0; }
    // A screen that exists once: asking to open it while it is open brings
    // the open one forward instead (restored, shown, nothing reloaded).
    void registerSingleWindow(const std::string& name) { singleWindows_.insert(name); }
    std::set<std::string> offeredScreens() const;

    void setObserver(SessionObserver* observer) { observer_ = observer; }

    // The start-up check of both data files: the Spanish message naming the
    // first file that is missing or damaged, or nothing.
    std::optional<std::string> dataProblem() const;

    // Opens the welcome screen.
    void start();

    // Opens a new screen of that name (nullptr if this build has none).
    Screen* open(const std::string& name);
    // Opens a screen on behalf of another one (the screen whose request it
    // carries out); the new screen's factory finds it through requester().
    Screen* openFor(Screen* requester, const std::string& name);
    Screen* requester() const { return requester_; }
    void close(Screen* screen);
    void closeAll(const std::string& name);

    // Runs one pupil event on a screen and carries out what it asked for.
    template <class S, class Event>
    void act(S& screen, Event event) {
        event(screen);
        dispatch(screen);
    }
    void dispatch(Screen& screen);

    bool isOpen(const Screen* screen) const;
    Screen* find(const std::string& name) const;  // the newest open one
    std::vector<Screen*> screens() const;         // in opening order
    std::vector<std::string> openNames() const;
    Screen* active() const;  // the newest open screen
    Padre* mainWindow() const;
    bool mainWindowVisible() const;

    const DataPaths& paths() const { return paths_; }
    // Tables its screens read once and share with other sessions (the screens fuzzer's); none
    // by default, and then each screen reads its file when it loads. Set before the screens
    // are registered.
    void shareTables(std::shared_ptr<data::TableCache> tables) { tables_ = std::move(tables); }
    const std::shared_ptr<data::TableCache>& sharedTables() const { return tables_; }
    bool quitRequested() const { return quit_; }

  private:
    void perform(Screen* origin, const Effect& effect);
    void notifyScreensChanged();
    void toggleDictionary();

    DataPaths paths_;
    std::shared_ptr<data::TableCache> tables_;
    std::map<std::string, Factory> factories_;
    std::vector<std::unique_ptr<Screen>> open_;
    std::set<std::string> singleWindows_;
    SessionObserver* observer_ = nullptr;
    Screen* requester_ = nullptr;
    // The screen whose control wrote the status strip's text: the text goes
    // when that screen closes, rather than describing a window no longer there.
    const Screen* hintOwner_ = nullptr;
    bool quit_ = false;
};

}  // namespace latin
