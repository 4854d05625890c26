/*
 * Analyses the dictionary entry of a Latin verb as the pupil types it and derives the captions
 * shown beside it. classifyEntry sorts the entry into an irregular family, a regular active verb
 * or a deponent by its first form, and sometimes its second or fourth form. The irregular families
 * get fixed captions from irregularStems, while active and deponent verbs are matched by their
 * endings in seguirStems. Two stages are served: Typing tolerates partial entries and offers
 * completions and a guessed third form, while Seguir checks the whole entry, giving either
 * captions through seguirDerivation or a refusal from seguirRefusal. All tables are constants, so
 * no state is shared between calls.
 */
#include "core/verbal/verb_analysis.hpp"

#include <array>

#include "core/common/text.hpp"

namespace latin::verbal {
namespace {

using std::string;
using std::string_view;

// Matched by exact, case-sensitive comparison in isNamedSemideponent, so "audeo" in lower case is
// not found.
constexpr std::array<string_view, 6> kNamedSemideponents{"Audeo", "Gaudeo",  "Soleo",
                                                         "Fido",  "Confido", "Diffido"};

// The completion table's rows for named first forms, in the table's order.
struct NamedCompletion {
    // fifth is the supine offered for the fifth box; the named verbs without one leave it empty
    // and the box is hidden.
    string_view first, second, third, fourth, fifth;  // fifth empty: Text5 hidden
    bool noPassive;
    bool explainsLock;
};

// completionFor searches this table before its suffix rules, so a named row wins: "Possum" gives
// "Potes" here, where the -sum rule would give "Poses".
constexpr std::array<NamedCompletion, 31> kNamedCompletions{{
    {"Sum", "Es", "Esse", "Fui", "", true, true},
    {"Absum", "Abes", "Abesse", "Afui", "", true, true},
    {"Adsum", "Ades", "Adesse", "Adfui / Affui", "", true, true},
    {"Desum", "Dees", "Deesse", "Defui", "", true, true},
    {"Insum", "Ines", "Inesse", "Infui", "", true, true},
    {"Intersum", "Interes", "Interesse", "Interfui", "", true, true},
    {"Obsum", "Obes", "Obesse", "Obfui / Offui", "", true, true},
    {"Subsum", "Subes", "Subesse", "", "", true, true},
    {"Supersum", "Superes", "Superesse", "Superfui", "", true, true},
    {"Possum", "Potes", "Posse", "Potui", "", true, true},
    {"Prosum", "Prodes", "Prodesse", "Profui", "", true, true},
    {"Fero", "Fers", "Ferre", "Tuli", "Latum", false, false},
    {"Volo", "Vis", "Velle", "Volui", "", true, true},
    {"Nolo", "Nonvis", "Nolle", "Nolui", "", true, true},
    {"Malo", "Mavis", "Malle", "Malui", "", true, true},
    {"Eo", "Is", "Ire", "Ivi / Ii", "Itum", false, false},
    {"Fio", "Fis", "Fieri", "Factus sum", "", true, true},
    {"Affero", "Affers", "Afferre", "Attuli", "Allatum", false, false},
    {"Aufero", "Aufers", "Auferre", "Abstuli", "Ablatum", false, false},
    {"Confero", "Confers", "Conferre", "Contuli", "Collatum", false, false},
    {"Differo", "Differs", "Differre", "Distuli", "Dilatum", false, false},
    {"Infero", "Infers", "Inferre", "Intuli", "Illatum", false, false},
    {"Offero", "Offers", "Offerre", "Obtuli", "Oblatum", false, false},
    {"Refero", "Refers", "Referre", "Rettuli", "relatum", false, false},
    {"Transfero", "Transfers", "Transferre", "Transtuli", "Tra(ns)latum", false, false},
    {"Audeo", "Audes", "Audere", "Ausus sum", "", false, true},
    {"Gaudeo", "Gaudes", "Gaudere", "Gavisus sum", "", false, true},
    {"Soleo", "Soles", "Solere", "Solitus sum", "", false, true},
    {"Fido", "Fidis", "Fidere", "Fisus sum", "", false, true},
    {"Confido", "Confidis", "Confidere", "Confisus sum", "", false, true},
    {"Diffido", "Diffidis", "Diffidere", "Diffisus sum", "", false, true},
}};

// hidesFifth is derived rather than stored: "Fero" shows its fifth box with "Latum", while "Sum"
// hides its box.
Completion fromNamed(const NamedCompletion& row) {
    Completion c;
    c.second = row.second;
    c.third = row.third;
    c.fourth = row.fourth;
    c.fifth = row.fifth;
    c.hidesFifth = row.fifth.empty();
    c.noPassive = row.noPassive;
    c.explainsLock = row.explainsLock;
    return c;
}

// A cut that leaves nothing or only blanks yields the kNoStem caption instead of a missing value,
// as the Seguir stage always fills all three captions.
string stemOrNone(string_view box, std::size_t n) {
    return stemFrom(box, n).value_or(string(kNoStem));
}

// Packs the five captions in the order StemLabels declares them: present, perfect, supine,
// conjugation, vowel.
StemLabels labels(string presente, string perfecto, string supino, string_view conjugacion,
                  string_view vocal) {
    return {std::move(presente), std::move(perfecto), std::move(supino), string(conjugacion),
            string(vocal)};
}

// The supine box counts only while it is shown: a hidden box holds a text
// the pupil no longer sees.
string_view supineBox(const Enunciado& e) {
    return e.fifthShown ? string_view(e.fifth) : string_view();
}

}  // namespace

// Both texts are lowered before the search, so "SUM" is found in "Possum".
bool containsAnyCase(string_view text, string_view word) {
    return contains(lower(text), lower(word));
}

bool isNamedSemideponent(string_view first) {
    for (auto v : kNamedSemideponents)
        if (first == v) return true;
    return false;
}

// Cuts n characters from the end, upper-cases the rest and adds a hyphen: "Amo" with n 1 gives
// "AM-", and "Amatum" with n 2 gives "AMAT-". A remainder that is blank gives nothing.
std::optional<string> stemFrom(string_view box, std::size_t n) {
    string base = dropLast(box, n);
    if (trim(base).empty()) return std::nullopt;
    return upper(base) + "-";
}

// The tests run in order and the first match wins. "Audeo"/"Audes" fails the eo test, as its
// second form ends in -es, and falls through to Active, while "Abeo"/"Abis" is Eo. "Edo" counts as
// irregular only in Seguir with "Edi" as its fourth form; otherwise it ends in -o and is Active.
// Any other ending is a tentative fero compound while typing and None in Seguir.
EntryClass classifyEntry(const Enunciado& e, Stage stage) {
    const string_view f = e.first;
    if (isSumFamily(f)) return EntryClass::SumFamily;
    if (f == "Possum") return EntryClass::Possum;
    if (f == "Prosum") return EntryClass::Prosum;
    if (stage == Stage::Seguir && f == "Edo" && e.fourth == "Edi") return EntryClass::Edo;
    if (f == "Fero") return EntryClass::Fero;
    if (endsWith(f, "fero")) return EntryClass::FeroCompound;
    if ((endsWith(f, "eo") && endsWith(e.second, "is")) || endsWith(f, "Eo")) return EntryClass::Eo;
    if (f == "Fio" || (stage == Stage::Typing && endsWith(f, "fio"))) return EntryClass::Fio;
    if (f == "Volo") return EntryClass::Volo;
    if (f == "Nolo") return EntryClass::Nolo;
    if (f == "Malo") return EntryClass::Malo;
    if (endsWith(f, "o")) return EntryClass::Active;
    if (endsWith(f, "or")) return EntryClass::Deponent;
    return stage == Stage::Typing ? EntryClass::FeroCompound : EntryClass::None;
}

// Active and Deponent entries get empty labels and complete left at its default; their stems come
// from seguirStems or thirdFormRule.
IrregularStems irregularStems(EntryClass cls, const Enunciado& e, Stage stage) {
    const string& f = e.first;
    IrregularStems out;
    switch (cls) {
        case EntryClass::SumFamily: {
            string perfect;
            if (f == "Absum")
                perfect = "AFU-";
            else if (f == "Subsum")
                perfect = kNoStem;
            else if (f == "Adsum")
                perfect = "ADFU- / AFFU-";
            else if (f == "Obsum")
                perfect = "OBFU- / OFFU-";
            else
                perfect = upper(dropLast(f, 3)) + "FU-";
            out.labels =
                labels(string(kVariableStem), perfect, f == "Sum" ? "FUT-" : string(kNoStem),
                       caption::kIrregular, vowel::kIrregular);
            break;
        }
        case EntryClass::Possum:
            out.labels = labels(string(kVariableStem), "POTU-", string(kNoStem),
                                caption::kIrregularSum, vowel::kIrregular);
            break;
        case EntryClass::Prosum:
            out.labels = labels(string(kVariableStem), "PROFU-", "PROFUT-", caption::kIrregularSum,
                                vowel::kIrregular);
            break;
        case EntryClass::Edo:
            out.labels = labels("ED-", "ED-", "ES-", caption::kIrregularThird, vowel::kIrregular);
            break;
        case EntryClass::Fero:
            out.labels =
                labels("FER-", "TUL-", "LAT-", caption::kIrregularThird, vowel::kIrregular);
            break;
        case EntryClass::FeroCompound:
        case EntryClass::None: {
            // While typing, each stem is cut separately. "Affero", "Attuli", "Allatum" gives
            // "AFFER-", "ATTUL-", "ALLAT-".
            if (stage == Stage::Typing) {
                // Each cut is attempted on its own; one that would leave
                // nothing is left out and the analysis stops after this row.
                out.labels.presente = stemFrom(f, 1);
                out.labels.perfecto = stemFrom(e.fourth, 1);
                out.labels.supino = stemFrom(supineBox(e), 2);
                out.complete = out.labels.presente && out.labels.perfecto && out.labels.supino;
            } else {
                // In Seguir every cut that fails shows the kNoStem caption instead.
                out.labels.presente = stemOrNone(f, 1);
                out.labels.perfecto = stemOrNone(e.fourth, 1);
                out.labels.supino = stemOrNone(supineBox(e), 2);
            }
            out.labels.conjugacion = string(caption::kIrregularThird);
            out.labels.vocal = string(vowel::kIrregular);
            break;
        }
        case EntryClass::Eo: {
            // The prefix is the first form minus "eo": "Abeo" gives "ABE- /ABI-", "ABI-", "ABIT-".
            // For "Eo" the prefix is empty and the perfect caption also shows IV-.
            const string prefix = upper(dropLast(f, 2));
            out.labels =
                labels(prefix + "E- /" + prefix + "I-", f == "Eo" ? "(IV-)   I-" : prefix + "I-",
                       prefix + "IT-", caption::kIrregularFourth, vowel::kI);
            break;
        }
        case EntryClass::Fio: {
            // The prefix is the first form minus "fio", so "Fio" gives "FI-" and "FACT-", and it
            // has no perfect stem.
            const string prefix = upper(dropLast(f, 3));
            out.labels = labels(prefix + "FI-", string(kNoStem), prefix + "FACT-",
                                caption::kIrregularFourth, vowel::kI);
            break;
        }
        case EntryClass::Volo:
            out.labels = labels("VOL-", "VOLU-", string(kNoStem), caption::kIrregularThird,
                                vowel::kIrregular);
            break;
        case EntryClass::Nolo:
            out.labels = labels(string(kVariableStem), "NOLU-", string(kNoStem),
                                caption::kIrregularVolo, vowel::kIrregular);
            break;
        case EntryClass::Malo:
            out.labels = labels(string(kVariableStem), "MALU-", string(kNoStem),
                                caption::kIrregularVolo, vowel::kIrregular);
            break;
        case EntryClass::Active:
        case EntryClass::Deponent:
            break;
    }
    return out;
}

// Named rows come first, then three suffix rules. "Praesum" gives "Praees", "Praeesse", "Praefui";
// "Calefio" gives "Calefis", "Calefieri", "Calefactus Sum". "Circumfero" gives "Circumfers",
// "Circumferre", "Circumtuli", "Circumlatum", the only suffix case with its last three flags
// false. Any other form gets no completion.
std::optional<Completion> completionFor(string_view f) {
    for (const auto& row : kNamedCompletions)
        if (f == row.first) return fromNamed(row);
    const string s(f);
    if (endsWith(f, "sum")) {
        const string stem = dropLast(s, 3);
        return Completion{stem + "es", stem + "esse", stem + "fui", "", true, true, true};
    }
    if (endsWith(f, "fio")) {
        const string stem = dropLast(s, 3);
        return Completion{stem + "fis", stem + "fieri", stem + "factus Sum", "", true, true, true};
    }
    if (endsWith(f, "fero")) {
        return Completion{dropLast(s, 1) + "s",
                          dropLast(s, 1) + "re",
                          dropLast(s, 4) + "tuli",
                          dropLast(s, 4) + "latum",
                          false,
                          false,
                          false};
    }
    return std::nullopt;
}

// Guesses the third form and the present stem from the first two forms; the perfect and supine
// captions stay empty. The branches run in order: "Amo"/"Amas" gives "Amare" and "AMA-",
// "Rego"/"Regis" gives "Regere" and "REG-", "Hortor"/"Hortaris" gives "Hortari" and "HORTA-",
// "Sequor"/"Sequeris" gives "Sequi" and "SEQU-".
std::optional<ThirdFormRule> thirdFormRule(const Enunciado& e) {
    const string& t1 = e.first;
    const string& t2 = e.second;
    ThirdFormRule r;
    if (endsWith(t2, "as") && endsWith(t1, "o")) {
        r.third = dropLast(t1, 1) + "are";
        r.labels = {stemFrom(t2, 1), {}, {}, string(caption::kFirst), string(vowel::kA)};
    } else if (endsWith(t2, "es") && endsWith(t1, "eo")) {
        r.third = dropLast(t1, 2) + "ere";
        r.labels = {stemFrom(t1, 1), {}, {}, string(caption::kSecond), string(vowel::kE)};
    } else if (endsWith(t2, "is") && endsWith(t1, "io")) {
        r.labels = {stemFrom(t1, 1), {}, {}, string(caption::kFourth), string(vowel::kI)};
    } else if (endsWith(t2, "is") && endsWith(t1, "o") && !endsWith(t1, "eo") && t1 != "Volo" &&
               t1 != "Nolo" && t1 != "Malo") {
        r.third = dropLast(t1, 1) + "ere";
        r.labels = {stemFrom(t1, 1), {}, {}, string(caption::kThird), string(vowel::kThirdTyping)};
    } else if (endsWith(t2, "aris") && endsWith(t1, "or")) {
        r.third = dropLast(t1, 2) + "ari";
        r.labels = {stemFrom(t2, 3), {}, {}, string(caption::kDepFirst), string(vowel::kA)};
    } else if (endsWith(t1, "eor")) {
        r.third = dropLast(t1, 3) + "eri";
        r.labels = {stemFrom(t1, 2), {}, {}, string(caption::kDepSecond), string(vowel::kE)};
    } else if (endsWith(t1, "ior") && (endsWith(t2, "eris") || endsWith(t2, "iris"))) {
        r.third = dropLast(t1, 3) + (endsWith(t2, "eris") ? "i" : "iri");
        r.labels = {stemFrom(t1, 2), {}, {}, string(caption::kDepFourth), string(vowel::kI)};
    } else if (endsWith(t2, "eris") && endsWith(t1, "or")) {
        r.third = dropLast(t1, 2) + "i";
        r.labels = {
            stemFrom(t1, 2), {}, {}, string(caption::kDepThird), string(vowel::kThirdTyping)};
    } else {
        return std::nullopt;
    }
    return r;
}

// A fourth form already ending in "s Sum" gets nothing. Otherwise all text after the first "s " is
// replaced: "Ausus est" becomes "Ausus sum". A form with no "s " also gets nothing.
std::optional<string> repairedFourthForm(string_view fourth) {
    if (endsWith(fourth, "s Sum")) return std::nullopt;
    const auto at = fourth.find("s ");
    if (at == string_view::npos) return std::nullopt;
    return string(fourth.substr(0, at)) + "s sum";
}

// The tests run in order and the first match wins. "Amo, Amas, Amare, Amavi, Amatum" gives "AMA-",
// "AMAV-", "AMAT-". "Audeo, Audes, Audere, Ausus sum" matches the semideponent test before the
// plain second conjugation, because its fourth form ends in -um. It gives "AUDE-", no perfect, and
// "AUS-", cut six characters from "Ausus sum".
std::optional<SeguirStems> seguirStems(EntryClass cls, const Enunciado& e) {
    const string& t1 = e.first;
    const string& t2 = e.second;
    const string& t3 = e.third;
    const string& t4 = e.fourth;
    const string_view t5 = supineBox(e);
    auto regular = [&](string presente, string_view conj, string_view vow) {
        return SeguirStems{
            labels(std::move(presente), stemOrNone(t4, 1), stemOrNone(t5, 2), conj, vow), false};
    };
    // Semideponents and deponents: no perfect stem of their own; the supine
    // stem is cut from the participle of the fourth form.
    auto participial = [&](string presente, string_view conj, string_view vow) {
        return SeguirStems{
            labels(std::move(presente), string(kNoStem), stemOrNone(t4, 6), conj, vow), true};
    };
    if (cls == EntryClass::Active) {
        if (endsWith(t2, "as") && endsWith(t3, "are"))
            return regular(stemOrNone(t3, 2), caption::kFirst, vowel::kA);
        if (endsWith(t1, "eo") && endsWith(t2, "es") && endsWith(t4, "um"))
            return participial(stemOrNone(t3, 2), caption::kSemiSecond, vowel::kE);
        if (endsWith(t1, "eo") && endsWith(t2, "es"))
            return regular(stemOrNone(t3, 2), caption::kSecond, vowel::kE);
        // With -io and -ere, the present stem comes from the first form ("Capio" gives "CAPI-")
        // and not from the infinitive.
        if (endsWith(t1, "io") && endsWith(t3, "ere"))
            return regular(stemOrNone(t1, 1), caption::kFourth, vowel::kI);
        if (endsWith(t2, "is") && endsWith(t3, "ere") && endsWith(t4, "um"))
            return participial(stemOrNone(t3, 3), caption::kSemiThirdSeguir, vowel::kThirdSeguir);
        if (endsWith(t2, "is") && endsWith(t3, "ere"))
            return regular(stemOrNone(t3, 3), caption::kThird, vowel::kThirdSeguir);
        if (endsWith(t1, "io") && endsWith(t3, "ire"))
            return regular(stemOrNone(t3, 2), caption::kFourth, vowel::kI);
        return std::nullopt;
    }
    if (cls == EntryClass::Deponent) {
        // Every deponent rule cuts its supine from a participle, so a fourth form not ending in
        // -um matches nothing. "Hortatus Sum" gives "HORTAT-".
        if (!endsWith(t4, "um")) return std::nullopt;
        if (endsWith(t1, "ior") && endsWith(t2, "eris") && endsWith(t3, "i"))
            return participial(stemOrNone(t1, 2), caption::kDepFourth, vowel::kI);
        if (endsWith(t1, "eor") && endsWith(t3, "eri"))
            return participial(stemOrNone(t3, 2), caption::kDepSecond, vowel::kE);
        if (endsWith(t2, "eris") && endsWith(t3, "i")) {
            // The infinitive cut to the length of the first form's stem
            // (Sequi -> SEQU- for Sequor).
            const std::size_t keep = t1.size() >= 2 ? t1.size() - 2 : 0;
            const string base = takeFirst(t3, keep);
            return participial(trim(base).empty() ? string(kNoStem) : upper(base) + "-",
                               caption::kDepThird, vowel::kThirdSeguir);
        }
        if (endsWith(t3, "ari"))
            return participial(stemOrNone(t3, 2), caption::kDepFirst, vowel::kA);
        if (endsWith(t1, "ior") && endsWith(t3, "iri"))
            return participial(stemOrNone(t3, 2), caption::kDepFourth, vowel::kI);
        return std::nullopt;
    }
    return std::nullopt;
}

// Returns the first failed check, or nothing when the entry passes. The third form must end in e
// for active and irregular entries and in i for deponents; an empty third form fails. A deponent's
// fourth form must end in "us Sum" with a capital S.
std::optional<string> seguirRefusal(EntryClass cls, const Enunciado& e) {
    if (cls == EntryClass::None) return "El enunciado no es correcto";
    char required = 'e';
    string thirdMessage =
        "Debes poner correctamente el enunciado: la tercera forma debe terminar en -RE";
    if (cls == EntryClass::Deponent) {
        if (!endsWith(e.fourth, "us Sum"))
            return "Debes poner correctamente el enunciado: la cuarta forma debe terminar en -US "
                   "SUM.";
        required = 'i';
        thirdMessage =
            "Debes poner correctamente el enunciado: la tercera forma debe terminar en -RI o en -I";
    } else {
        if (cls == EntryClass::FeroCompound && e.fourth.empty())
            return "Debes introducir los datos completos, correspondientes al enunciado del verbo";
        if (!endsWith(e.fourth, "um") && !endsWith(e.fourth, "i"))
            return "Debes poner correctamente el enunciado: la cuarta forma debe terminar en -I";
        if (!endsWith(e.fourth, "um") && e.fifthShown && !endsWith(e.fifth, "um"))
            return "Debes poner correctamente el enunciado: la quinta forma debe terminar en -UM";
    }
    if (e.third.empty() || e.third.back() != required) return thirdMessage;
    return std::nullopt;
}

// An ending in m covers the whole sum family, Possum and Prosum among them.
bool isCompletedVerb(string_view first) {
    for (const char* v : {"Volo", "Nolo", "Malo", "Fero", "Fio", "Audeo", "Gaudeo", "Soleo", "Fido",
                          "Confido", "Diffido"})
        if (first == v) return true;
    return endsWith(first, "m") || endsWith(first, "fio") || endsWith(first, "fero");
}

// Irregular families take fixed captions and are never refused here. An active or deponent entry
// with no matching rule gets only a message, and the deponent message describes the four-form
// pattern.
SeguirDerivation seguirDerivation(EntryClass cls, const Enunciado& e) {
    if (cls != EntryClass::Active && cls != EntryClass::Deponent)
        return {irregularStems(cls, e, Stage::Seguir).labels, std::nullopt, {}};
    const auto rule = seguirStems(cls, e);
    if (!rule) {
        if (cls == EntryClass::Active)
            return {std::nullopt, std::nullopt, "Comprueba que el enunciado es correcto"};
        return {std::nullopt, std::nullopt,
                "Comprueba que el enunciado es correcto. Parece que pretendes enunciar un VERBO "
                "DEPONENTE; si es así, sólo debe tener cuatro formas (la cuarta compuesta de dos "
                "palabras -ejemplo: AUDITUS SUM-"};
    }
    SeguirDerivation d{rule->labels, std::nullopt, {}};
    // Only the participial rules set repair. The other captions stay from the first pass, and
    // repairedFourth is filled only when the fourth form was actually rewritten.
    if (rule->repair) {
        // The supine stem is cut from the repaired fourth form.
        Enunciado repaired = e;
        if (auto fourth = repairedFourthForm(e.fourth)) {
            repaired.fourth = *fourth;
            d.repairedFourth = std::move(fourth);
        }
        // If the second pass matches no rule, the supine from the first pass is kept.
        if (const auto again = seguirStems(cls, repaired)) d.labels->supino = again->labels.supino;
    }
    return d;
}

}  // namespace latin::verbal
