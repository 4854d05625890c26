#pragma once
// The headless driver's framework: a session whose observer writes what a
// pupil would see as lines, and the printing of a screen's state.
//
// Output, in order: "!message<TAB>text" for every message box, "!open<TAB>Name"
// and "!close<TAB>Name" for every window opened or closed, then one line
// "Name<TAB>text" per visible label or text box with text, in control order.
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell/session.hpp"

namespace latin::cli {

// One line of the event log: kind is "message", "open", "close", "hidden",
// "locked", "clipboard", "print" ...; printed as "!kind<TAB>text".
struct Event {
    std::string kind;
    std::string text;
};

class Recorder : public SessionObserver {
  public:
    void screenOpened(Screen& s) override { events.push_back({"open", s.name()}); }
    void screenClosing(Screen& s) override { events.push_back({"close", s.name()}); }
    void message(const std::string& text) override { events.push_back({"message", text}); }
    void clipboard(const std::string& text) override { events.push_back({"clipboard", text}); }
    void printLines(const std::string& heading, const std::vector<std::string>& lines) override {
        if (!heading.empty()) events.push_back({"heading", heading});
        for (const auto& line : lines) events.push_back({"print", line});
    }
    // A window's image is printed: one line names the window, in brackets
    // so that it cannot be taken for a printed line of text.
    void printWindow(Screen& s, const std::vector<std::string>&) override {
        events.push_back({"print", "(ventana " + s.name() + ")"});
    }
    void moveAside(Screen& s, bool aside) override {
        events.push_back({aside ? "aside" : "back", s.name()});
    }
    void note(std::string kind, std::string text) {
        events.push_back({std::move(kind), std::move(text)});
    }

    std::vector<Event> events;
};

// Exit statuses of the driver.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 2;       // wrong usage: a Spanish reason on standard error
inline constexpr int kExitDataFile = 3;    // a data file is missing or damaged: its message printed
inline constexpr int kExitNotWritten = 4;  // a file asked for was not written: the reason printed

// A whole number typed on the command line: optional sign and decimal digits
// only, within [min, max]; nothing otherwise (which is wrong usage).
std::optional<long> parseNumber(std::string_view text, long min, long max);

// A text as a JSON string. Bytes that are not UTF-8 become U+FFFD, so the
// output is always valid JSON.
std::string jsonString(std::string_view text);

// A line's text as printed: a line break becomes the two characters \n.
std::string escapeLineBreaks(const std::string& text);

// The plain-text state of a screen (labels, text boxes and strips that are
// visible and not empty).
void printState(const Screen& screen, std::ostream& out);
void printEvents(const std::vector<Event>& events, std::ostream& out);
// Everything as one JSON object: events, and every control with its caption
// and visible, enabled and selected states; with windowText (what a subcommand's own printer
// wrote for the window: analyses, a worksheet, lists, a help text), also "lines", one array of
// tab-separated fields per line of it.
void printJson(const Screen* screen, const std::vector<Event>& events, std::ostream& out,
               std::optional<std::string_view> windowText = std::nullopt);

// A fresh program run up to the main window, as a pupil reaches it: the
// welcome screen, "&Comenzar", the loading message's timer.
struct Run {
    // tables: see Session::shareTables.
    explicit Run(const DataPaths& paths, std::shared_ptr<data::TableCache> tables = nullptr);
    Session session;
    Recorder recorder;
    // Runs an event on a screen and carries out its requests.
    void act(Screen& screen, const std::function<void(Screen&)>& event);
    void click(Screen& screen, const std::string& control) {
        act(screen, [&](Screen& s) { s.onClick(control); });
    }
    // Presses a command-bar button of the main window, as the pupil does, and
    // returns the screen it opened (nullptr when this build has none).
    Screen* openFromCommandBar(const std::string& button, const std::string& screen);
    // Fires a one-shot timer once, if it is running.
    void fireTimer(Screen& screen, const std::string& timer);
    // The window the pupil sees at the end: the one a subcommand chose to
    // show, or the newest open one.
    Screen* active() const { return shown && session.isOpen(shown) ? shown : session.active(); }
    Screen* shown = nullptr;
    // A subcommand whose window shows more than its labels and text boxes
    // (lists, for instance) prints it with this instead of printState.
    std::function<void(const Screen&, std::ostream&)> printWindow;
    // The plain-text output, for a subcommand that answers as it reads (analyse --stdin): it
    // prints the events so far, takes them out of the recorder, then writes its lines; none
    // when the output is one JSON object.
    std::ostream* out = nullptr;
};

// Starts the program as a pupil does, up to its main window: the welcome
// screen's button, the loading message's timer. The session's observer is the
// recorder, which keeps only the messages shown on the way.
void startToMainWindow(Session& session, Recorder& recorder);

struct Command {
    std::string name;
    std::string usage;        // Spanish, one line per form
    std::string description;  // Spanish, one line
    // Returns 0; 2 for wrong usage after writing a Spanish reason to err; or another exit
    // status after noting its reason as a message (which is printed like any output).
    std::function<int(const std::vector<std::string>& args, Run& run, std::ostream& err)> run;
};

// Every subcommand this build offers.
std::vector<Command> commands();

// Subcommands that live above the core (the worksheets need Qt's PDF output): the program
// that links them adds them before it calls main.
void addCommand(Command command);

// The whole driver: parses global options, runs a subcommand, prints. tables: the whole tables
// shared with earlier runs in the same process (the fuzz target's), or none.
int main(const std::vector<std::string>& args, const DataPaths& paths, std::ostream& out,
         std::ostream& err, std::shared_ptr<data::TableCache> tables = nullptr);

}  // namespace latin::cli
