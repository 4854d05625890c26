/*
 * Analyses a noun or adjective enunciado into a Lexeme and declines it into a Paradigm, converting
 * between the screen's CaseTable (columns by ten cells) and forms keyed by case, number and
 * gender. analyse completes empty boxes the way the screen does before classifying; decline then
 * runs Steps, which writes the positive degree, the class's declension and the degree asked for,
 * each step merging its cells over the earlier ones and able to replace the stem. The Lexeme must
 * outlive the Steps that reads it. A pronoun entry point builds a Paradigm from the pronoun tables
 * through the same conversion.
 */
#include "core/nominal/paradigm.hpp"

#include "core/common/text.hpp"
#include "core/nominal/adjective_declension.hpp"
#include "core/nominal/noun_declension.hpp"
#include "core/nominal/pronouns.hpp"
#include "core/nominal/word_lists.hpp"

namespace latin::nominal {
namespace {

// One screen cell's case and number; the column supplies the gender.
struct CellKey {
    Case grammaticalCase;
    Number number;
};
// Entry i must describe kAllCells[i], since toCaseTable pairs the two arrays by index.
constexpr std::array<CellKey, kCellCount> kCellKeys{{
    {Case::Nominative, Number::Singular},
    {Case::Vocative, Number::Singular},
    {Case::Accusative, Number::Singular},
    {Case::Genitive, Number::Singular},
    {Case::Dative, Number::Singular},
    {Case::Ablative, Number::Singular},
    {Case::Nominative, Number::Plural},
    {Case::Accusative, Number::Plural},
    {Case::Genitive, Number::Plural},
    {Case::Dative, Number::Plural},
}};

// The first column takes the gender passed in; the return after the switch covers values outside
// the enumerators.
Gender columnGender(Column column, Gender first) {
    switch (column) {
        case Column::First:
            return first;
        case Column::Feminine:
            return Gender::Feminine;
        case Column::Neuter:
            return Gender::Neuter;
    }
    return first;
}

// A later step's written cells overwrite an earlier one's, as on the screen.
void merge(CaseTable& into, const CaseTable& from) {
    for (Column column : kAllColumns)
        for (Cell cell : kAllCells)
            if (const auto& caption = from.at(column, cell)) into.set(column, cell, *caption);
}

// True when any feminine or neuter cell holds a value, which makes the paradigm show three columns
// even for a noun.
bool writesGenderColumns(const CaseTable& table) {
    for (Column column : {Column::Feminine, Column::Neuter})
        for (Cell cell : kAllCells)
            if (table.at(column, cell)) return true;
    return false;
}

// The gender a noun's caption names first ("Sustantivo FEM. o masc." is
// feminine); the capitals mark the gender the grammar gives it.
std::optional<Gender> genderOfCaption(std::string_view caption) {
    struct Mark {
        std::string_view text;
        Gender gender;
    };
    constexpr std::array<Mark, 3> marks{
        {{"MASC", Gender::Masculine}, {"FEM", Gender::Feminine}, {"NEUTRO", Gender::Neuter}}};
    std::optional<Gender> found;
    std::size_t at = std::string_view::npos;
    for (const auto& m : marks)
        if (const auto p = caption.find(m.text); p != std::string_view::npos && p < at) {
            at = p;
            found = m.gender;
        }
    return found;
}

// Zero for adjectives and None; Steps indexes its decliners only for the five noun classes.
int declensionOf(NominalClass cls) {
    switch (cls) {
        case NominalClass::Noun1:
            return 1;
        case NominalClass::Noun2:
            return 2;
        case NominalClass::Noun3:
            return 3;
        case NominalClass::Noun4:
            return 4;
        case NominalClass::Noun5:
            return 5;
        default:
            return 0;
    }
}

bool isAdjective(NominalClass cls) {
    return cls == NominalClass::Adjective1 || cls == NominalClass::Adjective2;
}

}  // namespace

// The singular lookup relies on the Case enumerators following the order of kSingularCells. In the
// plural the vocative shares the nominative cell and the ablative shares the dative cell.
Cell screenCell(Case c, Number n) {
    if (n == Number::Singular) return kSingularCells[static_cast<std::size_t>(c)];
    switch (c) {
        case Case::Nominative:
        case Case::Vocative:
            return Cell::NomPl;
        case Case::Accusative:
            return Cell::AccPl;
        case Case::Genitive:
            return Cell::GenPl;
        case Case::Dative:
        case Case::Ablative:
            return Cell::DatPl;
    }
    return Cell::NomPl;
}

// Only the first column is written unless genderColumns is set; each of the ten cells is looked up
// for that column's gender and its text written.
CaseTable Paradigm::toCaseTable() const {
    CaseTable table;
    for (Column column : kAllColumns) {
        if (column != Column::First && !genderColumns) continue;
        const Gender g = columnGender(column, firstColumn);
        for (std::size_t i = 0; i < kCellCount; ++i)
            if (const auto& form = at({kCellKeys[i].grammaticalCase, kCellKeys[i].number, g}))
                table.set(column, kAllCells[i], form->text());
    }
    return table;
}

// Each case and number is read through screenCell, so the plural vocative and ablative receive
// copies of the nominative and dative captions.
Paradigm Paradigm::fromCaseTable(const CaseTable& table, Gender firstColumn, bool genderColumns) {
    Paradigm p;
    p.firstColumn = firstColumn;
    p.genderColumns = genderColumns;
    for (Column column : kAllColumns) {
        if (column != Column::First && !genderColumns) continue;
        const Gender g = columnGender(column, firstColumn);
        for (Case c : kCases)
            for (Number n : kNumbers)
                if (const auto& caption = table.at(column, screenCell(c, n)))
                    p.set({c, n, g}, SegmentedForm::parse(*caption));
    }
    return p;
}

// Completion happens only when the second box is empty. Then any word in -ns has its second form
// replaced by the computed genitive (Prudens gives Prudentis), and a third form is filled in only
// when the third box is empty, the word is no pronoun and the pair is accepted.
Lexeme analyse(const NominalEnunciado& enunciado) {
    std::string t1 = normalizeBox(enunciado.first);
    std::string t2 = normalizeBox(enunciado.second);
    std::string t3 = normalizeBox(enunciado.third);
    if (t1.empty()) return analyseForms(t1, t2, t3);
    // The boxes the screen fills by itself when the pupil leaves them empty.
    if (t2.empty())
        if (const auto c = completeFromFirstForm(t1)) {
            t2 = c->text2;
            if (t3.empty() && c->text3) t3 = *c->text3;
        }
    // A word in -ns always takes the genitive the screen writes for it.
    if (t1.ends_with("ns") && !t2.empty()) t2 = genitiveOfNsWord(t1);
    if (!isPronounWord(t1) && t3.empty() && isAcceptedPair(t1, t2))
        if (const auto third = completeThirdForm(t1, t2)) t3 = *third;
    return analyseForms(t1, t2, t3);
}

// Gender columns for both adjective classes and for the consonant-stem adjectives that classify as
// third-declension nouns; the gerund test matches the one declineSecond uses for a singular
// enunciado in -ndum.
CaseLayout caseLayoutOf(std::string_view t1, std::string_view t2, std::string_view t3) {
    const NominalClass cls = classifyEnunciado(t1, t2, t3);
    CaseLayout out;
    out.genderColumns = cls == NominalClass::Adjective1 || cls == NominalClass::Adjective2 ||
                        (cls == NominalClass::Noun3 && isConsonantStemAdjective(t1));
    out.gerund = cls == NominalClass::Noun2 && t1.ends_with("ndum") && t2.ends_with("i");
    return out;
}

// Refusals are checked in order: empty first form, pronoun (returned with no class),
// unclassifiable enunciado, then a refusal from the characteristics. The characteristics may
// rewrite the second and third forms, and only nouns get a gender from the caption.
Lexeme analyseForms(std::string_view t1, std::string_view t2, std::string_view t3) {
    Lexeme x;
    if (t1.empty()) {
        x.refusal = kEmptyEnunciadoMessage;
        return x;
    }
    x.forms = {std::string(t1), std::string(t2), std::string(t3)};
    if (isPronounWord(t1)) {
        x.pronoun = true;
        return x;
    }
    x.nominalClass = classifyEnunciado(t1, t2, t3);
    if (x.nominalClass == NominalClass::None) {
        x.refusal = kWrongEnunciadoMessage;
        return x;
    }
    x.captions = deriveCharacteristics(x.nominalClass, t1, t2, t3);
    if (!x.captions.refusal.empty()) {
        x.refusal = x.captions.refusal;
        return x;
    }
    if (x.captions.text2) x.forms[1] = *x.captions.text2;
    if (x.captions.text3) x.forms[2] = *x.captions.text3;
    x.stem = x.captions.stem;
    x.offersDegrees = x.captions.offersDegrees;
    x.declension = declensionOf(x.nominalClass);
    if (!isAdjective(x.nominalClass) && x.captions.palabra)
        x.gender = genderOfCaption(*x.captions.palabra);
    return x;
}

namespace {

// A declension built step by step, as the noun screen shows it: each step
// writes its cells over the earlier ones and may rewrite the captions and
// the stem.
class Steps {
  public:
    // Starts from the analysed stem; a degree may replace it before the declension runs.
    explicit Steps(const Lexeme& x) : x_(x), stem_(x.stem) {}

