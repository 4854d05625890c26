/*
 * Turns a pupil's principal parts into a checked verb: verb() normalizes the parts, classifies
 * them at the Seguir stage, rewrites a deponent fourth part ending in -m, runs seguirRefusal,
 * derives stems through seguirStems and hands parts and stems to verbOf, which sets the group and
 * prefix. Irregular classes get fixed or prefix-based stems from irregularStems; active and
 * deponent classes get stems cut from the parts by regularStems, which runs a second time on a
 * repaired fourth part for semideponents. The typing helpers (classify at Typing, completionOf,
 * thirdPartRule) serve the boxes before Seguir. The tables verb_completions, future_participles
 * and defective add per-verb data. Literals such as "Sum", "Edi" and "us Sum" only match parts
 * already in proper case, which normalized gives.
 */
#include "morph/verb.hpp"

#include <algorithm>

#include "morph/table.hpp"
#include "morph/text.hpp"

namespace latin::morph {
namespace {

using std::string;
using std::string_view;

bool endsWith(string_view s, string_view tail) {
    return s.ends_with(tail);
}

// Turns stemFrom's optional into zero or one stem, so a part too short to cut gives an empty stem
// list instead of stopping: "Amavi", 1 -> {"AMAV"}; "I", 1 -> {}.
std::vector<string> stemOrNone(string_view part, std::size_t n) {
    if (auto s = stemFrom(part, n)) return {std::move(*s)};
    return {};
}

// The supine part counts only while it is shown: a hidden box holds a text
// the pupil no longer sees.
string_view supinePart(const VerbEnunciado& e) {
    return e.fifthShown ? string_view(e.fifth) : string_view();
}

// fifthShown is copied unchanged here; verb() then sets it from whether the fifth part is blank.
VerbEnunciado normalized(const VerbEnunciado& in) {
    VerbEnunciado e = in;
    for (string* part : {&e.first, &e.second, &e.third, &e.fourth, &e.fifth})
        *part = properCase(trim(*part));
    return e;
}

// The conjugation the parts follow, told from the endings of the first three
// (and edo, edidi "publish" from its perfect).
Conjugation conjugationOf(const VerbEnunciado& e) {
    // Order matters: "Capio, capis, capere" meets the ThirdIo test before the Third one. "Audio,
    // audis, audire" fails ThirdIo because its infinitive ends in -ire, and falls to Fourth.
    // "Moneo, mones" fails the first test on -as and meets the second. For deponents, "Sequor,
    // sequeris, sequi" falls to Third and "Patior, pateris, pati" to ThirdIo.
    const string& f = e.first;
    const string& s2 = e.second;
    const string& s3 = e.third;
    if ((endsWith(f, "o") && endsWith(s2, "as") && endsWith(s3, "are")) ||
        (endsWith(f, "or") && endsWith(s3, "ari")))
        return Conjugation::First;
    if ((endsWith(f, "eo") && endsWith(s2, "es")) || (endsWith(f, "eor") && endsWith(s3, "eri")))
        return Conjugation::Second;
    if ((endsWith(f, "io") && endsWith(s3, "ere")) ||
        (endsWith(f, "ior") && endsWith(s3, "i") && endsWith(s2, "eris")))
        return Conjugation::ThirdIo;
    if ((endsWith(f, "o") && endsWith(s2, "is") && endsWith(s3, "ere")) || e.fourth == "Edidi" ||
        (endsWith(f, "or") && endsWith(s2, "eris") && endsWith(s3, "i")))
        return Conjugation::Third;
    if ((endsWith(f, "io") && endsWith(s3, "ire")) || (endsWith(f, "ior") && endsWith(s3, "iri")))
        return Conjugation::Fourth;
    return Conjugation::None;
}

}  // namespace

// ------------------------------------------------------------------ groups

bool isSumVerb(string_view first) {
    // endsWith is case-sensitive, so the capitalized "Sum" needs its own equality; compounds such
    // as "Absum" or "Possum" match on "sum".
    return first == "Sum" || endsWith(first, "sum");
}
bool isSumFamily(string_view first) {
    // Possum and Prosum match isSumVerb but have their own stems, so they are left out here.
    return isSumVerb(first) && first != "Possum" && first != "Prosum";
}
bool isVoloFamily(string_view first) {
    return first == "Volo" || first == "Nolo" || first == "Malo";
}
bool isFeroVerb(string_view first) {
    return first == "Fero" || endsWith(first, "fero");
}
bool isFioVerb(string_view first) {
    return first == "Fio" || endsWith(first, "fio");
}
// The second part must end in -is so that a second-conjugation verb like "Moneo, mones" is not
// taken for a compound of eo.
bool isEoVerb(string_view first, string_view second) {
    return first == "Eo" || (endsWith(first, "eo") && endsWith(second, "is"));
}
bool isDeponent(string_view first) {
    return endsWith(first, "or");
}
// Fio is excluded because its fourth part ("factus sum") also ends in -um. Example: "Audeo" with
// "Ausus Sum" fits.
bool isSemideponent(string_view first, string_view fourth) {
    return endsWith(first, "o") && !isFioVerb(first) && endsWith(fourth, "um");
}

bool isNamedSemideponent(string_view first) {
    return inList(first, "named-semideponents");
}

// Besides the listed verbs, any first part ending in -m (sum and its compounds), -fio or -fero
// counts as one the boxes complete.
bool isCompletedVerb(string_view first) {
    return inList(first, "completed-verbs") || endsWith(first, "m") || endsWith(first, "fio") ||
           endsWith(first, "fero");
}

// A cut that leaves only blanks also counts as nothing: "Amare", 2 -> "AMA", while "Re", 2 ->
// nothing.
std::optional<string> stemFrom(string_view part, std::size_t n) {
    const string base = dropLast(part, n);
    if (trim(base).empty()) return std::nullopt;
    return upper(base);
}

// Checks run in a fixed order: the sum family comes first, so "Possum" and "Prosum" reach their
// own tests only because isSumFamily leaves them out. Edo is only told at Seguir, from the perfect
// "Edi"; "Edo, edis, edere, edidi" falls to Active. At Seguir only "Fio" itself is Fio, so
// "Calefio" becomes Active. "Moneo, mones" fails the Eo test and becomes Active. Any other first
// part is None at Seguir and a fero compound while typing.
EntryClass classify(const VerbEnunciado& e, Stage stage) {
    const string_view f = e.first;
    if (isSumFamily(f)) return EntryClass::SumFamily;
    if (f == "Possum") return EntryClass::Possum;
    if (f == "Prosum") return EntryClass::Prosum;
    if (stage == Stage::Seguir && f == "Edo" && e.fourth == "Edi") return EntryClass::Edo;
    if (f == "Fero") return EntryClass::Fero;
    if (endsWith(f, "fero")) return EntryClass::FeroCompound;
    if ((endsWith(f, "eo") && endsWith(e.second, "is")) || endsWith(f, "Eo")) return EntryClass::Eo;
    if (f == "Fio" || (stage == Stage::Typing && endsWith(f, "fio"))) return EntryClass::Fio;
    // Volo, volas ("volar") is a verb of the first conjugation; the boxes,
    // which complete volo's enunciado from the first part, never see it.
    if (f == "Volo" && !(stage == Stage::Seguir && endsWith(e.second, "as")))
        return EntryClass::Volo;
    if (f == "Nolo") return EntryClass::Nolo;
    if (f == "Malo") return EntryClass::Malo;
    if (endsWith(f, "o")) return EntryClass::Active;
    if (endsWith(f, "or")) return EntryClass::Deponent;
    return stage == Stage::Typing ? EntryClass::FeroCompound : EntryClass::None;
}

// The returned flag complete is false only for a fero compound or None while typing, when one of
// its three cuts leaves nothing.
IrregularStems irregularStems(EntryClass cls, const VerbEnunciado& e, Stage stage) {
    const string& f = e.first;
    IrregularStems out;
    Stems& s = out.stems;
    // The classes whose supine is known not to exist (sum has futurus, fio factus).
    s.noSupine = cls == EntryClass::Possum || cls == EntryClass::Volo || cls == EntryClass::Nolo ||
                 cls == EntryClass::Malo || (cls == EntryClass::SumFamily && f != "Sum");
    switch (cls) {
        case EntryClass::SumFamily:
            if (f == "Absum")
                s.perfect = {"AFU"};
            else if (f == "Subsum")
                s.perfect = {};
            else if (f == "Adsum")
                s.perfect = {"ADFU", "AFFU"};
            else if (f == "Obsum")
                s.perfect = {"OBFU", "OFFU"};
            else
                s.perfect = {upper(dropLast(f, 3)) + "FU"};
            if (f == "Sum") s.supine = {"FUT"};
            break;
        case EntryClass::Possum:
            s.perfect = {"POTU"};
            break;
        case EntryClass::Prosum:
            s.perfect = {"PROFU"};
            s.supine = {"PROFUT"};
            break;
        case EntryClass::Edo:
            // Aggregate order is present, perfect, supine, noSupine.
            s = {{"ED"}, {"ED"}, {"ES"}, false};
            break;
        case EntryClass::Fero:
            s = {{"FER"}, {"TUL"}, {"LAT"}, false};
            break;
        case EntryClass::FeroCompound:
        case EntryClass::None:
            // Each stem is cut from its part: "Defero" minus 1 -> "DEFER", "Detuli" minus 1 ->
            // "DETUL", "Delatum" minus 2 -> "DELAT". The supine is read only if the fifth part is
            // shown.
            s.present = stemOrNone(f, 1);
            s.perfect = stemOrNone(e.fourth, 1);
            s.supine = stemOrNone(supinePart(e), 2);
            // At Seguir a missing supine counts as known to be absent; while typing it only means
            // the part is not typed yet.
            s.noSupine = stage == Stage::Seguir && s.supine.empty();
            // While typing, a cut that leaves nothing stops the analysis.
            out.complete = stage == Stage::Seguir ||
                           (!s.present.empty() && !s.perfect.empty() && !s.supine.empty());
            break;
        case EntryClass::Eo: {
            const string prefix = upper(dropLast(f, 2));
            s.present = {prefix + "E", prefix + "I"};
            s.perfect = f == "Eo" ? std::vector<string>{"I", "IV"} : std::vector{prefix + "I"};
            s.supine = {prefix + "IT"};
            break;
        }
        case EntryClass::Fio: {
            // "Fio" gives the prefix "", so FI and FACT. The perfect stays empty.
            const string prefix = upper(dropLast(f, 3));
            s.present = {prefix + "FI"};
            s.supine = {prefix + "FACT"};
            break;
        }
        case EntryClass::Volo:
            // Nolo and malo below get only a perfect; their present has no single stem.
            s.present = {"VOL"};
            s.perfect = {"VOLU"};
            break;
        case EntryClass::Nolo:
            s.perfect = {"NOLU"};
            break;
        case EntryClass::Malo:
            s.perfect = {"MALU"};
            break;
        case EntryClass::Active:
        // These classes get their stems from regularStems, not from here.
        case EntryClass::Deponent:
            break;
    }
    return out;
}

std::optional<VerbCompletion> completionOf(string_view f) {
    // The table is read first, so a listed verb overrides the derivations below. Only an exact
    // match of the first part counts. A "-" cell stands for an empty part, and underscores become
    // spaces so that one cell can hold two words.
    const Table& t = Table::named("verb_completions");
    const std::size_t first = t.column("first"), second = t.column("second"),
                      third = t.column("third"), fourth = t.column("fourth"),
                      fifth = t.column("fifth"), passive = t.column("passive"),
                      explained = t.column("explained");
    auto part = [](string_view field) {
        string out = field == "-" ? string() : string(field);
        std::replace(out.begin(), out.end(), '_', ' ');
        return out;
    };
    for (const auto& row : t.rows()) {
        if (row[first] != f) continue;
        VerbCompletion c{part(row[second]), part(row[third]), part(row[fourth]), part(row[fifth])};
        c.hidesFifth = c.fifth.empty();
        c.noPassive = row[passive] == "no";
        c.explainsLock = row[explained] == "yes";
        return c;
    }
    const string s(f);
    // Derived completions: "Insum" -> "Ines", "Inesse", "Infui", with the fifth hidden; "Calefio"
    // -> "Calefis", "Calefieri", "Calefactus Sum"; "Defero" -> "Defers", "Deferre", "Detuli",
    // "Delatum". The -sum test comes before -fio and -fero.
    if (endsWith(f, "sum")) {
        const string stem = dropLast(s, 3);
        return VerbCompletion{stem + "es", stem + "esse", stem + "fui", "", true, true, true};
    }
    if (endsWith(f, "fio")) {
        const string stem = dropLast(s, 3);
        return VerbCompletion{stem + "fis", stem + "fieri", stem + "factus Sum", "", true, true,
                              true};
    }
    if (endsWith(f, "fero"))
        return VerbCompletion{dropLast(s, 1) + "s",
                              dropLast(s, 1) + "re",
                              dropLast(s, 4) + "tuli",
                              dropLast(s, 4) + "latum",
                              false,
                              false,
                              false};
    return std::nullopt;
}

std::optional<VerbCompletion> completionOf(string_view first, string_view second) {
    // "Abeo", "Abis" -> "Abis", "Abire", "Abii", "Abitum", with every flag false. The -is ending
    // keeps "Moneo, mones" out.
    if (!endsWith(first, "eo") || !endsWith(second, "is")) return std::nullopt;
    const string stem = dropLast(first, 2);
    return VerbCompletion{string(second), stem + "ire", stem + "ii", stem + "itum"};
}

bool offersPeriphrastic(string_view first) {
    // The -um test excludes sum and all its compounds, possum and prosum included.
    return !endsWith(first, "um") && !isVoloFamily(first) && !isFioVerb(first);
}

std::optional<ThirdPartRule> thirdPartRule(const VerbEnunciado& e) {
    const string& t1 = e.first;
    const string& t2 = e.second;
    ThirdPartRule r;
    // Branch order matters: the -eo test runs before the generic -o/-is branch, which also
    // excludes eo and the volo family. "Amo, amas" -> "Amare", with the stem cut from the second
    // part: "Amas" minus 1 = "AMA". "Moneo, mones" -> "Monere", "MONE". "Lego, legis" -> "Legere",
    // "LEG".
    if (endsWith(t2, "as") && endsWith(t1, "o")) {
        r.third = dropLast(t1, 1) + "are";
        r.presentStem = stemFrom(t2, 1);
        r.conjugation = Conjugation::First;
    } else if (endsWith(t2, "es") && endsWith(t1, "eo")) {
        r.third = dropLast(t1, 2) + "ere";
        r.presentStem = stemFrom(t1, 1);
        r.conjugation = Conjugation::Second;
    } else if (endsWith(t2, "is") && endsWith(t1, "io")) {
        // No infinitive is set: -io with -is fits both capio, capere and audio, audire.
        r.presentStem = stemFrom(t1, 1);
        r.conjugation = Conjugation::ThirdIo;
    } else if (endsWith(t2, "is") && endsWith(t1, "o") && !endsWith(t1, "eo") &&
               !isVoloFamily(t1)) {
        r.third = dropLast(t1, 1) + "ere";
        r.presentStem = stemFrom(t1, 1);
        r.conjugation = Conjugation::Third;
    } else if (endsWith(t2, "aris") && endsWith(t1, "or")) {
        // "Hortor, hortaris" -> "Hortari", with the stem from the second part minus 3 = "HORTA".
        r.third = dropLast(t1, 2) + "ari";
        r.presentStem = stemFrom(t2, 3);
        r.conjugation = Conjugation::First;
        r.deponent = true;
    } else if (endsWith(t1, "eor")) {
        r.third = dropLast(t1, 3) + "eri";
        r.presentStem = stemFrom(t1, 2);
        r.conjugation = Conjugation::Second;
        r.deponent = true;
    } else if (endsWith(t1, "ior") && (endsWith(t2, "eris") || endsWith(t2, "iris"))) {
        r.third = dropLast(t1, 3) + (endsWith(t2, "eris") ? "i" : "iri");
        r.presentStem = stemFrom(t1, 2);
        r.conjugation = Conjugation::Fourth;
        r.deponent = true;
    } else if (endsWith(t2, "eris") && endsWith(t1, "or")) {
        // "Sequor, sequeris" -> "Sequi", "SEQU".
        r.third = dropLast(t1, 2) + "i";
        r.presentStem = stemFrom(t1, 2);
        r.conjugation = Conjugation::Third;
        r.deponent = true;
    } else {
        return std::nullopt;
    }
    return r;
}

std::optional<string> repairedFourthPart(string_view fourth) {
    // Proper-cased input such as "Ausus Sum" needs no repair. Otherwise everything up to the first
    // "s " is kept and "s sum" is added: "Ausus Est" -> "Ausus sum". A text without "s " gives
    // nothing.
    if (endsWith(fourth, "s Sum")) return std::nullopt;
    const auto at = fourth.find("s ");
    if (at == string_view::npos) return std::nullopt;
    return string(fourth.substr(0, at)) + "s sum";
}

std::optional<VerbRefusal> seguirRefusal(EntryClass cls, const VerbEnunciado& e) {
    // Checks stop at the first failure. Deponents need "us Sum" and an infinitive ending in i;
    // other classes need a fourth part ending in -i or -um, with a shown fifth in -um when the
    // fourth is a perfect. The last letter of the third part is checked last, so an empty
    // infinitive is always refused.
    if (cls == EntryClass::None) return VerbRefusal::NotAVerb;
    char required = 'e';
    VerbRefusal third = VerbRefusal::ThirdInRe;
    if (cls == EntryClass::Deponent) {
        if (!endsWith(e.fourth, "us Sum")) return VerbRefusal::FourthInUsSum;
        required = 'i';
        third = VerbRefusal::ThirdInRiOrI;
    } else {
        // Fio's infinitive is passive in form: fieri.
        if (cls == EntryClass::Fio) {
            required = 'i';
            third = VerbRefusal::ThirdInRiOrI;
        }
        // This runs before the ending check, so an empty fourth part of a fero compound gives
        // Incomplete rather than FourthInI.
        if (cls == EntryClass::FeroCompound && e.fourth.empty()) return VerbRefusal::Incomplete;
        if (!endsWith(e.fourth, "um") && !endsWith(e.fourth, "i")) return VerbRefusal::FourthInI;
        if (!endsWith(e.fourth, "um") && e.fifthShown && !endsWith(e.fifth, "um"))
            return VerbRefusal::FifthInUm;
    }
    if (e.third.empty() || e.third.back() != required) return third;
    return std::nullopt;
}

namespace {

// The active and deponent classes' stems, by the first rule that fits.
std::optional<SeguirStems> regularStems(EntryClass cls, const VerbEnunciado& e) {
    const string& t1 = e.first;
    const string& t2 = e.second;
    const string& t3 = e.third;
    const string& t4 = e.fourth;
    const string_view t5 = supinePart(e);
    // "Amavi" -> AMAV, "Amatum" -> AMAT. No supine stem means the verb is marked as having none.
    auto regular = [&](std::vector<string> present, Conjugation c) {
        Stems s{std::move(present), stemOrNone(t4, 1), stemOrNone(t5, 2), false};
        s.noSupine = s.supine.empty();
        return SeguirStems{std::move(s), c, false, {}};
    };
    // Semideponents and deponents: no perfect stem of their own; the supine
    // stem is cut from the participle of the fourth part.
    auto participial = [&](std::vector<string> present, Conjugation c) {
        // Minus 6 drops "us Sum": "Ausus Sum" -> "AUS", "Hortatus Sum" -> "HORTAT". The third
        // field marks the stems as cut from a participle.
        Stems s{std::move(present), {}, stemOrNone(t4, 6), false};
        s.noSupine = s.supine.empty();
        return SeguirStems{std::move(s), c, true, {}};
    };
    // The second-conjugation test with a fourth part in -um (audeo, ausus sum) must come before
    // the plain one. Present stems: "Amare" -> AMA, "Monere" -> MONE, "Capio" -> CAPI, "Legere" ->
    // LEG, "Audire" -> AUDI.
    if (cls == EntryClass::Active) {
        if (endsWith(t2, "as") && endsWith(t3, "are"))
            return regular(stemOrNone(t3, 2), Conjugation::First);
        if (endsWith(t1, "eo") && endsWith(t2, "es") && endsWith(t4, "um"))
            return participial(stemOrNone(t3, 2), Conjugation::Second);
        if (endsWith(t1, "eo") && endsWith(t2, "es"))
            return regular(stemOrNone(t3, 2), Conjugation::Second);
        if (endsWith(t1, "io") && endsWith(t3, "ere"))
            return regular(stemOrNone(t1, 1), Conjugation::ThirdIo);
        if (endsWith(t2, "is") && endsWith(t3, "ere") && endsWith(t4, "um"))
            return participial(stemOrNone(t3, 3), Conjugation::Third);
        if (endsWith(t2, "is") && endsWith(t3, "ere"))
            return regular(stemOrNone(t3, 3), Conjugation::Third);
        if (endsWith(t1, "io") && endsWith(t3, "ire"))
            return regular(stemOrNone(t3, 2), Conjugation::Fourth);
        return std::nullopt;
    }
    // A deponent whose fourth part is no participle + sum fits no rule.
    if (!endsWith(t4, "um")) return std::nullopt;
    if (endsWith(t1, "ior") && endsWith(t2, "eris") && endsWith(t3, "i"))
        return participial(stemOrNone(t1, 2), Conjugation::ThirdIo);
    if (endsWith(t1, "eor") && endsWith(t3, "eri"))
        return participial(stemOrNone(t3, 2), Conjugation::Second);
    if (endsWith(t2, "eris") && endsWith(t3, "i")) {
        // The infinitive cut to the length of the first part's stem (Sequi ->
        // SEQU for Sequor).
        const std::size_t keep = letterCount(t1) >= 2 ? letterCount(t1) - 2 : 0;
        const string base = takeFirst(t3, keep);
        return participial(trim(base).empty() ? std::vector<string>{} : std::vector{upper(base)},
                           Conjugation::Third);
    }
    // "Hortari" -> HORTA; "Partiri" below -> PARTI; "Vereri" above -> VERE.
    if (endsWith(t3, "ari")) return participial(stemOrNone(t3, 2), Conjugation::First);
    if (endsWith(t1, "ior") && endsWith(t3, "iri"))
        return participial(stemOrNone(t3, 2), Conjugation::Fourth);
    return std::nullopt;
}

}  // namespace

std::variant<SeguirStems, VerbRefusal> seguirStems(EntryClass cls, const VerbEnunciado& e) {
    // Irregular classes are never refused here; their conjugation comes from conjugationOf.
    if (cls != EntryClass::Active && cls != EntryClass::Deponent)
        return SeguirStems{
            irregularStems(cls, e, Stage::Seguir).stems, conjugationOf(e), false, {}};
    auto rule = regularStems(cls, e);
    if (!rule)
        return cls == EntryClass::Active ? VerbRefusal::NoConjugation
                                         : VerbRefusal::NoDeponentConjugation;
    // Only the supine is taken from the second pass. The repaired fourth is recorded only when a
    // repair was needed, so verb() can write it back.
    if (rule->semideponent) {
        // The supine stem is cut from the repaired fourth part.
        VerbEnunciado repaired = e;
        if (auto fourth = repairedFourthPart(e.fourth)) {
            repaired.fourth = *fourth;
            rule->repairedFourth = std::move(fourth);
        }
        if (const auto again = regularStems(cls, repaired)) {
            rule->stems.supine = again->stems.supine;
            rule->stems.noSupine = again->stems.noSupine;
        }
    }
    // A deponent's stems are cut like a semideponent's, but it is none.
    if (cls == EntryClass::Deponent) rule->semideponent = false;
    return *rule;
}

// Tests run in a fixed order, as in classify, but work from the parts alone. Edo is its own group
// only when its perfect stems are exactly {"ED"}, as irregularStems gives them. Every -fio verb is
// Fio here, even one that classify calls Active at Seguir. Prefixes: "Absum" -> "Ab", "Defero" ->
// "De", "Redeo" -> "Red".
Verb verbOf(const VerbEnunciado& parts, Stems stems) {
    Verb v;
    v.parts = parts;
    v.stems = std::move(stems);
    v.conjugation = conjugationOf(parts);
    const string& f = parts.first;
    if (isSumFamily(f)) {
        v.group = VerbGroup::Sum;
        v.prefix = dropLast(f, 3);
    } else if (f == "Possum") {
        v.group = VerbGroup::Possum;
    } else if (f == "Prosum") {
        v.group = VerbGroup::Prosum;
    } else if (f == "Edo" && v.stems.perfect == std::vector<string>{"ED"}) {
        v.group = VerbGroup::Edo;
    } else if (isFeroVerb(f)) {
        v.group = VerbGroup::Fero;
        v.prefix = dropLast(f, 4);
    } else if (isEoVerb(f, parts.second)) {
        v.group = VerbGroup::Eo;
        v.prefix = dropLast(f, 2);
    } else if (isFioVerb(f)) {
        v.group = VerbGroup::Fio;
        v.prefix = dropLast(f, 3);
    } else if (f == "Volo" && !endsWith(parts.second, "as")) {
        v.group = VerbGroup::Volo;
    } else if (f == "Nolo") {
        v.group = VerbGroup::Nolo;
    } else if (f == "Malo") {
        v.group = VerbGroup::Malo;
    } else if (isDeponent(f)) {
        v.group = VerbGroup::Deponent;
    } else if (isSemideponent(f, parts.fourth)) {
        v.group = VerbGroup::Semideponent;
    } else {
        v.group = VerbGroup::Regular;
    }
    return v;
}

std::vector<string> futureActiveStems(const Verb& v) {
    // Without a supine stem nothing is returned, even if the table lists the verb.
    if (v.stems.supine.empty()) return {};
    const string first = lower(v.first());
    const Table& t = Table::named("future_participles");
    const std::size_t verbColumn = t.column("verb"), stemColumn = t.column("stem");
    const Table::Row* best = nullptr;
    // The longest table verb that ends the lowercased first part wins. For example, with a row
    // morior / MORIT, "Emorior" gives "E" + "MORIT" = "EMORIT". Only the prefix is uppercased; the
    // table's stem is used as written.
    for (const auto& row : t.rows())
        if (first.ends_with(row[verbColumn]) &&
            (!best || row[verbColumn].size() > (*best)[verbColumn].size()))
            best = &row;
    if (!best || (*best)[stemColumn] == "-") return v.stems.supine;
    const string prefix = upper(dropLast(first, (*best)[verbColumn].size()));
    return {prefix + string((*best)[stemColumn])};
}

std::optional<Verb> defectiveVerb(string_view first) {
    const Table& t = Table::named("defective");
    const std::size_t column = t.column("first"), kind = t.column("kind"),
                      present = t.column("present"), perfect = t.column("perfect"),
                      supine = t.column("supine");
    auto stem = [](string_view field) {
        return field == "-" ? std::vector<string>{} : std::vector<string>{string(field)};
    };
    // Only an exact match counts. The verb holds only its first part with no fifth shown, and a
    // "-" cell gives an empty stem. Only the impersonal kind gets a conjugation (Second); any
    // other kind is reported through the table's fail.
    for (const auto& row : t.rows()) {
        if (row[column] != first) continue;
        Verb v;
        v.parts.first = string(first);
        v.parts.fifthShown = false;
        v.stems = {stem(row[present]), stem(row[perfect]), stem(row[supine]), false};
        v.stems.noSupine = v.stems.supine.empty();
        if (row[kind] == "perfect-only") {
            v.group = VerbGroup::PerfectOnly;
        } else if (row[kind] == "own-forms") {
            v.group = VerbGroup::OwnForms;
        } else if (row[kind] == "impersonal") {
            v.group = VerbGroup::Impersonal;
            v.conjugation = Conjugation::Second;
        } else {
            t.fail(row, "unknown kind " + string(row[kind]));
        }
        return v;
    }
    return std::nullopt;
}

VerbOrRefusal verb(const VerbEnunciado& in) {
    VerbEnunciado e = normalized(in);
    // This overrides the caller's flag: a blank fifth part never counts.
    e.fifthShown = !e.fifth.empty();
    const EntryClass cls = classify(e, Stage::Seguir);
    // This runs before seguirRefusal so that its "us Sum" check passes: "Hortatum Sum" minus 6 ->
    // "Hortat" + "us Sum" = "Hortatus Sum".
    if (cls == EntryClass::Deponent && e.fourth.find("m ") != string::npos)
        e.fourth = dropLast(e.fourth, 6) + "us Sum";
    if (const auto refusal = seguirRefusal(cls, e)) return *refusal;
    const auto derived = seguirStems(cls, e);
    if (const auto* refusal = std::get_if<VerbRefusal>(&derived)) return *refusal;
    const SeguirStems& s = std::get<SeguirStems>(derived);
    // The verb keeps the repaired semideponent fourth part ("Ausus sum"), not the text typed.
    if (s.repairedFourth) e.fourth = *s.repairedFourth;
    return verbOf(e, s.stems);
}

}  // namespace latin::morph
