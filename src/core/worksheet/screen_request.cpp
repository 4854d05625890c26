#include "core/worksheet/screen_request.hpp"

#include <array>
#include <string>

#include "core/verbal/descriptivo.hpp"

namespace latin::worksheet {

std::optional<Request> requestOf(const Screen& screen) {
    const Form& f = screen.form();
    Request r;
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        if (const Control* c = f.find(name); c && c->visible && !c->text.empty())
            r.enunciado += (r.enunciado.empty() ? "" : ",") + c->text;
    if (r.enunciado.empty()) return std::nullopt;
    // The noun screen: the degree its options show, while they are offered.
    if (const Control* frame = f.find("GradoT"); frame && frame->visible) {
        constexpr std::array<std::pair<const char*, Degree>, 2> kDegrees{
            {{"Comparativo", Degree::Comparative}, {"Superlativo", Degree::Superlative}}};
        for (const auto& [option, degree] : kDegrees)
            if (const Control* c = f.find(option); c && c->selected) r.degree = degree;
    }
    // The personal forms screen: the tense it shows. The sheet has no periphrastic
    // tables, so a periphrastic tense prints the indicative active as before.
    if (const auto* verbs = dynamic_cast<const verbal::Descriptivo*>(&screen)) {
        const Control* shown = f.find("TiempoModoVoz");
        const Control* periphrastic = f.find("Perifrastica");
        if (const auto key = verbs->choice().key();
            key && shown && !shown->text.empty() && !(periphrastic && periphrastic->selected))
            r.tenses = {*key};
    }
    return r;
}

}  // namespace latin::worksheet
