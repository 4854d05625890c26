/*
 * Converts between written hyphenated forms and their pieces, and between tense keys and
 * three-digit lesson codes. Codes are built and read digit by digit, each digit being an enum's
 * position plus one.
 */
#include "core/common/grammar.hpp"

#include <algorithm>

namespace latin {

SegmentedForm SegmentedForm::parse(std::string_view written) {
    SegmentedForm f;
    if (written.empty()) return f;
    // Every paradigm of the dictionary parses some hundred thousand forms: one
    // allocation for the pieces instead of one per growth.
    f.pieces.reserve(static_cast<std::size_t>(std::count(written.begin(), written.end(), '-')) + 1);
    std::size_t from = 0;
    for (;;) {
        const auto hyphen = written.find('-', from);
        // A piece may be empty: "A--B" gives A, an empty piece and B, and a trailing hyphen leaves
        // an empty last piece, so text() rebuilds the same string.
        f.pieces.emplace_back(written.substr(
            from, hyphen == std::string_view::npos ? std::string_view::npos : hyphen - from));
        if (hyphen == std::string_view::npos) return f;
        from = hyphen + 1;
    }
}

std::string SegmentedForm::text() const {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out += '-';
        out += pieces[i];
    }
    return out;
}

int lessonCode(const TenseKey& key) {
    // Example: tense position 1, voice 0, mood 2 gives 200 + 10 + 3 = 213.
    return (static_cast<int>(key.tense) + 1) * 100 + (static_cast<int>(key.voice) + 1) * 10 +
           static_cast<int>(key.mood) + 1;
}

std::optional<TenseKey> tenseKeyOfCode(int code) {
    if (std::find(kLessonCodes.begin(), kLessonCodes.end(), code) == kLessonCodes.end())
        return std::nullopt;
    // Each digit minus one indexes its array; the membership check above ensures every digit is at
    // least 1.
    return TenseKey{kTenses[static_cast<std::size_t>(code / 100 - 1)],
                    kMoods[static_cast<std::size_t>(code % 10 - 1)],
                    kVoices[static_cast<std::size_t>((code / 10) % 10 - 1)]};
}

std::optional<int> parseCode(std::string_view text, bool allowsUnselected) {
    if (text.size() != 3) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    const int tense = text[0] - '0', voice = text[1] - '0', mood = text[2] - '0';
    const int least = allowsUnselected ? 0 : 1;
    // Example: "120" passes only with allowsUnselected and gives 120; "130" fails either way,
    // because voice stops at 2.
    if (tense < least || tense > 6 || voice < least || voice > 2 || mood < least || mood > 3)
        return std::nullopt;
    return tense * 100 + voice * 10 + mood;
}

}  // namespace latin
