#pragma once
// Small helpers for the lists of special words the nominal rules test.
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

}  // namespace latin::nominal
