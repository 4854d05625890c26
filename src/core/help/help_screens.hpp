#pragma once
// The screen names of the help dialogs, in one catalogue: every help link of
// every screen names one of these. A link to a dialog that is not registered
// yet opens nothing; the catalogue keeps such a link from being a typo.
#include <algorithm>
#include <array>
#include <string_view>

namespace latin::help {

inline constexpr std::array<std::string_view, 19> kHelpScreens{
    "AyudaGeneral",    "AcercaDe",
    "AyudaEnunciado",  "AyudcarD",
    "AyudtemD",        "GradosG",
    "AyudaTema",       "AyudaTP",
    "AyudaTS",         "AyudaCaracteristicas",
    "AyudaLexema",     "DefineVocalT",
    "SobreEnunciados", "SobreSustantivo",
    "SobreAdjetivo",   "SobreVerbo",
    "SobreTemas",      "SobreCSuperioridad",
    "SobreSuR"};

constexpr bool isHelpScreen(std::string_view name) {
    return std::find(kHelpScreens.begin(), kHelpScreens.end(), name) != kHelpScreens.end();
}

}  // namespace latin::help
