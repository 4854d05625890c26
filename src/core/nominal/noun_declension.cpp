/*
 * Builds the case table of a noun for each of the five declensions from its first form, its second
 * form and the stem the analysis derived. Each decline function starts from an empty
 * NounDeclension, writes segmented captions (stem, theme vowel, ending) through a Writer that
 * prefixes the stem, and may set gender, stem and theme-vowel captions. Exception lists of whole
 * words or endings pick special rows and genders. The third declension first checks the
 * consonant-stem adjectives, then the i-stems, and otherwise treats the word as a consonant stem.
 * Cells a declension never writes stay without a value.
 */
#include "core/nominal/noun_declension.hpp"

#include <array>

#include "core/common/text.hpp"
#include "core/nominal/word_lists.hpp"

namespace latin::nominal {
namespace {

using Singular =
    std::array<const char*, 6>;  // nominative, vocative, accusative, genitive, dative, ablative
using Plural = std::array<const char*, 4>;  // nominative, accusative, genitive, dative

// Writes stem + segment into a column; a null segment leaves the cell alone.
class Writer {
  public:
    // The stem is copied into a std::string member, so the view passed in need not outlive the
    // Writer; the NounDeclension is held by reference and must.
    Writer(NounDeclension& d, std::string_view stem) : d_(d), stem_(stem) {}
    // With stem "Ros" and segment "-a-m" the cell holds "Ros-a-m".
    void segment(Cell cell, std::string_view seg, Column column = Column::First) {
        d_.forms.set(column, cell, stem_ + std::string(seg));
    }
    // For forms not built on the stem, such as a nominative written as the pupil typed it or the
    // plural of vis on Vir-.
    void whole(Cell cell, std::string caption, Column column = Column::First) {
        d_.forms.set(column, cell, std::move(caption));
    }
    // Replaces whatever this declension wrote in that cell earlier with an empty value; used for
    // plural-only enunciados and for words without a plural.
    void empty(Cell cell, Column column = Column::First) { d_.forms.set(column, cell, {}); }
    // Entry i goes to kSingularCells[i], so the six segments must follow the order nominative,
    // vocative, accusative, genitive, dative, ablative.
    void singular(const Singular& row, Column column = Column::First) {
        for (std::size_t i = 0; i < row.size(); ++i)
            if (row[i]) segment(kSingularCells[i], row[i], column);
    }
    // Only four plural cells exist; the vocative plural shares the nominative cell and the
    // ablative plural shares the dative cell.
    void plural(const Plural& row, Column column = Column::First) {
        for (std::size_t i = 0; i < row.size(); ++i)
            if (row[i]) segment(kPluralCells[i], row[i], column);
    }
    // Used when the enunciado is plural (Divitiae) so no singular row is shown.
    void emptySingular() {
        for (Cell c : kSingularCells) empty(c);
    }
    // Used for words without a plural (Iesus, Mars).
    void emptyPlural() {
        for (Cell c : kPluralCells) empty(c);
    }

