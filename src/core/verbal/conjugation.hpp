#pragma once
// An enunciado of up to five forms analysed into the stem captions the
// non-personal forms builders read (class, the three stems as captioned).
// The personal forms are the grammar library's (morph/conjugate.hpp).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/common/grammar.hpp"
#include "core/verbal/verb_analysis.hpp"

namespace latin::verbal {

struct Verb {
    Enunciado forms;  // proper case, as the analysis leaves the boxes
    EntryClass entryClass = EntryClass::None;
    // The stems as the screen captions them ("AMA-", "(no tiene)",
    // "(variable)"), the conjugation's caption and the theme vowel.
    StemLabels labels;
    std::string refusal;  // non-empty: the enunciado is not analysed
    bool ok() const { return refusal.empty(); }

    // A stem without its closing hyphen; nothing when the verb has none.
    std::optional<std::string> presentStem() const { return stemOf(labels.presente); }
    std::optional<std::string> perfectStem() const { return stemOf(labels.perfecto); }
    std::optional<std::string> supineStem() const { return stemOf(labels.supino); }

  private:
    static std::optional<std::string> stemOf(const std::optional<std::string>& caption);
};

// Up to five forms, as the pupil types them (an empty string for a missing
// one).
Verb analyse(const std::array<std::string, 5>& forms);

}  // namespace latin::verbal
