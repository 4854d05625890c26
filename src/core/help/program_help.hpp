#pragma once
// The two program help windows (the main window's and the dictionary's): a
// row of topic buttons, each loading a help text from the program's folder
// into the read-only box Text1; and the dictionary's about screen.
#include <iosfwd>
#include <string>
#include <vector>

#include "core/common/screen.hpp"

namespace latin {

struct HelpTopic {
    const char* button;  // control name; empty for the text loaded with the window
    const char* caption;
    const char* tooltip;
    const char* hint;
    const char* file;
};

class ProgramHelp : public Screen {
  public:
    // folder: where the help texts are. `AyudaGeneral` writes its hints to the
    // main window's strip; `Ayudgeneral` (the dictionary's) does not.
    ProgramHelp(std::string screenName, std::string folder);

    void onLoad() override;
    void onClick(const std::string& control) override;
    void onKeyEnter(const std::string& control) override;  // presses the focused button
    void onPointerMove(const std::string& control) override;

    // The topics of each window, the window's own text first.
    static const std::vector<HelpTopic>& topics(const std::string& screenName);

    // The file a topic is read from: the program's folder joined with its name.
    std::string pathOf(const std::string& file) const;

  private:
    void load(const std::string& file);

    std::string folder_;
};

class AcercaDe : public Screen {
  public:
    AcercaDe();
    void onClick(const std::string& control) override;
    void onKeyEnter(const std::string& control) override;
    void onKeyEscape() override;
    void onPointerMove(const std::string& control) override;
};

namespace help {
// A help window as the pupil reads it, for the command line: one output line
// "Text1<TAB>line" per line of its text (other windows: their labels).
void printHelpWindow(const Screen& screen, std::ostream& out);
}  // namespace help

}  // namespace latin
