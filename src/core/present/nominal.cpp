/*
 * Turns morph lemmas, paradigms and pronouns into the texts of the declension screens. Each cell
 * is written in one of three ways: segmented (stem, then endings joined by hyphens), as its whole
 * spelling, or hyphenated for degrees. Variants are laid out according to the cell's rule.
 * caseTable and pronounTable walk every case and number, skipping the plural vocative and
 * ablative, and fill one CaseTable column per gender shown. cellText picks the writing by CaseView
 * and asks emptyCell what a missing form shows. captionsOf and structureOf build the caption lines
 * from the lemma's word class, declension, stem type, kind, first form and degree formation.
 */
#include "core/present/nominal.hpp"

#include <algorithm>
#include <functional>

#include "morph/text.hpp"

namespace latin::present {
namespace {

using morph::Cell;
using morph::Form;
using morph::Lemma;
using morph::NominalKind;
using morph::Slot;
using morph::Variant;

// The pieces after the stem, each after a hyphen; an empty piece is a blank
// where another one follows it (Domin- -i) and nothing at the end (Fili- -).
std::string afterStem(const Form& f) {
    // Piece 0, the stem, is skipped. Pieces {"Domin", "", "i"} give "- -i", because the empty
    // middle piece becomes a blank. Pieces {"Fili", ""} give "-".
    std::string out;
    for (std::size_t i = 1; i < f.size(); ++i) {
        out += '-';
        const bool last = i + 1 == f.size();
        out += f[i].text.empty() && !last ? std::string_view(" ") : f[i].text;
    }
    return out;
}

std::string stemOf(const Form& f) {
    // An empty form has no stem, so segmented of an empty form gives an empty string.
    return f.empty() ? std::string() : std::string(f.front().text);
}

// How the lessons write a cell's variants beside its form.
struct VariantLayout {
    std::string_view separator = " ";  // between the form and the bracket
    bool whole = false;                // the variant written whole, not without its stem
    bool brackets = true;
};

// The rows whose variants the noun lessons lay out otherwise than "form (variant)".
VariantLayout nounLayout(std::string_view rule) {
    // The four listed rules put two blanks before the bracket, and "first.cola" puts nothing.
    // "second.deus" writes the variant whole after " / " without brackets. Every other rule keeps
    // the default "form (variant)".
    if (rule == "first.familia" || rule == "second.ii" || rule == "third.i-stem" ||
        rule == "third.em-im")
        return {"  ", false, true};
    if (rule == "first.cola") return {"", false, true};
    if (rule == "second.deus") return {" / ", true, false};
    return {};
}

// The pronouns' variants: "Ego / (Egomet)", "Nostrum / Nostri", "Ei   (Ii)".
VariantLayout pronounLayout(std::string_view rule, const Form& variant) {
    // "is" and "idem" are chosen by rule before the variant's kind is looked at. Otherwise, an
    // emphatic or rare variant is bracketed after " / ", and any other variant stands plain after
    // " / ".
    if (rule == "is") return {"   ", true, true};
    if (rule == "idem") return {" ", true, true};
    if (variant.variant == Variant::Emphatic || variant.variant == Variant::Rare)
        return {" / ", true, true};
    return {" / ", true, false};
}

// Starts from the first form, already written by the caller, and appends each further form of the
// cell from index 1 on. layoutOf chooses the separator and the brackets, and whether whole or part
// writes the variant. With the default layout and a part "-ii", it appends " (-ii)".
std::string withVariants(const Cell& cell, std::string first,
                         const std::function<VariantLayout(const Form&)>& layoutOf,
                         const std::function<std::string(const Form&)>& whole,
                         const std::function<std::string(const Form&)>& part) {
    std::string out = std::move(first);
    for (std::size_t i = 1; i < cell.forms.size(); ++i) {
        const Form& v = cell.forms[i];
        const VariantLayout layout = layoutOf(v);
        const std::string text = layout.whole ? whole(v) : part(v);
        out += std::string(layout.separator) + (layout.brackets ? "(" + text + ")" : text);
    }
    return out;
}

// A form of two words (nullius rei) is written with two blanks between them.
std::string spaced(std::string s) {
    std::string out;
    // Every blank is doubled and other characters are copied: "nullius rei" becomes "nullius
    // rei".
    for (const char c : s) out += c == ' ' ? std::string("  ") : std::string(1, c);
    return out;
}

std::string withNote(std::string text, const Form& f) {
    if (!f.note.empty()) text += "  (" + std::string(f.note) + ")";
    return text;
}

std::string rare(std::string text, const Form& f) {
    return f.variant == Variant::Rare ? "(" + text + ")" : text;
}

// What an empty cell shows: the gerund's missing nominative, meus's vocative
// and the masculine nominative of plus are marked.
std::string emptyCell(const Lemma& x, std::string_view rule, const FormKey& key) {
    const bool singular = key.number == Number::Singular;
    // The gerund check comes first and ignores gender and rule. Any empty cell not matched by the
    // three cases shows nothing.
    if (x.kind == NominalKind::Gerund && singular &&
        (key.grammaticalCase == Case::Nominative || key.grammaticalCase == Case::Vocative))
        return "      -";
    if (rule == "first-class.meus" && singular && key.grammaticalCase == Case::Vocative &&
        key.gender == Gender::Masculine)
        return " (-)";
    // Only the masculine nominative singular of a "plus" lemma that has both numbers shows a
    // single blank.
    if (rule == "plus" && singular && key.grammaticalCase == Case::Nominative &&
        key.gender == Gender::Masculine && x.numbers == morph::Numbers::Both)
        return " ";
    return {};
}

std::string upperStem(const Lemma& x) {
    return morph::upper(x.stem);
}

}  // namespace

std::string segmented(const Form& f) {
    return stemOf(f) + afterStem(f);
}

std::string segmentedEnding(const Form& f) {
    return afterStem(f);
}

std::string hyphenated(const Form& f) {
    std::string out;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (i > 0) out += '-';
        out += f[i].text;
    }
    return withNote(std::move(out), f);
}

