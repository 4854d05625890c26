// Reading an entry's text: the split, the wrap and the word class.
#include <gtest/gtest.h>

#include "core/dictionary/entry_text.hpp"

namespace latin::dictionary {
namespace {

// Each row gives a headword and its entry text; the enunciado is the headword, a comma and the
// text in small letters up to and including the break, and the meaning is what follows, with its
// first letter made capital even when accented ("Ír"), but left small after a leading "¿" or "¡".
TEST(EntryText, SplitsAtTheColonAtTheTransitivityMarkOrNotAtAll) {
    struct Case {
        const char* head;
        const char* text;
        const char* enunciado;
        const char* meaning;
    };
    // "Ago" has no colon, so it breaks after the "(TR)" mark; "Egi", "Cepi" and "Vis" have
    // neither, so everything goes to the enunciado and the meaning is empty, and empty text still
    // gives "Nihil,".
    const Case cases[] = {
        {"Rosa", "-AE (F): rosa", "Rosa,-ae (f):", "Rosa"},
        {"Ago", "-IS, -ERE, EGI, ACTUM (TR) hacer, llevar", "Ago,-is, -ere, egi, actum (tr)",
         "Hacer, llevar"},
        {"Egi", "P. DE AGO", "Egi,p. de ago", ""},
        {"Cepi", "(PRET. DE CAPIO)", "Cepi,(pret. de capio)", ""},
        {"Vis", "(PRET DE NADA)", "Vis,(pret de nada)", ""},
        {"Quando", "(CONJ); (ADV): ¿cuándo?", "Quando,(conj); (adv):", "¿cuándo?"},
        {"Eo", "IS, IRE: ír", "Eo,is, ire:", "Ír"},
        {"Nihil", "", "Nihil,", ""},
        // Names keep their capital inside the meaning; a Latin word the meaning quotes in
        // capitals is written small, like the enunciado.
        {"Hispanus", "-A,-UM: hispano, de Hispania", "Hispanus,-a,-um:", "Hispano, de Hispania"},
        {"Edepol", "(INTERJ): ¡por Pólux!", "Edepol,(interj):", "¡por Pólux!"},
        {"Urbs", "URBIS (F): ciudad; Roma", "Urbs,urbis (f):", "Ciudad; Roma"},
        {"Appropinquo", "-AS, -ARE, -AVI, -ATUM (INTR): acercarse (con dat. o con AD y ac.)",
         "Appropinquo,-as, -are, -avi, -atum (intr):", "Acercarse (con dat. o con ad y ac.)"},
        {"Plus", "PLURIS: más (pl. PLURES, PLURA; C. Julio)",
         "Plus,pluris:", "Más (pl. plures, plura; C. Julio)"},
    };
    for (const auto& k : cases) {
        const SplitEntry s = splitEntryText(k.head, k.text);
        EXPECT_EQ(s.enunciado, k.enunciado) << k.text;
        EXPECT_EQ(s.meaning, k.meaning) << k.text;
    }
}

TEST(EntryText, WrapsAMeaningTooWideForThePanelOnce) {
    // The predicate holds only for text that contains a space and is under ten bytes, so "a b"
    // passes unchanged while every long case fails it.
    const auto narrow = [](const std::string& s) {
        return s.find(' ') != std::string::npos && s.size() < 10;
    };
    EXPECT_EQ(wrapMeaning("", narrow), "");
    EXPECT_EQ(wrapMeaning("a b", narrow), "a b");
    // The break goes after a hyphen or colon near the twentieth letter: here after the hyphen at
    // letter 19, passing over the one at letter 23, and in the next case after the colon at letter
    // 21 rather than the hyphen at letter 3.
    EXPECT_EQ(wrapMeaning("abcdefghijklmnopqr-stu-v", narrow), "abcdefghijklmnopqr- stu-v");
    EXPECT_EQ(wrapMeaning("ab-cdefghijklmnopqrs:tuv", narrow), "ab-cdefghijklmnopqrs: tuv");
    // With no hyphen or colon at all, the meaning gets a leading space instead of an inner one.
    EXPECT_EQ(wrapMeaning("abcdefghijklmnopqrstuv", narrow), " abcdefghijklmnopqrstuv");
    // Positions count letters, not the bytes of accented ones.
    EXPECT_EQ(wrapMeaning("ñññññññññ-abcdefghij-klm", narrow), "ñññññññññ-abcdefghij- klm");
    EXPECT_EQ(wrapMeaning("áéíóúáéíó:abcdefghij:klm", narrow), "áéíóúáéíó:abcdefghij: klm");
    // A hyphen at only the tenth letter is not taken as a break, so this falls back to the leading
    // space.
    EXPECT_EQ(wrapMeaning("áéíóúáéíó-abcdefg", narrow), " áéíóúáéíó-abcdefg");
}

// The caption and declinable flag depend on the headword and text as well as the code: Mille and
// Centum get the indeclinable numeral caption under codes 22 and 21.
TEST(EntryText, ClassesByCodeHeadwordAndMarks) {
    struct Case {
        int code;
        const char* head;
        const char* text;
        const char* caption;
        bool declinable;
    };
    // For the invariable words, the caption names the first two marks in text order (PREP then ADV
    // gives "Prep. o adv."), except that CONJ beats ADV for second place, as in Fictus.
    const Case cases[] = {
        {13, "Rex", "", "Sustantivo (3ª declinación)", true},
        {21, "Duo", "", "Adjetivo numeral cardinal", true},
        // Mille does not decline, but its plural milia does.
        {22, "Mille", "", "Adjet. numeral indeclinable", true},
        {21, "Centum", "", "Adjet. numeral indeclinable", false},
        {23, "Quisquis", "", "Pron.-adjetivo indefinido", false},
        {23, "Hic", "", "Pron.-adjetivo demostrativo", true},
        {23, "Aliquot", "", "Pron.-adjetivo indefinido", false},
        {23, "Nescioquis", "", "", true},  // no caption of its own: none, not the last one's
        {35, "Capio", "", "Verbo (conjugación mixta)", false},
        {41, "Ante", "PREP. DE AC.; (ADV): ante", "Prep. o adv. (palabra invariable)", false},
        {41, "Fictus", "PREP. (ADV) (CONJ): x", "Prep. o conj. (palabra invariable)", false},
        {42, "Ne", "(CONJ); (ADV): no", "Conj. o adv. (palabra invariable)", false},
        {43, "Quam", "(ADV); (CONJ): cuán", "Conj. o adv. (palabra invariable)", false},
        {43, "Fictum", "(ADV) PREP.: x", "Adv. o prep. (palabra invariable)", false},
        {44, "Heu", "(INTERJ): ay", "Interjección (palabra invariable)", false},
    };
    for (const auto& k : cases) {
        const EntryClass c = classifyEntry(k.code, k.head, k.text);
        EXPECT_EQ(c.caption, k.caption) << k.head;
        EXPECT_EQ(c.declinable, k.declinable) << k.head;
    }
}

}  // namespace
}  // namespace latin::dictionary
