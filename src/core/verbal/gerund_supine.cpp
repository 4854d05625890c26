// The gerund, the gerundive and the supine. Each has a single tense and (the
// gerund and the gerundive) a single voice, so each builder first fixes the
// tense and voice options, then builds: the gerund in its four oblique cases,
// the gerundive as the enunciado of an adjective, the supine in its first
// (active, accusative) or second (passive, ablative) form.
#include "core/common/text.hpp"
#include "core/verbal/nonpersonal_forms.hpp"

namespace latin::verbal {
namespace {

using std::string;

// The groups that have none of these forms: the sum family, Possum, Prosum,
// Volo, Nolo and Malo.
bool defective(const NonPersonalInput& in) {
    // Each builder calls this only after passiveGuard, so when both apply the passive refusal is
    // the message shown.
    return isDefectiveGroup(verbGroup(in));
}

// Present active, matching the only voice and tense options the gerund builder leaves enabled
// (Activa, Presente).
constexpr morph::VerbForm kGerund{morph::NonPersonal::Gerund, Tense::Present, Voice::Active};
// Future passive, matching the Pasiva and Futuro options the gerundive builder forces on.
constexpr morph::VerbForm kGerundive{morph::NonPersonal::Gerundive, Tense::Future, Voice::Passive};

// A selection runs the option's click behaviour; when that rebuilds the form
// shown, the builder runs again from the top with the new selection. The
// options settle after one or two such runs; the bound only guards the loop.
constexpr int kMaxRuns = 4;

// The options come by value, so each run works on its own copy; the copy left after the last run
// is the one stored in r.options.
NonPersonalResult gerund(const NonPersonalInput& in, NpOptions o, int runs) {
    NonPersonalResult r;
    r.declinArShown = false;
    r.headingShown = false;
    r.laForma0Shown = true;
    o.enable(NpOption::Activa);
    o.enable(NpOption::Pasiva, false);
    o.enable(NpOption::Presente);
    o.enable(NpOption::Perfecto, false);
    o.enable(NpOption::Futuro, false);
    bool again = clickOption(in, o, NpOption::Activa);
    // clickOption sits before the "||" so the Presente click always runs; with the operands
    // swapped, a rerun asked for by Activa would skip it.
    again = clickOption(in, o, NpOption::Presente) || again;
    // The bound stops at runs == kMaxRuns, so at most five runs in all (0 to 4); the last run goes
    // on with whatever options it has.
    if (again && runs < kMaxRuns) return gerund(in, std::move(o), runs + 1);
    // These flags are set only after the reruns, on the copy that goes into the result.
    o.informaTiempo = true;
    o.informaBloqueo = true;
    r.options = o;

    // Refusals return early with no name, translation or forms, only the message.
    if (auto refused = passiveGuard(in, o)) {
        r.messages.push_back(std::move(*refused));
        return r;
    }
    if (defective(in)) {
        r.messages.push_back("Este verbo no tiene formas de gerundio: ES UN VERBO DEFECTIVO");
        return r;
    }
    r.name = "Gerundio";
    const VerbGroup g = verbGroup(in);
    // On failure the name "Gerundio" stays set but the translation is emptied; whatever else
    // fillForm wrote into r is returned as is.
    if (!fillForm(in, kGerund, r)) {
        r.translation = string();
        return r;
    }
    // Groups not listed here get no model translation from this switch.
    switch (g) {
        case VerbGroup::Eo:
            r.translation = "A-De-Para-En-... ir / Yendo (o el compuesto correspondiente)";
            break;
        case VerbGroup::Fio:
            r.translation = "A-De-Para-En-... hacer / Haciendo";
            break;
        case VerbGroup::Regular:
            r.translation = "A-De-Para-En-... amar / Amando";
            break;
        case VerbGroup::Edo:
            r.translation = "A-De-Para-En-... comer / Comiendo";
            break;
        case VerbGroup::Fero:
            r.translation = "A-De-Para-En-... llevar / Llevando (o el compuesto correspondiente)";
            break;
        default:
            break;
    }
    return r;
}

// Unlike the gerund, the voice is fixed and clicked before the tense options are enabled or
// disabled, so that click runs with the tense options as they came in.
NonPersonalResult gerundive(const NonPersonalInput& in, NpOptions o, int runs) {
    NonPersonalResult r;
    r.declinArShown = true;
    r.heading = "Enunciado  (nominativos sing.)";
    r.headingShown = true;
    r.laForma0Shown = false;
    o.enable(NpOption::Activa, false);
    o.enable(NpOption::Pasiva);
    bool again = clickOption(in, o, NpOption::Pasiva);
    o.enable(NpOption::Presente, false);
    o.enable(NpOption::Perfecto, false);
    o.enable(NpOption::Futuro);
    // As in the gerund, the Futuro click always runs even when the Pasiva click already asked for
    // a rerun.
    again = clickOption(in, o, NpOption::Futuro) || again;
    if (again && runs < kMaxRuns) return gerundive(in, std::move(o), runs + 1);
    o.informaTiempo = true;
    o.informaBloqueo = true;
    r.options = o;

    if (auto refused = passiveGuard(in, o)) {
        r.messages.push_back(std::move(*refused));
        return r;
    }
    if (defective(in)) {
        r.messages.push_back("Este verbo no tiene formas de voz pasiva: ES UN VERBO DEFECTIVO");
        return r;
    }
    r.name = "Gerundivo";
    const VerbGroup g = verbGroup(in);
    // A failed fill keeps the name "Gerundivo" but empties the translation.
    if (!fillForm(in, kGerundive, r)) {
        r.translation = string();
        return r;
    }
    switch (g) {
        case VerbGroup::Eo:
            r.translation = "Que hay que ir: eundum est (o el compuesto correspondiente)";
            break;
        case VerbGroup::Fio:
            r.translation = "Que ha de ser hecho";
            break;
        case VerbGroup::Regular:
            r.translation = "Que ha de ser amado";
            break;
        case VerbGroup::Edo:
            r.translation = "Que ha de ser comido";
            break;
        case VerbGroup::Fero:
            r.translation =
                "Que ha de ser llevado / Que ha de ser soportado (o el compuesto correspondiente)";
            break;
        default:
            break;
    }
    return r;
}

// The two supines, by voice: what each shows and how each verb group reads.
struct SupineKind {
    const char* refusal;
    const char* name;
    const char* heading;
    const char* regular;
    const char* edo;
    const char* fero;
    const char* eo;
    const char* fioTranslation;
};
// Chosen when Activa is selected.
constexpr SupineKind kFirstSupine{"Este verbo no tiene formas de supino: ES UN VERBO DEFECTIVO",
                                  "Supino primero (activo)",
                                  "Forma en acusativo sing. (4ª DECL.)",
                                  "A-Para amar",
                                  "A-Para comer",
                                  "A-Para llevar (o el compuesto correspondiente)",
                                  "A-Para ir (o el compuesto correspondiente)",
                                  "A-Para hacer"};
// Chosen when Activa is not selected, which after the check below means Pasiva.
constexpr SupineKind kSecondSupine{
    "Este verbo no tiene formas de voz pasiva: ES UN VERBO DEFECTIVO",
    "Supino segundo (pasivo)",
    "Forma en ablativo sing. (4ª DECL.)",
    "De ser amado",
    "De ser comido",
    "De ser llevado (o el compuesto correspondiente)",
    "De ir (o el compuesto correspondiente)",
    "De ser hecho"};

// Unlike the other two, both voices stay enabled here: the pupil's voice picks the supine, and the
// blocking notice is turned off before the reruns.
NonPersonalResult supine(const NonPersonalInput& in, NpOptions o, int runs) {
    NonPersonalResult r;
    r.declinArShown = false;
    r.laForma0Shown = false;
    o.informaBloqueo = false;
    o.enable(NpOption::Activa);
    o.enable(NpOption::Pasiva);
    // Activa is clicked only when voiceDigit() is 0; otherwise the short-circuit skips the click
    // and the voice already set stays.
    bool again = o.voiceDigit() == 0 && clickOption(in, o, NpOption::Activa);
    o.enable(NpOption::Futuro);
    // Presente and Perfecto are deselected before Futuro is clicked, but disabled only after the
    // reruns settle.
    o.deselect(NpOption::Presente);
    o.deselect(NpOption::Perfecto);
    again = clickOption(in, o, NpOption::Futuro) || again;
    if (again && runs < kMaxRuns) return supine(in, std::move(o), runs + 1);
    o.enable(NpOption::Presente, false);
    o.enable(NpOption::Perfecto, false);
    o.informaTiempo = true;
    r.options = o;

    if (auto refused = passiveGuard(in, o)) {
        r.messages.push_back(std::move(*refused));
        return r;
    }
    // With neither voice selected the result carries only the options: no name, message or forms.
    if (!o.selected(NpOption::Activa) && !o.selected(NpOption::Pasiva)) return r;
    const SupineKind& kind = o.selected(NpOption::Activa) ? kFirstSupine : kSecondSupine;
    if (defective(in)) {
        r.messages.push_back(kind.refusal);
        return r;
    }
    r.name = kind.name;
    r.heading = kind.heading;
    r.headingShown = true;
    const VerbGroup g = verbGroup(in);
    // The form is built with Tense::Present whatever tense option is selected; only the voice
    // tells the two supines apart.
    const morph::VerbForm form{morph::NonPersonal::Supine, Tense::Present,
                               o.selected(NpOption::Activa) ? Voice::Active : Voice::Passive};
    // A failed fill keeps the supine's name and heading but empties the translation.
    if (!fillForm(in, form, r)) {
        r.translation = string();
        return r;
    }
    // Groups not listed get no translation from the chosen kind.
    switch (g) {
        case VerbGroup::Fio:
            r.translation = kind.fioTranslation;
            break;
        case VerbGroup::Regular:
            r.translation = kind.regular;
            break;
        case VerbGroup::Edo:
            r.translation = kind.edo;
            break;
        case VerbGroup::Fero:
            r.translation = kind.fero;
            break;
        case VerbGroup::Eo:
            r.translation = kind.eo;
            break;
        default:
            break;
    }
    return r;
}

}  // namespace

// Each public builder starts the rerun count at zero.
NonPersonalResult buildGerund(const NonPersonalInput& in, NpOptions options) {
    return gerund(in, std::move(options), 0);
}

NonPersonalResult buildGerundive(const NonPersonalInput& in, NpOptions options) {
    return gerundive(in, std::move(options), 0);
}

NonPersonalResult buildSupine(const NonPersonalInput& in, NpOptions options) {
    return supine(in, std::move(options), 0);
}

}  // namespace latin::verbal