std::string cellText(const Lemma& x, const Cell& cell, const FormKey& key, CaseView view) {
    // For an empty cell, emptyCell decides what shows. Otherwise only the Segmented view writes
    // the variants; Whole and Degree write the first form alone, bracketed when it is rare.
    if (cell.empty()) return emptyCell(x, cell.rule, key);
    const Form& first = cell.forms.front();
    switch (view) {
        case CaseView::Segmented: {
            std::string text = segmented(first);
            // "third.bos" separates the stem from its endings with a blank instead of joining them
            // directly.
            if (cell.rule == "third.bos") text = stemOf(first) + " " + afterStem(first);
            return withVariants(
                cell, std::move(text), [&](const Form&) { return nounLayout(cell.rule); },
                [](const Form& f) { return f.spelling(); },
                [](const Form& f) { return segmentedEnding(f); });
        }
        case CaseView::Whole:
            return rare(spaced(first.spelling()), first);
        case CaseView::Degree:
            return rare(hyphenated(first), first);
    }
    return {};
}

std::string indexForm(const Lemma& x, const Form& f, Degree degree) {
    // Comparative and superlative forms are always hyphenated with their note. A positive form is
    // written whole or segmented, following declensionView.
    if (degree != Degree::Positive) return hyphenated(f);
    if (declensionView(x) == CaseView::Whole) return f.spelling();
    // Empty pieces at the end say nothing once the form stands alone.
    Form alone = f;
    while (alone.size() > 1 && alone.back().text.empty()) alone.dropLastPiece();
    return segmented(alone);
}

CaseView declensionView(const Lemma& x) {
    // Nouns are segmented; every other word class is written whole.
    return x.wordClass == morph::WordClass::Noun ? CaseView::Segmented : CaseView::Whole;
}

