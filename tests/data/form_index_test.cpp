// "¿Qué forma es?": every form the engine writes for a dictionary word is found again with its
// own analysis, ambiguous forms with all of theirs, in any spelling a text uses.
#include "core/dictionary/form_index.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <stop_token>
#include <string_view>
#include <variant>

#include "core/common/data_paths.hpp"
#include "core/common/grammar.hpp"
#include "core/common/text.hpp"
#include "core/dictionary/analyse_command.hpp"
#include "core/dictionary/entry_text.hpp"
#include "core/present/nominal.hpp"
#include "core/present/verbal.hpp"
#include "core/verbal/lesson_data.hpp"
#include "data/database.hpp"
#include "morph/all_forms.hpp"
#include "morph/conjugate.hpp"
#include "morph/nonpersonal.hpp"

namespace latin::dictionary {
namespace {

const DataPaths kPaths{QUIRENDA_TEST_DATA_DIR};

const FormIndex& index() {
    return formIndexFor(kPaths);
}

// "HEADWORD | description | segmented" of every analysis of a form.
std::set<std::string> analysesOf(std::string_view form) {
    std::set<std::string> out;
    for (const Analysis* a : index().lookup(form))
        out.insert(index().lemma(*a).headword + " | " + index().description(*a) + " | " +
                   index().segmented(*a));
    return out;
}

bool found(std::string_view form, const std::string& headword, const std::string& segmented) {
    for (const Analysis* a : index().lookup(form))
        if (index().lemma(*a).headword == headword && index().segmented(*a) == segmented)
            return true;
    return false;
}

// The build the program starts at its start is the one every caller then gets.
TEST(FormIndex, ABuildStartedInTheBackgroundIsTheOneUsed) {
    const DataPaths elsewhere{QUIRENDA_TEST_DATA_DIR "/."};
    const FormIndexPreparation first(elsewhere);
    const FormIndexPreparation second(elsewhere);
    const FormIndex& x = formIndexFor(elsewhere);
    EXPECT_EQ(&x, &formIndexFor(elsewhere));
    EXPECT_FALSE(x.lookup("amatarum").empty());
    // Data that cannot be read leaves nothing behind but the error formIndexFor reports.
    const DataPaths missing{"/nonexistent"};
    const FormIndexPreparation failing(missing);
    EXPECT_THROW(formIndexFor(missing), data::DataError);
}

// The lesson tables, through which the build asks to stop once it has read the tense names
// (before its first entry): the whole dictionary still to come.
class StopAfterTenseNames : public verbal::LessonSource {
  public:
    StopAfterTenseNames(const verbal::LessonSource& tables, std::stop_source& stop)
        : tables_(tables), stop_(stop) {}
    std::optional<data::TenseName> tense(int code) const override {
        if (code == kLessonCodes.back()) stop_.request_stop();
        return tables_.tense(code);
    }

