#pragma once
// The pronouns: fixed paradigms written out in the tables (pronouns.tsv), and
// the compounds declined as another pronoun with a suffix.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "morph/form.hpp"

namespace latin::morph {

struct Pronoun {
    std::string_view name;  // as the tables name it: "hic", "ego", "quicumque"
    // The forms its enunciado names: the nominatives (Hic, Haec, Hoc), or for
    // a personal pronoun and nemo the nominative and the genitive (Ego, Mei).
    std::vector<std::string> enunciado;
    bool personal = false;  // one column of forms (ego, tu, se), not three genders
    Paradigm paradigm;
};

// Every pronoun, in the tables' order (the fixed ones, then the compounds).
const std::vector<Pronoun>& pronouns();
// A pronoun by its name; nothing for any other.
const Pronoun* pronoun(std::string_view name);

}  // namespace latin::morph
