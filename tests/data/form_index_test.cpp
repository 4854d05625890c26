// "¿Qué forma es?": every form the engine writes for a dictionary word is found again with its
// own analysis, ambiguous forms with all of theirs, in any spelling a text uses.
#include "core/dictionary/form_index.hpp"

#include <gtest/gtest.h>

#include <set>
#include <variant>

#include "core/common/data_paths.hpp"
#include "core/dictionary/analyse_command.hpp"
#include "core/nominal/paradigm.hpp"
#include "core/verbal/conjugation.hpp"
#include "core/verbal/lesson_data.hpp"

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
                   a->segmented);
    return out;
}

bool found(std::string_view form, const std::string& headword, const std::string& segmented) {
    for (const Analysis* a : index().lookup(form))
        if (index().lemma(*a).headword == headword && a->segmented == segmented) return true;
    return false;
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
    };
    for (const auto& [form, head, segmented] : kCases)
        EXPECT_TRUE(found(form, head, segmented)) << form;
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
            const auto v = verbal::analyse({f[0], f[1], f[2], f[3], f[4]});
            if (!v.ok() || (v.entryClass == verbal::EntryClass::Volo && f[1] != "Vis")) continue;
            for (int code : kLessonCodes) {
                const auto r = verbal::conjugate(v, *tenseKeyOfCode(code), lessons);
                if (const auto* p = std::get_if<verbal::PersonForms>(&r))
                    for (const auto& form : p->forms)
                        for (const auto& s : spellingsOf(form.text())) {
                            ++checked;
                            EXPECT_TRUE(found(s, e.head, form.text())) << e.head << " " << s;
                        }
            }
        } else {
            const auto lex = nominal::analyse({f[0], f[1], f[2]});
            if (!lex.ok()) continue;
            const auto table = nominal::decline(lex, Degree::Positive).toCaseTable();
            for (auto column : nominal::kAllColumns)
                for (auto cell : nominal::kAllCells)
                    for (const auto& s : spellingsOf(table.text(column, cell))) {
                        ++checked;
                        EXPECT_TRUE(found(s, e.head, table.text(column, cell)))
                            << e.head << " " << s;
                    }
        }
    }
    EXPECT_GT(checked, 100000u);
}

}  // namespace
}  // namespace latin::dictionary
