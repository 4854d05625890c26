// Every noun and adjective of the dictionary, typed into the noun and
// adjective screen as a pupil copies its enunciado: the screen must analyse it
// into the class and declension the dictionary gives it, and show a noun with
// the gender its entry marks. A pupil who checks a word in the dictionary and
// reads a different class or gender on the screen would trust neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../core/nominal/nominal_pupil.hpp"
#include "core/dictionary/enunciado_of.hpp"
#include "data/database.hpp"

namespace latin::testing {
namespace {

// A dictionary row reduced to what these tests check; row is the position in the whole tabladic
// table, so failure messages point at the stored row and not at an index in the filtered list.
struct Entry {
    long row = 0;
    std::string head;  // NOMBRE (capitals)
    std::string text;  // TRADUCCION
    int code = 0;      // CLAVE1
};

// Reads tabladic once per test process, on first use, and keeps only nouns (codes 11 to 15) and
// the adjectives of codes 21 and 22; code 23 and the verb and invariable classes are left out.
const std::vector<Entry>& nominalEntries() {
    static const std::vector<Entry> nominals = [] {
        std::vector<Entry> out;
        const auto db = data::Database::open(std::string(QUIRENDA_TEST_DATA_DIR) + "/basedic.mdb");
        data::Recordset rs = db.select("tabladic");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            Entry e;
            e.row = rs.absolutePosition();
            e.head = rs.field("NOMBRE");
            e.text = rs.field("TRADUCCION");
            e.code = std::stoi(rs.field("CLAVE1"));
            // The adjective codes 21 and 22 are listed one by one because 23 lies in the same
            // range.
            if ((e.code > 10 && e.code < 16) || e.code == 21 || e.code == 22)
                out.push_back(std::move(e));
        }
        return out;
    }();
    return nominals;
}

// Every failure message carries row, headword, text and code, so a failing entry can be found in
// the file.
std::string name(const Entry& e) {
    return "row " + std::to_string(e.row) + " " + e.head + " | " + e.text + " | " +
           std::to_string(e.code);
}

// The forms an entry's enunciado names, headword first, in capitals, as the
// dictionary's own reader writes them out for the screens.
std::optional<std::vector<std::string>> enunciadoForms(const Entry& e) {
    // nominalParts takes only the headword and the text; an empty optional means the text cannot
    // be written out as forms.
    return dictionary::nominalParts(e.head, e.text);
}

// The expected forms show how endings are joined: a hyphenated ending takes over the headword's
// tail where they overlap (ARTIFEX with -ICIS gives ARTIFICIS, PULCHER with -CHRA gives PULCHRA),
// a full form such as AERIS is used as written, the gender mark and a parenthesised variant add
// nothing, and text without a colon gives no forms.
TEST(DictionaryNominals, EnunciadosExpandIntoTheFormsThePupilTypes) {
    using Forms = std::vector<std::string>;
    struct Case {
        const char* head;
        const char* text;
        std::optional<Forms> forms;
    };
    const Case cases[] = {
        {"ROSA", "-AE (F): rosa", Forms{"ROSA", "ROSAE"}},
        {"ANIMUS", "-I (M): espíritu", Forms{"ANIMUS", "ANIMI"}},
        {"ADVERSARIUS", "-II (M): adversario", Forms{"ADVERSARIUS", "ADVERSARII"}},
        {"ARMA", "-ORUM (N): armas", Forms{"ARMA", "ARMORUM"}},
        {"ACCUSATIO", "-ONIS (F): acusación", Forms{"ACCUSATIO", "ACCUSATIONIS"}},
        {"ACCUSATOR", "-ORIS (M): acusador", Forms{"ACCUSATOR", "ACCUSATORIS"}},
        {"AGMEN", "-INIS (N): columna", Forms{"AGMEN", "AGMINIS"}},
        {"ARTIFEX", "-ICIS (M): artista", Forms{"ARTIFEX", "ARTIFICIS"}},
        {"CORPUS", "-ORIS (N): cuerpo", Forms{"CORPUS", "CORPORIS"}},
        {"AEDES", "-IS (F): templo", Forms{"AEDES", "AEDIS"}},
        {"ACIES", "-EI (F): filo", Forms{"ACIES", "ACIEI"}},
        {"AER", "AERIS (M): aire", Forms{"AER", "AERIS"}},
        {"BONUS", "-A,-UM: bueno", Forms{"BONUS", "BONA", "BONUM"}},
        {"PULCHER", "-CHRA, -CHRUM: hermoso", Forms{"PULCHER", "PULCHRA", "PULCHRUM"}},
        {"FORTIS", "-E: fuerte", Forms{"FORTIS", "FORTE"}},
        {"ACER", "ACRIS, ACRE: agudo", Forms{"ACER", "ACRIS", "ACRE"}},
        {"COMPLURES", "COMPLURA (COMPLURIA): varios", Forms{"COMPLURES", "COMPLURA"}},
        {"CENTUM", "(INDECL.): cien", Forms{"CENTUM"}},
        {"ROSA", "rosa", std::nullopt},
    };
    for (const auto& c : cases) {
        // Row and code are zero because only the headword and text reach nominalParts.
        const Entry e{0, c.head, c.text, 0};
        EXPECT_EQ(enunciadoForms(e), c.forms) << c.head << " | " << c.text;
    }
}

// What the screen showed for an enunciado.
struct Analysis {
    std::vector<std::string> messages;
    std::string palabra;
    std::string declinacion;
};

// The forms typed as a pupil types them: each box in turn, Enter unless the
// screen already shows the form, then "S&eguir" if it is shown. A form whose
// box the screen has hidden cannot be typed.
Analysis analyse(const std::vector<std::string>& forms) {
    // A fresh Pupil on the noun screen for each enunciado, so one entry's typing cannot affect the
    // next.
    Pupil p;
    p.nounScreen();
    Analysis a;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        // A form typed earlier may have sent the pupil off the learning screen; the loop then
        // stops, and the screen switch is recorded below.
        if (p.active()->name() != screens::kAprender) break;
        const std::string box = "Text" + std::to_string(i + 1);
        // A box that already holds the form, written as normalizeBox writes it, is not typed
        // again.
        if (p.caption(box) == normalizeBox(forms[i])) continue;
        // A hidden box means the screen has already decided the word takes fewer forms; the
        // analysis stops with that as its only message.
        if (!p.shown(box)) {
            a.messages.push_back("no box shown for the form " + forms[i]);
            return a;
        }
        p.type(box, forms[i]);
        // Enter is pressed only if typing left the pupil on the learning screen.
        if (p.active()->name() == screens::kAprender) p.enter(box);
    }
    // Clicking Vale, when it is shown, completes the analysis so the class and declension captions
    // are filled.
    if (p.active()->name() == screens::kAprender && p.shown("Vale")) p.click("Vale");
    for (const auto& m : p.messages()) a.messages.push_back(m);
    // Leaving the learning screen counts as a failure and is reported as a message, since the
    // captions below would belong to another screen.
    if (p.active()->name() != screens::kAprender) {
        a.messages.push_back("went to screen " + p.active()->name());
        return a;
    }
    a.palabra = p.caption("Palabra");
    a.declinacion = p.caption("Declinacion");
    return a;
}