    // A degree rewrites the structure frame, the lexeme and the cases; its
    // refusal leaves the lexeme and the cases as they were.
    void degree(Degree d) {
        const std::string& t1 = x_.forms[0];
        const std::string& t2 = x_.forms[1];
        DegreeForms f;
        switch (d) {
            case Degree::Positive:
                f = positiveDegree(t1, t2, x_.forms[2], stem_);
                break;
            case Degree::Comparative:
                f = comparativeDegree(t1, t2, stem_);
                break;
            case Degree::Superlative:
                f = superlativeDegree(t1, t2, stem_);
                break;
        }
        out_.degree = d;
        out_.structure = {f.part1, f.part2, f.part3};
        if (!f.message.empty()) {
            out_.messages.push_back(f.message);
            return;
        }
        if (f.stem) stem_ = *f.stem;
        merge(table_, f.forms);
    }

    // A degree of a word already declined, in three gender columns.
    void degreeAlone(Degree d) {
        adjective_ = true;
        degree(d);
    }

    // The declension of the word's class over the stem as it stands. A
    // consonant-stem adjective met among the nouns takes its positive degree
    // first (unless it is shown already) and the third declension over it.
    void declension(bool& positiveShown) {
        const std::string& t1 = x_.forms[0];
        const std::string& t2 = x_.forms[1];
        switch (x_.nominalClass) {
            case NominalClass::Noun1:
            case NominalClass::Noun2:
            case NominalClass::Noun3:
            case NominalClass::Noun4:
            case NominalClass::Noun5: {
                using Decliner =
                    NounDeclension (*)(std::string_view, std::string_view, std::string_view);
                constexpr std::array<Decliner, 5> decliners{
                    declineFirst, declineSecond, declineThird, declineFourth, declineFifth};
                // declensionOf maps Noun1 to Noun5 onto 1 to 5, so the index runs 0 to 4.
                NounDeclension d =
                    decliners[static_cast<std::size_t>(x_.declension - 1)](t1, t2, stem_);
                // The positive degree may replace stem_, so the third declension runs again over
                // the new stem and its result replaces the first one.
                if (d.offersDegrees) {
                    degrees_ = true;
                    adjective_ = true;
                    if (!positiveShown) {
                        degree(Degree::Positive);
                        positiveShown = true;
                    }
                    d = declineThird(t1, t2, stem_);
                }
                merge(table_, d.forms);
                if (d.palabra) out_.palabra = d.palabra;
                if (d.parte) out_.parte = d.parte;
                if (d.vocalTematica) out_.vocalTematica = d.vocalTematica;
                out_.gerund = d.gerund;
                break;
            }
            case NominalClass::Adjective1:
                merge(table_, declineFirstClass(t1, t2, stem_));
                break;
            case NominalClass::Adjective2: {
                const auto d = declineSecondClass(t1, t2, stem_);
                if (!d.refusal.empty())
                    out_.messages.push_back(d.refusal);
                else
                    merge(table_, d.forms);
                break;
            }
            case NominalClass::None:
                break;
        }
        // Adjectives without degrees, and those with the pronominal genitive
        // and dative, written whole over what the declension gave.
        if (isOneOf(t1, kAdjectivesWithoutDegrees)) {
            degrees_ = false;
            out_.hasDegrees = false;
        }
        // Written in every column after the declension so it overrides the regular genitive and
        // dative; a stem Tot would give Totius and Toti.
        if (isOneOf(t1, kPronominalAdjectives)) {
            for (Column column : kAllColumns) {
                table_.set(column, Cell::GenSg, stem_ + "ius");
                table_.set(column, Cell::DatSg, stem_ + "i");
            }
            out_.palabra = "Adjetivo especial de la 1ª clase (indefinido)";
            if (t1 == "Alius")
                for (Cell cell : {Cell::NomSg, Cell::VocSg, Cell::AccSg})
                    table_.set(Column::Neuter, cell, "Aliud");
        }
    }

