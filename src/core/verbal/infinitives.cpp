// The six infinitives (present, perfect, future; active, passive). Regular
// verbs are translated by the model verb amar; the irregular ones by their own
// meaning. The compound infinitives are shown as the accusative singular of
// their participle in the three genders, followed by ESSE (Fuisse).
#include "core/common/text.hpp"
#include "core/verbal/nonpersonal_forms.hpp"
#include "core/verbal/verb_analysis.hpp"

namespace latin::verbal {
namespace {

using std::string;

constexpr const char* kAccusativeHeading = "Formas en acusativo sing.";

// The endings of the three rows of a compound infinitive.
struct Compound {
    const char* masculine;
    const char* feminine;
    const char* neuter;
};
constexpr Compound kFutureActive{"-UR-UM   ESSE (Fuisse)", "-UR-AM    ESSE (Fuisse)",
                                 "-UR-UM   ESSE (Fuisse)"};
constexpr Compound kPerfectPassive{"-UM   ESSE (Fuisse)", "-AM    ESSE (Fuisse)",
                                   "-UM   ESSE (Fuisse)"};
constexpr Compound kGerundiveThematic{"-ND-UM   ESSE (Fuisse)", "-ND-AM    ESSE (Fuisse)",
                                      "-ND-UM   ESSE (Fuisse)"};
constexpr Compound kGerundiveLinked{"-E-ND-UM   ESSE (Fuisse)", "-E-ND-AM    ESSE (Fuisse)",
                                    "-E-ND-UM   ESSE (Fuisse)"};

void compoundRows(NonPersonalResult& r, const string& base, const Compound& c) {
    r.heading = kAccusativeHeading;
    r.headingShown = true;
    r.rows.laForma1 = base + c.masculine;
    r.rows.laForma = base + c.feminine;
    r.rows.laForma3 = base + c.neuter;
}

constexpr const char* kFacioPerfectActive =
    "Este verbo no tiene formas de perfecto activas propias, en su lugar se utiliza FACIO";

// The options a verb's infinitives can have, adjusted before each build.
void adjustOptions(const NonPersonalInput& in, NpOptions& o) {
    o.enable(NpOption::Activa);
    o.enable(NpOption::Pasiva);
    o.informaBloqueo = false;
    o.enable(NpOption::Presente);
    o.enable(NpOption::Perfecto);
    o.enable(NpOption::Futuro);
    o.informaTiempo = false;

    if (o.tenseDigit() == 0) selectOption(in, o, NpOption::Presente);
    if (o.voiceDigit() == 0) selectOption(in, o, NpOption::Activa);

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
    if (isSumLike(in)) {
        o.enable(NpOption::Pasiva, false);
        o.informaBloqueo = true;
        selectOption(in, o, NpOption::Activa);
    }
    if (isNamedSemideponent(in.first)) {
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
    if (endsWith(f, "sum") || f == "Volo" || f == "Nolo" || f == "Malo") {
        o.enable(NpOption::Futuro, false);
        o.informaTiempo = true;
    }
}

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
    if ((code == 112 || code == 122 || code == 132) && isDefectiveGroup(g))
        return "Este verbo no tiene voz pasiva: ES UN VERBO DEFECTIVO";
    if (code == 131 && trim(in.temaSupino) == kNoStem)
        return "Este verbo no tiene INFINITIVO DE FUTURO activo: ES UN VERBO DEFECTIVO";
    return std::nullopt;
}

// The present active infinitive of a regular verb, from its present stem; an
// empty or blank stem gives no form.
std::optional<string> presentActiveFromStem(const NonPersonalInput& in) {
    const auto body = stemBody(in.temaPresente);
    if (!body) return std::nullopt;
    if (endsWith(in.first, "io") && endsWith(in.third, "ere")) {
        const string cut = dropLast(*body, 1);  // CAPI- without "I-"
        if (cut.empty()) return std::nullopt;
        return cut + "E-RE";
    }
    if (endsWith(in.third, "are") || endsWith(in.third, "ire") || endsWith(in.first, "eo"))
        return *body + "-RE";
    return *body + "-E-RE";
}

void presentActive(const NonPersonalInput& in, VerbGroup g, NonPersonalResult& r) {
    r.name = "Infinitivo de presente activo";
    auto form = [&](string laForma, const char* translation) {
        r.rows.laForma = std::move(laForma);
        if (translation) r.translation = translation;
        r.built = true;
    };
    switch (g) {
        case VerbGroup::SumFamily:
            return form(firstMinus(in, 3) + "ESSE", "Ser (o el compuesto correspondiente)");
        case VerbGroup::Possum:
            return form("POSSE", "Poder");
        case VerbGroup::Prosum:
            return form("PRODESSE", "Ser de provecho");
        case VerbGroup::Edo:
            return form("ESSE  /  ED-E-RE", "Comer");
        case VerbGroup::Fero:
            return form(firstMinus(in, 1) + "-RE",
                        "Llevar / Soportar (o el compuesto correspondiente)");
        case VerbGroup::Eo:
            return form(firstMinus(in, 2) + "I-RE", "Ir (o el compuesto correspondiente)");
        case VerbGroup::Fio:
            form(firstMinus(in, 3) + "FACE-RE", "Hacer");
            r.messages.push_back(
                "Este verbo no tiene infinitivo de presente activo propio, para la voz activa se "
                "utiliza el verbo FACIO");
            return;
        case VerbGroup::Volo:
            return form("VELLE", "Querer");
        case VerbGroup::Nolo:
            return form("NOLLE", "No querer");
        case VerbGroup::Malo:
            return form("MALLE", "Preferir / Querer más");
        default:
            break;
    }
    if (const auto stemmed = presentActiveFromStem(in))
        form(*stemmed, g == VerbGroup::Regular ? "Amar" : nullptr);
}

void perfectActive(const NonPersonalInput& in, VerbGroup g, NonPersonalResult& r) {
    r.name = "Infinitivo de perfecto activo";
    if (g == VerbGroup::Fio) {
        r.rows.laForma = firstMinus(in, 3) + "FEC-ISSE";
        r.translation = "Haber hecho";
        r.messages.push_back(
            "Este verbo no tiene formas de perfecto activas propias, en su lugar se utiliza FACIO");
        r.built = true;
        return;
    }
    const auto body = stemBody(in.temaPerfecto);
    if (!body) return;  // no perfect stem ("(no tiene)", or not typed yet)
    r.rows.laForma = *body + "-ISSE";
    r.built = true;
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
    if (g == VerbGroup::Fio) {
        compoundRows(r, firstMinus(in, 3) + "FACT", kFutureActive);
        r.translation = "Haber de hacer";
        r.messages.push_back(kFacioPerfectActive);
        r.built = true;
        return;
    }
    const auto body = stemBody(in.temaSupino);
    if (!body) return;
    compoundRows(r, *body, kFutureActive);
    r.built = true;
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
    const string& f = in.first;
    const string& t3 = in.third;
    auto done = [&](string laForma, const char* translation) {
        r.rows.laForma = std::move(laForma);
        r.translation = translation;
        r.built = true;
    };
    if (g == VerbGroup::Fio)
        return done(firstMinus(in, 3) + "FI-E-RI", "Ser hecho / Suceder / Llegar a ser");
    if (g == VerbGroup::Eo)
        return done(firstMinus(in, 2) + "I-RI", "Irse (o el compuesto correspondiente)");
    const auto body = stemBody(in.temaPresente);
    // Every other form is built on the present stem: none without one.
    if (!body) return;
    if (g == VerbGroup::Fero) {
        return done(*body + "-RI", "Ser llevado / Ser soportado (o el compuesto correspondiente)");
    }
    const bool thematic = endsWith(t3, "are") || endsWith(t3, "ire") || endsWith(t3, "ari") ||
                          endsWith(t3, "iri") || (endsWith(f, "eo") && endsWith(t3, "ere")) ||
                          (endsWith(f, "eor") && endsWith(t3, "eri"));
    const bool mixed =
        (endsWith(f, "io") && endsWith(t3, "ere")) || (endsWith(f, "ior") && endsWith(t3, "i"));
    string form;
    if (thematic) {
        form = *body + "-RI";
    } else if (mixed) {
        if (f == "Facio" || endsWith(f, "facio")) {
            return done(firstMinus(in, 4) + "I-E-RI",
                        "Ser hecho / Suceder / Llegar a ser (o la del compuesto correspondiente)");
        }
        const string cut = dropLast(*body, 1);  // CAPI- without "I-"
        if (cut.empty()) return;
        form = cut + "-I";
    } else {
        form = *body + "-I";
    }
    r.rows.laForma = form;
    r.built = true;
    if (g == VerbGroup::Regular)
        r.translation = isDeponentVerb(in) ? "AMAR  (Activo por ser deponente)" : "Ser amado";
    else if (g == VerbGroup::Edo)
        r.translation = "Ser comido";
}

void perfectPassive(const NonPersonalInput& in, VerbGroup g, NonPersonalResult& r) {
    r.name = "Infinitivo de perfecto pasivo";
    if (g == VerbGroup::Fio) {
        compoundRows(r, firstMinus(in, 3) + "FACT", kPerfectPassive);
        r.translation = "Haber sido hecho";
        r.messages.push_back(
            "Este verbo no tiene formas de perfecto propias, en su lugar se utiliza FACIO");
        r.built = true;
        return;
    }
    const auto body = stemBody(in.temaSupino);
    if (!body) return;
    compoundRows(r, *body, kPerfectPassive);
    r.built = true;
    switch (g) {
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
            r.translation = "Haberse ido (o el compuesto correspondiente)";
            break;
        default:
            break;
    }
}

void futurePassive(const NonPersonalInput& in, VerbGroup g, NonPersonalResult& r) {
    r.name = "Infinitivo de futuro pasivo";
    if (g == VerbGroup::Eo) {
        compoundRows(r, firstMinus(in, 1) + "-U",
                     Compound{"-ND-UM   ESSE (Fuisse)", "-ND-AM    ESSE (Fuisse)",
                              "-ND-UM   ESSE (Fuisse)"});
        r.translation = "Haber de irse (o el compuesto correspondiente)";
        r.built = true;
        return;
    }
    if (g == VerbGroup::Fio) {
        compoundRows(r, firstMinus(in, 3) + "FACI", kGerundiveLinked);
        r.translation = "Haber de ser hecho";
        r.built = true;
        return;
    }
    const auto body = stemBody(in.temaPresente);
    if (!body) return;
    compoundRows(r, *body, thematicCondition(in) ? kGerundiveThematic : kGerundiveLinked);
    r.built = true;
    if (g == VerbGroup::Regular)
        r.translation = "Haber de ser amado";
    else if (g == VerbGroup::Edo)
        r.translation = "Haber de ser comido";
    else if (g == VerbGroup::Fero)
        r.translation =
            "Haber de ser llevado / Haber de ser soportado (o el compuesto correspondiente)";
}

}  // namespace

NonPersonalResult buildInfinitive(const NonPersonalInput& in, NpOptions options) {
    NonPersonalResult r;
    // DeclinAr, Cabecera and LaForma0 hidden; the rows emptied.
    r.declinArShown = false;
    r.headingShown = false;
    r.laForma0Shown = false;
    adjustOptions(in, options);
    r.options = options;

    const int code = formCode(options);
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
