#pragma once
// The periphrastic conjugation: the future participle (active) or the
// gerundive (passive) with the forms of sum, and its fixed model
// translations.
#include <optional>
#include <string>

#include "core/verbal/personal_forms.hpp"

namespace latin::verbal {

struct PeriphrasticInput {
    std::string first, second;     // Text1, Text2
    std::string presente, supino;  // the stem captions
};

// A result with no persons empties the six labels; `traduccion` is written
// when present; `clearsTraduccion` empties it (the imperative).
struct PeriphrasticResult {
    std::optional<Persons> persons;
    std::optional<std::string> message;
    std::optional<std::string> traduccion;
    bool clearsTraduccion = false;
};

PeriphrasticResult buildPeriphrastic(const PeriphrasticInput& in, const Request& r,
                                     const IrregularLookup& lookup);

}  // namespace latin::verbal