    // A whole word: the positive degree when the word has degrees (unless
    // shown already), the declension, then the degree asked for.
    void word(Degree asked) {
        out_.palabra = x_.captions.palabra;
        out_.parte = x_.captions.parte;
        out_.vocalTematica = x_.captions.vocalTematica;
        degrees_ = x_.offersDegrees;
        adjective_ = isAdjective(x_.nominalClass);
        bool positiveShown = x_.shown == Lexeme::Shown::Positive;
        if (degrees_ && !positiveShown) {
            degree(Degree::Positive);
            positiveShown = true;
        }
        declension(positiveShown);
        if (degrees_ && !out_.hasDegrees.has_value()) out_.hasDegrees = true;
        if (degrees_ && asked != Degree::Positive) degree(asked);
    }

    // Rvalue-qualified: it moves the gathered captions and stem out, so each Steps yields one
    // Paradigm. A single-column noun takes its first column's gender from the caption, defaulting
    // to masculine; adjectives keep masculine.
    Paradigm paradigm() && {
        Gender first = Gender::Masculine;
        const bool columns = adjective_ || writesGenderColumns(table_);
        if (!columns && out_.palabra)
            first = genderOfCaption(*out_.palabra).value_or(Gender::Masculine);
        Paradigm p = Paradigm::fromCaseTable(table_, first, columns);
        p.messages = std::move(out_.messages);
        p.palabra = std::move(out_.palabra);
        p.parte = std::move(out_.parte);
        p.vocalTematica = std::move(out_.vocalTematica);
        p.structure = std::move(out_.structure);
        p.degree = out_.degree;
        p.hasDegrees = out_.hasDegrees;
        p.gerund = out_.gerund;
        p.stem = std::move(stem_);
        return p;
    }

