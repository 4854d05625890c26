// The irregular verbs screen: option locks, refusals in their order, stored
// present-system forms, perfect-system forms built on the fixed stems, facio
// and fio, and the main window's exit while such screens are open.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "../pupil.hpp"
#include "core/common/grammar.hpp"
#include "core/shell/cli.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"
#include "core/verbal/irregular.hpp"

namespace latin {
namespace {

using Six = std::array<std::string, 6>;
using verbal::IrregularVerb;

// A pupil at a fresh irregular verbs screen.
class IrregularPupil : public testing::ScreenPupil {
  public:
    IrregularPupil() : ScreenPupil(DataPaths{QUIRENDA_TEST_DATA_DIR}) {
        registerVerbalScreens(session());
        screen_ = session().open(screens::kIrregular);
        keepTo(screen_);
    }

    // The options of a code as a pupil clicks them: tense, mood, voice.
    void choose(int code) {
        // Takes a code written as tense × 100 + voice × 10 + mood, with a tense digit of 1 to 6
        // and a mood digit of 1 to 3. A voice digit of 1 clicks Option7 and any other voice digit
        // clicks Option8. For example, 312 clicks Option3, then Option10, then Option7. The tense
        // is clicked first, so a mood that this tense locks keeps the old mood selected. This is
        // why FormsOfEachVerbAndCode asserts the code after choosing.
        static const std::array<const char*, 6> tenses{"Option1", "Option2", "Option3",
                                                       "Option4", "Option5", "Option6"};
        static const std::array<const char*, 3> moods{"Option9", "Option10", "Option11"};
        click(tenses[code / 100 - 1]);
        click(moods[code % 10 - 1]);
        click((code / 10) % 10 == 1 ? "Option7" : "Option8");
    }
    // Reads the choice from the screen itself, as a verbal::Irregular, and turns its key into the
    // same three-digit numbering that choose() takes. It returns 0 when the choice has no key. The
    // fresh screen reads 111.
    int code() const {
        const auto key = static_cast<const verbal::Irregular&>(*screen_).choice().key();
        return key ? lessonCode(*key) : 0;
    }

    // The six person rows are Label2 to Label7, while Label1 holds the heading. Index 0 reads
    // "Label2" (first singular) and index 5 reads "Label7" (third plural), as the command test's
    // "Label2\tSUM" and "Label7\tSUNT" confirm.
    Six persons() const {
        Six out;
        for (std::size_t i = 0; i < 6; ++i) out[i] = caption("Label" + std::to_string(i + 2));
        return out;
    }