bool has(const std::string& s, std::string_view part) {
    return s.find(part) != std::string::npos;
}

// What the dictionary says the screen must show: the declension caption and
// whether the class caption names a noun or an adjective.
std::string expectedDeclension(int code) {
    // Codes 13 and 22 both expect the third declension, and 21 falls to the default 1ª/2ª caption.
    // The spacing must match the caption exactly: two spaces before a single ordinal, one before
    // "1ª/2ª".
    switch (code) {
        case 11:
            return "DECLINACIÓN  1ª";
        case 12:
            return "DECLINACIÓN  2ª";
        case 13:
        case 22:
            return "DECLINACIÓN  3ª";
        case 14:
            return "DECLINACIÓN  4ª";
        case 15:
            return "DECLINACIÓN  5ª";
        default:
            return "DECLINACIÓN 1ª/2ª";
    }
}

// Both spellings are accepted because the screen's class captions use either case.
bool captionNamesNoun(const std::string& palabra) {
    return has(palabra, "Sustantivo") || has(palabra, "SUSTANTIVO");
}
bool captionNamesAdjective(const std::string& palabra) {
    return has(palabra, "ADJETIVO") || has(palabra, "Adjetivo");
}

// The genders an entry marks before its colon: "(M)", "(F)", "(N)", or both
// masculine and feminine for the nouns of common gender.
std::string markedGenders(const Entry& e) {
    // With no colon, find gives npos and the whole text is searched. An entry with none of the
    // four marks returns an empty string, which the gender test treats as a fault of the entry.
    const std::string head = e.text.substr(0, e.text.find(':'));
    if (head.ends_with("(M. Y F.)")) return "MF";
    if (head.ends_with("(M)")) return "M";
    if (head.ends_with("(F)")) return "F";
    if (head.ends_with("(N)")) return "N";
    return "";
}

