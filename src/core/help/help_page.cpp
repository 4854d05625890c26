/*
 * Reads a grammar dialog's line-based description into a HelpPage and keeps the parsed pages of
 * all catalogued dialogs. parsePage splits the text at '\n' and drops one trailing '\r'. It skips
 * blank and '#' lines and cuts each remaining line at its first colon into head words and a body.
 * It then acts on the first head word. Unnamed titles, boxes, headings, texts and plain cells
 * share one counter, so Texto numbers follow reading order across all of them. A bad line throws
 * PageError with the screen and line number. grammarPage parses once and hands out pointers into a
 * static map.
 */
#include "core/help/help_page.hpp"

#include <memory>
#include <mutex>
#include <sstream>

#include "core/help/help_screens.hpp"

namespace latin::help {
namespace {

// Whitespace runs separate words and collapse; empty or blank input gives no words.
std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Trailing blanks are kept: a caption may be a single blank.
std::string_view withoutCarriageReturn(std::string_view s) {
    // Only one trailing '\r' is removed, which is what a CRLF line end leaves.
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    return s;
}

// A cell of a table row: plain text, [NAME], {NAME}TEXT or {NAME>TARGET}TEXT.
Cell parseCell(std::string_view raw, int& counter) {
    Cell c;
    if (raw.size() >= 2 && raw.front() == '[' && raw.back() == ']') {
        c.name = std::string(raw.substr(1, raw.size() - 2));
        c.field = true;
        return c;
    }
    if (!raw.empty() && raw.front() == '{') {
        const auto close = raw.find('}');
        // A '{' without a '}' falls through and is kept as plain text, brace included.
        if (close != std::string_view::npos) {
            std::string_view head = raw.substr(1, close - 1);
            c.text = std::string(raw.substr(close + 1));
            if (const auto arrow = head.find('>'); arrow != std::string_view::npos) {
                c.name = std::string(head.substr(0, arrow));
                c.target = std::string(head.substr(arrow + 1));
            } else {
                c.name = std::string(head);
            }
            return c;
        }
    }
    c.text = std::string(raw);
    c.name = "Texto" + std::to_string(++counter);
    return c;
}

}  // namespace

// Lists Link elements and cells with a target, in reading order.
std::vector<std::pair<std::string, std::string>> HelpPage::links() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& e : elements) {
        if (e.kind == Element::Kind::Link) out.emplace_back(e.name, e.target);
        for (const auto& c : e.cells)
            if (!c.target.empty()) out.emplace_back(c.name, c.target);
    }
    return out;
}

