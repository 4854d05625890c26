#pragma once
// The text operations every morphology rule is written with. All of them are
// total: no rule can cut past the start of a word or read past its end.
#include <string>
#include <string_view>

namespace latin {

// The text without leading and trailing blanks (spaces and tabs).
std::string trim(std::string_view s);

// First letter of every blank-separated word in capitals, every other letter
// small. A hyphen does not start a word ("ama-ba-m" -> "Ama-ba-m").
std::string properCase(std::string_view s);

// The text in capitals / in small letters (ASCII letters and the Spanish
// accented vowels, ñ and ü).
std::string upper(std::string_view s);
std::string lower(std::string_view s);

// The text without its last n letters (UTF-8 characters, never bytes); empty
// when the text is shorter.
std::string dropLast(std::string_view s, std::size_t n);
// The first n letters (all of the text when it is shorter).
std::string takeFirst(std::string_view s, std::size_t n);
// The last n letters (all of the text when it is shorter).
std::string takeLast(std::string_view s, std::size_t n);
// The text without its first n letters; empty when the text is shorter.
std::string dropFirst(std::string_view s, std::size_t n);

inline bool endsWith(std::string_view s, std::string_view tail) {
    return s.ends_with(tail);
}
inline bool startsWith(std::string_view s, std::string_view head) {
    return s.starts_with(head);
}
inline bool contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// Trim then proper case: how every box of an enunciado is read.
inline std::string normalizeBox(std::string_view s) {
    return properCase(trim(s));
}

}  // namespace latin