// The genders the gender caption allows: "Sustantivo FEM. o masc." (first
// declension) and "Sustantivo MASC. o FEM." (dies) name both.
std::string shownGenders(const std::string& palabra) {
    // Letters are added in the order M, F, N, so "Sustantivo FEM. o masc." and "Sustantivo MASC. o
    // FEM." both give "MF".
    std::string g;
    if (has(palabra, "MASCULINO") || has(palabra, "MASC.") || has(palabra, "masc.")) g += "M";
    if (has(palabra, "FEMENINO") || has(palabra, "FEM.")) g += "F";
    if (has(palabra, "NEUTRO")) g += "N";
    return g;
}

// The genders agree when any marked gender appears among the shown ones: marked "MF" and shown "F"
// agree, while marked "N" and shown "" do not. An empty mark never agrees.
bool gendersAgree(const std::string& marked, const std::string& shown) {
    return std::any_of(marked.begin(), marked.end(),
                       [&](char g) { return shown.find(g) != std::string::npos; });
}

// Entries the screen analyses otherwise although the dictionary is right, and
// why. An entry is known by its headword and class.
struct Exception {
    const char* head;
    int code;
    const char* reason;
};

// The reason texts are shared by many entries and appear only in the message of the
// stale-exception test.
constexpr const char* kParticiple =
    "a participle in -ns: the enunciado rules make every word in -ns, -ntis an adjective unless "
    "it is named as a noun, and amans is the model of the participles";
constexpr const char* kOneEndingNotNamed =
    "an adjective of one ending whose ending is not among those the rules name (-elix, -plex, "
    "-trox, -nax, -rax, -allax, -dax, -umax, -quax): with a genitive in -is it is taken for a "
    "noun";

constexpr const char* kNounInNsNotNamed =
    "a noun in -ns, -ntis that the rules do not name among the nouns in -ns (mens, gens, parens): "
    "its enunciado reads as an adjective of one ending";

constexpr const char* kAdjectiveOfANounInNs =
    "the adjective beside a noun in -ns that the rules name among the nouns (infans): its "
    "enunciado reads as the noun's";
constexpr const char* kNounInAx =
    "a noun in -ax whose ending the rules name among the adjectives of one ending (audax, "
    "ferax): its enunciado reads as an adjective's";

constexpr const char* kThreeEndingsInTer =
    "adjective of three endings in -ter: the second box gives a neuter to no first form in "
    "-ter, which keeps pater, mater and frater nouns, and hides the third box";

constexpr const char* kGreekFirstInAs =
    "Greek first-declension masculine in -as, -ae: the rules read a first form in -as as a "
    "third-declension noun";
constexpr const char* kNounInNs =
    "a noun in -ns, -ntis that the rules do not name among the nouns in -ns: its genitive "
    "makes it an adjective";
constexpr const char* kNounLikeAdjectiveInX =
    "a noun whose ending the rules name among those of the adjectives of one ending (thorax, "
    "thoracis like ferax, feracis)";

