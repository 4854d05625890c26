#pragma once
// A grammar help dialog: fixed explanatory text described by its page
// (help_page.hpp), links that open further dialogs on top of it, "&Vale",
// "&Imprimir" and, on six dialogs, an example taken from the working screen
// the pupil opened the chain of dialogs from.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/screen.hpp"
#include "core/help/help_page.hpp"

namespace latin {

class GrammarHelp : public Screen {
  public:
    // The caption a working screen's control shows (names matched without
    // regard to letter case); empty when the screen has no such control.
    using CaptionOf = std::function<std::string(std::string_view control)>;

    GrammarHelp(const help::HelpPage& page, const CaptionOf& captionOf);

    const help::HelpPage& page() const { return page_; }

    void onClick(const std::string& control) override;
    void onKeyEscape() override;
    // Enter presses the focused button; "&Vale" is the default.
    void onKeyEnter(const std::string& control) override;
    void onPointerMove(const std::string& control) override;

  private:
    void print();

    const help::HelpPage& page_;
};

namespace help {

// The example panel of a dialog: each filled label and its caption, read from
// the working screen's controls. Empty for dialogs without an example.
std::vector<std::pair<std::string, std::string>> exampleFor(
    std::string_view dialog, const GrammarHelp::CaptionOf& captionOf);

// A present stem without its theme vowel: "AMA-" gives "AM-", "REG-" stays.
std::string withoutThemeVowel(std::string_view presentStem);

// Caption of a screen's control by name, without regard to letter case.
std::string captionOf(const Screen* screen, std::string_view control);

}  // namespace help
}  // namespace latin
