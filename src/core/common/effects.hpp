#pragma once
// What a presenter asks its host (the Qt views or the command line) to do.
// Presenters never show anything themselves; they record these requests.
#include <string>
#include <variant>
#include <vector>

namespace latin {

struct ShowMessage {
    std::string text;
};  // a message box with one OK button
struct OpenScreen {
    std::string name;
};  // open (load and show) a screen by name
struct CloseScreens {
    std::string name;
};                      // close every open screen of that name
struct CloseSelf {};    // close the screen that asked
struct QuitProgram {};  // end the program at once
struct ShowStatusHint {
    std::string text;
};                           // draw a hint in the main window's strip
struct ClearStatusHint {};   // erase the strip
struct SetBusyPointer {};    // hourglass over the whole program
struct RestorePointer {};    // back to the pointer saved before
struct LoadDictionary {};    // load the dictionary window and show it
struct ToggleDictionary {};  // restore or minimise the dictionary window
struct PrinterSetup {};      // the platform's printer set-up dialog
struct ShowMainWindow {};    // make the main window visible (loading it if needed)
struct CopyToClipboard {
    std::string text;
};  // replace the clipboard's text (plain text)
struct PrintLines {
    std::string heading;  // the document's title, above its lines
    std::vector<std::string> lines;
};                       // one printed line each, one document
struct MinimiseSelf {};  // minimise the window of the screen that asked
// Print the image of the window of the screen that asked, with the named
// controls left out of the picture (its buttons, for instance).
struct PrintWindow {
    std::vector<std::string> hidden;
};
struct ReleaseExit {};  // enable the main window's exit while the screen stays open
// Move the asking screen's window to the left edge and widen it by a third
// (aside), or put it back where and as wide as it was.
struct MoveAside {
    bool aside = true;
};

using Effect =
    std::variant<ShowMessage, OpenScreen, CloseScreens, CloseSelf, QuitProgram, ShowStatusHint,
                 ClearStatusHint, SetBusyPointer, RestorePointer, LoadDictionary, ToggleDictionary,
                 PrinterSetup, ShowMainWindow, CopyToClipboard, PrintLines, MinimiseSelf,
                 PrintWindow, ReleaseExit, MoveAside>;

}  // namespace latin