// Entries in this list are skipped by both the class test and the gender test, but each must still
// fail classProblem, or the third test reports it.
const Exception kClassExceptions[] = {
    {"EQUESTER", 22, kThreeEndingsInTer},
    {"AMANS", 13, kParticiple},
    {"FEROX", 22, kOneEndingNotNamed},
    {"INERS", 22, kOneEndingNotNamed},
    {"MEMOR", 22, kOneEndingNotNamed},
    {"PRAECEPS", 22, kOneEndingNotNamed},
    {"PUBES", 22, kOneEndingNotNamed},
    {"ACHERUNS", 13, kNounInNsNotNamed},
    {"ANCEPS", 22, kOneEndingNotNamed},
    {"ARRUNS", 13, kNounInNsNotNamed},
    {"BIDENS", 13, kNounInNsNotNamed},
    {"CAELEBS", 22, kOneEndingNotNamed},
    {"CAPAX", 22, kOneEndingNotNamed},
    {"COMPOS", 22, kOneEndingNotNamed},
    {"CONCORS", 22, kOneEndingNotNamed},
    {"CONTINENS", 13, kNounInNsNotNamed},
    {"DECOLOR", 22, kOneEndingNotNamed},
    {"DEGENER", 22, kOneEndingNotNamed},
    {"DESES", 22, kOneEndingNotNamed},
    {"DICAX", 22, kOneEndingNotNamed},
    {"DISCORS", 22, kOneEndingNotNamed},
    {"DISPAR", 22, kOneEndingNotNamed},
    {"EFFICAX", 22, kOneEndingNotNamed},
    {"EXCORS", 22, kOneEndingNotNamed},
    {"EXPERS", 22, kOneEndingNotNamed},
    {"EXSORS", 22, kOneEndingNotNamed},
    {"FORNAX", 13, kNounInAx},
    {"FUGAX", 22, kOneEndingNotNamed},
    {"GLANS", 13, kNounInNsNotNamed},
    {"HEBES", 22, kOneEndingNotNamed},
    {"IMMEMOR", 22, kOneEndingNotNamed},
    {"IMPAR", 22, kOneEndingNotNamed},
    {"INFANS", 22, kAdjectiveOfANounInNs},
    {"INOPS", 22, kOneEndingNotNamed},
    {"INQUIES", 22, kOneEndingNotNamed},
    {"INSONS", 22, kOneEndingNotNamed},
    {"MEDENS", 13, kParticiple},
    {"MISERICORS", 22, kOneEndingNotNamed},
    {"PEDESTER", 22, kThreeEndingsInTer},
    {"PERNIX", 22, kOneEndingNotNamed},
    {"PERVICAX", 22, kOneEndingNotNamed},
    {"PERVIGIL", 22, kOneEndingNotNamed},
    {"PRAEGNAS", 22, kOneEndingNotNamed},
    {"PROCAX", 22, kOneEndingNotNamed},
    {"QUADRANS", 13, kNounInNs},
    {"RAPAX", 22, kOneEndingNotNamed},
    {"REDUX", 22, kOneEndingNotNamed},
    {"RUDENS", 13, kNounInNs},
    {"SAGAX", 22, kOneEndingNotNamed},
    {"SEMINEX", 22, kOneEndingNotNamed},
    {"SOCORS", 22, kOneEndingNotNamed},
    {"SOLLERS", 22, kOneEndingNotNamed},
    {"SONS", 22, kOneEndingNotNamed},
    {"SOSPES", 22, kOneEndingNotNamed},
    {"SUPERSTES", 22, kOneEndingNotNamed},
    {"TERES", 22, kOneEndingNotNamed},
    {"THORAX", 13, kNounLikeAdjectiveInX},
    {"TIBURS", 22, kOneEndingNotNamed},
    {"TRUX", 22, kOneEndingNotNamed},
    {"UBER", 22, kOneEndingNotNamed},
    {"VALENS", 13, kNounInNs},
    {"VECORS", 22, kOneEndingNotNamed},
    {"VELOX", 22, kOneEndingNotNamed},
    {"VIGIL", 22, kOneEndingNotNamed},
    {"VIVAX", 22, kOneEndingNotNamed},
};

// Nouns whose gender the rules give otherwise, and why. The gender rules name
// every common noun of the school years that their endings would get wrong;
// what is left are the words of the authors' texts whose gender goes by
// meaning (a man's, a woman's, a tree's, a town's name) or that no list names.
constexpr const char* kMasculineByMeaning =
    "a man's, a god's, a people's or a river's name, masculine by meaning: the gender rule of its "
    "ending makes it feminine";
// This reason and the ones after it explain why an entry's marked gender and the gender shown on
// screen differ.
constexpr const char* kFeminineByMeaning =
    "a woman's, a goddess's, a tree's, a plant's, a town's, a country's or an island's name, "
    "feminine by meaning: the gender rule of its ending makes it masculine";
constexpr const char* kMasculineNotListed =
    "a masculine noun whose ending the gender rules make feminine and that their lists of "
    "masculines (masculine i-stems, masculine consonant stems) do not name";
constexpr const char* kFeminineNotListed =
    "a feminine noun whose ending the gender rules make masculine and that their lists of "
    "feminines (in -es, -or, -er, second and fourth declension) do not name";
constexpr const char* kNeuterByTheRules =
    "a masculine or feminine consonant stem whose ending (-eps, -ops, -ur, -ys, -en, -in) the "
    "gender "
    "rules name neither among the masculines nor among the feminines: they make it a neuter and "
    "decline it so";
constexpr const char* kNeuterNotListed =
    "a neuter noun whose ending the gender rules make masculine or feminine and that their lists "
    "of neuters (in -er, -or, -us) do not name";
constexpr const char* kNameInAlOrAr =
    "a name in -al or -ar, a consonant stem: the rules take every word in -al or -ar that their "
    "list of consonant stems in -ar does not name for a neuter i-stem (animal, calcar), and "
    "decline it so";
constexpr const char* kCommonByMeaning =
    "of common gender by its meaning (a person, man or woman), which the gender rules, reading "
    "its ending, do not see";
