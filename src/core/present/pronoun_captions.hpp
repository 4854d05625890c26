#pragma once
// What the pronoun screen writes about each pronoun it shows, besides the
// forms: its enunciado, class, declension, lexeme, theme vowels and stem.
#include <span>
#include <string_view>

namespace latin::present {

struct PronounCaptions {
    const char* pronoun;  // the grammar's name for it ("ego", "hic")
    const char* text1;
    const char* text2;
    const char* text3;
    const char* palabra;
    const char* declinacion;
    const char* comun;
    const char* vocalTematica;
    const char* parte;
};

// The screen's option buttons (Persona1, DemoHic ...), in its order, with what
// each one shows.
struct PronounOption {
    const char* option;
    PronounCaptions captions;
};
std::span<const PronounOption> pronounOptions();
const PronounCaptions* pronounOption(std::string_view option);
// Nemo, which the screen shows only when it opens with it.
const PronounCaptions& nemoCaptions();

}  // namespace latin::present
