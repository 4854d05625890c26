/*
 * Builds and queries a screen's form. Controls sit in a vector in the order they were added, their
 * names kept unique, and are found by a linear scan. Enabled and visible states are resolved by
 * walking each control's parent chain. A helper adds the shared close and print buttons together
 * with the hidden label that shows their tips.
 */
#include "core/common/form.hpp"

#include <stdexcept>

namespace latin {

Control makeControl(std::string name, ControlKind kind, std::string text, std::string parent,
                    std::string tooltip, std::string hint) {
    Control c;
    c.name = std::move(name);
    c.kind = kind;
    c.text = std::move(text);
    c.parent = std::move(parent);
    c.tooltip = std::move(tooltip);
    c.hint = std::move(hint);
    return c;
}

Control& Form::add(Control c) {
    // A duplicate name throws before anything is stored, so the first match find returns is the
    // only one.
    if (find(c.name)) throw std::logic_error("control added twice: " + c.name);
    controls_.push_back(std::move(c));
    // The returned reference holds only until the next add, which may reallocate the vector.
    return controls_.back();
}

Control& Form::add(std::string name, ControlKind kind, std::string text, std::string parent) {
    return add(makeControl(std::move(name), kind, std::move(text), std::move(parent)));
}

Control* Form::find(std::string_view name) {
    for (auto& c : controls_)
        if (c.name == name) return &c;
    return nullptr;
}

const Control* Form::find(std::string_view name) const {
    for (const auto& c : controls_)
        if (c.name == name) return &c;
    return nullptr;
}

Control& Form::operator[](std::string_view name) {
    if (auto* c = find(name)) return *c;
    throw std::out_of_range("no control named " + std::string(name));
}

const Control& Form::operator[](std::string_view name) const {
    if (const auto* c = find(name)) return *c;
    throw std::out_of_range("no control named " + std::string(name));
}

bool Form::effectivelyEnabled(std::string_view name) const {
    // Frames nest only a few levels; the depth guard keeps a bad parent
    // chain from looping.
    const Control* c = find(name);
    // Climbs from the control through its parents: a disabled link answers false, and a control
    // with no parent answers true. Example: a box inside frame F, with F disabled, returns false
    // on the second step.
    for (int depth = 0; c && depth < 32; ++depth) {
        if (!c->enabled) return false;
        if (c->parent.empty()) return true;
        c = find(c->parent);
    }
    // The loop ends with c null when the name or a parent's name is unknown, which counts as
    // enabled; after 32 steps round a cyclic chain, c is not null and the answer is false.
    return c == nullptr;
}

bool Form::effectivelyVisible(std::string_view name) const {
    const Control* c = find(name);
    for (int depth = 0; c && depth < 32; ++depth) {
        if (!c->visible) return false;
        if (c->parent.empty()) return true;
        c = find(c->parent);
    }
    return c == nullptr;
}

void addCloseAndPrintButtons(Form& f, const std::string& closeName, const std::string& closeHint,
                             const std::string& printName, const std::string& printHint) {
    // vale is written before the next add could move it, so the reference stays valid for its two
    // uses.
    Control& vale = f.add(makeControl(closeName, ControlKind::Button, "&Vale", {}, {}, closeHint));
    vale.tip = "Cerrar ventana";
    vale.tipLabel = "Clip";
    Control& print =
        f.add(makeControl(printName, ControlKind::Button, "&Imprimir", {}, {}, printHint));
    print.tip = "Imprimir ventana";
    print.tipLabel = "Clip";
    // Both buttons show their tips on this label, which stays hidden until a pointer move fills
    // it; a form that already has a control named Clip makes this add throw.
    f.add(makeControl("Clip", ControlKind::Label)).visible = false;
    f.focus = closeName;
}

}  // namespace latin