constexpr const char* kGenderOfTheWord =
    "its gender goes against the rule of its ending, and the rules do not name it";
// Entries here are skipped only by the gender test; the class test still checks their class and
// declension.
const Exception kGenderExceptions[] = {
    {"ABIES", 13, kFeminineByMeaning},
    {"ACHILLES", 13, kMasculineByMeaning},
    {"ACINACES", 13, kMasculineNotListed},
    {"ADHERBAL", 13, kNameInAlOrAr},
    {"AEDILIS", 13, kMasculineNotListed},
    {"AEGYPTUS", 12, kFeminineByMeaning},
    {"AESCHINES", 13, kMasculineByMeaning},
    {"AESCHRIO", 13, kMasculineByMeaning},
    {"AGRESTIS", 13, kMasculineNotListed},
    {"AIAX", 13, kMasculineByMeaning},
    {"ALNUS", 12, kFeminineByMeaning},
    {"AMAZONES", 13, kFeminineByMeaning},
    {"AMBIORIX", 13, kMasculineByMeaning},
    {"ANIO", 13, kMasculineByMeaning},
    {"ANUS", 14, kFeminineNotListed},
    {"ARABS", 13, kMasculineByMeaning},
    {"ARAXES", 13, kMasculineByMeaning},
    {"ARBUTUS", 12, kFeminineByMeaning},
    {"ARIOBARZANES", 13, kMasculineByMeaning},
    {"ARISTIDES", 13, kMasculineByMeaning},
    {"ARISTOTELES", 13, kMasculineByMeaning},
    {"ARSACES", 13, kMasculineByMeaning},
    {"ATREBAS", 13, kMasculineByMeaning},
    {"ATRIENSIS", 13, kMasculineNotListed},
    {"AUCEPS", 13, kNeuterByTheRules},
    {"BOMILCAR", 13, kNameInAlOrAr},
    {"BUXUS", 12, kFeminineByMeaning},
    {"CAEPIO", 13, kMasculineByMeaning},
    {"CALLIS", 13, kMasculineNotListed},
    {"CAPPADOX", 13, kMasculineByMeaning},
    {"CARBASUS", 12, kFeminineNotListed},
    {"CAULIS", 13, kMasculineNotListed},
    {"CEDRUS", 12, kFeminineByMeaning},
    {"CERES", 13, kFeminineByMeaning},
    {"CHLAMYS", 13, kNeuterByTheRules},
    {"CICER", 13, kNeuterNotListed},
    {"CINGETORIX", 13, kMasculineByMeaning},
    {"CLEANTHES", 13, kMasculineByMeaning},
    {"CLEOMENES", 13, kMasculineByMeaning},
    {"COLUS", 14, kFeminineNotListed},
    {"COMPES", 13, kFeminineNotListed},
    {"CONTUBERNALIS", 13, kMasculineNotListed},
    {"CORNICEN", 13, kNeuterByTheRules},
    {"CORYLUS", 12, kFeminineByMeaning},
    {"CRYPTOPORTICUS", 14, kFeminineNotListed},
    {"CUPRESSUS", 12, kFeminineByMeaning},
    {"CYCLOPS", 13, kNeuterByTheRules},
    {"CYPRUS", 12, kFeminineByMeaning},
    {"DAPHNIS", 13, kMasculineByMeaning},
    {"DECURIO", 13, kMasculineNotListed},
    {"DELPHIN", 13, kNeuterByTheRules},
    {"DELUS", 12, kFeminineByMeaning},
    {"DEMOSTHENES", 13, kMasculineByMeaning},
    {"DIO", 13, kMasculineByMeaning},
    {"DIOGENES", 13, kMasculineByMeaning},
    {"DIOMEDES", 13, kMasculineByMeaning},
    {"DIS", 13, kMasculineByMeaning},
    {"DUMNORIX", 13, kMasculineByMeaning},
    {"EPHESUS", 12, kFeminineByMeaning},
    {"EPIRUS", 12, kFeminineByMeaning},
    {"EPOREDORIX", 13, kMasculineByMeaning},
    {"ERYX", 13, kMasculineByMeaning},
    {"EUCLIO", 13, kMasculineByMeaning},
    {"EUMENIDES", 13, kFeminineByMeaning},
    {"EUPHRATES", 13, kMasculineByMeaning},
    {"EURIPIDES", 13, kMasculineByMeaning},
    {"FASCIS", 13, kMasculineNotListed},
    {"FLAMEN", 13, kNeuterByTheRules},
    {"FOLLIS", 13, kMasculineNotListed},
    {"FORCEPS", 13, kNeuterByTheRules},
    {"FORNIX", 13, kMasculineNotListed},
    {"FRAXINUS", 12, kFeminineByMeaning},
    {"GADES", 13, kFeminineByMeaning},
    {"GALLIO", 13, kMasculineByMeaning},
    {"GANGES", 13, kMasculineByMeaning},
    {"GLABRIO", 13, kMasculineByMeaning},
    {"HANNIBAL", 13, kNameInAlOrAr},
    {"HEGIO", 13, kMasculineByMeaning},
    {"HEPHAESTIO", 13, kMasculineByMeaning},
    {"HERCULES", 13, kMasculineByMeaning},
    {"HIEMPSAL", 13, kNameInAlOrAr},
    {"HOMUNCIO", 13, kMasculineNotListed},
    {"HYADES", 13, kFeminineByMeaning},
    {"HYDASPES", 13, kMasculineByMeaning},
    {"HYMEN", 13, kNeuterByTheRules},
    {"ILEX", 13, kFeminineByMeaning},
    {"IUNO", 13, kFeminineByMeaning},
    {"LAURUS", 12, kFeminineByMeaning},
    {"LESBUS", 12, kFeminineByMeaning},
    {"LIGO", 13, kMasculineNotListed},
    {"LIGUS", 13, kMasculineByMeaning},
    {"LOTUS", 12, kFeminineByMeaning},
    {"ALCIBIADES", 13, kMasculineByMeaning},
    {"ALPES", 13, kFeminineByMeaning},
    {"ARAR", 13, kNameInAlOrAr},
    {"CIVILIS", 13, kMasculineByMeaning},
    {"EUMENES", 13, kMasculineByMeaning},
    {"HAMILCAR", 13, kNameInAlOrAr},
    {"HASDRUBAL", 13, kNameInAlOrAr},
    {"IPHICRATES", 13, kMasculineByMeaning},
    {"LATERENSIS", 13, kMasculineByMeaning},
    {"MAECENAS", 13, kMasculineByMeaning},
    {"MANCEPS", 13, kMasculineByMeaning},
    {"MAVORS", 13, kMasculineByMeaning},
    {"MEMNON", 13, kMasculineByMeaning},
    {"MILETUS", 12, kFeminineByMeaning},
    {"MITHRIDATES", 13, kMasculineByMeaning},
    {"MULIO", 13, kMasculineByMeaning},
    {"MYRON", 13, kMasculineByMeaning},
    {"MYRTUS", 12, kFeminineByMeaning},
    {"NARDUS", 12, kFeminineByMeaning},
    {"NURUS", 14, kFeminineByMeaning},
    {"OLYMPIO", 13, kMasculineByMeaning},
    {"OPTIMAS", 13, kMasculineByMeaning},
    {"ORESTES", 13, kMasculineByMeaning},
    {"ORGETORIX", 13, kMasculineByMeaning},
    {"ORION", 13, kMasculineByMeaning},
    {"ORNUS", 12, kFeminineByMeaning},
    {"PAEAN", 13, kMasculineByMeaning},
    {"PAELEX", 13, kFeminineByMeaning},
    {"PALAEMON", 13, kMasculineByMeaning},
    {"PAN", 13, kMasculineByMeaning},
    {"PARIS", 13, kMasculineByMeaning},
    {"PATRON", 13, kMasculineByMeaning},
    {"PECTEN", 13, kGenderOfTheWord},
    {"PELEX", 13, kFeminineByMeaning},
    {"PELOPS", 13, kMasculineByMeaning},
    {"PENIS", 13, kGenderOfTheWord},
    {"PERICLES", 13, kMasculineByMeaning},
    {"PERIPHANES", 13, kMasculineByMeaning},
    {"PHALARIS", 13, kMasculineByMeaning},
    {"PHARASMANES", 13, kMasculineByMeaning},
    {"PHARNACES", 13, kMasculineByMeaning},
    {"PHARUS", 12, kFeminineByMeaning},
    {"PHILOCRATES", 13, kMasculineByMeaning},
    {"PHRAATES", 13, kMasculineByMeaning},
    {"PHRYX", 13, kMasculineByMeaning},
    {"PIERIDES", 13, kFeminineByMeaning},
    {"PIRUS", 12, kFeminineByMeaning},
    {"PLATANUS", 12, kFeminineByMeaning},
    {"PLUTON", 13, kMasculineByMeaning},
    {"POLEMON", 13, kMasculineByMeaning},
    {"POLLIO", 13, kMasculineByMeaning},
    {"POLLUX", 13, kMasculineByMeaning},
    {"PRIMIPILARIS", 13, kMasculineByMeaning},
    {"PROCONSUL", 13, kMasculineByMeaning},
    {"PUGIL", 13, kMasculineByMeaning},
    {"QUIRIS", 13, kMasculineByMeaning},
    {"REMEX", 13, kMasculineByMeaning},
    {"REQUIES", 13, kGenderOfTheWord},
    {"RHESCUPORIS", 13, kMasculineByMeaning},
    {"RHODUS", 12, kFeminineByMeaning},
    {"RIVALIS", 13, kMasculineByMeaning},
    {"SACROVIR", 13, kMasculineByMeaning},
    {"SAL", 13, kGenderOfTheWord},
    {"SAMNIS", 13, kMasculineByMeaning},
    {"SAMUS", 12, kFeminineByMeaning},
    {"SATRAPES", 13, kMasculineByMeaning},
    {"SCIPIO", 13, kMasculineByMeaning},
    {"SCORPIO", 13, kGenderOfTheWord},
    {"SEGESTES", 13, kMasculineByMeaning},
    {"SENECIO", 13, kMasculineByMeaning},
    {"SIREN", 13, kFeminineByMeaning},
    {"SOCRATES", 13, kMasculineByMeaning},
    {"SOCRUS", 14, kFeminineByMeaning},
    {"SOLON", 13, kMasculineByMeaning},
    {"SPADO", 13, kMasculineByMeaning},
    {"STRATIPPOCLES", 13, kMasculineByMeaning},
    {"TACFARINAS", 13, kMasculineByMeaning},
    {"TANAIS", 13, kMasculineByMeaning},
    {"TAXUS", 12, kFeminineByMeaning},
    {"TENEDUS", 12, kFeminineByMeaning},
    {"THAPSUS", 12, kFeminineByMeaning},
    {"THEMISTOCLES", 13, kMasculineByMeaning},
    {"THRAEX", 13, kMasculineByMeaning},
    {"THYBRIS", 13, kMasculineByMeaning},
    {"TIBERIS", 13, kMasculineByMeaning},
    {"TIBICEN", 13, kMasculineByMeaning},
    {"TIGRANES", 13, kMasculineByMeaning},
    {"TIMARCHIDES", 13, kMasculineByMeaning},
    {"TIRIDATES", 13, kMasculineByMeaning},
    {"TITAN", 13, kMasculineByMeaning},
    {"TORQUIS", 13, kGenderOfTheWord},
    {"TRIBULIS", 13, kMasculineByMeaning},
    {"TRIMALCHIO", 13, kMasculineByMeaning},
    {"TRIO", 13, kMasculineByMeaning},
    {"TRITON", 13, kMasculineByMeaning},
    {"TUBER", 13, kGenderOfTheWord},
    {"TUBICEN", 13, kMasculineByMeaning},
    {"TURPIO", 13, kMasculineByMeaning},
    {"TURTUR", 13, kGenderOfTheWord},
    {"TYRUS", 12, kFeminineByMeaning},
    {"ULIXES", 13, kMasculineByMeaning},
    {"ULMUS", 12, kFeminineByMeaning},
    {"VECTIS", 13, kGenderOfTheWord},
    {"VENUS", 13, kFeminineByMeaning},
    {"VEPRES", 13, kGenderOfTheWord},
    {"VERCINGETORIX", 13, kMasculineByMeaning},
    {"VERRES", 13, kMasculineByMeaning},
    {"VIGIL", 13, kMasculineByMeaning},
    {"VONONES", 13, kMasculineByMeaning},
    {"XERXES", 13, kMasculineByMeaning},
    {"MARATHON", 13, kGenderOfTheWord},
    {"MILTIADES", 13, kMasculineByMeaning},
    {"PHILEMON", 13, kMasculineByMeaning},
    {"PHOCION", 13, kMasculineByMeaning},
    {"PYGMALION", 13, kMasculineByMeaning},
    {"SINON", 13, kMasculineByMeaning},
    {"TAMESIS", 13, kMasculineByMeaning},
    {"TANAQUIL", 13, kFeminineByMeaning},
    {"TARRACO", 13, kFeminineByMeaning},
    {"VESONTIO", 13, kGenderOfTheWord},
};