  private:
    // The irregular screen opened in the constructor. code() casts it to verbal::Irregular to read
    // the current choice.
    Screen* screen_ = nullptr;
};

// Six empty rows: what the person labels hold after a refusal that empties them, or after a choice
// the shown verb lacks.
const Six kEmpty{};

TEST(Irregular, OpensOnPresentIndicativeActiveAndSumShowsItsStoredRow) {
    IrregularPupil p;
    EXPECT_EQ(p.form().caption, "CONJUGACIÓN DE VERBOS \"IRREGULARES\" (formas personales)");
    for (const char* o : {"Option1", "Option9", "Option7"}) EXPECT_TRUE(p.form()[o].selected) << o;
    // 111 is the first tense, the first voice and the first mood, matching Option1, Option7 and
    // Option9.
    EXPECT_EQ(p.code(), 111);
    // Command1 is sum, as its forms and translation show.
    p.click("Command1");
    EXPECT_EQ(p.caption("Label1"), "Presente de indicativo activo");
    EXPECT_EQ(p.caption("Traduccion"), "Soy");
    EXPECT_EQ(p.persons(), (Six{"SUM", "ES", "EST", "SUMUS", "ESTIS", "SUNT"}));
    EXPECT_TRUE(p.newMessages().empty());
}

// The model translation is the verb's own, in the lesson's way of writing amar's: never
// "Amo" for sum or fero.
TEST(Irregular, TheModelTranslationIsTheVerbsOwn) {
    // The buttons map to verbs as follows: Command1 sum, Command2 possum, Command3 eo, Command4
    // facio/fio, Command5 volo, Command6 nolo, Command7 malo, Command8 prosum, Command10 edo,
    // Command11 fero. The messages and forms of these tests bear this mapping out.
    const struct {
        int code;
        const char* button;
        const char* translation;
    } kCases[] = {
        {111, "Command1", "Soy"},
        {212, "Command1", "Fuera, fuese / Sería"},
        {411, "Command1", "Fui / He sido"},
        {113, "Command1", "¡Sé (tú)! / ¡Sed (vosotros)!"},
        {111, "Command11", "Llevo"},
        {313, "Command11", "¡Lleva (tú)! / ¡Lleve (él)! (en adelante)"},
        {121, "Command11", "Soy llevado"},
        {221, "Command11", "Era llevado"},
        {222, "Command11", "Fuera, fuese llevado / Sería llevado"},
        {421, "Command11", "Fui llevado / He sido llevado"},
        {522, "Command11", "Hubiera, hubiese sido llevado / Habría sido llevado"},
        {512, "Command2", "Hubiera, hubiese podido / Habría podido"},
        {611, "Command5", "Habré querido"},
        {113, "Command6", "¡No quieras (tú)! / ¡No queráis (vosotros)!"},
        {211, "Command6", "No quería"},
        {411, "Command6", "No quise / No he querido"},
        {311, "Command7", "Preferiré"},
        {211, "Command3", "Iba"},
        {121, "Command3", "Se va"},
        {221, "Command4", "Era hecho"},
        {112, "Command10", "Coma"},
        {111, "Command8", "Aprovecho"},
    };
    // Each case gets a fresh pupil, so the choice always starts from 111 and no earlier verb or
    // message carries over.
    for (const auto& c : kCases) {
        IrregularPupil p;
        p.choose(c.code);
        p.click(c.button);
        // Every code listed is one the verb has, so no refusal message may appear beside the
        // translation.
        EXPECT_TRUE(p.newMessages().empty()) << c.button << " " << c.code;
        EXPECT_EQ(p.caption("Traduccion"), c.translation) << c.button << " " << c.code;
    }
}

// One row of the forms table: the option code, the verb's button, and the six person rows expected
// in order from Label2 to Label7.
struct FormsCase {
    int code;
    const char* button;
    Six forms;
};

TEST(Irregular, FormsOfEachVerbAndCode) {
    // "LAT-US, -A" is 10 characters, so nine spaces put the auxiliary at column 19. That is the
    // same column as in the plural rows, which write "LAT-I,  -AE" followed by eight spaces.
    const std::string nine(9, ' ');
    const FormsCase kCases[] = {
        {411, "Command1", {"FU-I", "FU-ISTI", "FU-IT", "FU-IMUS", "FU-ISTIS", "FU-ERUNT  (-ERE)"}},
        {611,
         "Command1",
         {"FU-ER -O", "FU-ERI-S", "FU-ERI-T", "FU-ERI-MUS", "FU-ERI-TIS", "FU-ERI-NT"}},
        {511,
         "Command1",
         {"FU-ERA-M", "FU-ERA-S", "FU-ERA-T", "FU-ERA-MUS", "FU-ERA-TIS", "FU-ERA-NT"}},
        {412,
         "Command2",
         {"POTU-ERI-M", "POTU-ERI-S", "POTU-ERI-T", "POTU-ERI-MUS", "POTU-ERI-TIS", "POTU-ERI-NT"}},
        {512,
         "Command8",
         {"PROFU-ISSE-M", "PROFU-ISSE-S", "PROFU-ISSE-T", "PROFU-ISSE-MUS", "PROFU-ISSE-TIS",
          "PROFU-ISSE-NT"}},
        // Eo's two perfects, ii first.
        {411,
         "Command3",
         {"I-I / IV-I", "I-ISTI / IV-ISTI", "I-IT / IV-IT", "I-IMUS / IV-IMUS",
          "I-ISTIS / IV-ISTIS", "I-ERUNT  (-ERE) / IV-ERUNT  (-ERE)"}},
        {521,
         "Command11",
         {"LAT-US, -A" + nine + "ERAM", "LAT-US, -A" + nine + "ERAS", "LAT-US, -A, -UM  ERAT",
          "LAT-I,  -AE        ERAMUS", "LAT-I,  -AE        ERATIS", "LAT-I,  -AE, -A   ERANT"}},
        {421,
         "Command10",
         {"ES-US, -A" + nine + "SUM", "ES-US, -A" + nine + "ES", "ES-US, -A, -UM  EST",
          "ES-I,  -AE        SUMUS", "ES-I,  -AE        ESTIS", "ES-I,  -AE, -A   SUNT"}},
        {121, "Command11", {"FEROR", "FERRIS", "FERTUR", "FERIMUR", "FERIMINI", "FERUNTUR"}},
        {313, "Command6", {"-", "NOLITO", "NOLITO", "-", "NOLITOTE", "NOLUNTO"}},
        {212, "Command5", {"VELLEM", "VELLES", "VELLET", "VELLEMUS", "VELLETIS", "VELLENT"}},
        // Facio in the active voice, as the personal forms screen writes its
        // third conjugation in -io; fio in the passive.
        {111,
         "Command4",
         {"FACI--O", "FACI--S", "FACI--T", "FACI--MUS", "FACI--TIS", "FACI--U-NT"}},
        {311,
         "Command4",
         {"FACI-A-M", "FACI-E-S", "FACI-E-T", "FACI-E-MUS", "FACI-E-TIS", "FACI-E-NT"}},
        {212,
         "Command4",
         {"FACE-RE-M", "FACE-RE-S", "FACE-RE-T", "FACE-RE-MUS", "FACE-RE-TIS", "FACE-RE-NT"}},
        {113, "Command4", {"   -", "FAC", "   -", "   -", "FACI--TE", "   -"}},
        {411,
         "Command4",
         {"FEC-I", "FEC-ISTI", "FEC-IT", "FEC-IMUS", "FEC-ISTIS", "FEC-ERUNT  (-ERE)"}},
        {121, "Command4", {"FIO", "FIS", "FIT", "FIMUS", "FITIS", "FIUNT"}},
        {323, "Command4", {"-", "FITO", "FITO", "-", "FITOTE", "-"}},
        {422,
         "Command4",
         {"FACT-US, -A" + nine + "SIM", "FACT-US, -A" + nine + "SIS", "FACT-US, -A, -UM  SIT",
          "FACT-I,  -AE        SIMUS", "FACT-I,  -AE        SITIS", "FACT-I,  -AE, -A   SINT"}},
        // Eo's passive is impersonal; edo's is the third conjugation's.
        {121, "Command3", {"", "", "I-TUR", "", "", ""}},
        {421, "Command3", {"", "", "IT-US, -A, -UM  EST", "", "", ""}},
        {221,
         "Command10",
         {"ED-E-BA-R", "ED-E-BA-RIS (RE)", "ED-E-BA-TUR", "ED-E-BA-MUR", "ED-E-BA-MINI",
          "ED-E-BA-NTUR"}},
    };
    for (const auto& c : kCases) {
        IrregularPupil p;
        p.click("Command1");  // earlier forms that a request with none must not leave behind
        p.choose(c.code);
        // If an option lock had swallowed one of choose()'s clicks, the case would check the forms
        // of a different code. Asserting the code stops that case early.
        ASSERT_EQ(p.code(), c.code);
        p.click(c.button);
        EXPECT_EQ(p.persons(), c.forms) << c.button << " " << c.code;
        // A request that succeeds always writes the heading, unlike a refusal, which leaves Label1
        // empty.
        EXPECT_FALSE(p.caption("Label1").empty()) << c.button << " " << c.code;
        EXPECT_TRUE(p.newMessages().empty()) << c.button << " " << c.code;
    }
}

// One refusal: the option code, the verb's button, and the single message the screen must raise.
struct RefusalCase {
    int code;
    const char* button;
    const char* message;
};

TEST(Irregular, RefusalsShowTheirMessageAndEmptyTheLabels) {
    const RefusalCase kCases[] = {
        {121, "Command1", "El verbo SUM no tiene voz pasiva"},
        {121, "Command2", "El verbo POSSUM no tiene voz pasiva"},
        {121, "Command8", "El verbo PRO-SUM no tiene voz pasiva"},
        {121, "Command6", "El verbo NOLO no tiene voz pasiva"},
        {421, "Command7", "El verbo MALO no tiene voz pasiva"},
        {113, "Command5", "El verbo 'VOLO' es defectivo: no tiene formas de IMPERATIVO"},
        {313, "Command7", "El verbo 'MALO' es defectivo: no tiene formas de IMPERATIVO"},
        // The passive comes first in volo's list.
        {123, "Command5", "El verbo VOLO no tiene voz pasiva"},
        {123, "Command3",
         "El verbo 'EO' al ser irregular y defectivo no tiene formas de IMPERATIVO PASIVO"},
        {123, "Command10",
         "El verbo 'EDO' al ser irregular y defectivo no tiene formas de IMPERATIVO PASIVO"},
        {123, "Command11",
         "El verbo 'FERO' al ser irregular y defectivo no tiene formas de IMPERATIVO PASIVO"},
        {323, "Command3",
         "El verbo 'EO' al ser irregular y defectivo no tiene formas de IMPERATIVO PASIVO"},
    };
    // Each refusal starts from sum's present indicative active, with its rows filled. This proves
    // that the refusal empties rows the screen had shown, not rows that were already blank.
    for (const auto& c : kCases) {
        IrregularPupil p;
        p.click("Command1");
        // Drains whatever the sum click produced, so only the refusal's own message is compared
        // below.
        p.newMessages();
        p.choose(c.code);
        p.click(c.button);
        // Exactly one message is allowed: a verb that lacks both the passive and the imperative
        // reports only the first refusal in its list, as the volo case shows.
        EXPECT_EQ(p.newMessages(), std::vector<std::string>{c.message})
            << c.button << " " << c.code;
        EXPECT_EQ(p.persons(), kEmpty) << c.button << " " << c.code;
        EXPECT_EQ(p.caption("Label1"), "") << c.button;
        EXPECT_EQ(p.caption("Traduccion"), "") << c.button;
    }
}

// The option locks keep the pupil away from the two mood refusals, so they
// are tested on the rules themselves, in each verb's order.
TEST(Irregular, MoodRefusalsInEachVerbsOrder) {
    const std::string future = "El modo SUBJUNTIVO no tiene tiempo FUTURO";
    const std::string imperfect = "El modo IMPERATIVO no tiene tiempo IMPERFECTO";
    // A direct case on the refusal rules. The empties field says whether the refusal also clears
    // the person rows; malo's future subjunctive is the one that keeps them.
    struct Case {
        IrregularVerb verb;
        int code;
        std::string message;
        bool empties;
    };
    const Case kCases[] = {
        {IrregularVerb::Sum, 312, future, true},
        {IrregularVerb::Possum, 213, imperfect, true},
        {IrregularVerb::Volo, 213, imperfect, true},  // before its own imperative refusal
        {IrregularVerb::Malo, 312, future, false},    // malo keeps the forms shown
        {IrregularVerb::Malo, 213, imperfect, true},
        {IrregularVerb::Eo, 322, future, true},
        {IrregularVerb::Edo, 223, imperfect, true},
        {IrregularVerb::FioFacio, 322, future, true},
        {IrregularVerb::Sum, 322, "El verbo SUM no tiene voz pasiva", true},
    };
    // tense x 100 + voice x 10 + mood, as typed options.
    auto choiceOf = [](int code) {
        // Builds VerbChoice in the order tense, mood, voice, while the code's digits run tense,
        // voice, mood. The enums are zero-based, so 213 becomes tense index 1, mood index 2 and
        // voice index 0.
        return verbal::VerbChoice{static_cast<Tense>(code / 100 - 1),
                                  static_cast<Mood>(code % 10 - 1),
                                  static_cast<Voice>((code / 10) % 10 - 1)};
    };
    // Calls irregularRefusal with no screen, so choices that the option locks would block, such as
    // a future subjunctive, reach the rules.
    for (const auto& c : kCases) {
        const auto r = verbal::irregularRefusal(c.verb, choiceOf(c.code));
        ASSERT_TRUE(r) << c.code;
        EXPECT_EQ(r->message, c.message) << c.code;
        EXPECT_EQ(r->emptiesLabels, c.empties) << c.code;
    }
    // Fio has a present passive imperative and eo a future active imperative, so neither code is
    // refused for these verbs.
    EXPECT_FALSE(verbal::irregularRefusal(IrregularVerb::FioFacio, choiceOf(123)));
    EXPECT_FALSE(verbal::irregularRefusal(IrregularVerb::Eo, choiceOf(313)));
}

TEST(Irregular, OptionsLockWithoutUnselecting) {
    IrregularPupil p;
    // The sixth tense locks the second and third moods. The first mood stays selected, and no
    // option is unselected by the lock.
    p.click("Option6");
    EXPECT_FALSE(p.form().effectivelyEnabled("Option10"));
    EXPECT_FALSE(p.form().effectivelyEnabled("Option11"));
    EXPECT_TRUE(p.form()["Option9"].selected);
    p.click("Option11");  // locked: nothing changes
    EXPECT_EQ(p.code(), 611);
    // Going back to the first tense and then choosing the third mood leaves only tenses 1 and 3
    // open, so a later tense click cannot reach an imperative the screen lacks.
    p.click("Option1");
    p.click("Option11");
    for (const char* t : {"Option2", "Option4", "Option5", "Option6"})
        EXPECT_FALSE(p.form().effectivelyEnabled(t)) << t;
    EXPECT_TRUE(p.form().effectivelyEnabled("Option3"));
    // Back on the first mood, every tense is open again.
    p.click("Option9");
    for (const char* t : {"Option2", "Option3", "Option4", "Option5", "Option6"})
        EXPECT_TRUE(p.form().effectivelyEnabled(t)) << t;
    // The second mood locks tenses 3 and 6. It still moves the mood selection from Option9 to
    // Option10.
    p.click("Option10");
    EXPECT_FALSE(p.form().effectivelyEnabled("Option3"));
    EXPECT_FALSE(p.form().effectivelyEnabled("Option6"));
    EXPECT_TRUE(p.form()["Option10"].selected);
    EXPECT_FALSE(p.form()["Option9"].selected);
}

// A tense, mood or voice chosen after a verb shows that verb's forms under the new heading;
// one the verb lacks empties the table, and its message waits for the verb's button.
TEST(Irregular, TheVerbShownFollowsTheOptionsAndEscCloses) {
    IrregularPupil p;
    p.click("Command3");  // eo, present indicative active
    ASSERT_EQ(p.persons().front(), "EO");
    // Changing the tense redraws the verb already shown under the new heading, so eo moves to its
    // imperfect without its button being clicked again.
    p.click("Option2");
    EXPECT_EQ(p.caption("Label1"), "Pretérito imperfecto de indicativo activo");
    EXPECT_EQ(p.persons().front(), "IBAM");
    EXPECT_TRUE(p.newMessages().empty());
    p.click("Command1");  // sum
    p.click("Option8");   // sum has no passive
    // A lacking voice raises no message on the option click. Only the verb's own button reports
    // it, and the rows and heading are cleared here.
    EXPECT_TRUE(p.newMessages().empty());
    EXPECT_EQ(p.persons(), kEmpty);
    EXPECT_EQ(p.caption("Label1"), "");
    p.click("Command11");  // fero, imperfect indicative passive
    EXPECT_EQ(p.persons().front(), "FEREBAR");
    // Esc closes the screen outright, so the session no longer finds it by name.
    p.escape();
    EXPECT_EQ(p.find(screens::kIrregular), nullptr);
}

TEST(Irregular, HintsOfTheFrames) {
    const std::pair<const char*, const char*> kHints[] = {
        {"Frame1", "Selecciona un tiempo. Después elige un modo."},
        {"Frame2", "Selecciona un voz. Después elige un verbo."},
        {"Seleccion",
         "Selecciona un verbo después de haber elegido un conjunto de opciones: tiempo + modo + "
         "voz."},
        {"Command9",
         "Acciona este botón para cerrar esta pantalla y abrir otra o salir del programa."},
    };
    IrregularPupil p;
    // Each hint must match word for word, the Spanish text included.
    for (const auto& [control, hint] : kHints) EXPECT_EQ(p.form()[control].hint, hint) << control;
    // Command4's tooltip names fio, while its active forms in the tests above are those of facio.
    EXPECT_EQ(p.form()["Command4"].tooltip, "Conjugar la selección con \"FIO\"");
}

// Two irregular screens can be open at once. The main window's Salir button stays disabled until
// both have closed, not just the first one.
TEST(Irregular, ExitStaysLockedUntilTheLastIrregularScreenCloses) {
    cli::Run run(DataPaths{QUIRENDA_TEST_DATA_DIR});
    Screen* padre = run.session.mainWindow();
    ASSERT_TRUE(padre);
    ASSERT_TRUE(padre->form()["Salir"].enabled);
    // Each click on "irregulares" opens another irregular screen, which is why two are expected
    // below.
    run.click(*padre, "irregulares");
    run.click(*padre, "irregulares");
    std::vector<Screen*> open;
    // Collects the irregular screens by name, in the session's order, so each one can be closed
    // through its own Command9.
    for (Screen* s : run.session.screens())
        if (s->name() == screens::kIrregular) open.push_back(s);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_FALSE(padre->form()["Salir"].enabled);
    run.click(*open[0], "Command9");
    EXPECT_FALSE(padre->form()["Salir"].enabled);
    run.click(*open[1], "Command9");
    EXPECT_TRUE(padre->form()["Salir"].enabled);
}

// Puts the "irregular" subcommand before the given arguments and runs the command line against the
// test data. It checks the exit status, printing stderr when the status differs, and returns
// stdout. The status defaults to 0.
std::string runIrregular(std::vector<std::string> args, int expectedStatus = 0) {
    args.insert(args.begin(), "irregular");
    std::ostringstream out, err;
    EXPECT_EQ(cli::main(args, DataPaths{QUIRENDA_TEST_DATA_DIR}, out, err), expectedStatus)
        << err.str();
    return out.str();
}

// Searches for the line followed by its newline, so "Label2\tSUM" does not match the longer
// "Label2\tSUMUS".
bool has(const std::string& out, const std::string& line) {
    return out.find(line + "\n") != std::string::npos;
}

TEST(IrregularCommand, ClicksTheOptionsThenTheVerb) {
    // The output opens with "!open\tIrregular" and then lists each control and its text, separated
    // by a tab, one per line.
    const auto sum = runIrregular({"sum"});
    EXPECT_TRUE(sum.starts_with("!open\tIrregular\n")) << sum;
    for (const char* line : {"Label1\tPresente de indicativo activo", "Label2\tSUM", "Label7\tSUNT",
                             "Traduccion\tSoy"})
        EXPECT_TRUE(has(sum, line)) << line << "\n" << sum;
    // A verb name in capitals is accepted. Code 521 is the fifth tense, passive, indicative, so
    // fero shows its participle with "ERAT" in the third person.
    const auto fero = runIrregular({"Fero", "--code", "521"});
    EXPECT_TRUE(has(fero, "Label4\tLAT-US, -A, -UM  ERAT")) << fero;
    const auto facio = runIrregular({"facio", "--code", "113"});
    EXPECT_TRUE(has(facio, "Label6\tFACI--TE")) << facio;
    const auto volo = runIrregular({"volo", "--code", "113"});
    EXPECT_TRUE(has(volo, "!message\tEl verbo 'VOLO' es defectivo: no tiene formas de IMPERATIVO"))
        << volo;
    // Futuro locks Subjuntivo, which is skipped and reported.
    const auto malo = runIrregular({"malo", "--code", "312"});
    EXPECT_TRUE(has(malo, "!locked\tOption10")) << malo;
    // After the locked subjunctive is skipped, the future indicative stays chosen, and malo's
    // first person shows MALAM.
    EXPECT_TRUE(has(malo, "Label2\tMALAM")) << malo;
}

// Each of these must exit with status 2: no verb, a verb the screen lacks, two verbs, a code whose
// voice digit is 0, and --code with no value.
TEST(IrregularCommand, WrongUsage) {
    runIrregular({}, 2);
    runIrregular({"amo"}, 2);
    runIrregular({"sum", "eo"}, 2);
    runIrregular({"sum", "--code", "401"}, 2);
    runIrregular({"sum", "--code"}, 2);
}

}  // namespace
}  // namespace latin