  private:
    // The table being filled; every write lands in its forms.
    NounDeclension& d_;
    std::string stem_;
};

// ------------------------------------------------------------ first declension

// Segmented endings of the first declension: lexeme-vowel-ending.
constexpr Singular kFirstSingular{"-a", "-a", "-a-m", "-a-e", "-a-e", "-a"};
// A blank between two hyphens marks the empty theme-vowel slot, so the dative plural reads Ros-
// -is.
constexpr Plural kFirstPlural{"-a-e", "-a-s", "-a-rum", "- -is"};
// Nouns with the old genitive in -as beside -ae.
constexpr std::array<std::string_view, 1> kOldGenitiveInAs{"Familia"};
// Compounds in -cola and -gena with the genitive plural in -um beside -arum.
constexpr std::array<std::string_view, 2> kGenitivePluralInUmEndings{"cola", "gena"};
// Feminines with the dative plural in -abus, to tell them from the masculine.
constexpr std::array<std::string_view, 3> kDativePluralInAbus{"Filia", "Dea", "Serva"};

// ----------------------------------------------------------- second declension

constexpr std::array<std::string_view, 3> kNeuterInUs{"Pelagus", "Virus", "Vulgus"};
// The second-declension words in -us that the gender caption calls feminine rather than masculine.
constexpr std::array<std::string_view, 10> kFeminineSecondInUs{
    "Alvus",     "Humus",     "Paragraphus", "Periodus", "Methodus",
    "Dialectus", "Corinthus", "Pinus",       "Fagus",    "Malus"};
// Plural enunciados of the second declension: t1 in -a with t2 in -orum takes these neuter rows
// (Arma, Armorum); every other plural enunciado takes the masculine rows.
constexpr Plural kSecondPluralNeuterEnunciado{"-a", "-a", "-o-rum", "- -is"};
constexpr Plural kSecondPluralMasculineEnunciado{"-i", "-o-s", "-o-rum", "- -is"};

// ------------------------------------------------------------ third declension

constexpr std::array<std::string_view, 2> kConsonantStemAdjectivesPlain{"Vetus", "Pauper"};
// Their neuter forms are written in parentheses.
constexpr std::array<std::string_view, 3> kConsonantStemAdjectivesNeuterRare{"Dives", "Ales",
                                                                             "Princeps"};
// Words with equal syllables that are nevertheless consonant stems.
constexpr std::array<std::string_view, 6> kParisyllabicConsonantStems{
    "Iuvenis", "Canis", "Panis", "Senex", "Vates", "Volucris"};
// Endings that make a word an i-stem; words in -ar are excluded when listed as consonant stems.
constexpr std::array<std::string_view, 7> kIStemEndings{"ns", "bs", "rs", "rx", "e", "ar", "al"};
// Monosyllables treated as i-stems although their two forms differ in length.
constexpr std::array<std::string_view, 4> kMonosyllabicIStems{"Nox", "Nix", "Mus", "Mas"};
// The i-stems among these endings take the masculine or feminine rows; the rest (-e, -ar, -al) are
// neuter.
constexpr std::array<std::string_view, 6> kMasculineFeminineIStemEndings{"is", "es", "ns",
                                                                         "bs", "rs", "rx"};
// Their accusative singular is -im and ablative -i.
constexpr std::array<std::string_view, 3> kAccusativeInIm{"Vis", "Sitis", "Tussis"};
// These show -em and -e with -im and -i in parentheses.
constexpr std::array<std::string_view, 6> kAccusativeInEmOrIm{"Navis",  "Clavis", "Turris",
                                                              "Febris", "Puppis", "Securis"};
// The masculines among the i-stems, which are feminine by default: the
// textbook masculines in -is and the masculine nouns in -ns.
constexpr std::array<std::string_view, 31> kMasculineIStems{
    "Pons",   "Fons",   "Mons",    "Dens",     "Collis", "Panis",      "Ensis",     "Piscis",
    "Mensis", "Civis",  "Hostis",  "Mus",      "Mas",    "Amnis",      "Axis",      "Canalis",
    "Crinis", "Finis",  "Funis",   "Ignis",    "Orbis",  "Postis",     "Unguis",    "Vermis",
    "Fustis", "Cliens", "Torrens", "Occidens", "Oriens", "Consularis", "Familiaris"};
// The masculines the consonant-stem gender rule would make feminine: by
// meaning (centurio, praedo, senex, iuvenis, canis, exsul, fur, Caesar) or
// by the textbook's list (ordo, cinis ...).
constexpr std::array<std::string_view, 31> kMasculineConsonantStems{
    "Ordo",  "Margo",    "Cardo",  "Dux",     "Rex",        "Calix", "Grex",    "Obex",
    "As",    "Consul",   "Lepus",  "Sol",     "Mus",        "Cinis", "Senex",   "Iuvenis",
    "Canis", "Centurio", "Praedo", "Histrio", "Septentrio", "Pugio", "Papilio", "Curio",
    "Exsul", "Praesul",  "Fur",    "Vultur",  "Caesar",     "Lar",   "Panis"};
// Nouns in -ar that are consonant stems, not neuter i-stems like calcar.
constexpr std::array<std::string_view, 2> kConsonantStemsInAr{"Caesar", "Lar"};
// Masculine or feminine consonant stems whose ending the gender rule does
// not name.
constexpr std::array<std::string_view, 14> kMasculineOrFeminineByName{
    "Hiems", "Consul", "Sol",  "Lepus",  "As",  "Exsul",  "Praesul",
    "Ops",   "Stirps", "Daps", "Caesar", "Fur", "Vultur", "Lar"};
// Neuters in -us, -uris beside the masculines and feminines of that shape
// (tellus, telluris).
constexpr std::array<std::string_view, 5> kNeuterInUsUris{"Ius", "Crus", "Rus", "Tus", "Pus"};
// Feminines among the words in -or and -er, masculine by the rule.
constexpr std::array<std::string_view, 3> kFeminineInOr{"Arbor", "Soror", "Uxor"};
// Words in -er that the consonant-stem rule would call masculine but are feminine.
constexpr std::array<std::string_view, 3> kFeminineInEr{"Mater", "Mulier", "Linter"};
// Neuters in -er, masculine by the rule.
constexpr std::array<std::string_view, 7> kNeuterInEr{"Ver",  "Iter",  "Cadaver", "Verber",
                                                      "Uber", "Piper", "Papaver"};

// Four tests, any one enough: equal length of the two forms (Civis, Civis: 5 and 5; Rex, Regis: 3
// and 5 fails) unless listed as a consonant stem; an i-stem ending outside the -ar exceptions; a
// monosyllabic i-stem; Os, Ossis; or a plural enunciado in -ia, -ium.
bool isIStem(std::string_view t1, std::string_view t2) {
    return (t1.size() == t2.size() && !isOneOf(t1, kParisyllabicConsonantStems)) ||
           (endsWithAny(t1, kIStemEndings) && !isOneOf(t1, kConsonantStemsInAr)) ||
           isOneOf(t1, kMonosyllabicIStems) || t2 == "Ossis" ||
           (t1.ends_with("ia") && t2.ends_with("ium"));
}

// Vetus, Pauper, Dives, Ales, Princeps: whole forms, no hyphens, three
// columns; the rare neuter of Dives, Ales and Princeps goes in parentheses.
NounDeclension consonantStemAdjective(std::string_view t1, std::string_view t2,
                                      std::string_view stem) {
    NounDeclension d;
    const bool rareNeuter = isOneOf(t1, kConsonantStemAdjectivesNeuterRare);
    d.offersDegrees = true;
    d.vocalTematica = rareNeuter ? "Vocal temática:     -   -" : "Vocal temática:   -   -";
    d.parte = upper(dropLast(t2, 2)) + "-";
    d.palabra = "ADJETIVO:  2ª clase";
    const std::string first(t1);
    const std::string s(stem);
    // Every neuter cell of Dives, Ales and Princeps is wrapped, including those that repeat the
    // first form, giving "(Dives)".
    auto neuter = [&](std::string form) { return rareNeuter ? "(" + form + ")" : form; };
    struct Row {
        Cell cell;
        const char* masculineFeminine;  // null: the first form
        const char* neuter;             // null: the first form
    };
    // A null entry stands for the first form itself: nominative and vocative in every column, and
    // the neuter accusative.
    constexpr std::array<Row, 10> kRows{{
        {Cell::NomSg, nullptr, nullptr},
        {Cell::VocSg, nullptr, nullptr},
        {Cell::AccSg, "em", nullptr},
        {Cell::GenSg, "is", "is"},
        {Cell::DatSg, "i", "i"},
        {Cell::AblSg, "e", "e"},
        {Cell::NomPl, "es", "a"},
        {Cell::AccPl, "es", "a"},
        {Cell::GenPl, "um", "um"},
        {Cell::DatPl, "ibus", "ibus"},
    }};
    // Masculine and feminine columns always get the same caption; with a stem Veter the accusative
    // row gives Veterem, Veterem and Vetus.
    for (const auto& row : kRows) {
        const std::string mf = row.masculineFeminine ? s + row.masculineFeminine : first;
        d.forms.set(Column::First, row.cell, mf);
        d.forms.set(Column::Feminine, row.cell, mf);
        d.forms.set(Column::Neuter, row.cell, neuter(row.neuter ? s + row.neuter : first));
    }
    return d;
}

// Masculine and feminine i-stems write their nominative, accusative, ablative and plural
// nominative and accusative in the first branch, neuters in the second; genitives and datives are
// shared afterwards. A plural enunciado in -ia matches neither branch and is fixed up further
// down.
NounDeclension iStem(std::string_view t1, std::string_view t2, std::string_view stem) {
    NounDeclension d;
    Writer w(d, stem);
    const bool pluralEnunciado = t1.ends_with("ia") && t2.ends_with("ium");
    if (endsWithAny(t1, kMasculineFeminineIStemEndings) || isOneOf(t1, kMonosyllabicIStems)) {
        std::string nominative;
        // Urbs: stem plus "- -s". Words in -ns, -rs, -rx take t2 minus three letters, so Montis
        // gives "Mon- -s". Words in -is and -es split out the vowel; anything else (the
        // monosyllables) keeps t1 whole.
        if (t1.ends_with("bs"))
            nominative = std::string(stem) + "- -s";
        else if (endsWithAny(t1, {"ns", "rs", "rx"}))
            nominative = dropLast(t2, 3) + "- -s";  // Mon- -s
        else if (t1.ends_with("is"))
            nominative = std::string(stem) + "-i-s";
        else if (t1.ends_with("es"))
            nominative = std::string(stem) + "-e-s";
        else
            nominative = std::string(t1);
        w.whole(Cell::NomSg, nominative);
        w.whole(Cell::VocSg, nominative);
        // Vis is in the -im list, so its singular is built on the stem while its plural below is
        // written whole on Vir-.
        if (isOneOf(t1, kAccusativeInIm)) {
            w.segment(Cell::AccSg, "-i-m");
            w.segment(Cell::AblSg, "-i");
        } else if (isOneOf(t1, kAccusativeInEmOrIm)) {
            w.segment(Cell::AccSg, "-e-m  (-i-m)");
            w.segment(Cell::AblSg, "-e  (-i)");
        } else {
            w.segment(Cell::AccSg, "-e-m");
            w.segment(Cell::AblSg, "-e");
        }
        if (t1 == "Vis") {
            // The plural of vis is built on vir-.
            w.whole(Cell::NomPl, "Vir-e-s");
            w.whole(Cell::AccPl, "Vir-e-s");
        } else {
            w.segment(Cell::NomPl, "-e-s");
            w.segment(Cell::AccPl, "-e-s  (-i-s)");
        }
        // I-stems default to feminine; only the listed masculines are captioned masculine.
        d.palabra = isOneOf(t1, kMasculineIStems) ? "Sustantivo MASCULINO" : "Sustantivo FEMENINO";
    } else if (endsWithAny(t1, {"e", "ar", "al"}) || t2 == "Ossis") {
        const std::string nominative =
            t1.ends_with("e") ? std::string(stem) + "-e" : std::string(t1);
        for (Cell c : {Cell::NomSg, Cell::VocSg, Cell::AccSg}) w.whole(c, nominative);
        w.segment(Cell::AblSg, "-i");
        w.segment(Cell::NomPl, "-i-a");
        w.segment(Cell::AccPl, "-i-a");
        d.palabra = "SUSTANTIVO NEUTRO";
    }
    w.segment(Cell::GenSg, "-i-s");
    w.segment(Cell::DatSg, "-i");
    if (t1 == "Vis") {
        w.whole(Cell::GenPl, "Vir-i-um");
        w.whole(Cell::DatPl, "Vir-i-bus");
    } else {
        w.segment(Cell::GenPl, "-i-um");
        w.segment(Cell::DatPl, "-i-bus");
    }
    // The plural enunciado reached neither branch above, so its singular is cleared and the neuter
    // plural nominative and accusative are written here.
    if (pluralEnunciado) {
        w.emptySingular();
        w.segment(Cell::NomPl, "-i-a");
        w.segment(Cell::AccPl, "-i-a");
        d.palabra = "SUSTANTIVO NEUTRO (sólo plural)";
    }
    d.vocalTematica = "Vocal temática:  - I -";
    // Drops the genitive ending and adds the theme vowel: Montis gives "MONTI-"; for a plural
    // enunciado three letters go, so Moenium gives "MOENI-".
    d.parte = upper(dropLast(t2, pluralEnunciado ? 3 : 2)) + "I-";
    // Runs last so its caption and empty plural override everything written before.
    if (t1 == "Mars") {
        d.palabra = "SUSTANTIVO MASCULINO (nombre propio: 'Marte')";
        w.emptyPlural();
    }
    return d;
}

// True sends the word to the masculine or feminine rows, false to the neuter rows. Corpus,
// Corporis ends in -us but its genitive is neither -udis, -uris nor -utis, so it is neuter; Nomen
// matches no ending and is neuter.
bool consonantStemIsMasculineOrFeminine(std::string_view t1, std::string_view t2) {
    return (t1.ends_with("os") && t1 != "Os") ||
           (t1.ends_with("or") && !isOneOf(t1, {"Cor", "Marmor", "Aequor"})) ||
           (t1.ends_with("er") && !isOneOf(t1, kNeuterInEr)) ||
           (t1.ends_with("es") && t1 != "Aes") || t1.ends_with("o") ||
           (t1.ends_with("as") && t1 != "Vas") || t1.ends_with("aus") || t1.ends_with("x") ||
           t1.ends_with("is") || (t1.ends_with("us") && t2.ends_with("udis")) ||
           (t1.ends_with("us") && t2.ends_with("uris") && !isOneOf(t1, kNeuterInUsUris)) ||
           (t1.ends_with("us") && t2.ends_with("utis")) || isOneOf(t1, kMasculineOrFeminineByName);
}

// Consulted only after the previous test held; false means feminine. Homo ends in -o outside -io,
// -do, -go and is masculine; Virtus, Virtutis matches nothing here and is feminine; Ratio is
// feminine because -io is excluded.
bool consonantStemIsMasculine(std::string_view t1, std::string_view t2) {
    return (t1.ends_with("os") && t1 != "Dos") ||
           (t1.ends_with("or") && !isOneOf(t1, kFeminineInOr)) ||
           (t1.ends_with("er") && !isOneOf(t1, kFeminineInEr)) ||
           (t1.ends_with("es") && !isOneOf(t1, {"Quies", "Merces", "Seges"})) ||
           (t1.ends_with("o") && t1 != "Caro" && !endsWithAny(t1, {"io", "do", "go"})) ||
           isOneOf(t1, kMasculineConsonantStems) || (t1.ends_with("ex") && t2.ends_with("icis")) ||
           isOneOf(t1, {"Lapis", "Pulvis"}) || (t1.ends_with("guis") && t2.ends_with("nis"));
}

// Iuppiter ends in -er and is masculine, so its nominative and accusative plural are emptied in
// the first branch and its genitive and dative plural further down.
NounDeclension consonantStem(std::string_view t1, std::string_view t2, std::string_view stem) {
    NounDeclension d;
    Writer w(d, stem);
    const bool jupiter = t1 == "Iuppiter";  // no plural
    if (consonantStemIsMasculineOrFeminine(t1, t2)) {
        d.palabra =
            consonantStemIsMasculine(t1, t2) ? "SUSTANTIVO MASCULINO" : "SUSTANTIVO FEMENINO";
        w.segment(Cell::AccSg, "-e-m");
        if (jupiter) {
            w.empty(Cell::NomPl);
            w.empty(Cell::AccPl);
        } else {
            w.segment(Cell::NomPl, "-e-s");
            w.segment(Cell::AccPl, "-e-s");
        }
    } else {
        // Neuters repeat the nominative in the accusative and take "- -a" in the plural.
        w.whole(Cell::AccSg, std::string(t1));
        w.segment(Cell::NomPl, "- -a");
        w.segment(Cell::AccPl, "- -a");
        d.palabra = "SUSTANTIVO NEUTRO";
    }
    w.whole(Cell::NomSg, std::string(t1));
    w.whole(Cell::VocSg, std::string(t1));
    w.segment(Cell::GenSg, "-i-s");
    w.segment(Cell::DatSg, "- -i");
    w.segment(Cell::AblSg, "-e");
    // Bos has irregular genitive and dative plurals, written whole with their own spacing.
    if (t1 == "Bos") {
        w.whole(Cell::GenPl, "Bo - -um");
        w.whole(Cell::DatPl, "Bu - -bus");
    } else if (jupiter) {
        w.empty(Cell::GenPl);
        w.empty(Cell::DatPl);
    } else {
        w.segment(Cell::GenPl, "- -um");
        w.segment(Cell::DatPl, "-i-bus");
    }
    d.vocalTematica = "Vocal temática:     -   -";
    // Regis gives "REG-": the genitive minus its two-letter ending.
    d.parte = upper(dropLast(t2, 2)) + "-";
    return d;
}

// ----------------------------------------------------------- fourth declension

constexpr Singular kDomusSingular{"-u-s", "-u-s", "-u-m", "-u-s (- -i)", "-u-i (-o)", "-u (-o)"};
// Alternatives of domus in parentheses, second-declension forms beside fourth.
constexpr Plural kDomusPlural{"-u-s", "-u-s (-o-s)", "-u-um (-o-rum)", "-i-bus"};
// Iesus keeps -u in every oblique case and has no plural.
constexpr Singular kIesusSingular{"-u-s", "-u", "-u-m", "-u", "-u", "-u"};
constexpr Singular kFourthSingularUs{"-u-s", "-u-s", "-u-m", "-u-s", "-u-i (-u)", "-u"};
constexpr Singular kFourthSingularU{"-u", "-u", "-u", "-u-s", "-u-i (-u)", "-u"};
// The dative plural is left null in both plural rows; declineFourth always writes it from one of
// the dative lists.
constexpr Plural kFourthPluralUs{"-u-s", "-u-s", "-u-um", nullptr};
constexpr Plural kFourthPluralU{"-u-a", "-u-a", "-u-um", nullptr};
// These take -ubus in the dative plural.
constexpr std::array<std::string_view, 5> kDativePluralInUbus{"Acus", "Arcus", "Partus", "Quercus",
                                                              "Tribus"};
// These show -ibus with -ubus in parentheses.
constexpr std::array<std::string_view, 5> kDativePluralInIbusOrUbus{"Artus", "Lacus", "Portus",
                                                                    "Specus", "Genu"};
// Fourth-declension words in -us captioned feminine; the others in -us are masculine.
constexpr std::array<std::string_view, 6> kFeminineFourth{"Manus",    "Tribus", "Idus",
                                                          "Porticus", "Acus",   "Quercus"};

// ------------------------------------------------------------ fifth declension

constexpr Singular kFifthSingular{"-e-s", "-e-s", "-e-m", "-e-i", "-e-i", "-e"};
// The fifth declension has no exceptions here: every word takes these rows.
constexpr Plural kFifthPlural{"-e-s", "-e-s", "-e-rum", "-e-bus"};

}  // namespace

// Both lists hold proper-cased whole words, so the test needs t1 as the analysis normalised it.
bool isConsonantStemAdjective(std::string_view t1) {
    return isOneOf(t1, kConsonantStemAdjectivesPlain) ||
           isOneOf(t1, kConsonantStemAdjectivesNeuterRare);
}

// A first form in -ae is a plural enunciado, so only the plural rows are written. The later
// genitive and dative overrides replace cells the plural row just wrote: Agricola ends in -cola
// and gets "-a-rum(- -um)".
NounDeclension declineFirst(std::string_view t1, std::string_view /*t2*/, std::string_view stem) {
    NounDeclension d;
    Writer w(d, stem);
    if (t1.ends_with("ae")) {
        w.emptySingular();  // plural enunciado
    } else {
        w.singular(kFirstSingular);
        if (isOneOf(t1, kOldGenitiveInAs)) w.segment(Cell::GenSg, "-a-e  (-a-s)");
    }
    w.plural(kFirstPlural);
    if (endsWithAny(t1, kGenitivePluralInUmEndings)) w.segment(Cell::GenPl, "-a-rum(- -um)");
    if (isOneOf(t1, kDativePluralInAbus)) w.segment(Cell::DatPl, "-a-bus");
    return d;
}

// A singular enunciado needs a first form in -um, -us or -r and a second form in -i; anything else
// is read as plural. Arma, Armorum gives the neuter plural; Liberi, Liberorum the masculine one;
// both return with the singular cleared.
NounDeclension declineSecond(std::string_view t1, std::string_view t2, std::string_view stem) {
    NounDeclension d;
    Writer w(d, stem);
    const bool singularEnunciado = endsWithAny(t1, {"um", "us", "r"}) && t2.ends_with("i");
    if (!singularEnunciado) {
        w.emptySingular();
        if (t1.ends_with("a") && t2.ends_with("orum")) {
            w.plural(kSecondPluralNeuterEnunciado);
            d.palabra = "Sustantivo NEUTRO";
        } else {
            w.plural(kSecondPluralMasculineEnunciado);
            d.palabra = "Sustantivo MASCULINO";
        }
        return d;
    }
    // Gerunds (forms in -ndum) show a blank placeholder for the nominative and vocative, no
    // plural, and set the flag the screen uses to hide those cells.
    if (t1.ends_with("ndum")) {
        d.gerund = true;
        d.palabra = "SUSTANTIVO-VERBAL NEUTRO (gerundio)";
        w.whole(Cell::NomSg, "      -");
        w.whole(Cell::VocSg, "      -");
        w.segment(Cell::AccSg, "-u-m");
        w.segment(Cell::GenSg, "- -i");
        w.segment(Cell::DatSg, "-o");
        w.segment(Cell::AblSg, "-o");
        return d;
    }
    // Pelagus, Virus and Vulgus keep -u-s in nominative, vocative and accusative; their plural
    // nominative and accusative are never written and their genitive and dative plural are emptied
    // below.
    const bool neuterInUs = isOneOf(t1, kNeuterInUs);
    const bool deus = t1 == "Deus";
    if (neuterInUs) {
        d.palabra = "SUSTANTIVO NEUTRO";
        for (Cell c : {Cell::NomSg, Cell::VocSg, Cell::AccSg}) w.segment(c, "-u-s");
    } else if (t1.ends_with("us")) {
        w.segment(Cell::NomSg, "-u-s");
        // Words in -ius show -e with the contracted vocative in parentheses; Deus keeps -u-s;
        // others (Dominus) take -e.
        w.segment(Cell::VocSg, t1.ends_with("ius") ? "-e (- -)" : deus ? "-u-s" : "-e");
        w.segment(Cell::AccSg, "-u-m");
        if (deus)
            w.whole(Cell::NomPl, "De- -i / Dii / Di");
        else
            w.segment(Cell::NomPl, "- -i");
        w.segment(Cell::AccPl, "-o-s");
        d.palabra =
            isOneOf(t1, kFeminineSecondInUs) ? "Sustantivo FEMENINO" : "Sustantivo MASCULINO";
    } else if (t1.ends_with("r")) {
        w.whole(Cell::NomSg, std::string(t1));
        w.whole(Cell::VocSg, std::string(t1));
        w.segment(Cell::AccSg, "-u-m");
        w.segment(Cell::NomPl, "- -i");
        w.segment(Cell::AccPl, "-o-s");
        d.palabra = "Sustantivo MASCULINO";
    } else {
        for (Cell c : {Cell::NomSg, Cell::VocSg, Cell::AccSg}) w.segment(c, "-u-m");
        w.segment(Cell::NomPl, "-a");
        w.segment(Cell::AccPl, "-a");
        d.palabra = "SUSTANTIVO NEUTRO";
    }
    // Words in -ius and -ium add the contracted genitive in parentheses.
    w.segment(Cell::GenSg, endsWithAny(t1, {"ius", "ium"}) ? "- -i  (- -)" : "- -i");
    w.segment(Cell::DatSg, "-o");
    w.segment(Cell::AblSg, "-o");
    // Compounds of vir (triumvir, decemvir) keep the old genitive in -um; the
    // capital of "Vir" itself keeps it out of the test.
    if (neuterInUs)
        w.empty(Cell::GenPl);
    else
        w.segment(Cell::GenPl, t1.ends_with("vir") ? "-o-rum (-u-m)" : "-o-rum");
    // Deus writes its three dative plurals whole; others take "- -is".
    if (neuterInUs)
        w.empty(Cell::DatPl);
    else if (deus)
        w.whole(Cell::DatPl, "De- -is / Diis / Dis");
    else
        w.segment(Cell::DatPl, "- -is");
    return d;
}

// The adjective lists are checked first, so those five words never reach the i-stem or
// consonant-stem tests.
NounDeclension declineThird(std::string_view t1, std::string_view t2, std::string_view stem) {
    if (isConsonantStemAdjective(t1)) return consonantStemAdjective(t1, t2, stem);
    if (isIStem(t1, t2)) return iStem(t1, t2, stem);
    return consonantStem(t1, t2, stem);
}

// Domus and Iesus return early with their own rows and gender; every other word is neuter when it
// does not end in -us (Cornu, Genu).
NounDeclension declineFourth(std::string_view t1, std::string_view /*t2*/, std::string_view stem) {
    NounDeclension d;
    Writer w(d, stem);
    if (t1 == "Domus") {
        w.singular(kDomusSingular);
        w.plural(kDomusPlural);
        d.palabra = "Sustantivo FEMENINO";
        return d;
    }
    if (t1 == "Iesus") {
        w.singular(kIesusSingular);
        w.emptyPlural();
        d.palabra = "Sustantivo MASCULINO";
        return d;
    }
    const bool neuter = !t1.ends_with("us");  // cornu, genu
    w.singular(neuter ? kFourthSingularU : kFourthSingularUs);
    w.plural(neuter ? kFourthPluralU : kFourthPluralUs);
    // Exactly one of the three branches writes the dative plural the plural rows left null.
    if (isOneOf(t1, kDativePluralInUbus))
        w.segment(Cell::DatPl, "-u-bus");
    else if (isOneOf(t1, kDativePluralInIbusOrUbus))
        w.segment(Cell::DatPl, "-i-bus (-u-bus)");
    else
        w.segment(Cell::DatPl, "-i-bus");
    // Neuters are captioned neuter; words in -us are feminine only when listed.
    if (neuter)
        d.palabra = "SUSTANTIVO NEUTRO";
    else
        d.palabra = isOneOf(t1, kFeminineFourth) ? "Sustantivo FEMENINO" : "Sustantivo MASCULINO";
    return d;
}

// Only the stem is used, and no gender caption is set, so the caption from the analysis stays as
// it was.
NounDeclension declineFifth(std::string_view /*t1*/, std::string_view /*t2*/,
                            std::string_view stem) {
    NounDeclension d;
    Writer w(d, stem);
    w.singular(kFifthSingular);
    w.plural(kFifthPlural);
    return d;
}

}  // namespace latin::nominal