// A linear scan over either exception table; the template lets one function take both arrays
// without giving their sizes.
template <std::size_t N>
bool isListed(const Exception (&list)[N], const Entry& e) {
    return std::any_of(std::begin(list), std::end(list),
                       [&](const Exception& x) { return e.head == x.head && e.code == x.code; });
}

// The entries whose enunciado is one word the screen does not decline
// (CENTUM "(INDECL.)").
bool isIndeclinable(const Entry& e) {
    // These entries are skipped because their single form gives the screen nothing to decline.
    return has(e.text, "(INDECL.)");
}

// Problems are checked in order: a refusal first, then the declension caption, then whether the
// class caption names a noun or an adjective; the first one found is returned, and no value means
// the screen got the entry right. Codes below 20 are nouns because nominalEntries keeps only 11 to
// 15, 21 and 22.
std::optional<std::string> classProblem(const Entry& e, const Analysis& a) {
    if (!a.messages.empty()) return "refused: " + a.messages.front();
    if (a.declinacion != expectedDeclension(e.code))
        return "declension \"" + a.declinacion + "\", class \"" + a.palabra + "\"";
    const bool noun = e.code < 20;
    if (noun ? !captionNamesNoun(a.palabra) : !captionNamesAdjective(a.palabra))
        return "class \"" + a.palabra + "\"";
    return std::nullopt;
}

