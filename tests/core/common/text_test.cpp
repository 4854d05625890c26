/*
 * Checks the text helpers against fixed expected strings: proper-casing by blank-separated word,
 * trimming at both ends, cutting from either end with counts clamped to the string's length, and
 * case changes that reach Spanish accented letters and ñ.
 */
#include "core/common/text.hpp"

#include <gtest/gtest.h>

namespace latin {
namespace {

TEST(Text, ProperCaseCapitalisesEveryBlankSeparatedWordOnly) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"rosa", "Rosa"},
        {"ROSAE", "Rosae"},
        {"amatus sum", "Amatus Sum"},
        {"ama-ba-m", "Ama-ba-m"},
        {"", ""},
        {"  x  ", "  X  "},
        {"árbol ÉPOCA", "Árbol Época"},
        {"res publica", "Res Publica"},
    };
    // Only a blank starts a new word: in "ama-ba-m" the letters after each hyphen stay lower-case,
    // and in "ROSAE" every letter after the first is lowered, so the result is "Rosae".
    for (const auto& c : cases) EXPECT_EQ(properCase(c.in), c.out) << c.in;
}

TEST(Text, TrimRemovesBlanksAtBothEndsOnly) {
    EXPECT_EQ(trim("  rosa rosae \t"), "rosa rosae");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(normalizeBox("  DOMINUS "), "Dominus");
}

// A count past the length never fails: dropLast("Ro", 5) and dropFirst("Ro", 5) give "", while
// takeLast and takeFirst with 5 give the whole "Ro".
TEST(Text, CuttingNeverPassesTheStartOfAWord) {
    EXPECT_EQ(dropLast("Rosa", 1), "Ros");
    EXPECT_EQ(dropLast("Rosa", 4), "");
    EXPECT_EQ(dropLast("Ro", 5), "");
    EXPECT_EQ(dropLast("", 2), "");
    EXPECT_EQ(takeLast("Ro", 5), "Ro");
    EXPECT_EQ(takeFirst("Ro", 5), "Ro");
    EXPECT_EQ(dropFirst("Ro", 5), "");
}

TEST(Text, UpperAndLowerHandleSpanishLetters) {
    EXPECT_EQ(upper("amaba-m ñandú"), "AMABA-M ÑANDÚ");
    EXPECT_EQ(lower("CONJUGACIÓN"), "conjugación");
}

}  // namespace
}  // namespace latin