nominal::CaseTable caseTable(const Lemma& x, const morph::Paradigm& p, CaseView view) {
    using nominal::Column;
    nominal::CaseTable table;
    // The table has three columns only when the paradigm has three genders. Otherwise the loop
    // stops after the First column.
    const bool columns = p.genders().size() == 3;
    for (Column column : nominal::kAllColumns) {
        if (column != Column::First && !columns) break;
        // Columns other than Feminine and Neuter take the paradigm's first gender, which for a
        // one- or two-gender word is its listed gender.
        const Gender g = column == Column::Feminine ? Gender::Feminine
                         : column == Column::Neuter ? Gender::Neuter
                                                    : p.genders().front();
        for (Case c : kCases)
            for (Number n : kNumbers) {
                // The screens show the plural vocative with the nominative and the
                // plural ablative with the dative.
                if (n == Number::Plural && (c == Case::Vocative || c == Case::Ablative)) continue;
                // The key {c, n, g} is passed so that emptyCell can recognise the marked gaps.
                table.set(column, nominal::screenCell(c, n),
                          cellText(x, p.at(c, n, g), {c, n, g}, view));
            }
    }
    return table;
}

nominal::CaseTable pronounTable(const morph::Pronoun& pronoun) {
    using nominal::Column;
    nominal::CaseTable table;
    const morph::Paradigm& p = pronoun.paradigm;
    for (Column column : nominal::kAllColumns) {
        // Personal pronouns fill only the first column. The others fill every column, and columns
        // other than feminine and neuter are masculine.
        if (column != Column::First && pronoun.personal) break;
        const Gender g = column == Column::Feminine ? Gender::Feminine
                         : column == Column::Neuter ? Gender::Neuter
                                                    : Gender::Masculine;
        for (Case c : kCases)
            for (Number n : kNumbers) {
                if (n == Number::Plural && (c == Case::Vocative || c == Case::Ablative)) continue;
                const Cell& cell = p.at(c, n, g);
                std::string text;
                if (cell.empty()) {
                    // A personal pronoun's missing form is marked.
                    text = pronoun.personal ? " -" : "";
                } else {
                    // Both the whole and the part writers are the spaced spelling, so in
                    // pronounLayout only the separator and the brackets change the text.
                    text = withVariants(
                        cell, spaced(cell.forms.front().spelling()),
                        [&](const Form& v) { return pronounLayout(cell.rule, v); },
                        [](const Form& f) { return spaced(f.spelling()); },
                        [](const Form& f) { return spaced(f.spelling()); });
                }
                table.set(column, nominal::screenCell(c, n), std::move(text));
            }
    }
    return table;
}

// ------------------------------------------------------------------ captions

std::string lexemeCaption(std::string_view stem) {
    // The stem is upper-cased and followed by a hyphen, after the fixed label and its blanks.
    return "LEXEMA:     " + morph::upper(stem) + "-";
}

std::string lexemeBaseCaption(std::string_view base) {
    return "Lexema base:        " + morph::upper(base) + "-";
}