TEST(DictionaryNominals, EveryNounAndAdjectiveIsAnalysedIntoItsClassAndDeclension) {
    long checked = 0;
    for (const auto& e : nominalEntries()) {
        // Indeclinable entries and the listed class exceptions are not analysed.
        if (isIndeclinable(e) || isListed(kClassExceptions, e)) continue;
        const auto forms = enunciadoForms(e);
        // Stops the whole test, because every later check depends on having forms to type.
        ASSERT_TRUE(forms) << "enunciado cannot be written out: " << name(e);
        const auto problem = classProblem(e, analyse(*forms));
        EXPECT_FALSE(problem) << name(e) << ": " << problem.value_or("");
        ++checked;
    }
    // The count makes sure the loop really checked most of the dictionary, so an empty or wrongly
    // filtered list cannot pass unnoticed.
    EXPECT_GT(checked, 1000);
}

TEST(DictionaryNominals, EveryNounGetsTheGenderItsEntryMarks) {
    long checked = 0;
    for (const auto& e : nominalEntries()) {
        // code > 20 keeps only nouns; class exceptions are skipped too, because their captions do
        // not name a noun's gender reliably.
        if (e.code > 20 || isIndeclinable(e) || isListed(kClassExceptions, e) ||
            isListed(kGenderExceptions, e))
            continue;
        const std::string marked = markedGenders(e);
        // Every noun that reaches this point must carry a gender mark before its colon.
        ASSERT_FALSE(marked.empty()) << "no gender mark: " << name(e);
        const auto a = analyse(*enunciadoForms(e));
        const std::string shown = shownGenders(a.palabra);
        EXPECT_TRUE(gendersAgree(marked, shown))
            << name(e) << ": marked " << marked << ", shown \"" << a.palabra << "\"";
        ++checked;
    }
    // Same kind of guard as the class test, set to the number of nouns.
    EXPECT_GT(checked, 700);
}

