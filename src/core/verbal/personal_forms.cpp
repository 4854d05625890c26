/*
 * Builds the six personal forms of a verb for one requested code. buildPersonalForms classifies
 * the verb into a generator group, then routes the request. Codes above 400 go to the perfect
 * system: in the active, perfect stem + tense sign + endings; in the passive, the supine
 * participle + a SUM row from the lookup. Regular verbs go to a table builder for their
 * conjugation class, and irregular groups to stored rows from the lookup, with an optional prefix
 * and imperative gaps patched in. A result carries persons, a refusal (which may ask for the
 * active option to be selected), or nothing when the code or a stem is unusable.
 */
#include "core/verbal/personal_forms.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "core/common/grammar.hpp"
#include "core/common/text.hpp"
#include "core/verbal/conjugation_requests.hpp"
#include "core/verbal/verb_analysis.hpp"

namespace latin::verbal {
namespace {

using std::string;
using std::string_view;

// The present-system codes every irregular verb is stored with, and the
// passive ones fero adds.
constexpr std::array<int, 7> kIrregularActiveCodes{111, 211, 311, 112, 212, 113, 313};
// Fero is looked up with these codes so its stored passive present rows are reachable; the other
// groups only reach the active codes.
constexpr std::array<int, 12> kFeroCodes{111, 211, 311, 112, 212, 113,
                                         313, 121, 221, 321, 122, 222};

// Selects which imperative persons irregularPresent overwrites with gaps after the lookup.
enum class Patches { None, SumLike, FioLike };

// How each irregular group builds its present system.
struct IrregularGroup {
    GeneratorGroup group;
    string_view verb;       // VERBO of its stored rows
    // E.g. a first form "Adsum" with cut 3 gives the prefix "Ad", put before every stored form.
    std::size_t prefixCut;  // the first form minus this many letters is the prefix
    // When false the stored forms are used as they are, whatever the first form.
    bool usesPrefix;
    bool feroCodes;              // looks up the passive rows too
    // When non-empty, every voice-2 request is refused with this text and asks for Activa to be
    // selected.
    string_view passiveRefusal;  // empty: no refusal of its own
    Patches patches;
};

// Searched by group in buildPersonalForms, so the order of entries has no effect.
constexpr std::array<IrregularGroup, 10> kIrregularGroups{{
    {GeneratorGroup::SumFamily, "SUM", 3, true, false,
     "El verbo SUM Y SUS COMPUESTOS no tienen voz pasiva", Patches::SumLike},
    {GeneratorGroup::Possum, "POSSUM", 0, false, false, "El verbo POSSUM no tiene voz pasiva",
     Patches::None},
    {GeneratorGroup::Prosum, "PROSUM", 0, false, false, "El verbo PROSUM no tiene voz pasiva",
     Patches::None},
    {GeneratorGroup::Edo, "EDO", 0, false, false, "", Patches::None},
    {GeneratorGroup::Fero, "FERO", 4, true, true, "", Patches::SumLike},
    {GeneratorGroup::Eo, "EO", 2, true, false, "", Patches::SumLike},
    {GeneratorGroup::Fio, "FIO", 3, true, false, "", Patches::FioLike},
    {GeneratorGroup::Volo, "VOLO", 0, false, false, "El verbo VOLO no tiene voz pasiva",
     Patches::None},
    {GeneratorGroup::Nolo, "NOLO", 0, false, false, "El verbo NOLO no tiene voz pasiva",
     Patches::None},
    {GeneratorGroup::Malo, "MALO", 0, false, false, "El verbo MALO no tiene voz pasiva",
     Patches::None},
}};

// The only passive of eo: the impersonal third person singular.
struct EoPassive {
    // form is appended to the first form minus two letters, e.g. "Abeo" gives "Ab" + "i-tur"; only
    // the third singular is filled.
    int code;
    string_view form;
    string_view traduccion;
};
constexpr std::array<EoPassive, 5> kEoPassive{{
    {121, "i-tur", "Se va"},
    {221, "i-ba-tur", "Se iba"},
    {321, "i-bi-tur", "Se irá"},
    {122, "e-a-tur", "Se vaya"},
    {222, "i-re-tur", "Se fuera / Se iría"},
}};

struct CodeText {
    int code;
    string_view text;
};
// Translations for eo's impersonal perfect passive; codes not listed leave traduccion unset.
constexpr std::array<CodeText, 5> kEoPerfectPassiveTranslation{{
    {421, "Se fue / Se ha ido"},
    {521, "Se había ido"},
    {621, "Se habrá ido"},
    {422, "Se haya ido"},
    {522, "Se hubiera/hubiese ido"},
}};

// Linear search; used for the small code arrays and kLessonCodes.
template <class Range>
bool among(const Range& codes, int code) {
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// selectsActiva asks the caller to switch the voice option to active after showing the message.
BuildResult refusal(string text, bool selectsActiva) {
    BuildResult r;
    r.message = std::move(text);
    r.selectsActiva = selectsActiva;
    return r;
}

BuildResult forms(Persons p) {
    BuildResult r;
    r.persons = std::move(p);
    return r;
}

// The sign comes first from the tense and mood (102 "A", 201 "BA", 202 "RE", 301 "BI"), then from
// the full perfect code. Anything else gives "", which the present builders read as the present
// indicative or imperative shape. Code 411 has no sign because perfectSystem builds it separately.
string tenseSign(const Request& r) {
    switch (r.tenseMood()) {
        case 102:
            return "A";
        case 201:
            return "BA";
        case 202:
            return "RE";
        case 301:
            return "BI";
        default:
            break;
    }
    switch (r.code()) {
        case 412:
            return "ERI";
        case 511:
            return "ERA";
        case 512:
            return "ISSE";
        case 611:
            return "ERI";
        default:
            return "";
    }
}

// ------------------------------------------------------------ perfect system

BuildResult perfectSystem(const VerbForms& v, const Request& r, GeneratorGroup group,
                          const IrregularLookup& lookup) {
    // The passive is the supine participle with a SUM row; the active is the perfect stem with the
    // sign and the personal endings.
    const int code = r.code();
    if (r.voice == 2) {
        // Only the five perfect passive codes have a SUM row; any other passive code returns
        // nothing before any stem is checked.
        const auto sumRow = sumRowForPerfectPassive(code);
        if (!sumRow) return {};
        // Unlike the irregular refusals, this one does not ask for Activa to be selected.
        if (v.supino == kNoStem || v.supino == "FUT-" || v.supino == "PROFUT-")
            return refusal("Este verbo NO TIENE VOZ PASIVA", false);
        if (!usableStem(v.supino)) return {};
        const auto sum = lookup("SUM", *sumRow);
        if (!sum) return {};
        BuildResult out = forms(participleWithSum(v.supino, *sum));
        // Only index 2, the third singular, is kept, so the result reads as the impersonal form.
        if (group == GeneratorGroup::Eo) {
            // Eo has only the impersonal passive: "itum est".
            for (int i : {0, 1, 3, 4, 5}) (*out.persons)[i].clear();
            for (const auto& t : kEoPerfectPassiveTranslation)
                if (t.code == code) out.traduccion = string(t.text);
        }
        return out;
    }
    // The active perfect needs voice 1 and a usable perfect stem.
    if (r.voice != 1 || !usableStem(v.perfecto)) return {};
    const string& b = v.perfecto;
    if (code == 411)
        return forms({b + "I", b + "ISTI", b + "IT", b + "IMUS", b + "ISTIS", b + "ERUNT  (-ERE)"});
    const string t = tenseSign(r);
    const Persons e = personalEndings(r);
    Persons p;
    for (std::size_t i = 0; i < 6; ++i) p[i] = b + t + e[i];
    // With the sign "ERI" and ending "-M" the first person would read "ERI-M"; the future perfect
    // uses "ER -O" instead.
    if (code == 611) p[0] = b + "ER -O";
    return forms(p);
}

// -------------------------------------------------- irregular present system

BuildResult irregularPresent(const VerbForms& v, const Request& r, const IrregularGroup& g,
                             const IrregularLookup& lookup) {
    const int code = r.code();
    // Groups with their own refusal text stop any passive here, before eo's table is consulted.
    if (r.voice == 2 && !g.passiveRefusal.empty()) return refusal(string(g.passiveRefusal), true);
    // Eo's passive has only the codes in kEoPassive; any other passive code is refused and asks
    // for Activa.
    if (r.voice == 2 && g.group == GeneratorGroup::Eo) {
        for (const auto& p : kEoPassive) {
            if (p.code != code) continue;
            // forms({}) leaves the five unused persons as empty strings.
            BuildResult out = forms({});
            (*out.persons)[2] = properCase(dropLast(v.first, 2) + string(p.form));
            out.traduccion = string(p.traduccion);
            return out;
        }
        return refusal("Este verbo no tiene IMPERATIVO PASIVO", true);
    }
    // A code outside the group's stored set returns nothing instead of calling the lookup.
    const bool looked = g.feroCodes ? among(kFeroCodes, code) : among(kIrregularActiveCodes, code);
    if (!looked) return {};
    const auto stored = lookup(g.verb, code);
    if (!stored) return {};
    const string prefix = g.usesPrefix ? dropLast(v.first, g.prefixCut) : string();
    Persons p;
    for (std::size_t i = 0; i < 6; ++i) {
        const string& form = (*stored)[i];
        // A missing person stays a bare "-": a prefix in front of it would
        // read as a form.
        p[i] = prefix.empty() || form == kIrregularGap ? form : properCase(prefix + form);
    }
    const string gap(kIrregularGap);
    // The present imperative keeps only the second persons; 313 keeps persons 1, 2, 4 and 5 for
    // SumLike groups and only the second plural for FioLike ones.
    if (code == 113 && g.patches != Patches::None) p[0] = p[2] = p[3] = p[5] = gap;
    if (code == 313 && g.patches == Patches::SumLike) p[0] = p[3] = gap;
    if (code == 313 && g.patches == Patches::FioLike) p[0] = p[1] = p[2] = p[3] = p[5] = gap;
    return forms(p);
}

// ---------------------------------------------------- regular present system

// The shape shared by the tables: each person is either a gap or the stem
// with its pieces. Conditions follow the grammar's imperative: no first
// persons, no third persons in the present, no second plural passive in the
// future.
struct Shape {
    // imperative (mood 3) blanks the first persons, presentImperative (103) the third persons, and
    // futurePassiveImperative (323) the second plural.
    bool imperative, presentImperative, futurePassiveImperative;
};

// With no sign, the first person drops the last two characters of the stem. The subjunctive sign
// "A" does the same and puts "-E" there. The future uses "B-O"/"B-OR", "B-I"/"B-E" and "B-U" in
// place of a single sign.
Persons firstConjugation(const string& p, const string& t, const Persons& e, const Request& r,
                         const Shape& s) {
    const string p2 = dropLast(p, 2);
    const string gap(kGap);
    const string gap4(kFirstConjugationGap);
    if (t.empty())
        return {s.imperative ? gap4 : p2 + "-" + e[0],      p + e[1],
                s.presentImperative ? gap : p + e[2],       s.imperative ? gap4 : p + e[3],
                s.futurePassiveImperative ? gap : p + e[4], s.presentImperative ? gap : p + e[5]};
    if (t == "A")
        return {p2 + "-E" + e[0], p2 + "-E" + e[1], p2 + "-E" + e[2],
                p2 + "-E" + e[3], p2 + "-E" + e[4], p2 + "-E" + e[5]};
    if (t == "BI")
        return {p + (r.voice == 2 ? "B-OR" : "B-O"),
                p + (r.voice == 2 ? "B-E" : "B-I") + e[1],
                p + "B-I" + e[2],
                p + "B-I" + e[3],
                p + "B-I" + e[4],
                p + "B-U" + e[5]};
    return {p + t + e[0], p + t + e[1], p + t + e[2], p + t + e[3], p + t + e[4], p + t + e[5]};
}

// The future in -am, -es of the third and fourth conjugations.
Persons futureInAmEs(const string& p, const Persons& e, const Request& r) {
    return {r.voice == 2 ? p + "A-R" : p + "A" + e[0],
            p + "E" + e[1],
            p + "E" + e[2],
            p + "E" + e[3],
            p + "E" + e[4],
            p + "E" + e[5]};
}

// The future in "BI" follows the first conjugation's pattern; every other sign goes straight
// between stem and ending.
Persons secondConjugation(const string& p, const string& t, const Persons& e, const Request& r,
                          const Shape& s) {
    if (t == "BI") return firstConjugation(p, t, e, r, s);
    const string gap(kGap);
    return {s.imperative ? gap : p + t + e[0],
            p + t + e[1],
            s.presentImperative ? gap : p + t + e[2],
            s.imperative ? gap : p + t + e[3],
            s.futurePassiveImperative ? gap : p + t + e[4],
            s.presentImperative ? gap : p + t + e[5]};
}

bool isFacio(string_view f) {
    return f == "Facio" || endsWith(f, "facio");
}
// Verbs whose present imperative singular is the stem minus its last character.
bool shortImperative(string_view f) {
    return f == "Dico" || f == "Duco" || endsWith(f, "dico") || endsWith(f, "duco");
}

// The second singular of 121 and of the present imperative uses the shortened stem + "E-"; the
// active present imperative of facio and its compounds is the shortened stem alone. The third
// plural inserts "-U".
Persons thirdInIo(const VerbForms& v, const string& t, const Persons& e, const Request& r,
                  const Shape& s) {
    const string& p = v.presente;
    const string p2 = dropLast(p, 2);
    const string gap(kGap);
    const int code = r.code();
    if (t.empty()) {
        string second;
        if (code == 121 || s.presentImperative)
            second = code == 113 && isFacio(v.first) ? p2 : p2 + "E-" + e[1];
        else
            second = p + e[1];
        return {s.imperative ? gap : p + e[0],
                second,
                s.presentImperative ? gap : p + e[2],
                s.imperative ? gap : p + e[3],
                s.futurePassiveImperative ? gap : p + e[4],
                s.presentImperative ? gap : p + "-U" + e[5]};
    }
    if (t == "A")
        return {p + "A" + e[0], p + "A" + e[1], p + "A" + e[2],
                p + "A" + e[3], p + "A" + e[4], p + "A" + e[5]};
    if (t == "BA")
        return {p + "E-BA" + e[0], p + "E-BA" + e[1], p + "E-BA" + e[2],
                p + "E-BA" + e[3], p + "E-BA" + e[4], p + "E-BA" + e[5]};
    if (t == "RE")
        return {p2 + "E-RE" + e[0], p2 + "E-RE" + e[1], p2 + "E-RE" + e[2],
                p2 + "E-RE" + e[3], p2 + "E-RE" + e[4], p2 + "E-RE" + e[5]};
    return futureInAmEs(p, e, r);
}

// In the present, persons 2 to 5 link the ending with "I-", except the second singular of 121 and
// of the imperative, which uses "E-". The third plural uses "-U"; "BA" and "RE" are preceded by
// "E-".
Persons thirdConjugation(const VerbForms& v, const string& t, const Persons& e, const Request& r,
                         const Shape& s) {
    const string& p = v.presente;
    const string p1 = dropLast(p, 1);
    const string gap(kGap);
    const int code = r.code();
    if (t.empty()) {
        string second;
        if (code == 121 || s.presentImperative)
            second = code == 113 && shortImperative(v.first) ? p1 : p + "E-" + e[1];
        else
            second = p + "I-" + e[1];
        return {s.imperative ? gap : p + e[0],
                second,
                s.presentImperative ? gap : p + "I-" + e[2],
                s.imperative ? gap : p + "I-" + e[3],
                s.futurePassiveImperative ? gap : p + "I-" + e[4],
                s.presentImperative ? gap : p + "-U" + e[5]};
    }
    if (t == "A")
        return {p + "A" + e[0], p + "A" + e[1], p + "A" + e[2],
                p + "A" + e[3], p + "A" + e[4], p + "A" + e[5]};
    if (t == "BA" || t == "RE") {
        const string mid = "E-" + t;
        return {p + mid + e[0], p + mid + e[1], p + mid + e[2],
                p + mid + e[3], p + mid + e[4], p + mid + e[5]};
    }
    return futureInAmEs(p, e, r);
}

// The present endings attach directly, with "-U" before the third plural; "A" and "RE" attach
// directly, while "BA" takes "E-" first.
Persons fourthConjugation(const string& p, const string& t, const Persons& e, const Request& r,
                          const Shape& s) {
    const string gap(kGap);
    if (t.empty())
        return {s.imperative ? gap : p + e[0],
                p + e[1],
                s.presentImperative ? gap : p + e[2],
                s.imperative ? gap : p + e[3],
                s.futurePassiveImperative ? gap : p + e[4],
                s.presentImperative ? gap : p + "-U" + e[5]};
    if (t == "A" || t == "RE")
        return {p + t + e[0], p + t + e[1], p + t + e[2], p + t + e[3], p + t + e[4], p + t + e[5]};
    if (t == "BA")
        return {p + "E-BA" + e[0], p + "E-BA" + e[1], p + "E-BA" + e[2],
                p + "E-BA" + e[3], p + "E-BA" + e[4], p + "E-BA" + e[5]};
    return futureInAmEs(p, e, r);
}

// E.g. a passive request for "Facio" is refused and names 'FACIO' and 'FIO', the verb whose forms
// stand in for it.
BuildResult regularPresent(const VerbForms& v, const Request& r) {
    const ConjugationClass cls = conjugationClass(v);
    if (cls == ConjugationClass::ThirdIo && r.voice == 2 && isFacio(v.first))
        return refusal(
            "El verbo '" + upper(v.first) +
                "' no tiene FORMAS DE INFECTUM PASIVAS, en su lugar utiliza las formas del verbo "
                "deponente '" +
                upper(dropLast(v.first, 5)) + "FIO'",
            true);
    if (cls == ConjugationClass::None || !usableStem(v.presente)) return {};
    // Gaps are decided once per request and applied by every conjugation builder.
    const Shape s{r.mood == 3, r.tenseMood() == 103, r.code() == 323};
    const string t = tenseSign(r);
    const Persons e = personalEndings(r);
    switch (cls) {
        case ConjugationClass::First:
            return forms(firstConjugation(v.presente, t, e, r, s));
        case ConjugationClass::Second:
            return forms(secondConjugation(v.presente, t, e, r, s));
        case ConjugationClass::ThirdIo:
            return forms(thirdInIo(v, t, e, r, s));
        case ConjugationClass::Third:
            return forms(thirdConjugation(v, t, e, r, s));
        case ConjugationClass::Fourth:
            return forms(fourthConjugation(v.presente, t, e, r, s));
        case ConjugationClass::None:
            break;
    }
    return {};
}

}  // namespace

bool isKnownCode(int code) {
    return among(kLessonCodes, code);
}

// The caption is trimmed first; an empty caption, the no-stem marker or a lone "-" all count as
// missing.
bool usableStem(string_view caption) {
    const string t = trim(caption);
    return !t.empty() && t != kNoStem && t != "-";
}

// The perfect passive takes the present of sum, the pluperfect the imperfect, and the future
// perfect the future; e.g. 521 gives SUM row 211.
std::optional<int> sumRowForPerfectPassive(int code) {
    switch (code) {
        case 421:
            return 111;
        case 521:
            return 211;
        case 621:
            return 311;
        case 422:
            return 112;
        case 522:
            return 212;
        default:
            return std::nullopt;
    }
}

// Same padding as the periphrastic present endings, so both screens line the forms of sum up
// alike.
Persons participleWithSum(const string& stem, const Persons& sum) {
    const string singular = stem + "US, -A" + string(9, ' ');
    const string plural = stem + "I,  -AE" + string(8, ' ');
    return {singular + sum[0], singular + sum[1], stem + "US, -A, -UM" + string(2, ' ') + sum[2],
            plural + sum[3],   plural + sum[4],   stem + "I,  -AE, -A" + string(3, ' ') + sum[5]};
}

// The order matters. The sum family and the named irregulars are tested before the generic
// "o"/"or" endings, which would also match them. Edo counts as irregular only in the active with
// the perfect "ED-"; otherwise it falls through to Regular.
GeneratorGroup generatorGroup(const VerbForms& v, const Request& r) {
    const string_view f = v.first;
    if (isSumFamily(f)) return GeneratorGroup::SumFamily;
    if (f == "Possum") return GeneratorGroup::Possum;
    if (f == "Prosum") return GeneratorGroup::Prosum;
    if (f == "Edo" && v.perfecto == "ED-" && r.voice == 1) return GeneratorGroup::Edo;
    if (isFeroVerb(f)) return GeneratorGroup::Fero;
    if (isEoVerb(f, v.second)) return GeneratorGroup::Eo;
    if (isFioVerb(f)) return GeneratorGroup::Fio;
    if (f == "Volo") return GeneratorGroup::Volo;
    if (f == "Nolo") return GeneratorGroup::Nolo;
    if (f == "Malo") return GeneratorGroup::Malo;
    if (v.perfecto == "EDID-" || endsWith(f, "or") || endsWith(f, "o"))
        return GeneratorGroup::Regular;
    return GeneratorGroup::None;
}

// The first test that matches wins. E.g. "Capio, capis, capere" matches ThirdIo before the Third
// test, which it would also satisfy.
ConjugationClass conjugationClass(const VerbForms& v) {
    const string& f = v.first;
    const string& s2 = v.second;
    const string& s3 = v.third;
    if ((endsWith(f, "o") && endsWith(s2, "as") && endsWith(s3, "are")) ||
        (endsWith(f, "or") && endsWith(s3, "ari")))
        return ConjugationClass::First;
    if ((endsWith(f, "eo") && endsWith(s2, "es")) || (endsWith(f, "eor") && endsWith(s3, "eri")))
        return ConjugationClass::Second;
    if ((endsWith(f, "io") && endsWith(s3, "ere")) ||
        (endsWith(f, "ior") && endsWith(s3, "i") && endsWith(s2, "eris")))
        return ConjugationClass::ThirdIo;
    if ((endsWith(f, "o") && endsWith(s2, "is") && endsWith(s3, "ere")) || v.fourth == "Edidi" ||
        (endsWith(f, "or") && endsWith(s2, "eris") && endsWith(s3, "i")))
        return ConjugationClass::Third;
    if ((endsWith(f, "io") && endsWith(s3, "ire")) || (endsWith(f, "ior") && endsWith(s3, "iri")))
        return ConjugationClass::Fourth;
    return ConjugationClass::None;
}

// Active 111 starts with "-O", and every other active code with "-M". The present imperative
// leaves the second singular bare, and the passive 123 uses "-RE". A voice other than 1 or 2
// yields six empty strings.
Persons personalEndings(const Request& r) {
    const int code = r.code();
    if (r.voice == 1) {
        if (code == 313) return {"-M", "-TO", "-TO", "-MUS", "TOTE", "-NTO"};
        if (code == 113) return {"-M", "", "-T", "-MUS", "-TE", "-NT"};
        return {code == 111 ? "-O" : "-M", "-S", "-T", "-MUS", "-TIS", "-NT"};
    }
    if (r.voice == 2) {
        if (code == 323) return {"-R", "-TOR", "-TOR", "-MUR", "-MINI", "-NTOR"};
        return {code == 121 ? "-OR" : "-R",
                code == 123 ? "-RE" : "-RIS (RE)",
                "-TUR",
                "-MUR",
                "-MINI",
                "-NTUR"};
    }
    return {};
}

BuildResult buildPersonalForms(const VerbForms& v, const Request& r,
                               const IrregularLookup& lookup) {
    // A choice left incomplete names no tense: nothing to build.
    if (v.first.empty() || !isKnownCode(r.code())) return {};
    const GeneratorGroup group = generatorGroup(v, r);
    // Every code above 400 goes to the perfect system, whatever the group; a verb with no group
    // still reaches it.
    if (r.code() > 400) return perfectSystem(v, r, group, lookup);
    if (group == GeneratorGroup::Regular) return regularPresent(v, r);
    // A group with no entry here, such as None, yields an empty result.
    for (const auto& g : kIrregularGroups)
        if (g.group == group) return irregularPresent(v, r, g, lookup);
    return {};
}

}  // namespace latin::verbal
