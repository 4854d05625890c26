#pragma once
// A screen's visible state: its named controls in the screen's control order,
// the window caption and the focus. Presenters change it; views mirror it;
// the command line prints it.
#include <string>
#include <string_view>
#include <vector>

namespace latin {

enum class ControlKind {
    Label,
    TextBox,
    Button,
    Option,  // option (radio) button: selected is its value
    Check,   // check box: selected is its value
    Frame,   // disables its children while disabled
    Picture,
    List,
    Timer,  // enabled means running
    Strip,  // drawing strip (the status strip)
};

struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::string text;  // caption of a label/button/frame, text of a text box
    bool visible = true;
    bool enabled = true;
    bool selected = false;
    std::string parent;              // the frame that holds it, if any
    std::string tooltip;             // the platform tooltip
    std::string hint;                // the status-strip hint shown on pointer moves
    std::string tip;                 // the pop-up tip text shown on pointer moves
    std::string tipLabel;            // which pop-up tip label shows it (Clip, Clip1 ...)
    bool hidesTips = false;          // a pointer move over it hides the pop-up tips
    int interval = 0;                // timers: milliseconds
    std::vector<std::string> items;  // lists: their lines, in order
    int listIndex = -1;              // lists: the selected line, -1 for none
};

// A control declared in one line, as the screens declare theirs.
Control makeControl(std::string name, ControlKind kind, std::string text = {},
                    std::string parent = {}, std::string tooltip = {}, std::string hint = {});

class Form {
  public:
    // Appends a control; the order of calls is the screen's control order.
    Control& add(Control c);
    Control& add(std::string name, ControlKind kind, std::string text = {},
                 std::string parent = {});

    // The named control; an unknown name is a programming error and throws
    // std::out_of_range naming it.
    Control& operator[](std::string_view name);
    const Control& operator[](std::string_view name) const;
    Control* find(std::string_view name);
    const Control* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }

    // Enabled and every enclosing frame enabled too.
    bool effectivelyEnabled(std::string_view name) const;
    // Visible and every enclosing frame visible too.
    bool effectivelyVisible(std::string_view name) const;

    const std::vector<Control>& controls() const { return controls_; }

    std::string caption;  // window caption
    std::string focus;    // name of the control that has the focus

  private:
    std::vector<Control> controls_;
};

// The "&Vale" and "&Imprimir" buttons every table and help window closes
// and prints with, their pop-up tips shown on one hidden "Clip" label; the
// window opens with the focus on "&Vale".
void addCloseAndPrintButtons(Form& f, const std::string& closeName, const std::string& closeHint,
                             const std::string& printName, const std::string& printHint);

}  // namespace latin