  private:
    const verbal::LessonSource& tables_;
    std::stop_source& stop_;
};

// A pupil who ends the program while the index is being built: the build stops before the next
// entry, and what it had built is never taken for the index.
TEST(FormIndex, AStoppedBuildLeavesNoIndexBehind) {
    const verbal::LessonTables lessons(kPaths.lessons());
    std::stop_source stop;
    const StopAfterTenseNames stopping(lessons, stop);
    EXPECT_THROW(FormIndex::build(readDictionary(kPaths.dictionary()), stopping, stop.get_token()),
                 BuildStopped);
    EXPECT_TRUE(stop.stop_requested()) << "the build ended before it was asked to stop";

    // A preparation ended at once, as by a pupil who leaves at the welcome screen: the next
    // caller gets the whole index, not the part built before the stop.
    const DataPaths another{QUIRENDA_TEST_DATA_DIR "/./."};
    { const FormIndexPreparation ended(another); }
    const FormIndex& x = formIndexFor(another);
    EXPECT_NE(&x, &index());
    EXPECT_EQ(x.lemmaCount(), index().lemmaCount());
    EXPECT_EQ(x.analysisCount(), index().analysisCount());
    EXPECT_EQ(x.spellingCount(), index().spellingCount());
}

// The program's own exit while the index is built. The screens use tables made at their first
// use (the dictionary's classes of pronouns) while the build reads them too, and the exit
// destroys those tables after main returns: the preparation, one of main's objects, must have
// stopped its thread by then. Run in a process of its own, which ends as the program ends.
TEST(FormIndexDeathTest, EndingTheProgramWhileTheIndexIsBuiltIsAnOrdinaryExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            {
                const FormIndexPreparation building(kPaths);
                (void)classifyEntry(23, "Hic", "");
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FormIndex, FoldsCaseLettersAccentsAndMacrons) {
    const std::pair<const char*, const char*> kCases[] = {
        {"Amābantur", "amabantur"},
        {"AMABANTUR", "amabantur"},
        {"juvenis", "iuuenis"},
        {"VOLVIT", "uoluit"},
        {"uoluit", "uoluit"},
        {"pōpulī", "populi"},
        {"rosă", "rosa"},
        {"Cæsar", "caesar"},
        {"amo!", "amo"},
        {"", ""},
    };
    for (const auto& [typed, folded] : kCases) EXPECT_EQ(foldForm(typed), folded) << typed;
}

TEST(FormIndex, SplitsRunningTextIntoWords) {
    EXPECT_EQ(textTokens("Gallia est omnis divisa in partes tres, quarum unam incolunt Belgae."),
              (std::vector<std::string>{"Gallia", "est", "omnis", "divisa", "in", "partes", "tres",
                                        "quarum", "unam", "incolunt", "Belgae"}));
    EXPECT_EQ(textTokens("«Quō usque tandem?» 63 a.C."),
              (std::vector<std::string>{"Quō", "usque", "tandem", "a", "C"}));
    EXPECT_TRUE(textTokens(" ,.;: 123 ").empty());
}

TEST(FormIndex, SegmentedFormsStandForTheirSpellingsAndVariants) {
    EXPECT_EQ(spellingsOf("AMA-BA-NT"), (std::vector<std::string>{"amabant"}));
    EXPECT_EQ(spellingsOf("Ros- -is"), (std::vector<std::string>{"rosis"}));
    EXPECT_EQ(spellingsOf("Dom-u-um (-o-rum)"), (std::vector<std::string>{"domuum", "domorum"}));
    EXPECT_EQ(spellingsOf("Agricol-a-rum(- -um)"),
              (std::vector<std::string>{"agricolarum", "agricolum"}));
    EXPECT_TRUE(spellingsOf("   -").empty());
    EXPECT_TRUE(spellingsOf("").empty());
}

// Each variant of a cell is a form of its own, and only the words that have
// degrees are read in them.
TEST(FormIndex, VariantsAreFormsAndDegreesOnlyThoseAWordHas) {
    for (const char* form : {"deis", "diis", "dis"})
        EXPECT_TRUE(analysesOf(form).count(
            "DEUS | dativo y ablativo plural | " +
            std::string(form == std::string("deis") ? "De- -is" : properCase(form))))
            << form;
    EXPECT_TRUE(index().lookup("deisdiisdis").empty());
    EXPECT_FALSE(index().lookup("iisdem").empty());
    EXPECT_FALSE(index().lookup("ferocium").empty());
    EXPECT_TRUE(found("domorum", "DOMUS", "Dom-o-rum"));
    EXPECT_TRUE(found("fili", "FILIUS", "Fili"));
    for (const Analysis* a : index().lookup("omnem"))
        EXPECT_EQ(index().description(*a).find("grado"), std::string::npos)
            << index().description(*a);
    EXPECT_TRUE(found("altiorem", "ALTUS", "Alt-ior-em"));
}

TEST(FormIndex, AmbiguousFormsListEveryAnalysis) {
    EXPECT_EQ(analysesOf("rosae"), (std::set<std::string>{
                                       "ROSA | genitivo singular | Ros-a-e",
                                       "ROSA | dativo singular | Ros-a-e",
                                       "ROSA | nominativo y vocativo plural | Ros-a-e",
                                   }));
    std::set<std::string> heads;
    for (const Analysis* a : index().lookup("amor")) heads.insert(index().lemma(*a).wordClass);
    EXPECT_TRUE(heads.count("Sustantivo (3ª declinación)")) << "amor, amoris";
    EXPECT_TRUE(heads.count("Verbo (1ª conjugación)")) << "amo, amas: amor";
}

TEST(FormIndex, TheFormsPupilsMeetInTexts) {
    const std::tuple<const char*, const char*, const char*> kCases[] = {
        {"amabantur", "AMO", "AMA-BA-NTUR"},
        {"regum", "REX", "Reg- -um"},
        {"melioribus", "BONUS", "Mel-ior-ibus"},
        {"tulisset", "FERO", "TUL-ISSE-T"},
        {"eunt", "EO", "EUNT"},
        {"huius", "HIC", "Huius"},
        {"fuerunt", "SUM", "FU-ERUNT  (-ERE)"},
        {"fuere", "SUM", "FU-ERUNT  (-ERE)"},
        {"Nobis", "EGO", "Nobis"},
        // The defective and impersonal verbs, which no screen conjugates.
        {"inquit", "INQUAM", "INQUIT"},
        {"aiunt", "AIO", "AIUNT"},
        {"oderat", "ODI", "OD-ERA-T"},
        {"memento", "MEMINI", "MEMENTO"},
        {"coepit", "COEPI", "COEP-IT"},
        {"licuit", "LICET", "LICU-IT"},
        {"pudebat", "PUDET", "PUDE-BA-T"},
    };
    for (const auto& [form, head, segmented] : kCases)
        EXPECT_TRUE(found(form, head, segmented)) << form;
}

// The infinitives, participles (every case, number and gender), gerund, gerundive and supine,
// as the non-personal forms screen segments them, of regular, deponent, semideponent and
// irregular verbs.
TEST(FormIndex, NonPersonalFormsAreFoundWithWhichFormTheyAre) {
    const std::tuple<const char*, const char*, const char*> kCases[] = {
        {"amare", "AMO", "infinitivo de presente activo | AMA-RE"},
        {"amari", "AMO", "infinitivo de presente pasivo | AMA-RI"},
        {"amavisse", "AMO", "infinitivo de perfecto activo | AMAV-ISSE"},
        {"amatam", "AMO",
         "infinitivo de perfecto pasivo, con esse (femenino) | AMAT-AM    ESSE (Fuisse)"},
        {"amaturum", "AMO",
         "infinitivo de futuro activo, con esse (masculino y neutro) | AMAT-UR-UM   ESSE "
         "(Fuisse)"},
        {"amaturum", "AMO",
         "participio de futuro activo, acusativo singular masculino | AMAT-UR-UM"},
        // The future participle of a verb whose participle is not built on its supine.
        {"moriturus", "MORIOR",
         "participio de futuro activo, nominativo singular masculino | MORIT-UR-US"},
        {"obruituri", "OBRUO",
         "participio de futuro activo, genitivo singular neutro | OBRUIT-UR-I"},
        {"fore", "SUM", "infinitivo de futuro activo | FORE"},
        // The non-personal forms of a defective verb.
        {"odisse", "ODI", "infinitivo de perfecto activo | OD-ISSE"},
        {"osurus", "ODI", "participio de futuro activo, nominativo singular masculino | OS-UR-US"},
        {"amatus", "AMO", "participio de perfecto pasivo, nominativo singular masculino | AMAT-US"},
        {"amatarum", "AMO", "participio de perfecto pasivo, genitivo plural femenino | AMAT-ARUM"},
        {"amantium", "AMO", "participio de presente activo, genitivo plural neutro | AMA-NT-IUM"},
        {"amante", "AMO",
         "participio de presente activo, ablativo singular masculino | AMA-NT-I (-E)"},
        {"amanti", "AMO",
         "participio de presente activo, ablativo singular femenino | AMA-NT-I (-E)"},
        {"amans", "AMO",
         "participio de presente activo, nominativo singular masculino | AMA-NS (<nt+s)"},
        {"amandi", "AMO", "gerundio, genitivo | AMA-ND-I"},
        {"amando", "AMO", "gerundio, ablativo | AMA-ND-O"},
        {"amandi", "AMO",
         "gerundivo (participio de futuro pasivo), nominativo y vocativo plural masculino | "
         "AMA-ND-I"},
        {"amatum", "AMO", "supino primero (activo), en -um | AMAT-UM"},
        {"amatu", "AMO", "supino segundo (pasivo), en -u | AMAT-U"},
        {"legendis", "LEGO",
         "gerundivo (participio de futuro pasivo), dativo y ablativo plural "
         "neutro | LEG-E-ND-IS"},
        {"hortari", "HORTOR", "infinitivo de presente pasivo | HORTA-RI"},
        {"hortatus", "HORTOR",
         "participio de perfecto pasivo, nominativo singular masculino | HORTAT-US"},
        {"hortantes", "HORTOR",
         "participio de presente activo, acusativo plural masculino | HORTA-NT-ES"},
        {"ausus", "AUDEO", "participio de perfecto pasivo, nominativo singular masculino | AUS-US"},
        {"ferre", "FERO", "infinitivo de presente activo | FER-RE"},
        {"ferentem", "FERO",
         "participio de presente activo, acusativo singular femenino | FER-E-NT-EM"},
        {"latum", "FERO", "supino primero (activo), en -um | LAT-UM"},
        {"eundi", "EO", "gerundio, genitivo | E-U-ND-I"},
        {"euntem", "EO", "participio de presente activo, acusativo singular masculino | E-U-NT-EM"},
        {"fuisse", "SUM", "infinitivo de perfecto activo | FU-ISSE"},
        {"futurus", "SUM",
         "participio de futuro activo, nominativo singular masculino | FUT-UR-US"},
        {"velle", "VOLO", "infinitivo de presente activo | VELLE"},
        {"volentes", "VOLO",
         "participio de presente activo, acusativo plural femenino | VOL-E-NT-ES"},
        {"potens", "POSSUM",
         "participio de presente activo, nominativo singular neutro | POTE-NS (<nt+s)"},
        {"fieri", "FIO", "infinitivo de presente pasivo | FI-E-RI"},
    };
    for (const auto& [form, head, analysis] : kCases)
        EXPECT_TRUE(analysesOf(form).count(std::string(head) + " | " + analysis))
            << form << ": " << analysis;
    // An ambiguous participle lists every reading of it, the supine and the infinitive beside it.
    EXPECT_EQ(analysesOf("amatum"),
              (std::set<std::string>{
                  "AMO | infinitivo de futuro pasivo | AMAT-UM   IRI",
                  "AMO | infinitivo de perfecto pasivo, con esse (masculino y neutro) | AMAT-UM   "
                  "ESSE (Fuisse)",
                  "AMO | participio de perfecto pasivo, acusativo singular masculino | AMAT-UM",
                  "AMO | participio de perfecto pasivo, acusativo singular neutro | AMAT-UM",
                  "AMO | participio de perfecto pasivo, nominativo singular neutro | AMAT-UM",
                  "AMO | participio de perfecto pasivo, vocativo singular neutro | AMAT-UM",
                  "AMO | supino primero (activo), en -um | AMAT-UM",
              }));
    // What a verb lacks is no form of it: sum has no gerund, volo no passive, morior's future
    // participle is not built on mortuus, an impersonal verb has no participle; fio's active
    // forms are facio's (the screen borrows them with a note).
    for (const char* form : {"essendi", "velli", "volendus", "mortuurus", "pudituri"})
        EXPECT_TRUE(analysesOf(form).empty()) << form;
    for (const auto& a : analysesOf("faciens")) EXPECT_TRUE(a.starts_with("FACIO | ")) << a;
}

// Both verbs written volo: the irregular "querer" and the regular "volar" of the first
// conjugation.
TEST(FormIndex, BothVerbsWrittenVoloAreAnalysed) {
    auto meanings = [](std::string_view form) {
        std::set<std::string> out;
        for (const Analysis* a : index().lookup(form))
            if (index().lemma(*a).headword == "VOLO") out.insert(index().lemma(*a).meaning);
        return out;
    };
    EXPECT_EQ(meanings("volabant"), (std::set<std::string>{"Volar"}));
    EXPECT_EQ(meanings("volatum"), (std::set<std::string>{"Volar"}));
    EXPECT_EQ(meanings("volunt"), (std::set<std::string>{"Querer, desear"}));
    EXPECT_EQ(meanings("volo"), (std::set<std::string>{"Volar", "Querer, desear"}));
    EXPECT_TRUE(found("volabant", "VOLO", "VOLA-BA-NT"));
    EXPECT_TRUE(found("volare", "VOLO", "VOLA-RE"));
    // Its screen would take it for volo, vis: the analyses open its dictionary entry only.
    for (const Analysis* a : index().lookup("volabant"))
        EXPECT_EQ(index().lemma(*a).teaches, Teaches::Entry);
}

TEST(FormIndex, EncliticsAreTakenOffWhenTheWholeFormIsNone) {
    const auto que = index().find("Senatusque");
    EXPECT_EQ(que.enclitic, "que");
    ASSERT_FALSE(que.analyses.empty());
    EXPECT_EQ(index().lemma(*que.analyses.front()).headword, "SENATUS");
    EXPECT_EQ(index().find("amasne").enclitic, "ne");
    EXPECT_EQ(index().find("rosave").enclitic, "ve");
    // A form that is a word by itself keeps its own analyses ("atque" is no atque + -que).
    EXPECT_EQ(index().find("rosae").enclitic, "");
    EXPECT_TRUE(index().find("que").analyses.empty() || index().find("que").enclitic.empty());
    EXPECT_TRUE(index().find("xyzzyque").analyses.empty());
}

TEST(FormIndex, WhatIsNoLatinFormHasNoAnalysis) {
    for (const char* form : {"xyzzy", "", "---", "123", "amabanturque", "ñandú"})
        EXPECT_TRUE(index().lookup(form).empty()) << form;
}

// Every non-personal form the grammar builds for a verb, with every case of its participles
// and gerundive, is found with the verb's headword (a compound infinitive by its first
// word, amatum of amatum esse); fio's forms taken from facio are facio's.
std::size_t checkNonPersonalForms(const morph::Verb& v, const std::string& head) {
    std::size_t checked = 0;
    auto check = [&](const morph::Cell& cell) {
        for (const morph::Form& form : cell.forms) {
            const std::string& s = form.spelling();
            ++checked;
            bool any = false;
            for (const Analysis* a : index().lookup(foldForm(s.substr(0, s.find(' ')))))
                any = any || (index().lemma(*a).headword == head && a->nonPersonal != 0);
            EXPECT_TRUE(any) << head << " " << s;
        }
    };
    for (const morph::VerbForm& form : morph::verbForms()) {
        const auto built = morph::nonPersonal(v, form);
        const auto* forms = std::get_if<morph::NonPersonalForms>(&built);
        if (!forms || forms->borrowed) continue;
        if (const auto declined = morph::declineNonPersonal(v, form)) {
            for (Case c : kCases)
                for (Number n : kNumbers)
                    for (Gender g : kGenders) check(declined->at(c, n, g));
        } else {
            for (const morph::Cell& cell : forms->rows) check(cell);
        }
    }
    return checked;
}

// Every form the screens write for every dictionary word, rebuilt here through the engine, is
// found with its own headword.
TEST(FormIndex, EveryFormOfEveryDictionaryWordIsFoundWithItsLemma) {
    const verbal::LessonTables lessons(kPaths.lessons());
    std::size_t checked = 0;
    for (const auto& e : readDictionary(kPaths.dictionary())) {
        const auto forms = enunciadoOf(e);
        if (!forms) continue;
        std::vector<std::string> f = *forms;
        f.resize(5);
        if (entryKind(e.code) == EntryKind::Verb) {
            const auto analysed = morph::verb({f[0], f[1], f[2], f[3], f[4]});
            const auto* verb = std::get_if<morph::Verb>(&analysed);
            if (!verb) continue;
            for (int code : kLessonCodes) {
                const TenseKey key = *tenseKeyOfCode(code);
                if (morph::groupRefusal(*verb, key)) continue;
                const auto r = morph::conjugate(*verb, key);
                const auto* p = std::get_if<morph::PersonForms>(&r);
                if (!p) continue;
                for (std::size_t i = 0; i < 6; ++i) {
                    const std::string shown = present::personCell(*verb, p->persons[i], i, key,
                                                                  morph::Construction::Simple);
                    for (const morph::Form& form : p->persons[i].forms) {
                        if (form.has(morph::Slot::Auxiliary)) continue;
                        ++checked;
                        EXPECT_TRUE(found(foldForm(form.spelling()), e.head, shown))
                            << e.head << " " << form.spelling();
                    }
                }
            }
            checked += checkNonPersonalForms(*verb, e.head);
        } else if (const auto enunciado = nominalEnunciadoOf(e)) {
            const auto analysed = morph::lemmaOf(*enunciado);
            const auto* lemma = std::get_if<morph::Lemma>(&analysed);
            if (!lemma) continue;
            for (const morph::Analysed& a : morph::allForms(*lemma)) {
                const std::string& s = a.form.spelling();
                if (s.find(' ') != std::string::npos) continue;
                ++checked;
                const std::string shown = present::indexForm(*lemma, a.form, a.degree);
                EXPECT_TRUE(found(s, e.head, shown)) << e.head << " " << s;
            }
        }
    }
    EXPECT_GT(checked, 100000u);
}

}  // namespace
}  // namespace latin::dictionary
