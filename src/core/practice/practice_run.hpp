#pragma once
// What the two practice screens share for the whole run of the program: the
// counts of every exercise so far, the questions the configuration screen
// selected last, and the random source and clock the exercise draws
// positions from (replaceable, so that a run can be repeated exactly).
#include <cstdint>
#include <functional>
#include <memory>

#include "core/practice/scoring.hpp"
#include "data/database.hpp"

namespace latin::practice {

struct PracticeRun {
    PracticeRun();

    Tallies tallies;
    // The rows of the last selection; each exercise screen copies them when
    // it opens, so it never depends on the configuration screen's rows.
    data::Recordset selection;

    // The next number of the random sequence, in [0, 1).
    std::function<double()> random;
    // The seconds field (0-59) of the clock.
    std::function<int()> seconds;

    // A random sequence of its own from a seed; the program starts from the
    // same seed every time, as a generator that is never reseeded does.
    void seedRandom(std::uint32_t seed);
    // A clock whose seconds field always reads s.
    void fixClock(int s);
};

inline constexpr std::uint32_t kDefaultSeed = 5489u;

}  // namespace latin::practice
