// Every verb of the dictionary, typed into the personal forms screen as a pupil
// copies it from the dictionary: the screen must take the enunciado without a
// refusal and derive its stems. A pupil who looks a verb up and gets scolded
// for writing exactly what the dictionary says would trust neither screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../core/verbal/verb_pupil.hpp"
#include "core/dictionary/enunciado_of.hpp"
#include "data/database.hpp"

namespace latin::testing {
namespace {

// One verb row, kept in the dictionary's capitals; row serves only to name the entry in messages.
struct Entry {
    long row = 0;
    std::string head;  // NOMBRE (capitals)
    std::string text;  // TRADUCCION
    int code = 0;      // CLAVE1
};

// The lambda runs once, on first use, and every test shares its result. Only codes 31 to 36
// inclusive are kept as verbs.
const std::vector<Entry>& verbEntries() {
    static const std::vector<Entry> verbs = [] {
        std::vector<Entry> out;
        const auto db = data::Database::open(std::string(QUIRENDA_TEST_DATA_DIR) + "/basedic.mdb");
        data::Recordset rs = db.select("tabladic");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            Entry e;
            // The recordset's position, shown by name() so a failing row can be found in the file.
            e.row = rs.absolutePosition();
            e.head = rs.field("NOMBRE");
            e.text = rs.field("TRADUCCION");
            // std::stoi throws on a CLAVE1 that does not start with a number, ending the test with
            // an exception.
            e.code = std::stoi(rs.field("CLAVE1"));
            if (e.code >= 31 && e.code <= 36) out.push_back(std::move(e));
        }
        return out;
    }();
    return verbs;
}

// Builds the failure label, e.g. "row 12 AMO | -AS, -ARE, -AVI, -ATUM (TR): amar | 31".
std::string name(const Entry& e) {
    return "row " + std::to_string(e.row) + " " + e.head + " | " + e.text + " | " +
           std::to_string(e.code);
}

// "CEPI | (PRET. DE CAPIO)": the entry only sends the pupil to the verb.
bool isPerfectReference(const Entry& e) {
    // "(PRET" anywhere in the text counts, not only at its start.
    return e.text.find("(PRET") != std::string::npos;
}

// Strips spaces only, not tabs; an all-space or empty input gives "". For "  AM " first is 2 and
// the last non-space is 3, so the length is 3 - 2 + 1 = 2 and the result is "AM".
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// How an entry's enunciado is written out lives in the core, beside the
// dictionary screen that shows it.
using dictionary::principalParts;

// Checks how principalParts turns a headword and its text into the forms typed into the boxes, in
// order.
TEST(DictionaryVerbs, EnunciadosExpandIntoTheirPrincipalParts) {
    using Parts = std::vector<std::string>;
    struct Case {
        const char* head;
        const char* text;
        // nullopt means the text cannot be turned into parts at all.
        std::optional<Parts> parts;
    };
    // The cases show a leading hyphen taking its ending onto the headword's stem (AMO with -AS
    // gives AMAS, HORTOR with -ARIS gives HORTARIS), while a part written out in full, as CEPI, is
    // kept as it stands.
    const Case cases[] = {
        {"AMO", "-AS, -ARE, -AVI, -ATUM (TR): amar",
         Parts{"AMO", "AMAS", "AMARE", "AMAVI", "AMATUM"}},
        {"CREO", "-AS, -ARE, -AVI, -ATUM (TR): crear",
         Parts{"CREO", "CREAS", "CREARE", "CREAVI", "CREATUM"}},
        // No colon: the notes end at "TR)".
        {"MONEO", "-ES, -ERE, -UI, -ITUM (TR) advertir, aconsejar",
         Parts{"MONEO", "MONES", "MONERE", "MONUI", "MONITUM"}},
        {"DELEO", "-ES, -ERE, -EVI, -ETUM (TR): destruir",
         Parts{"DELEO", "DELES", "DELERE", "DELEVI", "DELETUM"}},
        {"CAPIO", "-IS, -ERE, CEPI, CAPTUM (TR): coger, tomar",
         Parts{"CAPIO", "CAPIS", "CAPERE", "CEPI", "CAPTUM"}},
        {"AUDIO", "-IS, -IRE, -IVI, -ITUM (TR): oír",
         Parts{"AUDIO", "AUDIS", "AUDIRE", "AUDIVI", "AUDITUM"}},
        {"ABEO", "-IS, -IRE, -II, -ITUM (INTR): irse",
         Parts{"ABEO", "ABIS", "ABIRE", "ABII", "ABITUM"}},
        {"ARGUO", "-IS, -ERE, ARGUI, ARGUTUM (TR): acusar",
         Parts{"ARGUO", "ARGUIS", "ARGUERE", "ARGUI", "ARGUTUM"}},
        {"TIMEO", "-ES, -ERE, -UI (TR): temer", Parts{"TIMEO", "TIMES", "TIMERE", "TIMUI"}},
        {"HORTOR", "-ARIS, -ARI, -ATUS SUM (TR): exhortar, animar",
         Parts{"HORTOR", "HORTARIS", "HORTARI", "HORTATUS SUM"}},
        {"VEREOR", "-ERIS, -ERI, -ITUS SUM (TR): temer",
         Parts{"VEREOR", "VERERIS", "VERERI", "VERITUS SUM"}},
        {"MENTIOR", "-IRIS, -IRI, -ITUS SUM (INTR): mentir",
         Parts{"MENTIOR", "MENTIRIS", "MENTIRI", "MENTITUS SUM"}},
        {"PATIOR", "-ERIS, PATI, PASSUS SUM (TR): sufrir",
         Parts{"PATIOR", "PATERIS", "PATI", "PASSUS SUM"}},
        {"SUM", "ES, ESSE, FUI (INTR): ser, estar, existir", Parts{"SUM", "ES", "ESSE", "FUI"}},
        {"NOLO", "NON VIS, NOLLE, NOLUI (TR): no querer",
         Parts{"NOLO", "NON VIS", "NOLLE", "NOLUI"}},
        // Variants in brackets are not typed; neither are the notes.
        {"ADSUM", "ADES, ADESSE, ADFUI (AFFUI) (INTR): estar presente; ayudar (con dat.)",
         Parts{"ADSUM", "ADES", "ADESSE", "ADFUI"}},
        {"EO", "IS, IRE, IVI (II), ITUM (INTR): ir", Parts{"EO", "IS", "IRE", "IVI", "ITUM"}},
        {"ODI", "ODISSE (DEFECT.) (TR): odiar", Parts{"ODI", "ODISSE"}},
        // A form the verb lacks leaves its box empty.
        {"QUATIO", "-IS, -ERE, -, QUASSUM (TR): sacudir",
         Parts{"QUATIO", "QUATIS", "QUATERE", "", "QUASSUM"}},
        {"ATTOLLO", "-IS, -ERE (TR): levantar", Parts{"ATTOLLO", "ATTOLLIS", "ATTOLLERE"}},
        // An abbreviation on a headword with no ending to replace, an empty
        // part and a text with no enunciado cannot be written out.
        {"DECET", "-ERE, DECUIT (IMPERS.) (INTR): convenir", std::nullopt},
        {"AMO", "-AS, , -AVI (TR): amar", std::nullopt},
        {"AMO", "amar", std::nullopt},
    };
    // std::optional compares equal only when both are empty or both hold the same parts, so an
    // unexpected nullopt fails too.
    for (const auto& c : cases)
        EXPECT_EQ(principalParts(c.head, c.text), c.parts) << c.head << " | " << c.text;
}

// Entries the screen cannot take although the dictionary is right, and why.
// An entry is known by its headword and class, as a headword may name two
// verbs (VOLO "volar" and VOLO "querer").
struct Exception {
    // Headword in the dictionary's capitals, compared exactly.
    const char* head;
    // The class code; it must match too, as a headword may name two verbs.
    int code;
    // Printed only when an exception turns out to be taken by the screen.
    const char* reason;
};

// Reason strings are shared by the table entries and appear only in failure messages.
constexpr const char* kImpersonal =
    "impersonal verb: enunciated in the third person, which the screen's first box does not take";
constexpr const char* kDefective =
    "defective verb: it lacks the forms the enunciado's boxes ask for";
constexpr const char* kNoPerfect = "no perfect: the screen asks for a fourth form in -I";
constexpr const char* kNoSupine =
    "no supine in classical use: with the fifth box shown, \"&Seguir\" asks for a fifth form in "
    "-UM";
constexpr const char* kIrregularHomograph =
    "regular VOLO \"volar\" has the first form of the irregular VOLO \"querer\", whose enunciado "
    "the "
    "screen writes itself, with no box for a supine";

constexpr const char* kDeponentWithoutPerfect =
    "deponent without a perfect in classical use: the screen asks for a fourth form in -US SUM";

// Each entry excuses one headword and code from the main test. The last test checks every entry
// both ways, so one the screen comes to take, or one missing from the dictionary, fails instead of
// hiding a verb.
const Exception kExceptions[] = {
    {"OPORTET", 32, kImpersonal},
    {"TAEDET", 32, kImpersonal},
    {"MISERET", 32, kImpersonal},
    {"LICET", 32, kImpersonal},
    {"PUDET", 32, kImpersonal},
    {"DECET", 32, kImpersonal},
    {"LIBET", 32, kImpersonal},
    {"PAENITET", 32, kImpersonal},
    {"AIO", 36, kDefective},
    {"INQUAM", 36, kDefective},
    {"MEMINI", 33, kDefective},
    {"COEPI", 33, kDefective},
    {"ODI", 35, kDefective},
    {"FERIO", 34, kDefective},
    {"ATTOLLO", 33, kNoPerfect},
    {"EXTOLLO", 33, kNoPerfect},
    {"FURO", 33, kNoPerfect},
    {"IMMINEO", 32, kNoPerfect},
    {"QUATIO", 35, kNoPerfect},
    {"ACCIDO", 33, kNoSupine},
    {"ARCEO", 32, kNoSupine},
    {"CONCIDO", 33, kNoSupine},
    {"CONFUGIO", 35, kNoSupine},
    {"CONSISTO", 33, kNoSupine},
    {"CONSTO", 31, kNoSupine},
    {"DESISTO", 33, kNoSupine},
    {"DISCO", 33, kNoSupine},
    {"EFFUGIO", 35, kNoSupine},
    {"EGEO", 32, kNoSupine},
    {"EXCIDO", 33, kNoSupine},
    {"EXSISTO", 33, kNoSupine},
    {"FLOREO", 32, kNoSupine},
    {"FULGEO", 32, kNoSupine},
    {"HORREO", 32, kNoSupine},
    {"IACEO", 32, kNoSupine},
    {"INCIDO", 33, kNoSupine},
    {"INSTO", 31, kNoSupine},
    {"LATEO", 32, kNoSupine},
    {"METUO", 33, kNoSupine},
    {"OBSTO", 31, kNoSupine},
    {"PATEO", 32, kNoSupine},
    {"PENDEO", 32, kNoSupine},
    {"PERTIMESCO", 33, kNoSupine},
    {"PERTINEO", 32, kNoSupine},
    {"POSCO", 33, kNoSupine},
    {"PROFUGIO", 35, kNoSupine},
    {"REFUGIO", 35, kNoSupine},
    {"RESISTO", 33, kNoSupine},
    {"RESTO", 31, kNoSupine},
    {"SAPIO", 35, kNoSupine},
    {"SILEO", 32, kNoSupine},
    {"STUDEO", 32, kNoSupine},
    {"TIMEO", 32, kNoSupine},
    {"TREMO", 33, kNoSupine},
    {"URGEO", 32, kNoSupine},
    {"VOLO", 31, kIrregularHomograph},
    {"ABHORREO", 32, kNoSupine},
    {"ABNUO", 33, kNoSupine},
    {"ABSISTO", 33, kNoSupine},
    {"ADDISCO", 33, kNoSupine},
    {"ADHAERESCO", 33, kNoSupine},
    {"ADIACEO", 32, kNoSupine},
    {"ADLUO", 33, kNoSupine},
    {"ADSIDO", 33, kNoSupine},
    {"ADSISTO", 33, kNoSupine},
    {"ADSOLEO", 32, kNoPerfect},
    {"ADSTO", 31, kNoSupine},
    {"ADSTREPO", 33, kNoPerfect},
    {"ADTOLLO", 33, kNoPerfect},
    {"ALBEO", 32, kNoPerfect},
    {"ALBESCO", 33, kNoPerfect},
    {"ALGEO", 32, kNoSupine},
    {"AMBIGO", 33, kNoPerfect},
    {"ANGO", 33, kNoSupine},
    {"ANTECELLO", 33, kNoPerfect},
    {"ARDESCO", 33, kNoSupine},
    {"AREO", 32, kNoSupine},
    {"ARESCO", 33, kNoSupine},
    {"AUFUGIO", 35, kNoSupine},
    {"AUGESCO", 33, kNoPerfect},
    {"CALEO", 32, kNoSupine},
    {"CALESCO", 33, kNoSupine},
    {"CALLEO", 32, kNoSupine},
    {"CANDEO", 32, kNoSupine},
    {"CANEO", 32, kNoSupine},
    {"CIRCUMSISTO", 33, kNoSupine},
    {"CIRCUMSONO", 31, kNoPerfect},
    {"CIRCUMSTO", 31, kNoSupine},
    {"CLARESCO", 33, kNoSupine},
    {"CLUEO", 32, kNoPerfect},
    {"COARGUO", 33, kNoSupine},
    {"COLLUCEO", 32, kNoPerfect},
    {"COMBIBO", 33, kNoSupine},
    {"COMPAREO", 32, kNoSupine},
    {"COMPESCO", 33, kNoSupine},
    {"CONCINO", 33, kNoSupine},
    {"CONDISCO", 33, kNoSupine},
    {"CONFLUO", 33, kNoSupine},
    {"CONGRUO", 33, kNoSupine},
    {"CONIVEO", 32, kNoSupine},
    {"CONSENESCO", 33, kNoSupine},
    {"CONSONO", 31, kNoSupine},
    {"CONTICESCO", 33, kNoSupine},
    {"CONTREMO", 33, kNoSupine},
    {"CONVALESCO", 33, kNoSupine},
    {"CORRUO", 33, kNoSupine},
    {"CREBRESCO", 33, kNoSupine},
    {"DECIDO", 33, kNoSupine},
    {"DECUMBO", 33, kNoSupine},
    {"DEDECET", 32, kImpersonal},
    {"DEDISCO", 33, kNoSupine},
    {"DEFLUO", 33, kNoSupine},
    {"DEFUGIO", 35, kNoSupine},
    {"DEGO", 33, kNoSupine},
    {"DEHISCO", 33, kNoPerfect},
    {"DELITESCO", 33, kNoSupine},
    {"DENSEO", 32, kNoPerfect},
    {"DEPENDEO", 32, kNoPerfect},
    {"DEPOSCO", 33, kNoSupine},
    {"DESERVIO", 34, kNoPerfect},
    {"DESIPIO", 35, kNoPerfect},
    {"DIFFLUO", 33, kNoSupine},
    {"DIFFUGIO", 35, kNoSupine},
    {"DINOSCO", 33, kNoPerfect},
    {"DISCREPO", 31, kNoSupine},
    {"DISSILIO", 34, kNoSupine},
    {"DISTO", 31, kNoPerfect},
    {"EBIBO", 33, kNoSupine},
    {"EDISCO", 33, kNoSupine},
    {"EFFERVESCO", 33, kNoSupine},
    {"EFFLUO", 33, kNoSupine},
    {"EFFULGEO", 32, kNoSupine},
    {"ELUCEO", 32, kNoSupine},
    {"EMINEO", 32, kNoSupine},
    {"ENITEO", 32, kNoSupine},
    {"ERUBESCO", 33, kNoSupine},
    {"EVALESCO", 33, kNoSupine},
    {"EVANESCO", 33, kNoSupine},
    {"EXCANDESCO", 33, kNoSupine},
    {"EXCELLO", 33, kNoPerfect},
    {"EXILIO", 34, kNoSupine},
    {"EXPAVESCO", 33, kNoSupine},
    {"EXPOSCO", 33, kNoSupine},
    {"EXSILIO", 34, kNoSupine},
    {"EXSORBEO", 32, kNoSupine},
    {"EXSTO", 31, kNoPerfect},
    {"EXTIMESCO", 33, kNoSupine},
    {"EXTO", 31, kNoPerfect},
    {"FATISCO", 33, kNoPerfect},
    {"FERVEO", 32, kNoSupine},
    {"FERVESCO", 33, kNoPerfect},
    {"FLAVEO", 32, kNoPerfect},
    {"FLORESCO", 33, kNoPerfect},
    {"FRENDO", 33, kNoPerfect},
    {"FRIGEO", 32, kNoPerfect},
    {"FRONDEO", 32, kNoPerfect},
    {"GLISCO", 33, kNoPerfect},
    {"GRAVESCO", 33, kNoPerfect},
    {"HISCO", 33, kNoPerfect},
    {"HORRESCO", 33, kNoSupine},
    {"ILLUCESCO", 33, kNoSupine},
    {"IMPENDEO", 32, kNoPerfect},
    {"INCALESCO", 33, kNoSupine},
    {"INCESSO", 33, kNoSupine},
    {"INCRESCO", 33, kNoSupine},
    {"INDIGEO", 32, kNoSupine},
    {"INDOLESCO", 33, kNoSupine},
    {"INFLUO", 33, kNoSupine},
    {"INGEMISCO", 33, kNoSupine},
    {"INGEMO", 33, kNoSupine},
    {"INGRAVESCO", 33, kNoPerfect},
    {"INGRUO", 33, kNoSupine},
    {"INHORRESCO", 33, kNoSupine},
    {"INSISTO", 33, kNoSupine},
    {"INSONO", 31, kNoSupine},
    {"INTERCIDO", 33, kNoSupine},
    {"INTERFLUO", 33, kNoSupine},
    {"INTERIACEO", 32, kNoPerfect},
    {"INTERNITEO", 32, kNoPerfect},
    {"INTONO", 31, kNoSupine},
    {"INTREMO", 33, kNoPerfect},
    {"INTUMESCO", 33, kNoSupine},
    {"INVETERASCO", 33, kNoSupine},
    {"IRRUO", 33, kNoSupine},
    {"LAMBO", 33, kNoSupine},
    {"LANGUEO", 32, kNoPerfect},
    {"LANGUESCO", 33, kNoSupine},
    {"LINQUO", 33, kNoSupine},
    {"LIQUEO", 32, kNoSupine},
    {"LIQUESCO", 33, kNoPerfect},
    {"LIVEO", 32, kNoPerfect},
    {"LUCEO", 32, kNoSupine},
    {"LUCESCO", 33, kNoSupine},
    {"LUO", 33, kNoSupine},
    {"MADEO", 32, kNoSupine},
    {"MAEREO", 32, kNoPerfect},
    {"MARCEO", 32, kNoPerfect},
    {"MEDEOR", 32, kDeponentWithoutPerfect},
    {"MICO", 31, kNoSupine},
    {"MITESCO", 33, kNoPerfect},
    {"NITEO", 32, kNoSupine},
    {"NO", 31, kNoSupine},
    {"NOTESCO", 33, kNoSupine},
    {"OBMUTESCO", 33, kNoSupine},
    {"OBSTUPESCO", 33, kNoSupine},
    {"OBTINGO", 33, kNoSupine},
    {"OLEO", 32, kNoSupine},
    {"PALLEO", 32, kNoSupine},
    {"PARTURIO", 34, kNoSupine},
    {"PATESCO", 33, kNoSupine},
    {"PAVEO", 32, kNoSupine},
    {"PAVESCO", 33, kNoPerfect},
    {"PAVITO", 31, kNoPerfect},
    {"PERBIBO", 33, kNoSupine},
    {"PERCREBESCO", 33, kNoSupine},
    {"PERDISCO", 33, kNoSupine},
    {"PERFUGIO", 35, kNoSupine},
    {"PERHORRESCO", 33, kNoSupine},
    {"PERLUCEO", 32, kNoSupine},
    {"PERSTO", 31, kNoSupine},
    {"PIGET", 32, kImpersonal},
    {"PLUO", 33, kNoSupine},
    {"POLLEO", 32, kNoPerfect},
    {"PRAECELLO", 33, kNoPerfect},
    {"PRAESAGIO", 34, kNoSupine},
    {"PRAESIDEO", 32, kNoSupine},
    {"PRAEVALEO", 32, kNoSupine},
    {"PROCIDO", 33, kNoSupine},
    {"PROFLUO", 33, kNoSupine},
    {"PROMINEO", 32, kNoSupine},
    {"PROSILIO", 34, kNoSupine},
    {"PROSTO", 31, kNoSupine},
    {"PUBESCO", 33, kNoSupine},
    {"PUTRESCO", 33, kNoPerfect},
    {"RARESCO", 33, kNoPerfect},
    {"RECUBO", 31, kNoPerfect},
    {"RECUMBO", 33, kNoSupine},
    {"REDOLEO", 32, kNoSupine},
    {"REFELLO", 33, kNoSupine},
    {"REFRIGESCO", 33, kNoSupine},
    {"REFULGEO", 32, kNoSupine},
    {"RELUCEO", 32, kNoSupine},
    {"REMINISCOR", 33, kDeponentWithoutPerfect},
    {"REMUGIO", 34, kNoPerfect},
    {"RENIDEO", 32, kNoPerfect},
    {"RENUO", 33, kNoSupine},
    {"REPOSCO", 33, kNoPerfect},
    {"RESIDEO", 32, kNoSupine},
    {"RESIDO", 33, kNoSupine},
    {"RESILIO", 34, kNoSupine},
    {"RESORBEO", 32, kNoPerfect},
    {"RESPUO", 33, kNoSupine},
    {"RETICEO", 32, kNoSupine},
    {"REVIRESCO", 33, kNoSupine},
    {"REVISO", 33, kNoPerfect},
    {"REVIVISCO", 33, kNoSupine},
    {"RIGEO", 32, kNoPerfect},
    {"RUBEO", 32, kNoPerfect},
    {"SALVEO", 32, kNoPerfect},
    {"SECUBO", 31, kNoSupine},
    {"SENESCO", 33, kNoSupine},
    {"SERPO", 33, kNoSupine},
    {"SIDO", 33, kNoSupine},
    {"SITIO", 34, kNoSupine},
    {"SORBEO", 32, kNoSupine},
    {"SORDEO", 32, kNoSupine},
    {"SPLENDEO", 32, kNoSupine},
    {"SQUALEO", 32, kNoSupine},
    {"STERTO", 33, kNoSupine},
    {"STRIDO", 33, kNoSupine},
    {"STUPEO", 32, kNoSupine},
    {"SUBIACEO", 32, kNoSupine},
    {"SUBSIDO", 33, kNoSupine},
    {"SUBSISTO", 33, kNoSupine},
    {"SUBTERFUGIO", 35, kNoSupine},
    {"SUPERFLUO", 33, kNoSupine},
    {"TABESCO", 33, kNoSupine},
    {"TEMNO", 33, kNoPerfect},
    {"TEPEO", 32, kNoSupine},
    {"TORPEO", 32, kNoPerfect},
    {"TRANSFUGIO", 35, kNoSupine},
    {"TRANSILIO", 34, kNoSupine},
    {"TREMESCO", 33, kNoPerfect},
    {"TUMEO", 32, kNoPerfect},
    {"TUMESCO", 33, kNoSupine},
    {"TURGEO", 32, kNoSupine},
    {"UMEO", 32, kNoPerfect},
    {"URGUEO", 32, kNoSupine},
    {"VADO", 33, kNoPerfect},
    {"VALESCO", 33, kNoPerfect},
    {"VANESCO", 33, kNoPerfect},
    {"VERGO", 33, kNoPerfect},
    {"VESCOR", 33, kDeponentWithoutPerfect},
    {"VIGEO", 32, kNoPerfect},
    {"VIREO", 32, kNoSupine},
};

// A linear scan over the whole list for every verb, matching headword and code together.
bool isException(const Entry& e) {
    return std::any_of(std::begin(kExceptions), std::end(kExceptions),
                       [&](const Exception& x) { return e.head == x.head && e.code == x.code; });
}

// The entry typed as a pupil copies it: each box in turn, Enter unless the
// screen filled the next box itself, then "&Seguir" when the screen offers
// it. A full regular enunciado withdraws the button again at its fifth form,
// deriving the stems as it is typed; the check the button makes is run on it
// all the same, as the pupil could have asked for it. Verbs whose enunciado
// the screen writes itself, and deponents, are never offered the button.
// What went wrong, or nothing.
std::optional<std::string> replay(const std::vector<std::string>& parts) {
    // More than five forms is refused before anything is typed.
    if (parts.size() > 5) return "more than five forms";
    // A fresh screen each time, so nothing typed for one verb carries into the next.
    VerbPupil p;
    // Tracks the Vale control, which may appear and then be withdrawn while later boxes are typed.
    bool offered = false;  // "&Seguir" shown at some point
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Parts map one to one onto Text1 to Text5.
        const std::string box = "Text" + std::to_string(i + 1);
        // An empty part, a form the verb lacks, leaves its box untouched and is not checked for
        // visibility.
        if (parts[i].empty()) continue;
        // A part the screen shows no box for is an error, not a skip.
        if (!p.visible(box)) return "no box shown for the form " + parts[i];
        const std::string typed = normalizeBox(parts[i]);
        // The screen may already have filled the box; when its caption normalises to the same
        // text, nothing is typed. Both sides go through normalizeBox so spacing or case in the
        // caption cannot cause a needless retype.
        if (normalizeBox(p.caption(box)) == typed) continue;
        const std::string next = "Text" + std::to_string(i + 2);
        // The next box's caption before typing, to tell afterwards whether typing filled it.
        const std::string before = p.form().has(next) ? p.caption(next) : std::string();
        p.type(box, typed);
        offered = offered || p.visible("Vale");
        // If the next box changed, the screen moved on itself and Enter would act a second time.
        // With no next box, as after the last box, no Enter is pressed either.
        if (!p.form().has(next) || p.caption(next) != before) continue;
        // Enter is pressed only after the screen left the next box unchanged.
        p.enter(box);
        offered = offered || p.visible("Vale");
    }
    // Messages from typing are taken first, so those raised by the button can be labelled apart.
    std::vector<std::string> said = p.newMessages();
    // A visible Vale is clicked. If it was shown earlier and withdrawn, seguir() is still called,
    // so the check the button makes runs on every verb that was ever offered it.
    if (p.visible("Vale"))
        p.click("Vale");
    else if (offered)
        p.seguir();
    for (auto& m : p.newMessages()) said.push_back("on \"&Seguir\": " + m);
    // Only the first message is reported, whichever stage raised it.
    if (!said.empty()) return "refused: " + said.front();
    // Once the screen has raised no message, all four stem and class captions must hold text; a
    // caption of spaces counts as empty.
    for (const char* stem : {"TemaPresente", "TemaPerfecto", "TemaSupino", "Conjugacion"})
        if (trimmed(p.caption(stem)).empty()) return std::string("no ") + stem;
    return std::nullopt;
}