namespace {

std::string genderWord(Gender g) {
    switch (g) {
        case Gender::Masculine:
            return "MASCULINO";
        case Gender::Feminine:
            return "FEMENINO";
        case Gender::Neuter:
            return "NEUTRO";
    }
    return {};
}

// The caption of a noun's class and gender, as each declension's lesson writes it.
std::string nounPalabra(const Lemma& x) {
    // Uses the first listed gender. In the first declension the caption depends only on whether
    // more than one gender is listed.
    const Gender g = x.genders.front();
    const bool plural = x.numbers == morph::Numbers::PluralOnly;
    switch (x.declension) {
        case 1:
            return x.genders.size() == 1 ? "Sustantivo MASCULINO." : "Sustantivo FEM. o masc.";
        case 2:
            if (x.kind == NominalKind::Gerund) return "SUSTANTIVO-VERBAL NEUTRO (gerundio)";
            if (plural) return "Sustantivo " + genderWord(g);
            return g == Gender::Neuter ? "SUSTANTIVO NEUTRO" : "Sustantivo " + genderWord(g);
        case 3:
            if (x.kind == NominalKind::ProperName)
                return "SUSTANTIVO MASCULINO (nombre propio: 'Marte')";
            if (x.genders.size() > 1) return "Sustantivo MASC. o FEM.";
            if (x.stemType == morph::StemType::IStem) {
                if (g != Gender::Neuter) return "Sustantivo " + genderWord(g);
                return plural ? "SUSTANTIVO NEUTRO (sólo plural)" : "SUSTANTIVO NEUTRO";
            }
            return "SUSTANTIVO " + genderWord(g);
        case 4:
            return g == Gender::Neuter ? "SUSTANTIVO NEUTRO" : "Sustantivo " + genderWord(g);
        case 5:
            if (x.genders.size() > 1) return "Sustantivo MASC. o FEM.";
            return "Sustantivo " + genderWord(g);
        default:
            return {};
    }
}

std::string adjectivePalabra(const Lemma& x) {
    // The pronominal and consonant-stem checks come before declension and kind. A consonant-stem
    // adjective of any kind gets the 2nd-class caption.
    if (x.pronominal) return "Adjetivo especial de la 1ª clase (indefinido)";
    if (x.stemType == morph::StemType::Consonant) return "ADJETIVO:  2ª clase";
    const bool plural = x.numbers == morph::Numbers::PluralOnly;
    if (x.declension == 1) {
        switch (x.kind) {
            case NominalKind::Superlative:
                return "ADJETIVO (Grado Superlativo)";
            case NominalKind::Possessive:
                return "ADJETIVO-PRONOMBRE POSESIVO";
            case NominalKind::Cardinal:
                return "ADJETIVO NUMERAL CARDINAL";
            case NominalKind::Ordinal:
                return "ADJETIVO NUMERAL ORDINAL";
            default:
                return plural ? "ADJETIVO: 1ª Clase (sólo plural)"
                              : "ADJETIVO: 1ª Clase  (Grado positivo)";
        }
    }
    // Only adjectives outside the first declension reach this switch.
    switch (x.kind) {
        case NominalKind::Comparative:
            return "ADJETIVO (Grado Comparativo de superioridad)";
        case NominalKind::IrregularComparative:
            return "ADJETIVO IRREGULAR(Grado Comp. de superioridad)";
        case NominalKind::Cardinal:
            return "ADJETIVO NUMERAL CARDINAL";
        default:
            return plural ? "ADJETIVO: 2ª Clase (sólo plural)"
                          : "ADJETIVO: 2ª Clase  (Grado Positivo)";
    }
}

bool enteredComparative(const Lemma& x) {
    // A comparative typed as the entry itself: the Comparative kind, or the irregular comparative
    // whose first form is "Minor".
    return x.kind == NominalKind::Comparative ||
           (x.kind == NominalKind::IrregularComparative && x.first() == "Minor");
}

}  // namespace

