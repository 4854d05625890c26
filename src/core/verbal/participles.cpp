// The four participles: present active, perfect passive, future active and
// future passive. Each is shown as the enunciado of a declinable adjective:
// the present participle by its nominative and genitive singular (third
// declension), the others by their three nominatives (first and second
// declension). Regular verbs are translated by the model verb amar; the
// irregular ones by their own meaning; a deponent's perfect participle keeps
// its active meaning.
#include "core/common/text.hpp"
#include "core/verbal/nonpersonal_forms.hpp"

namespace latin::verbal {
namespace {

using std::string;

constexpr const char* kEnunciadoHeading = "Enunciado  (nominativos sing.)";
constexpr const char* kPresentHeading = "Enunciado: Nom. sing. y Genit. sing.";

constexpr const char* kNoPresent =
    "Este verbo no tiene participio de presente: ES UN VERBO DEFECTIVO";
constexpr const char* kNoPassive = "Este verbo no tiene voz pasiva: ES UN VERBO DEFECTIVO";
constexpr const char* kNoFutureActive =
    "Este verbo no tiene participio de futuro activo: ES UN VERBO DEFECTIVO";
constexpr const char* kFacioActive =
    "Este verbo tiene valor pasivo, en voz activa se utiliza FACIO";
constexpr const char* kFacioPerfect =
    "Este verbo no tiene formas de perfecto: es un VERBO DEFECTIVO (en perfecto se utiliza FACIO)";

constexpr morph::VerbForm kPresent{morph::NonPersonal::Participle, Tense::Present, Voice::Active};
constexpr morph::VerbForm kPerfect{morph::NonPersonal::Participle, Tense::Perfect, Voice::Passive};
constexpr morph::VerbForm kFutureActive{morph::NonPersonal::Participle, Tense::Future,
                                        Voice::Active};
constexpr morph::VerbForm kFuturePassive{morph::NonPersonal::Participle, Tense::Future,
                                         Voice::Passive};

// Steps of the preparation that select an option run that option's click
// behaviour; when it rebuilds the form shown, the builder runs again from the
// top with the new selection (the nested run is the one whose display stays).
// Returns true when the caller must run again.
bool selectionRebuilds(const NonPersonalInput& in, NpOptions& o, NpOption option) {
    return clickOption(in, o, option);
}

// The tense and voice options a verb's participles can have. Returns true
// when a selection asks for the builder to run again.
bool adjustOptions(const NonPersonalInput& in, NpOptions& o) {
    o.enable(NpOption::Activa);
    o.enable(NpOption::Pasiva);
    o.informaBloqueo = false;
    o.enable(NpOption::Presente);
    o.enable(NpOption::Perfecto);
    o.enable(NpOption::Futuro);
    o.informaTiempo = false;

    const string& f = in.first;
    if (isSumLike(in)) {
        o.enable(NpOption::Perfecto, false);
        if (endsWith(f, "sum") || f == "Volo" || f == "Nolo" || f == "Malo") {
            o.enable(NpOption::Futuro, false);
            o.informaTiempo = true;
            selectOption(in, o, NpOption::Presente);
        }
        if (f == "Sum" || f == "Malo") {
            o.deselect(NpOption::Presente);
            o.enable(NpOption::Presente, false);
            o.informaTiempo = true;
            if (f == "Sum") selectOption(in, o, NpOption::Futuro);
        }
        if (o.tenseDigit() == 0) {
            if (f == "Nolo" || f == "Possum") {
                selectOption(in, o, NpOption::Presente);
            } else {
                o.enable(NpOption::Presente, false);
                o.informaTiempo = true;
                selectOption(in, o, NpOption::Futuro);
            }
        }
        o.enable(NpOption::Pasiva, false);
        o.informaBloqueo = true;
        return selectionRebuilds(in, o, NpOption::Activa);
    }
    if (o.tenseDigit() == 0) selectOption(in, o, NpOption::Presente);
    if (o.selected(NpOption::Presente)) {
        o.enable(NpOption::Pasiva, false);
        o.informaBloqueo = true;
        return selectionRebuilds(in, o, NpOption::Activa);
    }
    if (o.selected(NpOption::Perfecto)) {
        o.enable(NpOption::Activa, false);
        o.informaBloqueo = true;
        return selectionRebuilds(in, o, NpOption::Pasiva);
    }
    return false;
}

void presentActive(const NonPersonalInput& in, VerbGroup g, NonPersonalResult& r) {
    if (g == VerbGroup::SumFamily || g == VerbGroup::Prosum || g == VerbGroup::Malo) {
        r.messages.push_back(kNoPresent);
        return;
    }
    r.name = "Participio de presente activo";
    r.heading = kPresentHeading;
    if (!fillForm(in, kPresent, r)) return;
    switch (g) {
        case VerbGroup::Possum:
            r.translation = "Que puede / Pudiendo / Potente";
            return;
        case VerbGroup::Absum:
            r.translation = "Que está ausente / Distando / Distante";
            return;
        case VerbGroup::Praesum:
            r.translation = "Que está presente / Estando presente / Presente";
            return;
        case VerbGroup::Eo:
            r.translation = "Que va / Yendo (o el compuesto correspondiente)";
            return;
        case VerbGroup::Fio:
            r.translation = "Que hace / Haciendo";
            r.messages.push_back(kFacioActive);
            return;
        case VerbGroup::Volo:
            r.translation = "Que quiere / Queriendo";
            return;
        case VerbGroup::Nolo:
            r.translation = "Que no quiere / No queriendo";
            return;
        case VerbGroup::Regular:
            r.translation = "Que ama / Amando / Amante";
            return;
        case VerbGroup::Edo:
            r.translation = "Que come / Comiendo";
            return;
        case VerbGroup::Fero:
            r.translation =
                "Que lleva / Llevando / Que soporta /... (o el compuesto correspondiente)";
            return;
        default:
            return;
    }
}

bool lacksPassive(VerbGroup g) {
    switch (g) {
        case VerbGroup::SumFamily:
        case VerbGroup::Possum:
        case VerbGroup::Prosum:
        case VerbGroup::Volo:
        case VerbGroup::Nolo:
        case VerbGroup::Malo:
            return true;
        default:
            return false;
    }
}

void perfectPassive(const NonPersonalInput& in, VerbGroup g, NonPersonalResult& r) {
    if (lacksPassive(g)) {
        r.messages.push_back(kNoPassive);
        return;
    }
    r.name = "Participio de perfecto pasivo";
    if (!fillForm(in, kPerfect, r)) return;
    if (g == VerbGroup::Fio) {
        r.translation = "Hecho / Que ha sido hecho / Habiendo sido hecho";
        r.messages.push_back(kFacioPerfect);
        return;
    }
    switch (g) {
        case VerbGroup::Regular:
            // Deponents and semideponents: passive in form, active in meaning.
            r.translation =
                isDeponentVerb(in) || (endsWith(in.fourth, "um") && endsWith(in.first, "o"))
                    ? "QUE HA AMADO / HABIENDO AMADO  (Act. por ser dep.)"
                    : "Amado / Que ha sido amado / Habiendo sido amado";
            break;
        case VerbGroup::Edo:
            r.translation = "Comido / Que ha sido comido / Habiendo sido comido";
            break;
        case VerbGroup::Fero:
            r.translation =
                "Llevado/Que ha sido llevado / Habiendo sido soportado (o el compuesto "
                "correspondiente)";
            break;
        case VerbGroup::Eo:
            r.translation =
                "Ido, en pasiva impersonal: itum est, «se ha ido» (o el compuesto correspondiente)";
            break;
        default:
            break;
    }
}

void futureActive(const NonPersonalInput& in, VerbGroup g, NonPersonalResult& r) {
    if ((g == VerbGroup::SumFamily && in.first != "Sum") || g == VerbGroup::Possum ||
        g == VerbGroup::Prosum || g == VerbGroup::Volo || g == VerbGroup::Nolo ||
        g == VerbGroup::Malo) {
        r.messages.push_back(kNoFutureActive);
        return;
    }
    r.name = "Participio de futuro activo";
    if (!fillForm(in, kFutureActive, r)) return;
    if (g == VerbGroup::Fio) {
        r.translation = "Que hará";
        r.messages.push_back(kFacioActive);
        return;
    }
    if (in.first == "Sum")
        r.translation = "Que será";
    else if (g == VerbGroup::Regular)
        r.translation = "Que amará";
    else if (g == VerbGroup::Edo)
        r.translation = "Que comerá";
    else if (g == VerbGroup::Fero)
        r.translation = "Que llevará / Que soportará (o el compuesto correspondiente)";
    else if (g == VerbGroup::Eo)
        r.translation = "Que irá (o el compuesto correspondiente)";
}

void futurePassive(const NonPersonalInput& in, VerbGroup g, NonPersonalResult& r) {
    if (lacksPassive(g)) {
        r.messages.push_back(kNoPassive);
        return;
    }
    r.name = "Participio de futuro pasivo";
    if (!fillForm(in, kFuturePassive, r)) return;
    if (g == VerbGroup::Eo)
        r.translation = "Que hay que ir: eundum est (o el compuesto correspondiente)";
    else if (g == VerbGroup::Fio)
        r.translation = "Que ha de ser hecho";
    else if (g == VerbGroup::Regular)
        r.translation = "Que ha de ser amado";
    else if (g == VerbGroup::Edo)
        r.translation = "Que ha de ser comido";
    else if (g == VerbGroup::Fero)
        r.translation =
            "Que ha de ser llevado / Que ha de ser soportado (o el compuesto correspondiente)";
}

NonPersonalResult build(const NonPersonalInput& in, NpOptions options, int runs) {
    NonPersonalResult r;
    r.declinArShown = true;
    r.heading = kEnunciadoHeading;
    r.headingShown = true;
    r.laForma0Shown = false;
    // A selection that rebuilds the form runs the builder again; the options
    // settle after one or two such runs, the bound only guards the loop.
    if (adjustOptions(in, options) && runs < 4) return build(in, std::move(options), runs + 1);
    r.options = options;

    if (auto refused = passiveGuard(in, options)) {
        r.messages.push_back(std::move(*refused));
        return r;
    }
    const int code = formCode(options);
    if (code == 211 || code == 222) r.options.informaBloqueo = true;
    for (NpOption t : {NpOption::Presente, NpOption::Perfecto, NpOption::Futuro})
        if (!options.enabled(t)) r.options.informaTiempo = true;

    const VerbGroup g = verbGroup(in, GroupVariant::Participle);
    switch (code) {
        case 211:
            presentActive(in, g, r);
            break;
        case 222:
            perfectPassive(in, g, r);
            break;
        case 231:
            futureActive(in, g, r);
            break;
        case 232:
            futurePassive(in, g, r);
            break;
        default:
            break;  // 212 and 221 cannot be selected; nothing else is a participle
    }
    // A form that needs a stem the verb lacks (or the pupil has not typed
    // yet) is named but not built; the translation shown before would not
    // fit it.
    if (r.name && !r.built) r.translation = string();
    return r;
}

}  // namespace

NonPersonalResult buildParticiple(const NonPersonalInput& in, NpOptions options) {
    return build(in, std::move(options), 0);
}

}  // namespace latin::verbal
