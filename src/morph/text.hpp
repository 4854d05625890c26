#pragma once
// The text operations the grammar's rules are written with. They count
// letters, never bytes (a letter of UTF-8 text may take several), and all of
// them are total: no rule can cut past the start of a word.
#include <cstddef>
#include <string>
#include <string_view>

namespace latin::morph {

// How many letters (UTF-8 characters) the text has.
std::size_t letterCount(std::string_view s);
// The text without its last n letters; empty when the text is shorter.
std::string dropLast(std::string_view s, std::size_t n);
// The text without its first n letters; empty when the text is shorter.
std::string dropFirst(std::string_view s, std::size_t n);
// The first / last n letters (all of the text when it is shorter).
std::string takeFirst(std::string_view s, std::size_t n);
std::string takeLast(std::string_view s, std::size_t n);

// First letter of every blank-separated word in capitals, every other letter
// small. A hyphen does not start a word ("ama-ba-m" -> "Ama-ba-m").
std::string properCase(std::string_view s);
// The text in capitals / in small letters (ASCII letters and the accented
// vowels, ñ, ü and ç of Spanish keyboards).
std::string upper(std::string_view s);
std::string lower(std::string_view s);

// The text without leading and trailing blanks (spaces and tabs).
std::string trim(std::string_view s);

}  // namespace latin::morph
