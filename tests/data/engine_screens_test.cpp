// The engine and the screens agree on every verb of the dictionary: each verb
// analysed and conjugated by the verbal engine shows the same stems and the
// same six forms (or the same refusal) as the personal forms screen, in all 24
// codes. (The nouns, adjectives and pronouns: nominal_surfaces_test.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "../core/verbal/verb_pupil.hpp"
#include "core/common/grammar.hpp"
#include "core/dictionary/enunciado_of.hpp"
#include "core/verbal/conjugation.hpp"
#include "data/database.hpp"

namespace latin::testing {
namespace {

std::vector<dictionary::DictionaryEntry> entries(dictionary::EntryKind a, dictionary::EntryKind b) {
    std::vector<dictionary::DictionaryEntry> out;
    const auto db = data::Database::open(std::string(QUIRENDA_TEST_DATA_DIR) + "/basedic.mdb");
    data::Recordset rs = db.select("tabladic");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        dictionary::DictionaryEntry e{rs.field("NOMBRE"), rs.field("TRADUCCION"),
                                      std::stoi(rs.field("CLAVE1"))};
        const auto kind = dictionary::entryKind(e.code);
        if (kind == a || kind == b) out.push_back(std::move(e));
    }
    return out;
}

std::string joined(const std::vector<std::string>& forms) {
    std::string out;
    for (const auto& f : forms) out += (out.empty() ? "" : ", ") + f;
    return out;
}

TEST(EngineAndScreens, EveryVerbConjugatesAsTheScreenShowsIt) {
    const verbal::LessonTables lessons(std::string(QUIRENDA_TEST_DATA_DIR) + "/base1.mdb");
    long compared = 0;
    for (const auto& e : entries(dictionary::EntryKind::Verb, dictionary::EntryKind::Verb)) {
        const auto forms = dictionary::enunciadoOf(e);
        if (!forms) continue;
        std::array<std::string, 5> five;
        for (std::size_t i = 0; i < forms->size(); ++i) five[i] = (*forms)[i];
        const auto verb = verbal::analyse(five);
        VerbPupil p;
        p.enunciate(*forms);
        // "&Seguir" confirms the stems, whether or not the screen offered it
        // (a full regular enunciado withdraws it at the fifth form).
        p.seguir();
        const auto said = p.newMessages();
        if (!verb.ok() || !said.empty()) continue;  // refusals are the screen's own business
        const std::string name = joined(*forms);
        const auto& l = verb.labels;
        EXPECT_EQ(p.caption("TemaPresente"), l.presente.value_or(p.caption("TemaPresente")))
            << name;
        EXPECT_EQ(p.caption("TemaPerfecto"), l.perfecto.value_or(p.caption("TemaPerfecto")))
            << name;
        EXPECT_EQ(p.caption("TemaSupino"), l.supino.value_or(p.caption("TemaSupino"))) << name;
        EXPECT_EQ(p.caption("Conjugacion"), l.conjugacion.value_or(p.caption("Conjugacion")))
            << name;
        for (int code : kLessonCodes) {
            p.consult(code);
            const auto r = p.screen().request();
            const auto messages = p.newMessages();
            if (r.code() != code) continue;  // an option locked for this verb
            const auto key = *tenseKeyOfCode(code);
            const auto result = verbal::conjugate(verb, key, lessons);
            if (const auto* refusal = std::get_if<verbal::Refusal>(&result)) {
                EXPECT_EQ(messages, std::vector<std::string>{refusal->message})
                    << name << " " << code;
            } else {
                const auto& six = std::get<verbal::PersonForms>(result).forms;
                Six engine;
                for (std::size_t i = 0; i < 6; ++i) engine[i] = six[i].text();
                EXPECT_EQ(engine, p.persons()) << name << " " << code;
                EXPECT_TRUE(messages.empty()) << name << " " << code;
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 10000);
}

}  // namespace
}  // namespace latin::testing