NominalCaptions captionsOf(const Lemma& x) {
    NominalCaptions c;
    // x.forms must hold at least one form. The first form picks the special captions of "Duo",
    // "Complures" and "Plus".
    const std::string& t1 = x.forms[0];
    const bool adjective = x.wordClass == morph::WordClass::Adjective;
    c.palabra = adjective ? adjectivePalabra(x) : nounPalabra(x);
    c.comun = lexemeCaption(x.stem);
    // Vowel-stem adjectives get the 1ª/2ª or I-stem 3ª captions. Consonant-stem adjectives and all
    // nouns fall to the per-declension branch below.
    if (adjective && x.stemType != morph::StemType::Consonant) {
        if (x.declension == 1) {
            c.declinacion = "DECLINACIÓN 1ª/2ª";
            c.vocalTematica = "Vocal temática: - A -/- O -";
            if (t1 == "Duo") {
                c.comun = "LEXEMA:          DU-";
                c.parte = "DUA- / DUO-";
            } else {
                c.parte = upperStem(x) + "A- /  " + upperStem(x) + "O-";
            }
            // hidesPositiveStructure is set only here, for first-declension adjectives. Every
            // other lemma keeps its default.
            c.hidesPositiveStructure =
                x.kind == NominalKind::Possessive || x.kind == NominalKind::Cardinal ||
                x.kind == NominalKind::Ordinal ||
                (x.kind == NominalKind::Common && x.numbers == morph::Numbers::PluralOnly);
        } else {
            c.declinacion = "DECLINACIÓN  3ª";
            c.vocalTematica =
                enteredComparative(x) ? "Vocal temática:  -  -" : "Vocal temática:  - I -";
            // An entered comparative shows its typed first form as the lexeme, with no theme
            // vowel.
            if (enteredComparative(x)) {
                c.comun = "LEXEMA:   " + t1 + " - ";
                c.parte = t1 + "-";
            } else if (t1 == "Complures") {
                c.comun = "LEXEMA:   Complur-";
                c.parte = "COMPLURI-";
            } else if (t1 == "Plus") {
                c.comun = "LEXEMA:   Plur-";
                c.parte = "PLURI-";
            } else {
                c.parte = upperStem(x) + "I-";
            }
        }
    } else {
        c.declinacion = "DECLINACIÓN  " + std::to_string(x.declension) + "ª";
        switch (x.declension) {
            case 1:
                c.vocalTematica = "Vocal temática:   - A -";
                c.parte = upperStem(x) + "A-";
                c.genderNote = x.genders.size() > 1;
                break;
            case 2:
                if (x.kind == NominalKind::Gerund) {
                    c.vocalTematica = "Morf. de Gerundio: -ND- / Vocal temát.: -O-";
                    c.parte = morph::upper(morph::dropLast(t1, 4)) + "-ND-O-";
                    // Gerunds whose first form ends in "iendum" have five characters dropped and
                    // an "-e-" mark added. Other gerunds have four characters dropped.
                    c.comun = t1.ends_with("iendum")
                                  ? "TEMA DE PRES.:" + morph::upper(morph::dropLast(t1, 5)) + "-e-"
                                  : "TEMA DE PRES.:" + morph::upper(morph::dropLast(t1, 4)) + "-";
                } else {
                    c.vocalTematica = "Vocal temática:   - O -";
                    c.parte = upperStem(x) + "O-";
                }
                break;
            case 3:
                if (x.stemType == morph::StemType::IStem) {
                    c.vocalTematica = "Vocal temática:  - I -";
                    c.parte = upperStem(x) + "I-";
                } else {
                    // Rare-neuter words and nouns get the wider spacing of the consonant-stem
                    // caption. Other consonant-stem words get the narrower one.
                    c.vocalTematica = x.rareNeuter || x.wordClass == morph::WordClass::Noun
                                          ? "Vocal temática:     -   -"
                                          : "Vocal temática:   -   -";
                    c.parte = upperStem(x) + "-";
                }
                break;
            case 4:
                c.vocalTematica = "Vocal temática:   - U -";
                c.parte = upperStem(x) + "U-";
                break;
            case 5:
                c.vocalTematica = "Vocal temática:   - E -";
                c.parte = upperStem(x) + "E-";
                break;
            default:
                break;
        }
    }
    // degreeFrame changes only for adjectives: true with any comparison, false when
    // namedWithoutDegrees, and otherwise left at its default.
    if (adjective) {
        if (x.comparison != morph::Comparison::None)
            c.degreeFrame = true;
        else if (x.namedWithoutDegrees)
            c.degreeFrame = false;
    }
    return c;
}