// Checks replay itself: a replay that accepted everything would let the dictionary test pass no
// matter what.
TEST(DictionaryVerbs, TheReplayTellsAWrongEnunciadoFromARightOne) {
    // What a slip in the dictionary looks like to the screen: each wrong row
    // must come back with the screen's objection, each right one with none.
    struct Case {
        std::vector<std::string> parts;
        bool taken;
    };
    // Each wrong row differs from a taken one in a single form, so a refusal can only come from
    // that form.
    const Case cases[] = {
        {{"AMO", "AMAS", "AMARE", "AMAVI", "AMATUM"}, true},
        {{"LEGO", "LEGIS", "LEGERE", "LEGI", "LECTUM"}, true},
        {{"SEQUOR", "SEQUERIS", "SEQUI", "SECUTUS SUM"}, true},
        {{"SUM", "ES", "ESSE", "FUI"}, true},
        {{"FIO", "FIS", "FIERI", "FACTUS SUM"}, true},
        {{"AMO", "AMAS", "AMARE", "AMAVIT", "AMATUM"}, false},   // perfect not in -I
        {{"AMO", "AMAS", "AMARE", "AMAVI", "AMATUS"}, false},    // supine not in -UM
        {{"DUCO", "DUCIS", "DUCERE", "DUXI"}, false},            // supine left out
        {{"HORTOR", "HORTARIS", "HORTARI", "HORTATUM"}, false},  // participle without SUM
        {{"AMAS", "AMARE", "AMAVI"}, false},                     // no first form
    };
    for (const auto& c : cases) {
        const auto problem = replay(c.parts);
        // An empty optional means taken, so !problem is compared with taken; the message shows the
        // screen's objection, if any.
        EXPECT_EQ(!problem, c.taken)
            << c.parts.front() << " " << c.parts.back() << ": " << problem.value_or("");
    }
}

