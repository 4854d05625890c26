/*
 * Turns a parsed help page into a dialog's controls and turns the dialog's input into events. The
 * constructor walks the page's elements in order. It keeps a stack of open box names so that each
 * control is parented to the innermost box. It then applies per-control attributes, adds the two
 * buttons, fills the example labels from the working screen's captions and focuses the close
 * button. Clicks, Enter and Escape end in closing, printing or opening a linked dialog. The page
 * is held by reference, so it must outlive the dialog.
 */
#include "core/help/grammar_help.hpp"

#include "core/common/text.hpp"
#include "core/help/help_screens.hpp"

namespace latin {
namespace {

// Caption the working screen shows for a missing stem; exampleFor turns it into "No tiene" with
// empty comun and vocaltematica.
constexpr const char* kNoStem = "(no tiene)";

}  // namespace

namespace help {

// The first matching tail loses its two characters and gets the dash back, so "MONE-" gives
// "MON-"; a stem matching no tail comes back unchanged.
std::string withoutThemeVowel(std::string_view presentStem) {
    for (const char* tail : {"E-", "A-", "I-"})
        if (endsWith(presentStem, tail)) return dropLast(presentStem, 2) + "-";
    return std::string(presentStem);
}

// A null screen gives an empty caption; otherwise the first control whose lowered name matches
// wins.
std::string captionOf(const Screen* screen, std::string_view control) {
    if (!screen) return {};
    const std::string wanted = lower(control);
    for (const auto& c : screen->form().controls())
        if (lower(c.name) == wanted) return c.text;
    return {};
}

std::vector<std::pair<std::string, std::string>> exampleFor(
    std::string_view dialog, const GrammarHelp::CaptionOf& captionOf) {
    const auto read = [&](const char* control) { return captionOf(control); };
    if (dialog == kAyudcarD)
        return {{"comun", read("comun")},
                {"vocaltematica", read("vocaltematica")},
                {"Declinacion", read("Declinacion")}};
    if (dialog == kAyudtemD)
        return {{"comun", read("comun")},
                {"vocaltematica", read("vocaltematica")},
                {"PARTE", read("PARTE")}};
    // Both parts come from TemaPresente: "AMA-" puts "AM-" in comun and "AMA-" in TemaP, while
    // Declinacion shows the Conjugacion caption.
    if (dialog == kAyudaCaracteristicas) {
        const std::string stem = read("TemaPresente");
        return {{"comun", withoutThemeVowel(stem)},
                {"vocaltematica", read("VocalT")},
                {"TemaP", stem},
                {"Declinacion", read("Conjugacion")}};
    }
    if (dialog == kAyudaTema) {
        const std::string stem = read("TemaPresente");
        return {
            {"comun", withoutThemeVowel(stem)}, {"vocaltematica", read("VocalT")}, {"PARTE", stem}};
    }
    // Perfect and supine share one layout. Perfect stem "AMAV-" gives comun "AMAV-I" and
    // vocaltematica "-I"; supine "AMAT-" gives comun "AMAT-UM" and vocaltematica "UM".
    if (dialog == kAyudaTP || dialog == kAyudaTS) {
        const bool perfect = dialog == kAyudaTP;
        const std::string stem = read(perfect ? "TemaPerfecto" : "TemaSupino");
        const std::string ending = perfect ? "I" : "UM";
        if (stem == kNoStem) return {{"comun", ""}, {"vocaltematica", ""}, {"PARTE", "No tiene"}};
        // A screen without the stem label shows nothing rather than a lone ending.
        if (stem.empty()) return {{"comun", ""}, {"vocaltematica", ""}, {"PARTE", ""}};
        return {
            {"comun", stem + ending}, {"vocaltematica", perfect ? "-I" : "UM"}, {"PARTE", stem}};
    }
    return {};
}

}  // namespace help

GrammarHelp::GrammarHelp(const help::HelpPage& page, const CaptionOf& captionOf)
    : Screen(page.screen), page_(page) {
    using help::Element;
    auto& f = form();
    f.caption = page.caption;
    std::vector<std::string> boxes;
    // Name of the innermost open box, or empty for a top-level control.
    const auto parent = [&] { return boxes.empty() ? std::string() : boxes.back(); };
    for (const auto& e : page.elements) {
        switch (e.kind) {
            case Element::Kind::Box:
                // The frame takes its parent before its own name is pushed, so a box nests in the
                // enclosing box and never in itself.
                f.add(makeControl(e.name, ControlKind::Frame, e.text, parent()));
                boxes.push_back(e.name);
                break;
            case Element::Kind::EndBox:
                boxes.pop_back();
                break;
            case Element::Kind::Row:
                // Every cell becomes a label; field cells carry empty text until the example step
                // below fills them.
                for (const auto& cell : e.cells)
                    f.add(makeControl(cell.name, ControlKind::Label, cell.text, parent()));
                break;
            default:
                f.add(makeControl(e.name, ControlKind::Label, e.text, parent()));
        }
    }
    for (const auto& [name, attributes] : page.attributes) {
        if (Control* c = f.find(name)) {
            c->tooltip = attributes.tooltip;
            c->hint = attributes.hint;
            c->hidesTips = attributes.hidesTips;
        }
    }
    addCloseAndPrintButtons(f, page.closeName, page.closeHint, page.printName, page.printHint);

    // The example is read once, now: later changes on the working screen do
    // not reach an open dialog.
    for (const auto& [name, value] : help::exampleFor(page.screen, captionOf))
        if (Control* c = f.find(name)) c->text = value;
    f.focus = page.closeName;
}

void GrammarHelp::onClick(const std::string& control) {
    // Close is checked before print, and print before links; a control that is none of these is
    // ignored.
    if (control == page_.closeName) return emit(CloseSelf{});
    if (control == page_.printName) return print();
    for (const auto& [name, target] : page_.links())
        if (name == control) return emit(OpenScreen{target});
}

void GrammarHelp::onKeyEscape() {
    emit(CloseSelf{});
}

// Enter prints only on the print button; on any other control, links included, it closes.
void GrammarHelp::onKeyEnter(const std::string& control) {
    onClick(control == page_.printName ? control : page_.closeName);
}

void GrammarHelp::onPointerMove(const std::string& control) {
    // An empty name means the background; with backgroundActs off, the move is dropped before the
    // base handler sees it.
    if (control.empty() && !page_.backgroundActs) return;
    if (auto it = page_.attributes.find(control);
        it != page_.attributes.end() && it->second.clearsHint)
        emit(ClearStatusHint{});
    Screen::onPointerMove(control);
}

void GrammarHelp::print() {
    // The buttons, the tip and the controls the page names stay off paper;
    // the view leaves them out of the image and shows them again afterwards.
    std::vector<std::string> leaveOut{page_.closeName, page_.printName, "Clip"};
    leaveOut.insert(leaveOut.end(), page_.printHides.begin(), page_.printHides.end());
    form()["Clip"].visible = false;
    emit(PrintWindow{std::move(leaveOut)});
}

}  // namespace latin