// Each exception must still be an entry of the dictionary and must still fail its own check.
TEST(DictionaryNominals, EveryExceptionIsAnEntryTheScreenStillGetsWrong) {
    // An exception the screen has come to get right, or a word no longer in
    // the dictionary, must leave its list, or it would hide a real fault later.
    const auto& all = nominalEntries();
    auto find = [&](const Exception& x) {
        return std::find_if(all.begin(), all.end(),
                            [&](const Entry& e) { return e.head == x.head && e.code == x.code; });
    };
    for (const auto& x : kClassExceptions) {
        if (!*x.head) continue;
        const auto e = find(x);
        // An exception naming a headword and code no longer in the dictionary stops the test.
        ASSERT_NE(e, all.end()) << "no such entry: " << x.head << " " << x.code;
        const auto forms = enunciadoForms(*e);
        // An entry whose enunciado cannot be written out is not checked here.
        if (!forms) continue;
        // The exception still applies only while classProblem finds something wrong.
        EXPECT_TRUE(classProblem(*e, analyse(*forms)))
            << "analysed right, no longer an exception (" << x.reason << "): " << name(*e);
    }
    for (const auto& x : kGenderExceptions) {
        if (!*x.head) continue;
        const auto e = find(x);
        ASSERT_NE(e, all.end()) << "no such entry: " << x.head << " " << x.code;
        const auto a = analyse(*enunciadoForms(*e));
        // The exception still applies only while the marked and shown genders disagree.
        EXPECT_FALSE(gendersAgree(markedGenders(*e), shownGenders(a.palabra)))
            << "gender right, no longer an exception (" << x.reason << "): " << name(*e);
    }
}

}  // namespace
}  // namespace latin::testing
