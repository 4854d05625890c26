/*
 * Turns Tallies into the limit check, whole percentages, and the mark out of ten per level with
 * its display text.
 */
#include "core/practice/scoring.hpp"

#include <cmath>

namespace latin::practice {

bool Tallies::atLimit() const {
    return correct >= kLimit || wrong >= kLimit || unanswered >= kLimit;
}

int percentage(int count, int total) {
    if (total <= 0) return 0;
    // The product is taken in long long, so count*100 cannot overflow int. The division truncates:
    // 2 of 3 gives 66.
    return static_cast<int>(static_cast<long long>(count) * 100 / total);
}

double scoreForLevel(int level, const Tallies& t) {
    const int total = t.total();
    if (total <= 0) return 0.0;
    // Level 3, with 6 right, 3 wrong and 3 unanswered out of 12: worth is 0.8333, and the mark is
    // 5 - 0.8333 - 0.4167 = 3.75.
    const double worth = 10.0 / total;
    double mark = t.correct * worth;
    if (level >= 2) mark -= t.wrong * (worth / 3);
    if (level >= 3) mark -= t.unanswered * (worth / 6);
    return mark;
}

std::string markText(double mark) {
    if (!std::isfinite(mark)) return "0";
    const double rounded = std::round(mark * 1e9) / 1e9;
    // Hundredths, cut; the small allowance keeps a value such as 0.29, held
    // as 0.28999..., from losing a hundredth.
    const long long hundredths = static_cast<long long>(std::floor(rounded * 100 + 1e-6));
    if (hundredths <= 0) return "0";
    // 3.75 is 375 hundredths, giving "3" then ".75". 3.5 gives "3.5", because a zero last digit is
    // not written.
    std::string text = std::to_string(hundredths / 100);
    const long long cents = hundredths % 100;
    if (cents != 0) {
        text += '.';
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

}  // namespace latin::practice