// Every verb not excused or a perfect reference must expand into parts and be taken by the screen.
TEST(DictionaryVerbs, EveryVerbIsTakenByThePersonalFormsScreen) {
    long checked = 0;
    for (const auto& e : verbEntries()) {
        if (isPerfectReference(e) || isException(e)) continue;
        const auto parts = principalParts(e.head, e.text);
        // ASSERT stops the test at the first text that cannot be written out, as there is nothing
        // to type for it.
        ASSERT_TRUE(parts) << "enunciado cannot be written out: " << name(e);
        const auto problem = replay(*parts);
        EXPECT_FALSE(problem) << name(e) << ": " << problem.value_or("");
        ++checked;
    }
    // The floor keeps an empty or short read from passing with nothing checked.
    EXPECT_GT(checked, 600);
}

TEST(DictionaryVerbs, EveryExceptionIsAVerbOfTheDictionaryTheScreenStillRefuses) {
    // An exception the screen has come to take, or a verb no longer in the
    // dictionary, must leave the list, or it would hide a real fault later.
    for (const auto& x : kExceptions) {
        // Cached by verbEntries, so reading it inside the loop costs no dictionary access.
        const auto& all = verbEntries();
        // Finds the first row with the same headword and code.
        const auto e = std::find_if(all.begin(), all.end(), [&](const Entry& v) {
            return v.head == x.head && v.code == x.code;
        });
        // An exception no longer in the dictionary stops the test here.
        ASSERT_NE(e, all.end()) << "no such verb in the dictionary: " << x.head << " " << x.code;
        // Perfect references are skipped by the main test, so listing one as an exception would
        // excuse nothing.
        ASSERT_FALSE(isPerfectReference(*e)) << name(*e);
        const auto parts = principalParts(e->head, e->text);
        // An exception whose text cannot be written out passes, as the main test would stop on it
        // too; the DECET case of the first test shows such a text.
        if (!parts) continue;  // not even writable as principal parts
        // replay returns the objection, so a non-empty result means the screen still refuses the
        // verb.
        EXPECT_TRUE(replay(*parts))
            << "taken by the screen, no longer an exception (" << x.reason << "): " << name(*e);
    }
}

}  // namespace
}  // namespace latin::testing
