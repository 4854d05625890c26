#pragma once
// The counts of a pupil's answers, their percentages and the mark out of ten
// for each difficulty level.
#include <string>

namespace latin::practice {

// Counts of this run of the program: they outlive every exercise screen.
struct Tallies {
    int correct = 0;     // numerop
    int wrong = 0;       // numeron
    int unanswered = 0;  // numero0: "¡No lo sé!"

    int total() const { return correct + wrong + unanswered; }
    bool empty() const { return total() == 0; }
    // A count has reached the most one run of the program takes.
    bool atLimit() const;
};

// The most answers of one kind a run of the program counts.
inline constexpr int kLimit = 327;

// count x 100 / total, the remainder dropped; 0 when nothing was answered.
int percentage(int count, int total);

// The mark out of ten: level 1 counts the right answers; level 2 takes a
// third of a question's worth for each wrong one; level 3 also a sixth for
// each "¡No lo sé!". 0 when nothing was answered.
double scoreForLevel(int level, const Tallies& t);

// The mark as the screen writes it: rounded to 9 decimals (so that a residue
// of the arithmetic is not taken for a value), cut to 2 decimals, without
// trailing zeros, "0" for a value that is not above zero.
std::string markText(double mark);

}  // namespace latin::practice
