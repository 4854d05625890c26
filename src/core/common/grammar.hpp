#pragma once
// The grammar's vocabulary (morph/grammar.hpp) at the program's edges. The lesson
// data and the command line name a tense-voice-mood choice by a three-digit
// code (tense x 100 + voice x 10 + mood); that code is converted here, at the
// edge, and nowhere else.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morph/grammar.hpp"

namespace latin {

// A form as the screens segment it: the pieces between the hyphens, exactly
// as written (AMA-BA-M is AMA, BA, M; Domin- -i keeps the blank that stands
// for the missing theme vowel). text() puts the hyphens back.
struct SegmentedForm {
    std::vector<std::string> pieces;

    static SegmentedForm parse(std::string_view written);
    std::string text() const;
    bool empty() const { return pieces.empty(); }
    friend bool operator==(const SegmentedForm&, const SegmentedForm&) = default;
};

// ------------------------------------------------------- the lesson's codes

// The 24 codes the lesson data has a tense name for, in its order.
inline constexpr std::array<int, 24> kLessonCodes{111, 112, 113, 121, 122, 123, 211, 212,
                                                  221, 222, 311, 313, 321, 323, 411, 412,
                                                  421, 422, 511, 512, 521, 522, 611, 621};

// tense x 100 + voice x 10 + mood, each counted from 1.
int lessonCode(const TenseKey& key);
// The key of one of the 24 codes; nothing for any other number.
std::optional<TenseKey> tenseKeyOfCode(int code);
// A code as typed on the command line: three digits, tense 1-6, voice 1-2,
// mood 1-3; with allowsUnselected a 0 leaves that option unselected. Nothing
// when the text is not such a code.
std::optional<int> parseCode(std::string_view text, bool allowsUnselected);

}  // namespace latin
