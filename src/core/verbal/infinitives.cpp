// The six infinitives (present, perfect, future; active, passive). Regular
// verbs are translated by the model verb amar; the irregular ones by their own
// meaning. The compound infinitives are shown as the accusative singular of
// their participle in the three genders, followed by ESSE (Fuisse).
#include "core/common/text.hpp"
#include "core/present/verbal.hpp"
#include "core/verbal/nonpersonal_forms.hpp"
#include "morph/verb.hpp"

namespace latin::verbal {
namespace {

using std::string;

// Replaces the default heading only after compoundRows has filled a compound infinitive's rows;
// buildInfinitive starts with the heading hidden, so the simple infinitives never show it.
constexpr const char* kAccusativeHeading = "Formas en acusativo sing.";

// In buildInfinitive's form codes the middle digit is the tense (1 present, 2 perfect, 3 future)
// and the last digit is the voice (1 active, 2 passive): 111 pairs with kPresentActive and 132
// with kFuturePassive.
constexpr morph::VerbForm kPresentActive{morph::NonPersonal::Infinitive, Tense::Present,
                                         Voice::Active};
constexpr morph::VerbForm kPerfectActive{morph::NonPersonal::Infinitive, Tense::Perfect,
                                         Voice::Active};
constexpr morph::VerbForm kFutureActive{morph::NonPersonal::Infinitive, Tense::Future,
                                        Voice::Active};
constexpr morph::VerbForm kPresentPassive{morph::NonPersonal::Infinitive, Tense::Present,
                                          Voice::Passive};
constexpr morph::VerbForm kPerfectPassive{morph::NonPersonal::Infinitive, Tense::Perfect,
                                          Voice::Passive};
constexpr morph::VerbForm kFuturePassive{morph::NonPersonal::Infinitive, Tense::Future,
                                         Voice::Passive};

// A compound infinitive is shown as the accusative of its participle in the
// three genders, with esse.
bool compoundRows(const NonPersonalInput& in, const morph::VerbForm& form, NonPersonalResult& r) {
    // When fillForm cannot build the rows, the heading stays hidden and false tells the caller to
    // leave the translation unset.
    if (!fillForm(in, form, r)) return false;
    r.heading = kAccusativeHeading;
    r.headingShown = true;
    return true;
}

// Fio's future active infinitive is facio's (facturum esse), as its active participles are.
constexpr const char* kFacioActive =
    "Este verbo tiene valor pasivo, en voz activa se utiliza FACIO";

// The options a verb's infinitives can have, adjusted before each build.
void adjustOptions(const NonPersonalInput& in, NpOptions& o) {
    // Every voice and tense is offered again and both notice flags are cleared first, so a lock
    // made for the previous verb never carries over; the blocks below only narrow or force the
    // choice.
    o.enable(NpOption::Activa);
    o.enable(NpOption::Pasiva);
    o.informaBloqueo = false;
    o.enable(NpOption::Presente);
    o.enable(NpOption::Perfecto);
    o.enable(NpOption::Futuro);
    o.informaTiempo = false;

    // A zero tenseDigit or voiceDigit is taken as no choice in that group, so the present and the
    // active are selected by default.
    if (o.tenseDigit() == 0) selectOption(in, o, NpOption::Presente);
    if (o.voiceDigit() == 0) selectOption(in, o, NpOption::Activa);

    // Deponents are given only passive forms in the present and perfect, so the passive is forced
    // and the active is locked with a notice; on the future the active is offered again. Example:
    // a deponent on Perfecto and Activa ends on Perfecto and Pasiva, with Activa disabled and
    // informaBloqueo true.
    if (isDeponentVerb(in)) {
        if (o.selected(NpOption::Presente) || o.selected(NpOption::Perfecto)) {
            selectOption(in, o, NpOption::Pasiva);
            o.enable(NpOption::Activa, false);
            o.informaBloqueo = true;
        } else if (o.selected(NpOption::Futuro)) {
            o.enable(NpOption::Activa);
            o.informaBloqueo = false;
        }
    }
    // This runs after the deponent block, so for a verb that passes both tests the passive lock
    // and the forced active win.
    if (isSumLike(in)) {
        o.enable(NpOption::Pasiva, false);
        o.informaBloqueo = true;
        selectOption(in, o, NpOption::Activa);
    }
    // Semideponents split by system: the present forces the active and the perfect forces the
    // passive, each disabling the other voice with a notice when it was offered; the future keeps
    // what the blocks above set.
    if (morph::isNamedSemideponent(in.first)) {
        if (o.selected(NpOption::Presente)) {
            o.enable(NpOption::Activa);
            selectOption(in, o, NpOption::Activa);
            if (o.enabled(NpOption::Pasiva)) {
                o.enable(NpOption::Pasiva, false);
                o.informaBloqueo = true;
            }
        } else if (o.selected(NpOption::Perfecto)) {
            o.enable(NpOption::Pasiva);
            selectOption(in, o, NpOption::Pasiva);
            if (o.enabled(NpOption::Activa)) {
                o.enable(NpOption::Activa, false);
                o.informaBloqueo = true;
            }
        }
    }
    const string& f = in.first;
    // A first part ending in "sum" (Possum, Prosum) or equal to Volo, Nolo or Malo locks the
    // future tense and raises the tense notice.
    if (endsWith(f, "sum") || f == "Volo" || f == "Nolo" || f == "Malo") {
        o.enable(NpOption::Futuro, false);
        o.informaTiempo = true;
    }
}

// The checks run in order and the first message found is returned, so a semideponent's voice
// message wins over passiveGuard's and the defective checks come last; nullopt lets
// buildInfinitive build the form.
std::optional<string> refusal(const NonPersonalInput& in, const NpOptions& o, int code) {
    const bool semideponent = hasSemideponentShape(in);
    if (code == 112 && semideponent)
        return "Los verbos semideponentes NO TIENEN INFINITIVO DE PRESENTE PASIVO: todas sus "
               "formas "
               "de 'infectum' son activas";
    if (code == 121 && semideponent)
        return "Los verbos semideponentes NO TIENEN INFINITIVO DE PERFECTO ACTIVO: todas sus "
               "formas "
               "de 'perfectum' son pasivas, aunque con valor significativo activo";
    if (auto guard = passiveGuard(in, o)) return guard;
    const VerbGroup g = verbGroup(in);
    // Any passive code (tense digit 1 to 3, voice digit 2) is refused for a defective group.
    if ((code == 112 || code == 122 || code == 132) && isDefectiveGroup(g))
        return "Este verbo no tiene voz pasiva: ES UN VERBO DEFECTIVO";
    // A supine stem that equals present::kNoStem after trimming refuses code 131, the only code
    // this check guards.
    if (code == 131 && trim(in.temaSupino) == present::kNoStem)
        return "Este verbo no tiene INFINITIVO DE FUTURO activo: ES UN VERBO DEFECTIVO";
    return std::nullopt;
}

// The name is set before fillForm so that a form whose stem is missing still gets a title; the
// translation is set only when the rows were filled, and groups with no case here get none.
void presentActive(const NonPersonalInput& in, VerbGroup g, NonPersonalResult& r) {
    r.name = "Infinitivo de presente activo";
    if (!fillForm(in, kPresentActive, r)) return;
    switch (g) {
        case VerbGroup::SumFamily:
            r.translation = "Ser (o el compuesto correspondiente)";
            return;
        case VerbGroup::Possum:
            r.translation = "Poder";
            return;
        case VerbGroup::Prosum:
            r.translation = "Ser de provecho";
            return;
        case VerbGroup::Edo:
            r.translation = "Comer";
            return;
        case VerbGroup::Fero:
            r.translation = "Llevar / Soportar (o el compuesto correspondiente)";
            return;
        case VerbGroup::Eo:
            r.translation = "Ir (o el compuesto correspondiente)";
            return;
        case VerbGroup::Fio:
            r.translation = "Hacer";
            r.messages.push_back(
                "Este verbo no tiene infinitivo de presente activo propio, para la voz activa se "
                "utiliza el verbo FACIO");
            return;
        case VerbGroup::Volo:
            r.translation = "Querer";
            return;
        case VerbGroup::Nolo:
            r.translation = "No querer";
            return;
        case VerbGroup::Malo:
            r.translation = "Preferir / Querer más";
            return;
        case VerbGroup::Regular:
            r.translation = "Amar";
            return;
        default:
            return;
    }
}

void perfectActive(const NonPersonalInput& in, VerbGroup g, NonPersonalResult& r) {
    r.name = "Infinitivo de perfecto activo";
    // Nothing without a perfect stem ("(no tiene)", or not typed yet).
    if (!fillForm(in, kPerfectActive, r)) return;
    // Fio is handled before the switch because it adds facio's note as well as a translation;
    // every other group only receives a translation.
    if (g == VerbGroup::Fio) {
        r.translation = "Haber hecho";
        // The same note as the passive's: fecisse and factum esse are both facio's.
        r.messages.push_back(
            "Este verbo no tiene formas de perfecto propias, en su lugar se utiliza FACIO");
        return;
    }
    switch (g) {
        case VerbGroup::Regular:
            r.translation = "Haber amado";
            break;
        case VerbGroup::SumFamily:
            r.translation = "Haber sido (o el compuesto correspondiente)";
            break;
        case VerbGroup::Possum:
            r.translation = "Haber podido";
            break;
        case VerbGroup::Prosum:
            r.translation = "Haber sido de provecho";
            break;
        case VerbGroup::Edo:
            r.translation = "Haber comido";
            break;
        case VerbGroup::Fero:
            r.translation = "Haber llevado / Haber soportado (o el comp. correspondiente)";
            break;
        case VerbGroup::Eo:
            r.translation = "Haber ido (o el compuesto correspondiente)";
            break;
        case VerbGroup::Volo:
            r.translation = "Haber querido";
            break;
        case VerbGroup::Nolo:
            r.translation = "No haber querido";
            break;
        case VerbGroup::Malo:
            r.translation = "Haber preferido / Haber querido más";
            break;
        default:
            break;
    }
}

void futureActive(const NonPersonalInput& in, VerbGroup g, NonPersonalResult& r) {
    r.name = "Infinitivo de futuro activo";
    if (!compoundRows(in, kFutureActive, r)) return;
    if (g == VerbGroup::Fio) {
        r.translation = "Haber de hacer";
        r.messages.push_back(kFacioActive);
        return;
    }
    // Regular verbs are tested first; after that only the verb whose first part is exactly "Sum",
    // Edo, Fero and Eo get a translation, so Possum, Prosum, Volo, Nolo and Malo are left without
    // one.
    if (g == VerbGroup::Regular)
        r.translation = "Haber de amar / Tener la intención de amar";
    else if (in.first == "Sum")
        r.translation = "Haber de ser";
    else if (g == VerbGroup::Edo)
        r.translation = "Haber de comer";
    else if (g == VerbGroup::Fero)
        r.translation = "Haber de llevar / Haber de soportar (o el compuesto correspondiente)";
    else if (g == VerbGroup::Eo)
        r.translation = "Haber de ir (o el compuesto correspondiente)";
}

void presentPassive(const NonPersonalInput& in, VerbGroup g, NonPersonalResult& r) {
    r.name = "Infinitivo de presente pasivo";
    // Every form but fio's and eo's is built on the present stem: none without one.
    if (!fillForm(in, kPresentPassive, r)) return;
    // Fio, Eo and Fero are tested before the facio check, and the facio check comes before
    // Regular, so a compound whose first part ends in "facio" (Calefacio) takes facio's passive
    // meaning instead of amar's; "Facio" itself is compared whole.
    const string& f = in.first;
    if (g == VerbGroup::Fio)
        r.translation = "Ser hecho / Suceder / Llegar a ser";
    else if (g == VerbGroup::Eo)
        r.translation = "Ir, en pasiva impersonal: «se va» (o el compuesto correspondiente)";
    else if (g == VerbGroup::Fero)
        r.translation = "Ser llevado / Ser soportado (o el compuesto correspondiente)";
    else if (f == "Facio" || endsWith(f, "facio"))
        r.translation = "Ser hecho / Suceder / Llegar a ser (o la del compuesto correspondiente)";
    else if (g == VerbGroup::Regular)
        r.translation = isDeponentVerb(in) ? "AMAR  (Activo por ser deponente)" : "Ser amado";
    else if (g == VerbGroup::Edo)
        r.translation = "Ser comido";
}

void perfectPassive(const NonPersonalInput& in, VerbGroup g, NonPersonalResult& r) {
    r.name = "Infinitivo de perfecto pasivo";
    if (!compoundRows(in, kPerfectPassive, r)) return;
    if (g == VerbGroup::Fio) {
        r.translation = "Haber sido hecho";
        r.messages.push_back(
            "Este verbo no tiene formas de perfecto propias, en su lugar se utiliza FACIO");
        return;
    }
    switch (g) {
        // For a Regular verb, deponents are tested first; otherwise a fourth part ending in "um"
        // with a first part ending in "o" is read as a semideponent. Audeo with "Ausus sum" gets
        // the semideponent label, while Amo with "Amavi" gets "Haber sido amado".
        case VerbGroup::Regular:
            // Audeo, ausus sum: a semideponent's perfect is passive in form only.
            r.translation = isDeponentVerb(in) ? "HABER AMADO  (Activo por ser deponente)"
                            : endsWith(in.fourth, "um") && endsWith(in.first, "o")
                                ? "HABER AMADO  (Activo por ser semideponente)"
                                : "Haber sido amado";
            break;
        case VerbGroup::Edo:
            r.translation = "Haber sido comido";
            break;
        case VerbGroup::Fero:
            r.translation =
                "Haber sido llevado / Haber sido soportado (o el compuesto correspondiente)";
            break;
        case VerbGroup::Eo:
            r.translation =
                "Haber ido, en pasiva impersonal: «se ha ido» (o el compuesto correspondiente)";
            break;
        default:
            break;
    }
}

// Eo is tested first so its impersonal meaning is used; groups not listed get no translation.
void futurePassive(const NonPersonalInput& in, VerbGroup g, NonPersonalResult& r) {
    r.name = "Infinitivo de futuro pasivo";
    if (!compoundRows(in, kFuturePassive, r)) return;
    if (g == VerbGroup::Eo)
        r.translation =
            "Haber de ir, en pasiva impersonal: «se irá» (o el compuesto correspondiente)";
    else if (g == VerbGroup::Fio)
        r.translation = "Haber de ser hecho";
    else if (g == VerbGroup::Regular)
        r.translation = "Haber de ser amado";
    else if (g == VerbGroup::Edo)
        r.translation = "Haber de ser comido";
    else if (g == VerbGroup::Fero)
        r.translation =
            "Haber de ser llevado / Haber de ser soportado (o el compuesto correspondiente)";
}

}  // namespace

// Options are taken by value and adjusted before formCode, so the code reflects any voice or tense
// that adjustOptions forced; the adjusted set is returned in r.options for the screen to show.
NonPersonalResult buildInfinitive(const NonPersonalInput& in, NpOptions options) {
    NonPersonalResult r;
    // DeclinAr, Cabecera and LaForma0 hidden; the rows emptied.
    r.declinArShown = false;
    r.headingShown = false;
    r.laForma0Shown = false;
    adjustOptions(in, options);
    r.options = options;

    const int code = formCode(options);
    // A refusal returns with only its message and no form name.
    if (auto refused = refusal(in, options, code)) {
        r.messages.push_back(std::move(*refused));
        return r;
    }
    const VerbGroup g = verbGroup(in);
    switch (code) {
        case 111:
            presentActive(in, g, r);
            break;
        case 121:
            perfectActive(in, g, r);
            break;
        case 131:
            futureActive(in, g, r);
            break;
        case 112:
            presentPassive(in, g, r);
            break;
        case 122:
            perfectPassive(in, g, r);
            break;
        case 132:
            futurePassive(in, g, r);
            break;
        // Any other code leaves the result unnamed, so the clearing below does nothing.
        default:
            break;
    }
    // A form that needs a stem the verb lacks (or the pupil has not typed yet)
    // is named but not built; the translation of the form shown before would
    // not fit it.
    if (r.name && !r.built) r.translation = string();
    return r;
}

}  // namespace latin::verbal
