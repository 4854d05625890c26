/*
 * Builds the case tables and captions for Latin adjectives. It covers the full declension of
 * first-class (first and second declension) and second-class (third declension) adjectives, and
 * the positive, comparative and superlative degree screens. Each builder picks a branch by testing
 * the endings of t1, t2 and t3 and by checking fixed word lists, then fills a CaseTable cell by
 * cell through set, setRow, setAll and appendRows. The degree builders also return a stem, caption
 * parts and, for words they can't build, a message. Later writes overwrite earlier ones, so the
 * order of the steps decides the special forms.
 */
#include "core/nominal/adjective_declension.hpp"

#include <array>

#include "core/common/text.hpp"
#include "core/nominal/enunciado.hpp"
#include "core/nominal/word_lists.hpp"

namespace latin::nominal {
namespace {

// Endings of one case in the three columns: masculine, feminine, neuter.
using Triple = std::array<const char*, 3>;
struct CaseRow {
    Cell cell;
    Triple endings;
};

// First class, after the nominative and vocative.
constexpr std::array<CaseRow, 4> kFirstClassSingular{{
    {Cell::AccSg, {"um", "am", "um"}},
    {Cell::GenSg, {"i", "ae", "i"}},
    {Cell::DatSg, {"o", "ae", "o"}},
    {Cell::AblSg, {"o", "a", "o"}},
}};
constexpr std::array<CaseRow, 4> kFirstClassPlural{{
    {Cell::NomPl, {"i", "ae", "a"}},
    {Cell::AccPl, {"os", "as", "a"}},
    {Cell::GenPl, {"orum", "arum", "orum"}},
    {Cell::DatPl, {"is", "is", "is"}},
}};

// The positive degree writes the same endings with a hyphen after the stem.
constexpr std::array<CaseRow, 8> kPositiveFirstClass{{
    {Cell::AccSg, {"-um", "-am", "-um"}},
    {Cell::GenSg, {"-i", "-ae", "-i"}},
    {Cell::DatSg, {"-o", "-ae", "-o"}},
    {Cell::AblSg, {"-o", "-a", "-o"}},
    {Cell::NomPl, {"-i", "-ae", "-a"}},
    {Cell::AccPl, {"-os", "-as", "-a"}},
    {Cell::GenPl, {"-orum", "-arum", "-orum"}},
    {Cell::DatPl, {"-is", "-is", "-is"}},
}};

// The superlative is declined by the first and second declensions.
constexpr std::array<CaseRow, 10> kSuperlativeEndings{{
    {Cell::NomSg, {"us", "a", "um"}},
    {Cell::VocSg, {"e", "a", "um"}},
    {Cell::AccSg, {"um", "am", "um"}},
    {Cell::GenSg, {"i", "ae", "i"}},
    {Cell::DatSg, {"o", "ae", "o"}},
    {Cell::AblSg, {"o", "a", "o"}},
    {Cell::NomPl, {"i", "ae", "a"}},
    {Cell::AccPl, {"os", "as", "a"}},
    {Cell::GenPl, {"orum", "arum", "orum"}},
    {Cell::DatPl, {"is", "is", "is"}},
}};

// Writes the stem plus each ending into the three columns in order; stem bon with
// kFirstClassSingular gives AccSg bonum, bonam, bonum.
template <std::size_t N>
void appendRows(CaseTable& t, std::string_view stem, const std::array<CaseRow, N>& rows) {
    for (const auto& row : rows)
        for (std::size_t g = 0; g < 3; ++g)
            t.set(kAllColumns[g], row.cell, std::string(stem) + row.endings[g]);
}

void setRow(CaseTable& t, Cell cell, std::string m, std::string f, std::string n) {
    t.set(Column::First, cell, std::move(m));
    t.set(Column::Feminine, cell, std::move(f));
    t.set(Column::Neuter, cell, std::move(n));
}

// Blanks every singular cell in all columns, for words declined only in the plural, such as Duo,
// Tres and Complures.
void emptySingular(CaseTable& t) {
    for (Column c : kAllColumns)
        for (Cell cell : kSingularCells) t.set(c, cell, {});
}

// Melior with Melius counts as a comparative; Minor counts by name whatever t2 is.
bool isComparative(std::string_view t1, std::string_view t2) {
    return (t1.ends_with("ior") && t2.ends_with("ius")) || t1 == "Minor";
}

// Comparatives and superlatives with their own stems.
constexpr std::array<std::string_view, 6> kIrregularDegrees{"Bonus",  "Malus", "Magnus",
                                                            "Parvus", "Vetus", "Multus"};
// Compounds of dico, facio and volo: comparative -entior, superlative -entissimus.
constexpr std::array<std::string_view, 3> kEntiorEndings{"dicus", "ficus", "volus"};
// Adjectives in -eus, -ius, -uus compare with magis and maxime.
constexpr std::array<std::string_view, 3> kAnalyticEndings{"eus", "ius", "uus"};
constexpr std::array<std::string_view, 3> kConsonantStemPositives{"Dives", "Ales", "Princeps"};

// True for Altus; false for Bonus, which is irregular, and for a compound ending in dicus, ficus
// or volus, which compares with -ent-.
bool regularInUs(std::string_view t1) {
    return (t1.ends_with("us") && !isOneOf(t1, kIrregularDegrees) &&
            !endsWithAny(t1, kEntiorEndings));
}

constexpr const char* kComparativeMorpheme = "Morfema de Compar.:     -IOR-";

struct IrregularStem {
    std::string_view word;
    const char* stem;
    const char* part2;
};
// Dropping the last five characters of Min--or- leaves Min, which gives the neuter Min-us;
// Mel-ior- likewise leaves Mel for Mel-ius.
constexpr std::array<IrregularStem, 4> kIrregularComparatives{{
    {"Bonus", "Mel-ior-", "Lexema + Morf.:     MELIOR-"},
    {"Malus", "Pe-ior-", "Lexema + Morf.:     PEIOR-"},
    {"Parvus", "Min--or-", "Lexema + Morf.:     MINOR-"},
    {"Magnus", "Ma-ior-", "Lexema + Morf.:     MAIOR-"},
}};
constexpr std::array<IrregularStem, 4> kIrregularSuperlatives{{
    {"Bonus", "Optim-", "Lexema + Morf.:     OPTIM-"},
    {"Malus", "Pessim-", "Lexema + Morf.:     PESSIM-"},
    {"Parvus", "Minim-", "Lexema + Morf.:     MINIM-"},
    {"Magnus", "Maxim-", "Lexema + Morf.:     MAXIM-"},
}};

}  // namespace

// Passes the base through upper and adds a trailing hyphen after the padded label.
std::string lexemeBaseCaption(std::string_view base) {
    return "Lexema base:        " + upper(base) + "-";
}

// ------------------------------------------------------------------ first class

CaseTable declineFirstClass(std::string_view t1, std::string_view t2, std::string_view stem) {
    // Nominative and vocative come from t1. Bonus with stem bon gives bonus, bona, bonum and the
    // vocative bone, while a word in -r such as Liber keeps t1 itself in the masculine. Only Meus
    // gets the marker (-) as its masculine vocative.
    CaseTable t;
    const std::string s(stem);
    if (t1.ends_with("us")) {
        setRow(t, Cell::NomSg, s + "us", s + "a", s + "um");
        setRow(t, Cell::VocSg, t1 == "Meus" ? " (-)" : s + "e", s + "a", s + "um");
    } else if (t1.ends_with("r") || t1 == "Duo") {
        for (Cell c : {Cell::NomSg, Cell::VocSg}) setRow(t, c, std::string(t1), s + "a", s + "um");
    }
    // Duo, and plurals in -i whose t2 ends in -ae, get a blank singular instead of the singular
    // rows.
    if (t1 == "Duo" || (t1.ends_with("i") && t2.ends_with("ae")))
        emptySingular(t);
    else
        appendRows(t, stem, kFirstClassSingular);
    appendRows(t, stem, kFirstClassPlural);
    // Duo's forms overwrite the regular plural just appended: dative -obus, -abus, -obus, the -o
    // masculine and neuter nominative, and the -o neuter accusative.
    if (t1 == "Duo") {
        setRow(t, Cell::DatPl, s + "obus", s + "abus", s + "obus");
        t.set(Column::First, Cell::NomPl, s + "o");
        t.set(Column::Neuter, Cell::NomPl, s + "o");
        t.set(Column::Neuter, Cell::AccPl, s + "o");
    }
    return t;
}

// ----------------------------------------------------------------- second class

SecondClassDeclension declineSecondClass(std::string_view t1, std::string_view t2,
                                         std::string_view stem) {
    SecondClassDeclension d;
    CaseTable& t = d.forms;
    const std::string s(stem);
    const std::string first(t1);
    const std::string second(t2);
    const bool plusOrComplures = isOneOf(t1, {"Plus", "Complures"});
    // The branches go by nominative type. First come three endings (Acer, Acris gives Acer, acris,
    // acre), then two endings in -is, then one ending (-ns, x, Par, Locuples, Tres), then
    // comparatives. Par is kept out of the first branch, which its -r ending would otherwise take.
    if (t1.ends_with("r") && t2.ends_with("is") && !isOneOf(t1, {"Par", "Locuples"})) {
        for (Cell c : {Cell::NomSg, Cell::VocSg}) setRow(t, c, first, s + "is", s + "e");
        setRow(t, Cell::AccSg, s + "em", s + "em", s + "e");
    } else if (t1.ends_with("is") && t1 != "Plus") {
        for (Cell c : {Cell::NomSg, Cell::VocSg}) setRow(t, c, s + "is", s + "is", s + "e");
        setRow(t, Cell::AccSg, s + "em", s + "em", s + "e");
    } else if (t1.ends_with("ns") || hasOneEndingXEnding(t1) ||
               isOneOf(t1, {"Par", "Locuples", "Tres"})) {
        for (Cell c : {Cell::NomSg, Cell::VocSg}) setRow(t, c, first, first, first);
        setRow(t, Cell::AccSg, s + "em", s + "em", first);
    } else if (!plusOrComplures && isComparative(t1, t2)) {
        for (Cell c : {Cell::NomSg, Cell::VocSg}) setRow(t, c, first, first, second);
        setRow(t, Cell::AccSg, s + "em", s + "em", second);
    } else if (!plusOrComplures) {
        // A word matching no branch gets an empty table and kSecondClassEndingMessage, with no
        // forms at all.
        return {CaseTable{}, kSecondClassEndingMessage};
    } else {
        // Plus and Complures leave the masculine and feminine singular blank and put t1 in the
        // neuter.
        setRow(t, Cell::NomSg, " ", "", first);
        setRow(t, Cell::VocSg, "", "", first);
        setRow(t, Cell::AccSg, "", "", first);
    }
    // The shared forms follow. A comparative takes ablative -e, neuter plural -a and genitive
    // plural -um (meliore, meliora, meliorum); any other word takes -i, -ia and -ium (acri, acria,
    // acrium).
    t.setAll(Cell::GenSg, s + "is");
    t.setAll(Cell::DatSg, s + "i");
    if (isComparative(t1, t2)) {
        t.setAll(Cell::AblSg, s + "e");
        t.set(Column::Neuter, Cell::NomPl, s + "a");
        t.set(Column::Neuter, Cell::AccPl, s + "a");
        t.setAll(Cell::GenPl, s + "um");
    } else {
        t.setAll(Cell::AblSg, s + "i");
        t.set(Column::Neuter, Cell::NomPl, s + "ia");
        t.set(Column::Neuter, Cell::AccPl, s + "ia");
        t.setAll(Cell::GenPl, s + "ium");
    }
    // Plus and Complures then overwrite: t2 as the neuter genitive, Pluri as the neuter dative and
    // ablative, and a neuter plural in -a with genitive -ium.
    if (plusOrComplures) {
        setRow(t, Cell::GenSg, "", "", second);
        setRow(t, Cell::DatSg, "", "", "Pluri");
        setRow(t, Cell::AblSg, "", "", "Pluri");
        t.set(Column::Neuter, Cell::NomPl, s + "a");
        t.set(Column::Neuter, Cell::AccPl, s + "a");
        t.setAll(Cell::GenPl, s + "ium");
    }
    for (Cell c : {Cell::NomPl, Cell::AccPl}) {
        t.set(Column::First, c, s + "es");
        t.set(Column::Feminine, c, s + "es");
    }
    t.setAll(Cell::DatPl, s + "ibus");
    // Runs last, so Tres and Complures lose the singular cells written above.
    if (isOneOf(t1, {"Tres", "Complures"})) emptySingular(t);
    return d;
}

// --------------------------------------------------------------- positive degree

DegreeForms positiveDegree(std::string_view t1, std::string_view t2, std::string_view t3,
                           std::string_view stem) {
    DegreeForms d;
    // First class needs t2 in -a and t3 in -um, and second class is tested only when that fails.
    // consonantStem also covers an -er word whose t2 ends in -is and whose t3 is empty, such as
    // Pauper, Pauperis.
    const bool firstClass = t2.ends_with("a") && t3.ends_with("um");
    const bool secondClass =
        !firstClass &&
        ((t1.ends_with("is") && t2.ends_with("e")) || (t1.ends_with("r") && t2.ends_with("is")) ||
         t1 == "Locuples" || t2.ends_with("ntis") || hasOneEndingXEnding(t1) ||
         isOneOf(t1, kConsonantStemPositives) || t1 == "Vetus");
    const bool consonantStem = isOneOf(t1, kConsonantStemPositives) || t1 == "Vetus" ||
                               (t1.ends_with("er") && t2.ends_with("is") && t3.empty());

    // The captions come from the first matching row; a word matching none keeps part1 and part2
    // unset.
    if (t1.ends_with("us") && t2.ends_with("a")) {
        d.part1 = lexemeBaseCaption(dropLast(t1, 2));
        d.part2 = "Terminaciones:1ª y 2ª Decl.";
    } else if (t1.ends_with("is") && t2.ends_with("e")) {
        d.part1 = lexemeBaseCaption(dropLast(t1, 2));
        d.part2 = "Terminaciones: 3ªDeclin. en vocal";
    } else if ((t1.ends_with("er") && t2.ends_with("is") && t3.ends_with("e")) ||
               hasOneEndingXEnding(t1) || isOneOf(t1, {"Par", "Locuples"})) {
        d.part1 = lexemeBaseCaption(dropLast(t2, 2));
        d.part2 = "Terminaciones: 3ªDeclin. en vocal";
    } else if (consonantStem) {
        d.part1 = lexemeBaseCaption(dropLast(t2, 2));
        d.part2 = "Terminaciones: 3ªDeclin. en Cons.";
    } else if (t1.ends_with("er") && t2.ends_with("a")) {
        d.part1 = lexemeBaseCaption(dropLast(t2, 1));
        d.part2 = "Terminaciones:1ª y 2ª Decl.";
    } else if (t1.ends_with("ns") && t2.ends_with("ntis")) {
        d.part1 = lexemeBaseCaption(dropLast(t2, 2));
        d.part2 = "Terminaciones: 3ªDeclin. en vocal";
    }

    CaseTable& t = d.forms;
    const std::string first(t1);
    if (firstClass) {
        // The first-class stem is t2 minus its -a: Bona gives Bon and the forms Bon-us, Bon-a,
        // Bon-um.
        const std::string s = dropLast(t2, 1);
        d.stem = s;
        if (t1.ends_with("us")) {
            setRow(t, Cell::NomSg, s + "-us", s + "-a", s + "-um");
            setRow(t, Cell::VocSg, s + "-e", s + "-a", s + "-um");
        } else if (t1.ends_with("r")) {
            for (Cell c : {Cell::NomSg, Cell::VocSg}) setRow(t, c, first, s + "-a", s + "-um");
        } else {
            // A first-class word ending in neither -us nor -r returns its captions and stem with
            // an empty table and kFirstClassEndingMessage.
            d.message = kFirstClassEndingMessage;
            d.forms = CaseTable{};
            return d;
        }
        appendRows(t, s, kPositiveFirstClass);
        return d;
    }
    // A word in neither class returns only the captions.
    if (!secondClass) return d;

    std::string s(stem);
    // The stem rules are tried in order. Consonant stems drop two letters of t2 (Pauperis gives
    // Pauper), and -is/-e adjectives drop one (Forte gives Fort). Three-ending, -ntis, x, Par and
    // Locuples words drop two, and anything else keeps the screen's stem.
    if (consonantStem)
        s = dropLast(t2, 2);
    else if (t1.ends_with("is") && t2.ends_with("e"))
        s = dropLast(t2, 1);
    else if ((t1.ends_with("r") && t2.ends_with("is") && t3.ends_with("e")) ||
             t2.ends_with("ntis") || hasOneEndingXEnding(t1) || isOneOf(t1, {"Par", "Locuples"}))
        s = dropLast(t2, 2);
    d.stem = s;

    const bool threeEndings = t1.ends_with("r") && t2.ends_with("is") && t3.ends_with("e");
    const bool oneEnding =
        t1.ends_with("ns") || hasOneEndingXEnding(t1) || isOneOf(t1, {"Par", "Locuples"});
    // Vowel stems take ablative -i, neuter plural -ia and genitive plural -ium.
    if (threeEndings || t1.ends_with("is") || oneEnding) {
        if (threeEndings) {
            for (Cell c : {Cell::NomSg, Cell::VocSg}) setRow(t, c, first, s + "-is", s + "-e");
            setRow(t, Cell::AccSg, s + "-em", s + "-em", s + "-e");
        } else if (t1.ends_with("is")) {
            for (Cell c : {Cell::NomSg, Cell::VocSg}) setRow(t, c, s + "-is", s + "-is", s + "-e");
            setRow(t, Cell::AccSg, s + "-em", s + "-em", s + "-e");
        } else {
            // One-ending nominatives show how they are formed: Prudens gives Pruden-s  (nt+s), and
            // an x word gets (c+s) after t1. Par and Locuples stay as t1.
            std::string n = first;
            if (t1.ends_with("ns"))
                n = dropLast(t1, 1) + "-s" + "  (nt+s)";
            else if (hasOneEndingXEnding(t1))
                n = first + "  (c+s)";
            for (Cell c : {Cell::NomSg, Cell::VocSg}) setRow(t, c, n, n, n);
            setRow(t, Cell::AccSg, s + "-em", s + "-em", n);
        }
        t.setAll(Cell::AblSg, s + "-i");
        t.setAll(Cell::GenSg, s + "-is");
        t.setAll(Cell::DatSg, s + "-i");
        for (Cell c : {Cell::NomPl, Cell::AccPl}) setRow(t, c, s + "-es", s + "-es", s + "-ia");
        t.setAll(Cell::GenPl, s + "-ium");
        t.setAll(Cell::DatPl, s + "-ibus");
    } else if (isOneOf(t1, {"Vetus", "Pauper"})) {
        for (Cell c : {Cell::NomSg, Cell::VocSg}) setRow(t, c, first, first, first);
        setRow(t, Cell::AccSg, s + "-em", s + "-em", first);
        t.setAll(Cell::GenSg, s + "-is");
        t.setAll(Cell::DatSg, s + "-i");
        t.setAll(Cell::AblSg, s + "-e");
        for (Cell c : {Cell::NomPl, Cell::AccPl}) setRow(t, c, s + "-es", s + "-es", s + "-a");
        t.setAll(Cell::GenPl, s + "-um");
        t.setAll(Cell::DatPl, s + "-ibus");
    } else if (isOneOf(t1, kConsonantStemPositives)) {
        // Dives, Ales and Princeps write the nominative as t1 minus its last letter plus -s, with
        // (t+s) added except for Princeps. rare puts each neuter form in parentheses, so Dives
        // gives (Dive-s  (t+s)).
        const std::string n = dropLast(t1, 1) + "-s" + (t1 == "Princeps" ? "" : "  (t+s)");
        auto rare = [](const std::string& form) { return "(" + form + ")"; };
        for (Cell c : {Cell::NomSg, Cell::VocSg}) setRow(t, c, n, n, rare(n));
        setRow(t, Cell::AccSg, s + "-em", s + "-em", rare(n));
        for (const auto& [cell, ending] :
             {std::pair{Cell::GenSg, "-is"}, std::pair{Cell::DatSg, "-i"},
              std::pair{Cell::AblSg, "-e"}, std::pair{Cell::GenPl, "-um"},
              std::pair{Cell::DatPl, "-ibus"}})
            setRow(t, cell, s + ending, s + ending, rare(s + ending));
        for (Cell c : {Cell::NomPl, Cell::AccPl})
            setRow(t, c, s + "-es", s + "-es", rare(s + "-a"));
    }
    return d;
}

// ------------------------------------------------------------ comparative degree

DegreeForms comparativeDegree(std::string_view t1, std::string_view t2, std::string_view stem) {
    DegreeForms d;
    // Adjectives in -eus, -ius or -uus get only the analytic captions and message, with no stem
    // and no forms.
    if (endsWithAny(t1, kAnalyticEndings)) {
        d.part1 = "MORFOLOGÍA ANALÍTICA";
        d.part2 = "Adverbio:   MAGIS / PLUS  +";
        d.part3 = "ADJETIVO EN GRADO POSITIVO";
        d.message = kAnalyticDegreesMessage;
        return d;
    }
    // regular sets the stem to the base plus the suffix: Altus gives Alt-ior-, Veteris gives
    // Veter-ior-, and a dicus compound gets -ent-ior-.
    auto regular = [&](const std::string& base, const char* morpheme = kComparativeMorpheme,
                       const char* suffix = "-ior-") {
        d.stem = base + suffix;
        d.part1 = lexemeBaseCaption(base);
        d.part2 = morpheme;
    };
    if (regularInUs(t1) || t1.ends_with("is")) {
        regular(dropLast(t1, 2));
    } else if ((t1.ends_with("er") && t2.ends_with("is")) || isOneOf(t1, kConsonantStemPositives) ||
               t1 == "Vetus") {
        regular(dropLast(t2, 2));
    } else if (t1.ends_with("er") && t2.ends_with("a")) {
        regular(dropLast(t2, 1));
    } else if ((t1.ends_with("ns") && t2.ends_with("ntis")) ||
               (t1.ends_with("x") && t2.ends_with("is")) || t1 == "Par") {
        regular(dropLast(t2, 2));
    } else if (endsWithAny(t1, kEntiorEndings)) {
        regular(dropLast(t1, 2), "Morfema de Compar.:  -ent-IOR-", "-ent-ior-");
    } else if (t1 == "Multus") {
        d.stem = "Plu-r-";
        d.part1 = "FORMACIÓN IRREGULAR";
        d.part2 = "Lexema + Morf.:     PLUR-";
    } else {
        // Bonus, Malus, Parvus and Magnus take their stems from the table; a word found nowhere
        // keeps stem, part1 and part2 unset.
        for (const auto& irregular : kIrregularComparatives)
            if (t1 == irregular.word) {
                d.stem = irregular.stem;
                d.part1 = "FORMACIÓN IRREGULAR";
                d.part2 = irregular.part2;
            }
    }
    d.part3 = "Term. (3ª decl. en consonante)";

    // A word that fits no row keeps the screen's stem.
    const std::string s = d.stem.value_or(std::string(stem));
    CaseTable& t = d.forms;
    std::string neuter;
    // The neuter drops the five characters -ior- from the stem: Alt-ior- gives Alt-ius and
    // Mel-ior- gives Mel-ius. Parvus gets Min-us and Multus gets Plus.
    if (t1 == "Parvus")
        neuter = dropLast(s, 5) + "-us";
    else if (t1 == "Multus")
        neuter = "Plus";
    else
        neuter = dropLast(s, 5) + "-ius";
    for (Cell c : {Cell::NomSg, Cell::VocSg, Cell::AccSg}) t.set(Column::Neuter, c, neuter);
    for (Column column : {Column::First, Column::Feminine}) {
        // Multus has no masculine or feminine singular, but its neuter genitive, dative and
        // ablative are still written below.
        if (t1 == "Multus") {
            for (Cell c : kSingularCells) t.set(column, c, {});
            continue;
        }
        // The masculine and feminine nominative drop the stem's final hyphen: Alt-ior- gives
        // Alt-ior, then Alt-ior-em, Alt-ior-is and so on.
        t.set(column, Cell::NomSg, dropLast(s, 1));
        t.set(column, Cell::VocSg, dropLast(s, 1));
        t.set(column, Cell::AccSg, s + "em");
        t.set(column, Cell::GenSg, s + "is");
        t.set(column, Cell::DatSg, s + "i");
        t.set(column, Cell::AblSg, s + "e");
    }
    t.set(Column::Neuter, Cell::GenSg, s + "is");
    t.set(Column::Neuter, Cell::DatSg, s + "i");
    t.set(Column::Neuter, Cell::AblSg, s + "e");
    for (Cell c : {Cell::NomPl, Cell::AccPl}) setRow(t, c, s + "es", s + "es", s + "a");
    t.setAll(Cell::GenPl, s + "um");
    t.setAll(Cell::DatPl, s + "ibus");
    return d;
}

// ------------------------------------------------------------- superlative degree

DegreeForms superlativeDegree(std::string_view t1, std::string_view t2, std::string_view stem) {
    DegreeForms d;
    if (endsWithAny(t1, kAnalyticEndings)) {
        d.part1 = "MORFOLOGÍA ANALÍTICA";
        d.part2 = "Adverbio:     MAXIME  +";
        d.part3 = "ADJETIVO EN GRADO POSITIVO";
        d.message = kAnalyticDegreesMessage;
        return d;
    }
    auto set = [&](std::string newStem, std::string part1, const char* part2) {
        d.stem = std::move(newStem);
        d.part1 = std::move(part1);
        d.part2 = part2;
    };
    // The order matters. -ilis words are held back from the -issim- row so they reach the -lim-
    // row below (Facilis gives Facil-lim-). Every -er word takes -rim- (Acer gives Acer-rim-)
    // before the one-ending row is reached.
    if (regularInUs(t1) || (t1.ends_with("is") && !t1.ends_with("ilis"))) {
        set(dropLast(t1, 2) + "-issim-", lexemeBaseCaption(dropLast(t1, 2)),
            "Morfema de Superl.:     -ISSIM-");
    } else if (t1.ends_with("er")) {
        set(std::string(t1) + "-rim-", lexemeBaseCaption(t1), "Morfema de Superl.:     -RIM-");
    } else if (t1 == "Vetus") {
        set(dropLast(t2, 2) + "-rim-", lexemeBaseCaption(dropLast(t2, 2)),
            "Morfema de Superl.:     -RIM-");
    } else if (t1 == "Multus") {
        set("Plu-rim-", "Lexema base (irregular)  PLU-", "Morfema de Superl.:     -RIM-");
    } else if (t1.ends_with("ilis")) {
        set(dropLast(t1, 2) + "-lim-", lexemeBaseCaption(dropLast(t1, 2)),
            "Morfema de Superl.:     -LIM-");
    } else if ((t1.ends_with("ns") && t2.ends_with("ntis")) ||
               (hasOneEndingXEnding(t1) && t2.ends_with("is")) ||
               isOneOf(t1, {"Par", "Locuples", "Dives", "Ales", "Princeps"})) {
        set(dropLast(t2, 2) + "-issim-", lexemeBaseCaption(dropLast(t2, 2)),
            "Morfema de Superl.:     -ISSIM-");
    } else if (endsWithAny(t1, kEntiorEndings)) {
        set(dropLast(t1, 2) + "-ent-issim-", lexemeBaseCaption(dropLast(t1, 2)),
            "Morfema de Superl.:  -ent-ISSIM-");
    } else {
        // Bonus, Malus, Parvus and Magnus take their stems here; any other word leaves the stem
        // and captions unset.
        for (const auto& irregular : kIrregularSuperlatives)
            if (t1 == irregular.word) set(irregular.stem, "FORMACIÓN IRREGULAR", irregular.part2);
    }
    d.part3 = "Term. (1ª y 2ª decl.)";
    // Appends the ten superlative rows to the stem: Alt-issim- gives Alt-issim-us, Alt-issim-a,
    // Alt-issim-um. A word matched by no row uses the screen's stem.
    appendRows(d.forms, d.stem.value_or(std::string(stem)), kSuperlativeEndings);
    return d;
}

}  // namespace latin::nominal
