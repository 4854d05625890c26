#pragma once
// The tense, mood and voice a verb screen's option buttons choose, typed at
// the edge. A choice left incomplete names no tense.
#include <optional>

#include "morph/grammar.hpp"

namespace latin::verbal {

struct VerbChoice {
    std::optional<Tense> tense;
    std::optional<Mood> mood;
    std::optional<Voice> voice;
    std::optional<TenseKey> key() const {
        if (!tense || !mood || !voice) return std::nullopt;
        return TenseKey{*tense, *mood, *voice};
    }
};

}  // namespace latin::verbal
