/*
 * Gives presenters their shared effect queue and pointer-move behaviour: handlers push effects,
 * and the host drains them all at once through takeEffects.
 */
#include "core/common/screen.hpp"

namespace latin {

std::vector<Effect> Screen::takeEffects() {
    std::vector<Effect> out;
    // The swap leaves the queue empty, so each effect is handed out exactly once.
    out.swap(effects_);
    return out;
}

void Screen::hideTips() {
    for (const auto& c : form_.controls())
        if (!c.tipLabel.empty())
            if (auto* label = form_.find(c.tipLabel)) label->visible = false;
}

void Screen::onPointerMove(const std::string& control) {
    if (control.empty()) {
        emit(ClearStatusHint{});
        hideTips();
        return;
    }
    const Control* c = form_.find(control);
    if (!c) return;
    // Tips are hidden first, so a control can hide the others and still show its own tip.
    if (c->hidesTips) hideTips();
    if (!c->hint.empty()) emit(ShowStatusHint{c->hint});
    if (!c->tip.empty()) {
        if (auto* label = form_.find(c->tipLabel)) {
            label->text = c->tip;
            label->visible = true;
        }
    }
}

}  // namespace latin
