#pragma once
// What a screen's "Ficha en PDF…" prints: the word its boxes hold, as the screen shows
// it at that moment (the noun screen's degree; the personal forms screen's tense, mood
// and voice), so that the sheet is the table the pupil is looking at.
#include <optional>

#include "core/common/screen.hpp"
#include "core/worksheet/worksheet.hpp"

namespace latin::worksheet {

// Nothing when the boxes hold no word yet.
std::optional<Request> requestOf(const Screen& screen);

}  // namespace latin::worksheet
