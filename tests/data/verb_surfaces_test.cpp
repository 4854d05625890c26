// One grammar, every surface, for verbs: every verb of the dictionary typed on
// the personal forms screen as a pupil copies it shows the stems and the six
// forms (or the refusal) the grammar gives, in all 24 tenses and in the
// periphrastic conjugation; the irregular verbs screen shows the same forms
// as the personal forms screen for its ten verbs.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "../core/verbal/verb_pupil.hpp"
#include "core/common/grammar.hpp"
#include "core/dictionary/enunciado_of.hpp"
#include "core/present/verbal.hpp"
#include "core/verbal/irregular.hpp"
#include "data/database.hpp"
#include "morph/conjugate.hpp"

namespace latin::testing {
namespace {

std::vector<dictionary::DictionaryEntry> verbEntries() {
    std::vector<dictionary::DictionaryEntry> out;
    const auto db = data::Database::open(std::string(QUIRENDA_TEST_DATA_DIR) + "/basedic.mdb");
    data::Recordset rs = db.select("tabladic");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        dictionary::DictionaryEntry e{rs.field("NOMBRE"), rs.field("TRADUCCION"),
                                      std::stoi(rs.field("CLAVE1"))};
        if (dictionary::entryKind(e.code) == dictionary::EntryKind::Verb)
            out.push_back(std::move(e));
    }
    return out;
}

std::string joined(const std::vector<std::string>& forms) {
    std::string out;
    for (const auto& f : forms) out += (out.empty() ? "" : ", ") + f;
    return out;
}

int chosenCode(VerbPupil& p) {
    const auto key = p.screen().choice().key();
    return key ? lessonCode(*key) : 0;
}

// What the grammar gives for a tense, as the personal forms screen words it:
// the six cells, or the refusal's message.
struct Expected {
    Six persons;
    std::vector<std::string> messages;
};

Expected expected(const morph::Verb& v, const TenseKey& key, morph::Construction construction) {
    Expected out;
    if (const auto refusal = morph::groupRefusal(v, key)) {
        out.messages.push_back(present::tenseRefusalText(v, *refusal).message);
        return out;
    }
    const morph::Conjugated c = morph::conjugate(v, key, construction);
    if (const auto* forms = std::get_if<morph::PersonForms>(&c)) {
        for (std::size_t i = 0; i < 6; ++i)
            out.persons[i] = present::personCell(v, forms->persons[i], i, key, construction);
    } else {
        out.messages.push_back(
            present::tenseRefusalText(v, std::get<morph::TenseRefusal>(c)).message);
    }
    return out;
}

TEST(VerbSurfaces, EveryVerbConjugatesOnTheScreenAsTheGrammarGives) {
    long compared = 0;
    for (const auto& e : verbEntries()) {
        const auto forms = dictionary::enunciadoOf(e);
        if (!forms || forms->size() > 5) continue;
        std::vector<std::string> parts(*forms);
        parts.resize(5);
        const morph::VerbOrRefusal analysed =
            morph::verb({parts[0], parts[1], parts[2], parts[3], parts[4]});
        VerbPupil p;
        p.enunciate(*forms);
        // "&Seguir" confirms the stems, whether or not the screen offered it.
        p.seguir();
        const auto said = p.newMessages();
        const std::string name = joined(*forms);
        const auto* v = std::get_if<morph::Verb>(&analysed);
        if (const auto defective = morph::defectiveVerb(parts[0])) {
            // Odi, inquam, licet: the screen says where their forms are.
            ASSERT_FALSE(said.empty()) << name;
            EXPECT_EQ(said.back(), present::defectiveVerbMessage(*defective)) << name;
            continue;
        }
        if (!v) {
            // "&Seguir" refuses it as the grammar does (after what the boxes
            // said while typed).
            ASSERT_FALSE(said.empty()) << name;
            EXPECT_EQ(said.back(),
                      present::verbRefusalMessage(std::get<morph::VerbRefusal>(analysed)))
                << name;
            continue;
        }
        // Volo, volas ("volar"): the boxes complete any Volo as volo, vis, velle.
        if (morph::isVoloFamily(v->first()) && v->group == morph::VerbGroup::Regular) continue;
        // The screen asks for the supine box it shows (a verb without one
        // leaves it empty): its own business, not the grammar's.
        if (!said.empty()) continue;
        EXPECT_EQ(p.caption("TemaPresente"), present::presentStemCaption(*v)) << name;
        EXPECT_EQ(p.caption("TemaPerfecto"), present::perfectStemCaption(*v)) << name;
        EXPECT_EQ(p.caption("TemaSupino"), present::supineStemCaption(*v)) << name;
        for (const bool periphrastic : {false, true}) {
            if (periphrastic) {
                if (!p.shown("Perifrastica")) break;
                p.click("Perifrastica");
            }
            const auto construction =
                periphrastic ? morph::Construction::Periphrastic : morph::Construction::Simple;
            for (int code : kLessonCodes) {
                p.consult(code);
                const auto messages = p.newMessages();
                if (chosenCode(p) != code) continue;  // an option locked for this verb
                const Expected want = expected(*v, *tenseKeyOfCode(code), construction);
                EXPECT_EQ(messages, want.messages) << name << " " << code << " " << periphrastic;
                if (want.messages.empty()) {
                    EXPECT_EQ(p.persons(), want.persons)
                        << name << " " << code << " " << periphrastic;
                }
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 20000);
}

// A pupil at a fresh irregular verbs screen.
class IrregularPupil : public ScreenPupil {
  public:
    IrregularPupil() : ScreenPupil(DataPaths{QUIRENDA_TEST_DATA_DIR}) {
        registerVerbalScreens(session());
        keepTo(session().open(screens::kIrregular));
    }
    // The options of a tense, then the verb's button.
    Six conjugate(const TenseKey& key, const char* button) {
        static const std::array<const char*, 6> tenses{"Option1", "Option2", "Option3",
                                                       "Option4", "Option5", "Option6"};
        static const std::array<const char*, 3> moods{"Option9", "Option10", "Option11"};
        click(tenses[indexOf(key.tense)]);
        click(moods[indexOf(key.mood)]);
        click(key.voice == Voice::Active ? "Option7" : "Option8");
        click(button);
        Six shown;
        for (std::size_t i = 0; i < 6; ++i) shown[i] = caption("Label" + std::to_string(i + 2));
        return shown;
    }
};

// The verbs of the irregular verbs screen, typed on the personal forms screen.
struct IrregularCase {
    const char* button;
    std::vector<std::string> parts;
    bool passiveOnly = false;  // fio: facio's passive in the present system
};

TEST(VerbSurfaces, TheIrregularScreenShowsWhatThePersonalFormsScreenShows) {
    const IrregularCase kCases[] = {
        {"Command1", {"Sum"}},       {"Command2", {"Possum"}},
        {"Command8", {"Prosum"}},    {"Command5", {"Volo"}},
        {"Command7", {"Malo"}},      {"Command6", {"Nolo"}},
        {"Command3", {"Eo"}},        {"Command4", {"Facio", "Facis", "Facere", "Feci", "Factum"}},
        {"Command4", {"Fio"}, true}, {"Command10", {"Edo", "Edis", "Edere", "Edi", "Esum"}},
        {"Command11", {"Fero"}},
    };
    std::size_t compared = 0;
    for (const auto& c : kCases) {
        VerbPupil personal;
        personal.enunciate(c.parts);
        personal.seguir();
        personal.newMessages();
        for (int code : kLessonCodes) {
            const TenseKey key = *tenseKeyOfCode(code);
            const bool presentSystem = morph::stemOf(key) == morph::StemKind::Present;
            // Fio stands for the passive of the present system; facio for the rest.
            const bool fio = c.passiveOnly;
            const bool facio = c.parts[0] == "Facio";
            if (fio && !(key.voice == Voice::Passive && presentSystem)) continue;
            if (facio && key.voice == Voice::Passive && presentSystem) continue;
            const int asked = fio ? lessonCode({key.tense, key.mood, Voice::Active}) : code;
            personal.consult(asked);
            const bool personalRefused = !personal.newMessages().empty();
            if (chosenCode(personal) != asked || personalRefused) continue;

            IrregularPupil irregular;
            const Six shown = irregular.conjugate(key, c.button);
            if (!irregular.newMessages().empty()) continue;
            EXPECT_EQ(shown, personal.persons()) << c.parts[0] << " " << code;
            ++compared;
        }
    }
    EXPECT_GT(compared, 100u);
}

}  // namespace
}  // namespace latin::testing
