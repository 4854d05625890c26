// Text from outside the program: Windows-1252 read as such, decomposed letters composed, and
// no letter ever lost on the way.
#include <gtest/gtest.h>

#include <string>

#include "core/common/encoding.hpp"
#include "core/dictionary/form_index.hpp"

namespace latin {
namespace {

TEST(Encoding, Utf8IsToldFromEverythingElse) {
    for (const char* good : {"", "rosa", "régum", "amābantur", "\xf0\x9f\x98\x80", "a\xcc\x84"})
        EXPECT_TRUE(isUtf8(good)) << good;
    for (const char* bad :
         {"r\xe9gum", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80", "amo\xff"})
        EXPECT_FALSE(isUtf8(bad)) << bad;
}

TEST(Encoding, OutsideTextIsReadLetterByLetter) {
    const struct {
        const char* bytes;
        const char* read;
        bool fromWindows1252;
    } cases[] = {
        {"régum", "régum", false},
        // A teacher's Windows file: é is one byte, the quotes and the dash are Windows-1252's.
        {"r\xe9gum", "régum", true},
        {"\x93Gallia\x94 \x96 pa\xf1o, \xc6neas", "“Gallia” – paño, Æneas", true},
        {"\x81", "\xef\xbf\xbd", true},  // a byte Windows-1252 leaves undefined
        // A letter and its combining mark as one letter.
        {"ama\xcc\x84"
         "bantur",
         "amābantur", false},
        {"A\xcc\x84"
         "E\xcc\x86"
         "i\xcc\x81"
         "u\xcc\x88"
         "n\xcc\x83",
         "ĀĔíüñ", false},
        // Two marks: the first is composed, the second kept; a mark with no composed letter too.
        {"a\xcc\x84\xcc\x81", "ā\xcc\x81", false},
        {"m\xcc\x84", "m\xcc\x84", false},
        {"\xcc\x84"
         "a",
         "\xcc\x84"
         "a",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const ReadableText r = readableText(c.bytes);
        EXPECT_EQ(r.text, c.read);
        EXPECT_EQ(r.fromWindows1252, c.fromWindows1252);
        EXPECT_TRUE(isUtf8(r.text));
    }
}

TEST(Encoding, ADecomposedWordIsOneWordOfTheText) {
    EXPECT_EQ(dictionary::textTokens("ama\xcc\x84"
                                     "bantur, re\xcc\x81gum"),
              (std::vector<std::string>{"ama\xcc\x84"
                                        "bantur",
                                        "re\xcc\x81gum"}));
    EXPECT_EQ(dictionary::foldForm("ama\xcc\x84"
                                   "bantur"),
              "amabantur");
    // A mark with no letter before it starts no word.
    EXPECT_EQ(dictionary::textTokens("\xcc\x84 amo"), (std::vector<std::string>{"amo"}));
}

}  // namespace
}  // namespace latin
