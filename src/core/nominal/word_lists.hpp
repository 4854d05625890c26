#pragma once
// Small helpers for the lists of special words the nominal rules test.
#include <array>
#include <initializer_list>
#include <string_view>

namespace latin::nominal {

inline bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    for (auto w : words)
        if (word == w) return true;
    return false;
}

template <class List>
bool isOneOf(std::string_view word, const List& words) {
    for (auto w : words)
        if (word == w) return true;
    return false;
}

inline bool endsWithAny(std::string_view word, std::initializer_list<std::string_view> tails) {
    for (auto t : tails)
        if (word.ends_with(t)) return true;
    return false;
}

template <class List>
bool endsWithAny(std::string_view word, const List& tails) {
    for (auto t : tails)
        if (word.ends_with(t)) return true;
    return false;
}

// The nouns in -ns, -ntis: nouns in spite of a genitive shaped like that of
// the adjectives and participles (prudens, amans). The words in -ons (mons,
// fons, frons, pons) are told by their ending.
inline constexpr std::array<std::string_view, 11> kNounsInNs{
    "Mens",       "Serpens", "Dens",    "Gens",   "Cliens",  "Parens",
    "Adulescens", "Infans",  "Torrens", "Oriens", "Occidens"};

// Nouns in -er whose genitive drops the e like the adjectives of three
// endings (acer, acris, acre): their enunciado gets no neuter.
inline constexpr std::array<std::string_view, 1> kNounsInErLosingE{"Imber"};

}  // namespace latin::nominal
