/*
 * Names each help screen once and gathers the names into two catalogues. The first holds the
 * twenty grammar dialogs. The second holds every help screen, adding the program help windows and
 * the about screen. Each constant's text is its identifier without the leading k. isGrammarDialog
 * and isHelpScreen test membership by exact, case-sensitive comparison, so a name differing only
 * in letter case matches nothing. kHelpScreens repeats every grammar dialog, and grammarPage
 * parses each kGrammarDialogs entry, so a grammar dialog appears in both arrays.
 */
#pragma once
// The screen names of the help dialogs, in one catalogue: every help link of
// every screen names one of these. Working screens open the grammar dialogs
// by these names and the dialogs link to one another by them.
#include <algorithm>
#include <array>
#include <string_view>

namespace latin::help {

inline constexpr const char* kAyudaEnunciado = "AyudaEnunciado";
inline constexpr const char* kSobreEnunciados = "SobreEnunciados";
inline constexpr const char* kSobreSustantivo = "SobreSustantivo";
inline constexpr const char* kSobreAdjetivo = "SobreAdjetivo";
inline constexpr const char* kSobreVerbo = "SobreVerbo";
// These six dialogs, through AyudaTS, are the ones exampleFor fills from the working screen.
inline constexpr const char* kAyudcarD = "AyudcarD";
inline constexpr const char* kAyudtemD = "AyudtemD";
inline constexpr const char* kAyudaCaracteristicas = "AyudaCaracteristicas";
inline constexpr const char* kAyudaTema = "AyudaTema";
inline constexpr const char* kAyudaTP = "AyudaTP";
inline constexpr const char* kAyudaTS = "AyudaTS";
inline constexpr const char* kAyudaLexema = "AyudaLexema";
inline constexpr const char* kDefineVocalT = "DefineVocalT";
inline constexpr const char* kSobreTemas = "SobreTemas";
inline constexpr const char* kGradosG = "GradosG";
inline constexpr const char* kSobreCSuperioridad = "SobreCSuperioridad";
inline constexpr const char* kSobreSuR = "SobreSuR";
inline constexpr const char* kIgual = "Igual";
inline constexpr const char* kInferior = "Inferior";
inline constexpr const char* kSuperior = "Superior";

// Every grammar help dialog, in the order the help catalogue lists them.
inline constexpr std::array<const char*, 20> kGrammarDialogs{
    kAyudaEnunciado, kSobreEnunciados, kSobreSustantivo, kSobreAdjetivo,
    kSobreVerbo,     kAyudcarD,        kAyudtemD,        kAyudaCaracteristicas,
    kAyudaTema,      kAyudaTP,         kAyudaTS,         kAyudaLexema,
    kDefineVocalT,   kSobreTemas,      kGradosG,         kSobreCSuperioridad,
    kSobreSuR,       kIgual,           kInferior,        kSuperior};

// A linear scan that compares by content: each entry is turned into a string_view, not compared as
// a pointer.
inline bool isGrammarDialog(std::string_view name) {
    for (const char* d : kGrammarDialogs)
        if (name == d) return true;
    return false;
}

// The program help windows and the dictionary's about screen.
inline constexpr const char* kAyudaGeneral = "AyudaGeneral";
// Differs from kAyudaGeneral only in spelling; the two are separate entries of the catalogue.
inline constexpr const char* kAyudgeneral = "Ayudgeneral";
inline constexpr const char* kAcercaDe = "AcercaDe";

// Every help screen: the grammar dialogs, the program help windows and the
// dictionary's about screen.
inline constexpr std::array<std::string_view, 23> kHelpScreens{kAyudaGeneral,
                                                               kAyudgeneral,
                                                               kAcercaDe,
                                                               kAyudaEnunciado,
                                                               kSobreEnunciados,
                                                               kSobreSustantivo,
                                                               kSobreAdjetivo,
                                                               kSobreVerbo,
                                                               kAyudcarD,
                                                               kAyudtemD,
                                                               kAyudaCaracteristicas,
                                                               kAyudaTema,
                                                               kAyudaTP,
                                                               kAyudaTS,
                                                               kAyudaLexema,
                                                               kDefineVocalT,
                                                               kSobreTemas,
                                                               kGradosG,
                                                               kSobreCSuperioridad,
                                                               kSobreSuR,
                                                               kIgual,
                                                               kInferior,
                                                               kSuperior};

// Marked constexpr, so it also works in constant expressions; it checks all 23 names, grammar
// dialogs included.
constexpr bool isHelpScreen(std::string_view name) {
    return std::find(kHelpScreens.begin(), kHelpScreens.end(), name) != kHelpScreens.end();
}

}  // namespace latin::help
