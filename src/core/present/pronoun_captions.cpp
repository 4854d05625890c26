/*
 * Keeps, as constant tables, the captions the pronoun screen shows beside each pronoun's forms:
 * for each of its twelve option buttons an enunciado in up to three pieces, a class, a declension,
 * a lexeme, theme vowels and a stem, plus a separate entry for nemo. pronounOptions hands out the
 * whole table in button order, pronounOption looks one entry up by its button name, and
 * nemoCaptions returns the nemo entry, which sits outside the table and so is never found by name.
 * All of them are namespace-scope constants that live for the whole program, so the returned
 * pointers and span stay valid.
 */
#include "core/present/pronoun_captions.hpp"

#include <array>

namespace latin::present {
namespace {

// Shared by the three entries without gender (Persona1, Persona2, Reflexivo), whose declension and
// theme vowel the screen leaves open.
constexpr const char* kPersonalDeclension = "Declinación: (indeterminada)";
constexpr const char* kPersonalVowel = "Vocal temática: (no específica)";
// Shared by the nine entries declined by gender, which mix the first and second declensions.
constexpr const char* kGenderDeclension = "Declinación: 1ª / 2ª";
constexpr const char* kGenderVowels = "Vocales temáticas: -O- / -A-";

// What each option shows besides the forms, which are the grammar's.
constexpr std::array<PronounOption, 12> kCaptions{{
    {"Persona1",
     {"ego", "Ego", "Mei", "", "PRONOMBRE PERSONAL DE 1ª PERSONA (yo, me, mí / nosotros, nos)",
      kPersonalDeclension, "Lexema: (variable)", kPersonalVowel, "(variable)"}},
    {"Persona2",
     {"tu", "Tu", "Tui", "", "PRONOMBRE PERSONAL DE 2ª PERSONA (tú, te, ti / vosotros, vos)",
      kPersonalDeclension, "Lexema: (variable)", kPersonalVowel, "(variable)"}},
    {"Reflexivo",
     {"se", "Se", "Sui", "", "PRONOMBRE REFLEXIVO (se, sí, él, ella, ello, ellas)",
      kPersonalDeclension, "Lexema: (variable)", kPersonalVowel, "(variable)"}},
    {"DemoHic",
     {"hic", "Hic", "Haec", "Hoc", "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Este, Esta, Esto)",
      kGenderDeclension, "Lexema: H- / HU-", kGenderVowels, "HO- / HA-"}},
    {"DemoIste",
     {"iste", "Iste", "Ista", "Istud", "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Ese, Esa, Eso)",
      kGenderDeclension, "Lexema: IST-", kGenderVowels, "ISTO- / ISTA-"}},
    {"DemoIlle",
     {"ille", "Ille", "Illa", "Illud", "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Aquel, Aquella, Aquello)",
      kGenderDeclension, "Lexema: ILL-", kGenderVowels, "ILLO- / ILLA-"}},
    {"DemoIs",
     {"is", "Is", "Ea", "Id",
      "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Él,Ella,Ello/ Este,-a,-o /Aquel,Aquella,-o)",
      kGenderDeclension, "Lexema: E- / I-", kGenderVowels, "EO- / EA-"}},
    {"DemoIdem",
     {"idem", "Idem", "Eadem", "Idem",
      "PRONOMBRE-ADJETIVO DEMOSTRATIVO (El mismo, la misma, lo mismo)", kGenderDeclension,
      "Lexema: E- / I- (+ sufijo)", kGenderVowels, "EO- / EA- (+ sufijo)"}},
    {"DemoIpse",
     {"ipse", "Ipse", "Ipsa", "Ipsum",
      "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Yo/Tú/Él mismo, Ella misma, ello mismo)", kGenderDeclension,
      "Lexema: IPS-", kGenderVowels, "IPSO- / IPSA-"}},
    {"Relativo",
     {"qui", "Qui", "Quae", "Quod",
      "PRONOMBRE-ADJETIVO RELATIVO (Que/Quien/El cual, La cual, Lo cual)", kGenderDeclension,
      "Lexema: QU- / CU-", kGenderVowels, "QUO- / QUA-"}},
    {"IndeQuis",
     {"quis", "Quis  (Qui)", "Quae", "Quid  (Quod)",
      "PRONOMBRE-ADJETIVO INTERROGATIVO (Quién, Cuál, Qué)", kGenderDeclension, "Lexema: QU- / CU-",
      kGenderVowels, "QUO- / QUA-"}},
    {"IndeAliquis",
     {"aliquis", "Aliquis", "Aliqua", "Aliquid  (Aliquod)",
      "PRONOMBRE-ADJETIVO INDEFINIDO (Alguien/Alguno, Alguna, Algo)", kGenderDeclension,
      "Lexema: ALIQU- / ALICU-", kGenderVowels, "ALIQUO- / ALIQUA-"}},
}};

// Nemo, shown only when the screen opens with it: singular only.
constexpr PronounCaptions kNemo{"nemo",
                                "Nemo",
                                "Nullius",
                                "",
                                "INDEFINIDO NEGATIVO (nadie, ninguno /nada)",
                                "Declinación: 3ª / 1ª, 2ª",
                                "Lex.:NEMIN-/NULLO-,-A",
                                "Vocal temática: - - / -A-,-O-",
                                "NEMIN- / NULLO-, -A"};

}  // namespace

// The span covers all twelve entries, in the order the buttons appear.
std::span<const PronounOption> pronounOptions() {
    return kCaptions;
}

// A linear scan that compares the button name character by character, so case matters. The first
// match wins, and an unknown name, nemo's included, gives nullptr.
const PronounCaptions* pronounOption(std::string_view option) {
    for (const auto& c : kCaptions)
        if (option == c.option) return &c.captions;
    return nullptr;
}

const PronounCaptions& nemoCaptions() {
    return kNemo;
}

}  // namespace latin::present
