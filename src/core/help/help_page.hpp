#pragma once
// The description of a grammar help dialog: what it shows and how it is laid
// out, read from the dialog's text (one reviewable file per dialog under
// data/help/grammar, built into the program). One view draws every dialog
// from it; the presenter makes its controls from it.
//
// The text is line by line; '#' starts a comment line; blank lines are skipped.
//   caption: TEXT                the window caption
//   background: none             pointer moves over the background do nothing
//   close NAME: HINT             the "&Vale" button and its status hint
//   print NAME: HINT             the "&Imprimir" button and its status hint
//   printhides: NAME NAME ...    controls left out of the printed image
//   title [NAME]: TEXT           a large blue underlined title
//   box [NAME]   ...   end       a boxed area holding what follows until "end"
//   heading [NAME] COLOUR: TEXT  a heading: red, green, blue or black
//   text [NAME]: TEXT            an explanatory paragraph
//   link NAME TARGET: TEXT       a link label opening the dialog TARGET
//   row: CELL | CELL | ...       a table row; consecutive rows share columns.
//                                A cell is plain text, [NAME] (a field filled
//                                by the example), {NAME}TEXT (a named label)
//                                or {NAME>TARGET}TEXT (a link)
//   tooltip NAME: TEXT           the tooltip of a control
//   hint NAME: TEXT              the status hint of a control
//   hidetips NAME                a pointer move over it hides the pop-up tip
//   clearshint NAME              a pointer move over it clears the status strip
// Unnamed elements are named Texto1, Texto2 ... in order.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace latin::help {

enum class Colour { Black, Red, Green, Blue };

struct Cell {
    std::string name;
    std::string text;
    std::string target;  // a link opens this dialog
    bool field = false;  // filled from the working screen
};

struct Element {
    enum class Kind { Title, Heading, Text, Link, Row, Box, EndBox };
    Kind kind = Kind::Text;
    std::string name;
    std::string text;
    std::string target;
    Colour colour = Colour::Black;
    std::vector<Cell> cells;  // rows
};

struct Attributes {
    std::string tooltip;
    std::string hint;
    bool hidesTips = false;
    bool clearsHint = false;
};

struct HelpPage {
    std::string screen;
    std::string caption;
    bool backgroundActs = true;
    std::string closeName = "Vale";
    std::string closeHint;
    std::string printName = "Command1";
    std::string printHint;
    std::vector<std::string> printHides;
    std::vector<Element> elements;  // in reading order, boxes opened and closed
    std::map<std::string, Attributes> attributes;

    // Every link of the page: the control's name and the dialog it opens.
    std::vector<std::pair<std::string, std::string>> links() const;
};

struct PageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a page description; a malformed line throws PageError naming it.
HelpPage parsePage(std::string_view screen, std::string_view text);

// The built-in description of a grammar dialog (nullptr for an unknown name).
const HelpPage* grammarPage(std::string_view screen);

// The text of a dialog's description as built into the program.
std::optional<std::string_view> grammarPageText(std::string_view screen);

}  // namespace latin::help