HelpPage parsePage(std::string_view screen, std::string_view text) {
    HelpPage page;
    page.screen = std::string(screen);
    int counter = 0;
    int lineNumber = 0;
    int openBoxes = 0;
    // Captures lineNumber by reference, so the message names the line being read when it throws.
    auto fail = [&](const std::string& why) {
        throw PageError(page.screen + ", línea " + std::to_string(lineNumber) + ": " + why);
    };
    // Uses head[at] when present, else the next Texto number; any words beyond it are ignored.
    auto autoName = [&](std::vector<std::string>& head, std::size_t at) {
        return head.size() > at ? head[at] : "Texto" + std::to_string(++counter);
    };
    std::size_t start = 0;
    // For "a\nb" the loop reads "a", then "b", and stops because that line ends at the text end. A
    // trailing newline or empty text yields one empty last line, which is skipped before the loop
    // breaks.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = withoutCarriageReturn(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            if (end == text.size()) break;
            continue;
        }
        // Only the first colon splits, so the body may hold more colons; exactly one blank after
        // the colon is dropped.
        const auto colon = line.find(':');
        std::vector<std::string> head =
            words(colon == std::string_view::npos ? line : line.substr(0, colon));
        std::string body;
        if (colon != std::string_view::npos) {
            std::string_view rest = line.substr(colon + 1);
            if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            body = std::string(rest);
        }
        // Reached by a line of blanks only or a line starting with a colon.
        if (head.empty()) fail("falta la clase de línea");
        const std::string kind = head.front();
        Element e;
        if (kind == "caption") {
            page.caption = body;
        } else if (kind == "background") {
            // Any body other than exactly "none", empty included, keeps background moves active.
            page.backgroundActs = body != "none";
        } else if (kind == "close" || kind == "print") {
            if (head.size() != 2) fail("falta el nombre del botón");
            (kind == "close" ? page.closeName : page.printName) = head[1];
            (kind == "close" ? page.closeHint : page.printHint) = body;
        } else if (kind == "printhides") {
            page.printHides = words(body);
        } else if (kind == "title") {
            e.kind = Element::Kind::Title;
            e.name = autoName(head, 1);
            e.text = body;
            e.colour = Colour::Blue;
            page.elements.push_back(e);
        } else if (kind == "box") {
            e.kind = Element::Kind::Box;
            e.name = autoName(head, 1);
            e.text = body;
            ++openBoxes;
            page.elements.push_back(e);
        } else if (kind == "end") {
            // Tests the count before decrementing, so an end with no open box fails.
            if (openBoxes-- == 0) fail("\"end\" sin \"box\"");
            e.kind = Element::Kind::EndBox;
            page.elements.push_back(e);
        } else if (kind == "heading") {
            e.kind = Element::Kind::Heading;
            // The colour is always the last head word. "heading red" takes an automatic name,
            // "heading Nom red" is named Nom, and a bare "heading" fails with colour "heading".
            const std::string colour = head.back();
            if (colour == "red")
                e.colour = Colour::Red;
            else if (colour == "green")
                e.colour = Colour::Green;
            else if (colour == "blue")
                e.colour = Colour::Blue;
            else if (colour == "black")
                e.colour = Colour::Black;
            else
                fail("color desconocido \"" + colour + "\"");
            head.pop_back();
            e.name = autoName(head, 1);
            e.text = body;
            page.elements.push_back(e);
        } else if (kind == "text") {
            e.name = autoName(head, 1);
            e.text = body;
            page.elements.push_back(e);
        } else if (kind == "link") {
            if (head.size() != 3) fail("un enlace necesita nombre y destino");
            e.kind = Element::Kind::Link;
            e.name = head[1];
            e.target = head[2];
            e.text = body;
            page.elements.push_back(e);
        } else if (kind == "row") {
            e.kind = Element::Kind::Row;
            // Cells are separated by '|'; the one blank on each side of a bar
            // is the separator's, any other blank belongs to the cell.
            std::string_view rest = body;
            while (true) {
                const auto bar = rest.find('|');
                std::string_view cell = rest.substr(0, bar);
                if (cell.starts_with(' ')) cell.remove_prefix(1);
                // A trailing blank is dropped only when a bar follows, so the last cell keeps its
                // trailing blanks. A body ending in '|' adds an empty plain cell.
                if (bar != std::string_view::npos && cell.ends_with(' ')) cell.remove_suffix(1);
                e.cells.push_back(parseCell(cell, counter));
                if (bar == std::string_view::npos) break;
                rest.remove_prefix(bar + 1);
            }
            page.elements.push_back(e);
        } else if (kind == "tooltip" || kind == "hint" || kind == "hidetips" ||
                   kind == "clearshint") {
            if (head.size() != 2) fail("falta el nombre del control");
            // Lines for the same control merge into one entry; a repeated tooltip or hint replaces
            // the earlier text.
            Attributes& a = page.attributes[head[1]];
            if (kind == "tooltip")
                a.tooltip = body;
            else if (kind == "hint")
                a.hint = body;
            else if (kind == "clearshint")
                a.clearsHint = true;
            else
                a.hidesTips = true;
        } else {
            fail("clase de línea desconocida \"" + kind + "\"");
        }
        if (end == text.size()) break;
    }
    // An unclosed box is reported with the last line's number.
    if (openBoxes != 0) fail("falta \"end\"");
    return page;
}

// call_once parses every catalogue dialog on first use; a dialog with no built-in text is absent
// and gives nullptr. A PageError escaping the lambda leaves the flag unset, so the next call tries
// again.
const HelpPage* grammarPage(std::string_view screen) {
    // Read once, the first time any dialog is asked for.
    static std::once_flag once;
    // std::less<> lets find take the string_view without building a string. Returned pointers stay
    // valid because entries are never removed.
    static std::map<std::string, HelpPage, std::less<>> pages;
    std::call_once(once, [] {
        for (const char* name : kGrammarDialogs)
            if (auto text = grammarPageText(name)) pages.emplace(name, parsePage(name, *text));
    });
    auto it = pages.find(screen);
    return it == pages.end() ? nullptr : &it->second;
}

}  // namespace latin::help