  private:
    const Lexeme& x_;
    std::string stem_;
    CaseTable table_;
    Paradigm out_;  // the captions, messages and flags the steps gather
    bool degrees_ = false;
    bool adjective_ = false;
};

}  // namespace

// A word already declined gets only the degree, in gender columns; a lexeme that is not ok yields
// an empty paradigm carrying its refusal, if any.
Paradigm decline(const Lexeme& x, Degree degree) {
    if (x.shown == Lexeme::Shown::Declined) {
        Steps steps(x);
        steps.degreeAlone(degree);
        return std::move(steps).paradigm();
    }
    if (!x.ok()) {
        Paradigm out;
        if (!x.refusal.empty()) out.messages.push_back(x.refusal);
        return out;
    }
    Steps steps(x);
    steps.word(degree);
    return std::move(steps).paradigm();
}

}  // namespace latin::nominal

namespace latin::pronouns {

// Nemo falls back to its own table when the lookup finds nothing; the local copy lives until the
// conversion below has read it. The first column is masculine, with gender columns only for the
// gender layout.
std::optional<nominal::Paradigm> paradigm(std::string_view option) {
    const nominal::PronounParadigm* found = nominal::pronounParadigm(option);
    nominal::PronounParadigm nemo;
    if (!found && option == "Nemo") {
        nemo = nominal::nemoParadigm();
        found = &nemo;
    }
    if (!found) return std::nullopt;
    const bool columns = found->layout == nominal::PronounLayout::Gender;
    nominal::Paradigm p =
        nominal::Paradigm::fromCaseTable(found->forms, Gender::Masculine, columns);
    p.palabra = found->palabra;
    p.parte = found->parte;
    p.vocalTematica = found->vocalTematica;
    return p;
}

}  // namespace latin::pronouns
