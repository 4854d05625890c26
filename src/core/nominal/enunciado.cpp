/*
 * Classifies a Latin enunciado, typed as two or three forms, into one of five noun declensions or
 * two adjective classes by its endings, then builds the captions the screen shows: lexeme, stem
 * part, thematic vowel, declension and kind of word. classifyEnunciado picks the NominalClass and
 * deriveCharacteristics passes it to the matching builder. The other public functions help the
 * input boxes by filling in forms a first form implies and by accepting ending pairs. Word lists
 * hold capitalised first forms such as "Nauta", and comparisons are exact, so those tests match
 * only a form typed that way.
 */
#include "core/nominal/enunciado.hpp"

#include "core/common/text.hpp"
#include "core/nominal/word_lists.hpp"

namespace latin::nominal {
namespace {

// An empty tail matches any form, which is how the pair {"", "is"} accepts every second form in
// -is.
bool pairEnds(std::string_view t1, std::string_view tail1, std::string_view t2,
              std::string_view tail2) {
    return t1.ends_with(tail1) && t2.ends_with(tail2);
}

// First-declension nouns that name men or their trades, masculine in spite of
// their -a.
inline constexpr std::array<std::string_view, 2> kMasculineFirstDeclension{"Nauta", "Poeta"};
// A first form ending in -cola or -gena is masculine as well, which covers compounds without
// listing each one.
inline constexpr std::array<std::string_view, 2> kMasculineFirstDeclensionEndings{"cola", "gena"};

// First-class adjectives whose caption names their kind instead of a degree.
inline constexpr std::array<std::string_view, 3> kSuperlativeEndings{"issimus", "errimus",
                                                                     "illimus"};
inline constexpr std::array<std::string_view, 5> kIrregularSuperlatives{
    "Optimus", "Pessimus", "Maximus", "Minimus", "Plurimus"};
inline constexpr std::array<std::string_view, 5> kPossessives{"Meus", "Tuus", "Suus", "Noster",
                                                              "Vester"};
inline constexpr std::array<std::string_view, 16> kOrdinals{
    "Primus",     "Secundus",  "Tertius",    "Quartus",      "Quintus",   "Sextus",
    "Septimus",   "Octavus",   "Nonus",      "Decimus",      "Vicesimus", "Vigesimus",
    "Centesimus", "Milesimus", "Millesimus", "Bismillesimus"};
// These endings catch compound ordinals the list above does not spell out.
inline constexpr std::array<std::string_view, 4> kOrdinalEndings{"decimus", "cesimus", "gesimus",
                                                                 "entesimus"};

// A missing text3 means only the second box is filled.
struct FixedCompletion {
    std::string_view word;
    std::string_view text2;
    std::optional<std::string_view> text3;
};
// Words whose other forms Enter in the first box writes by itself.
inline constexpr std::array<FixedCompletion, 9> kFixedCompletions{{
    {"Alius", "Alia", "Aliud"},
    {"Tres", "Tria", std::nullopt},
    {"Duo", "Duae", "Duo"},
    {"Iesus", "Iesu", std::nullopt},
    {"Iuppiter", "Iovis", std::nullopt},
    {"Milia", "Milium", std::nullopt},
    {"Par", "Paris", std::nullopt},
    {"Complures", "Complura", std::nullopt},
    {"Plus", "Pluris", std::nullopt},
}};

// Each pair is matched with pairEnds, so an empty first ending accepts any first form.
struct EndingPair {
    std::string_view first;
    std::string_view second;
};
// Pairs of endings that Enter in the second box accepts as an enunciado.
inline constexpr std::array<EndingPair, 15> kAcceptedPairs{{
    {"a", "ae"},
    {"ae", "arum"},
    {"us", "i"},
    {"um", "i"},
    {"a", "orum"},
    {"i", "orum"},
    {"r", "i"},
    {"u", "us"},
    {"us", "us"},
    {"es", "ei"},
    {"us", "a"},
    {"r", "a"},
    {"is", "e"},
    {"", "is"},
    {"or", "us"},
}};

// Worked: "Rosa, rosae" drops two letters of the genitive to "ros", giving parte "ROSA-";
// "Divitiae, divitiarum" drops four to "diviti". Any first form not ending in -a is taken as the
// plural kind.
Characteristics firstDeclension(std::string_view t1, std::string_view t2) {
    Characteristics c;
    c.vocalTematica = "Vocal temática:   - A -";
    if (isOneOf(t1, kMasculineFirstDeclension) ||
        endsWithAny(t1, kMasculineFirstDeclensionEndings)) {
        c.palabra = "Sustantivo MASCULINO.";
    } else {
        c.palabra = "Sustantivo FEM. o masc.";
        // Only nouns not known to be masculine offer the gender note.
        c.showGenderNote = true;
    }
    c.declinacion = "DECLINACIÓN  1ª";
    // A plural enunciado (Divitiae, divitiarum) gives its stem from -arum.
    c.stem = t1.ends_with("a") ? dropLast(t2, 2) : dropLast(t2, 4);
    c.comun = lexemeCaption(c.stem);
    c.parte = upper(c.stem) + "A-";
    return c;
}

// Three paths: a plural first form in -a or -i drops -orum from the genitive, a gerund builds on
// its first form, and every other noun drops the genitive's -i, so "Dominus, domini" gives "domin"
// and parte "DOMINO-".
Characteristics secondDeclension(std::string_view t1, std::string_view t2) {
    Characteristics c;
    const bool gerund = t1.ends_with("ndum");
    if (t1.ends_with("a") || t1.ends_with("i")) {
        c.stem = dropLast(t2, 4);
        c.parte = upper(c.stem) + "O-";
        c.comun = lexemeCaption(c.stem);
    } else if (gerund) {
        // The gerund shows its present stem and the -ND- morpheme.
        c.parte = upper(dropLast(t1, 4)) + "-ND-O-";
        // Worked: "Amandum" gives parte "AMA-ND-O-", comun "TEMA DE PRES.:AMA-" and stem "Amand";
        // "Capiendum" drops five letters instead, giving "TEMA DE PRES.:CAPI-e-".
        c.comun = t1.ends_with("iendum") ? "TEMA DE PRES.:" + upper(dropLast(t1, 5)) + "-e-"
                                         : "TEMA DE PRES.:" + upper(dropLast(t1, 4)) + "-";
        c.stem = dropLast(t1, 2);
    } else {
        c.stem = dropLast(t2, 1);
        c.parte = upper(c.stem) + "O-";
        c.comun = lexemeCaption(c.stem);
    }
    c.declinacion = "DECLINACIÓN  2ª";
    c.vocalTematica =
        gerund ? "Morf. de Gerundio: -ND- / Vocal temát.: -O-" : "Vocal temática:   - O -";
    return c;
}

Characteristics thirdDeclension(std::string_view t1, std::string_view t2) {
    Characteristics c;
    // "Rex, regis" drops -is to "reg"; a neuter plural enunciado in -ia, -ium drops three letters
    // instead, so "Moenia, moenium" gives "moen".
    c.stem = pairEnds(t1, "ia", t2, "ium") ? dropLast(t2, 3) : dropLast(t2, 2);
    c.comun = lexemeCaption(c.stem);
    c.declinacion = "DECLINACIÓN  3ª";
    return c;
}

Characteristics fourthDeclension(std::string_view t2) {
    Characteristics c;
    // "Manus, manus" drops two letters to "man"; a genitive in -u, as "Cornu, cornu", drops one to
    // "corn". The first form plays no part.
    c.stem = t2.ends_with("u") ? dropLast(t2, 1) : dropLast(t2, 2);
    c.comun = lexemeCaption(c.stem);
    c.vocalTematica = "Vocal temática:   - U -";
    c.declinacion = "DECLINACIÓN  4ª";
    c.parte = upper(c.stem) + "U-";
    return c;
}

Characteristics fifthDeclension(std::string_view t1, std::string_view t2) {
    Characteristics c;
    // "Dies, diei" drops -ei to "di".
    c.stem = dropLast(t2, 2);
    c.comun = lexemeCaption(c.stem);
    c.vocalTematica = "Vocal temática:   - E -";
    if (t1 == "Meridies")
        c.palabra = "Sustantivo MASCULINO";
    else if (t1 == "Dies")
        c.palabra = "Sustantivo MASC. o FEM.";
    else
        c.palabra = "Sustantivo FEMENINO";
    c.declinacion = "DECLINACIÓN  5ª";
    c.parte = upper(c.stem) + "E-";
    return c;
}

// A first form outside -us, -r, -i and Duo returns at once with only the refusal set. Unus and Duo
// replace the typed second form with their own, and those replacements also come back in text2 and
// text3.
Characteristics firstClassAdjective(std::string_view t1, std::string_view t2In) {
    Characteristics c;
    if (!t1.ends_with("us") && !t1.ends_with("r") && !t1.ends_with("i") && t1 != "Duo") {
        c.refusal = kFirstClassEndingMessage;
        return c;
    }
    if (t1 == "Unus") {
        c.text2 = "Una";
        c.text3 = "Unum";
    } else if (t1 == "Duo") {
        c.text2 = "Duae";
        c.text3 = "Duo";
    }
    const std::string t2 = c.text2.value_or(std::string(t2In));
    // A plural enunciado (Boni, bonae, bona) loses -ae, a singular one -a.
    const bool pluralEnunciado = pairEnds(t1, "i", t2, "ae");
    const std::size_t k = pluralEnunciado ? 2 : 1;
    // Duo uses fixed captions; for the rest "Bonus, bona" drops one letter to "Bon" and gives
    // parte "BONA- /  BONO-".
    if (t1 == "Duo") {
        c.comun = "LEXEMA:          DU-";
        c.stem = "Du";
    } else {
        c.stem = dropLast(t2, k);
        c.comun = lexemeCaption(c.stem);
    }
    c.vocalTematica = "Vocal temática: - A -/- O -";
    // Tests run in order and the first match wins, so a listed superlative or ordinal is named by
    // its kind even when it ends like a plain positive; only the plain positive offers degrees,
    // and every kind but the superlative and the plain positive hides the positive structure.
    if (endsWithAny(t1, kSuperlativeEndings) || isOneOf(t1, kIrregularSuperlatives)) {
        c.palabra = "ADJETIVO (Grado Superlativo)";
    } else if (isOneOf(t1, kPossessives)) {
        c.palabra = "ADJETIVO-PRONOMBRE POSESIVO";
        c.hidesPositiveStructure = true;
    } else if (t1 == "Duo" || t1 == "Unus") {
        c.palabra = "ADJETIVO NUMERAL CARDINAL";
        c.hidesPositiveStructure = true;
    } else if (isOneOf(t1, kOrdinals) || endsWithAny(t1, kOrdinalEndings)) {
        c.palabra = "ADJETIVO NUMERAL ORDINAL";
        c.hidesPositiveStructure = true;
    } else if (pluralEnunciado) {
        c.palabra = "ADJETIVO: 1ª Clase (sólo plural)";
        c.hidesPositiveStructure = true;
    } else {
        c.palabra = "ADJETIVO: 1ª Clase  (Grado positivo)";
        c.offersDegrees = true;
    }
    c.declinacion = "DECLINACIÓN 1ª/2ª";
    if (t1 == "Duo") {
        c.parte = "DUA- / DUO-";
    } else {
        const std::string p = upper(dropLast(t2, k));
        c.parte = p + "A- /  " + p + "O-";
    }
    return c;
}

// Tres uses "Tria" as its second form. Stems: "Fortis, forte" drops the -e to "Fort" with parte
// "FORTI-"; "Acer, acris" or a genitive in -ntis drops -is; a comparative keeps its whole first
// form, so "Melior, melius" gives stem "Melior" and parte "Melior-" as typed.
Characteristics secondClassAdjective(std::string_view t1, std::string_view t2In) {
    Characteristics c;
    if (t1 == "Tres") c.text2 = "Tria";
    const std::string t2 = c.text2.value_or(std::string(t2In));
    // Minor counts as comparative whatever its second form.
    const bool comparative = pairEnds(t1, "ior", t2, "ius") || t1 == "Minor";
    if (pairEnds(t1, "is", t2, "e")) {
        c.stem = dropLast(t2, 1);
        c.comun = lexemeCaption(c.stem);
        c.parte = upper(c.stem) + "I-";
    } else if (pairEnds(t1, "r", t2, "is") || t2.ends_with("ntis") || hasOneEndingXEnding(t1) ||
               t1 == "Tres" || t1 == "Locuples") {
        c.stem = dropLast(t2, 2);
        c.comun = lexemeCaption(c.stem);
        c.parte = upper(c.stem) + "I-";
    } else if (comparative) {
        // The comparative keeps its whole first form as its lexeme.
        c.stem = std::string(t1);
        c.comun = "LEXEMA:   " + std::string(t1) + " - ";
        c.parte = std::string(t1) + "-";
    } else if (t1 == "Complures") {
        c.stem = "Complur";
        c.comun = "LEXEMA:   Complur-";
        c.parte = "COMPLURI-";
    } else if (t1 == "Plus") {
        c.stem = "Plur";
        c.comun = "LEXEMA:   Plur-";
        c.parte = "PLURI-";
    }
    // The comparative shows no thematic vowel between the dashes.
    c.vocalTematica = comparative ? "Vocal temática:  -  -" : "Vocal temática:  - I -";
    if (pairEnds(t1, "ior", t2, "ius")) {
        c.palabra = "ADJETIVO (Grado Comparativo de superioridad)";
    } else if (t1 == "Minor" || t1 == "Plus") {
        c.palabra = "ADJETIVO IRREGULAR(Grado Comp. de superioridad)";
    } else if (t1 == "Tres") {
        c.palabra = "ADJETIVO NUMERAL CARDINAL";
    } else if (t1 == "Complures") {
        c.palabra = "ADJETIVO: 2ª Clase (sólo plural)";
    } else {
        c.palabra = "ADJETIVO: 2ª Clase  (Grado Positivo)";
        c.offersDegrees = true;
    }
    c.declinacion = "DECLINACIÓN  3ª";
    return c;
}

}  // namespace

bool isPronounWord(std::string_view firstForm) {
    return isOneOf(firstForm, kPronounWords);
}

bool hasOneEndingXEnding(std::string_view firstForm) {
    return endsWithAny(firstForm, kOneEndingXEndings);
}

// Tests run from the first declension to the second adjective class and the first match wins, so
// the noun checks see every enunciado first. Worked: "Rosa, rosae" stops at Noun1; "Acer, acris,
// acre" fails the genitive-in-is test because its third box is filled and reaches Adjective2
// through -r, -is; "Fons, fontis" stops at Noun3 through -ons, while "Ingens, ingentis", unless
// listed in kNounsInNs, passes the noun tests and lands in Adjective2 through -ntis.
NominalClass classifyEnunciado(std::string_view t1, std::string_view t2, std::string_view t3) {
    if (pairEnds(t1, "a", t2, "ae") || pairEnds(t1, "ae", t2, "arum")) return NominalClass::Noun1;
    if (pairEnds(t1, "um", t2, "i") || pairEnds(t1, "us", t2, "i") || pairEnds(t1, "r", t2, "i") ||
        pairEnds(t1, "a", t2, "orum") || pairEnds(t1, "i", t2, "orum"))
        return NominalClass::Noun2;
    // A genitive in -is makes a noun unless the first form is one of the
    // adjectives of one ending; the nouns in -ns (mens, gens, parens ...) and
    // the words in -ons are nouns in spite of their genitive in -ntis.
    const bool genitiveInIs = t2.ends_with("is") && t3.empty() && !t2.ends_with("ntis") &&
                              !hasOneEndingXEnding(t1) && !isOneOf(t1, {"Par", "Locuples", "Plus"});
    if (genitiveInIs || isOneOf(t1, kNounsInNs) || t1.ends_with("ons") ||
        pairEnds(t1, "ia", t2, "ium"))
        return NominalClass::Noun3;
    if (pairEnds(t1, "us", t2, "us") || pairEnds(t1, "u", t2, "us") || pairEnds(t1, "us", t2, "u"))
        return NominalClass::Noun4;
    if (pairEnds(t1, "es", t2, "ei")) return NominalClass::Noun5;
    // A three-form enunciado in -a, -um is judged on its second and third forms only, so any first
    // form passes.
    if (pairEnds(t2, "a", t3, "um") || isOneOf(t1, {"Unus", "Alius", "Duo"}) ||
        pairEnds(t1, "i", t2, "ae"))
        return NominalClass::Adjective1;
    if (pairEnds(t1, "is", t2, "e") || pairEnds(t1, "r", t2, "is") || t1 == "Locuples" ||
        (t2.ends_with("ntis") && !isOneOf(t1, {"Mens", "Serpens"})) || hasOneEndingXEnding(t1) ||
        pairEnds(t1, "ior", t2, "ius") || isOneOf(t1, {"Minor", "Tres", "Complures", "Plus"}))
        return NominalClass::Adjective2;
    return NominalClass::None;
}

// "Ingens" gives "Ingentis": the -ns is replaced by -ntis and the first form's capital is kept.
std::string genitiveOfNsWord(std::string_view t1) {
    return dropLast(t1, 2) + "ntis";
}

// Any first form in -ns takes this path before the fixed list is looked at.
std::optional<FirstFormCompletion> completeFromFirstForm(std::string_view t1) {
    if (t1.ends_with("ns")) return FirstFormCompletion{genitiveOfNsWord(t1), std::nullopt};
    for (const auto& row : kFixedCompletions) {
        if (t1 != row.word) continue;
        FirstFormCompletion out{std::string(row.text2), std::nullopt};
        if (row.text3) out.text3 = std::string(*row.text3);
        return out;
    }
    return std::nullopt;
}

bool isAcceptedPair(std::string_view t1, std::string_view t2) {
    // Complures passes with whatever second form was typed.
    if (t1 == "Complures") return true;
    for (const auto& p : kAcceptedPairs)
        if (pairEnds(t1, p.first, t2, p.second)) return true;
    return false;
}

// "Bonus, bona" gives "bonum" by swapping the final -a for -um.
std::optional<std::string> completeThirdForm(std::string_view t1, std::string_view t2) {
    if ((t1.ends_with("us") || t1.ends_with("r")) && t2.ends_with("a"))
        return dropLast(t2, 1) + "um";
    // Only the adjectives of three endings get a neuter: those in -er whose
    // genitive drops the e (acer, acris), and celer. Honor, honoris or
    // mulier, mulieris stay nouns of two forms.
    if (t1 == "Celer" && t2 == "Celeris") return dropLast(t2, 2) + "e";
    // The genitive must equal the first form with -er turned to -ris letter for letter, so "Acer,
    // Acris" gives "Acre"; forms in -ter, -ior and the listed exceptions get no neuter.
    if (t1.ends_with("er") && t2 == dropLast(t1, 2) + "ris" && t1 != "Par" &&
        !t1.ends_with("ter") && t1 != "Pauper" && !t1.ends_with("ior") &&
        !isOneOf(t1, kNounsInErLosingE))
        return dropLast(t2, 2) + "e";
    return std::nullopt;
}

// "ros" gives "LEXEMA:     ROS-".
std::string lexemeCaption(std::string_view stem) {
    return "LEXEMA:     " + upper(stem) + "-";
}

// The third form plays no part in the captions; a class of None yields only the wrong-enunciado
// refusal.
Characteristics deriveCharacteristics(NominalClass cls, std::string_view t1, std::string_view t2,
                                      std::string_view /*t3*/) {
    switch (cls) {
        case NominalClass::Noun1:
            return firstDeclension(t1, t2);
        case NominalClass::Noun2:
            return secondDeclension(t1, t2);
        case NominalClass::Noun3:
            return thirdDeclension(t1, t2);
        case NominalClass::Noun4:
            return fourthDeclension(t2);
        case NominalClass::Noun5:
            return fifthDeclension(t1, t2);
        case NominalClass::Adjective1:
            return firstClassAdjective(t1, t2);
        case NominalClass::Adjective2:
            return secondClassAdjective(t1, t2);
        case NominalClass::None:
            break;
    }
    Characteristics none;
    none.refusal = kWrongEnunciadoMessage;
    return none;
}

}  // namespace latin::nominal