Structure structureOf(const Lemma& x, Degree degree) {
    Structure s;
    const std::string& t1 = x.forms[0];
    if (degree == Degree::Positive) {
        if (x.declension == 1) {
            // In the positive, a first-declension word gets the base lexeme lines only when its
            // first form ends in "us" or "er". Otherwise s is returned empty.
            if (t1.ends_with("us") || t1.ends_with("er")) {
                s[0] = lexemeBaseCaption(x.stem);
                s[1] = "Terminaciones:1ª y 2ª Decl.";
            }
        } else {
            s[0] = lexemeBaseCaption(x.stem);
            s[1] = x.stemType == morph::StemType::Consonant ? "Terminaciones: 3ªDeclin. en Cons."
                                                            : "Terminaciones: 3ªDeclin. en vocal";
        }
        return s;
    }
    const bool comparative = degree == Degree::Comparative;
    // Analytic comparison is written as MAGIS or MAXIME plus the positive adjective, and no
    // formation is looked up.
    if (x.comparison == morph::Comparison::Analytic) {
        s[0] = "MORFOLOGÍA ANALÍTICA";
        s[1] = comparative ? "Adverbio:     MAGIS  +" : "Adverbio:     MAXIME  +";
        s[2] = "ADJETIVO EN GRADO POSITIVO";
        return s;
    }
    const morph::Formation* f = morph::formationOf(x, degree);
    s[2] = comparative ? "Term. (3ª decl. en consonante)" : "Term. (1ª y 2ª decl.)";
    // Without a formation, only the endings line s[2] is filled.
    if (!f) return s;
    std::string whole = f->base;
    // whole is the base with every sign appended. It is shown upper-cased only for irregular
    // formations.
    for (const auto& sign : f->signs) whole += sign;
    // The multus superlative is checked before the irregular flag, so it keeps its own "-RIM-"
    // caption whatever that flag says.
    if (f->rule == "multus" && !comparative) {
        s[0] = "Lexema base (irregular)  " + morph::upper(f->base) + "-";
        s[1] = "Morfema de Superl.:     -RIM-";
    } else if (f->irregular) {
        s[0] = "FORMACIÓN IRREGULAR";
        s[1] = "Lexema + Morf.:     " + morph::upper(whole) + "-";
    } else if (f->rule == "ent") {
        s[0] = lexemeBaseCaption(f->base);
        s[1] = comparative ? "Morfema de Compar.:  -ent-IOR-" : "Morfema de Superl.:  -ent-ISSIM-";
    } else {
        s[0] = lexemeBaseCaption(f->base);
        // A regular superlative shows its last sign upper-cased as the morpheme. A comparative
        // always shows "-IOR-".
        s[1] = comparative ? "Morfema de Compar.:     -IOR-"
                           : "Morfema de Superl.:     -" + morph::upper(f->signs.back()) + "-";
    }
    return s;
}

std::string degreeMessage(const Lemma& x, Degree degree) {
    // Only the comparative and superlative of an analytic adjective give a message; every other
    // case gives an empty string.
    if (degree != Degree::Positive && x.comparison == morph::Comparison::Analytic)
        return kAnalyticDegreesMessage;
    return {};
}

std::string mismatchMessage(std::string_view first, std::string_view second) {
    // The two typed forms are quoted in «» before the fixed explanation.
    return "«" + std::string(first) + "» y «" + std::string(second) +
           "» no pueden ser el nominativo y el genitivo de una misma palabra: el genitivo conserva "
           "el lexema del nominativo y lleva una terminación de su declinación (rosa, rosae; "
           "dominus, domini; rex, regis). Revisa la segunda forma del enunciado.";
}

std::string refusalMessage(morph::Refusal refusal) {
    switch (refusal) {
        case morph::Refusal::Empty:
            return kEmptyEnunciadoMessage;
        case morph::Refusal::Pronoun:
            // A pronoun refusal gives no message here.
            return {};
        case morph::Refusal::NotAnEnunciado:
            return kWrongEnunciadoMessage;
        case morph::Refusal::FirstClassEnding:
            return kFirstClassEndingMessage;
        case morph::Refusal::SecondClassEnding:
            return kSecondClassEndingMessage;
    }
    return {};
}

}  // namespace latin::present
