/*
 * Sets up the shared run's random source from a fixed seed, so the position sequence repeats on
 * every program start, and its clock from the wall clock's seconds. seedRandom and fixClock
 * replace either source.
 */
#include "core/practice/practice_run.hpp"

#include <chrono>
#include <random>

namespace latin::practice {

PracticeRun::PracticeRun() {
    seedRandom(kDefaultSeed);
    seconds = [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(now).count() % 60);
    };
}

void PracticeRun::seedRandom(std::uint32_t seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    random = [engine] {
        // 53 random bits over 2^53: always below 1.
        const std::uint32_t a = (*engine)() >> 5;
        const std::uint32_t b = (*engine)() >> 6;
        return (a * 67108864.0 + b) / 9007199254740992.0;
    };
}

void PracticeRun::fixClock(int s) {
    // Any integer is brought into 0–59: -1 gives 59 and 125 gives 5.
    const int fixed = ((s % 60) + 60) % 60;
    seconds = [fixed] { return fixed; };
}

}  // namespace latin::practice
