#include "morph/text.hpp"

#include <array>
#include <utility>

namespace latin::morph {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A byte that continues a UTF-8 character rather than starting one.
bool continues(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte offset where the letter number `letters` starts (the text's size
// when it has fewer).
std::size_t offsetOfLetter(std::string_view s, std::size_t letters) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < s.size(); ++i) {
        if (continues(s[i])) continue;
        if (seen == letters) return i;
        ++seen;
    }
    return s.size();
}

// Two-byte UTF-8 letters the pupil may type, small and capital.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kAccented{{
    {"á", "Á"},
    {"é", "É"},
    {"í", "Í"},
    {"ó", "Ó"},
    {"ú", "Ú"},
    {"ñ", "Ñ"},
    {"ü", "Ü"},
    {"ç", "Ç"},
}};

// Appends the character at s[i] mapped to capitals or small letters, and
// returns how many bytes it used.
std::size_t mapAt(std::string_view s, std::size_t i, bool toUpper, std::string& out) {
    const char c = s[i];
    if (c >= 'a' && c <= 'z') {
        out += toUpper ? static_cast<char>(c - 'a' + 'A') : c;
        return 1;
    }
    if (c >= 'A' && c <= 'Z') {
        out += toUpper ? c : static_cast<char>(c - 'A' + 'a');
        return 1;
    }
    const std::string_view rest = s.substr(i);
    for (const auto& [small, capital] : kAccented) {
        if (rest.starts_with(small) || rest.starts_with(capital)) {
            out += toUpper ? capital : small;
            return small.size();
        }
    }
    // Any other character is copied whole, never split.
    std::size_t n = 1;
    while (i + n < s.size() && continues(s[i + n])) ++n;
    out.append(s.substr(i, n));
    return n;
}

std::string mapAll(std::string_view s, bool toUpper) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) i += mapAt(s, i, toUpper, out);
    return out;
}

}  // namespace

std::size_t letterCount(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s)
        if (!continues(c)) ++n;
    return n;
}

std::string dropLast(std::string_view s, std::size_t n) {
    const std::size_t letters = letterCount(s);
    if (n >= letters) return {};
    return std::string(s.substr(0, offsetOfLetter(s, letters - n)));
}

std::string dropFirst(std::string_view s, std::size_t n) {
    return std::string(s.substr(offsetOfLetter(s, n)));
}

std::string takeFirst(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, offsetOfLetter(s, n)));
}

std::string takeLast(std::string_view s, std::size_t n) {
    const std::size_t letters = letterCount(s);
    if (n >= letters) return std::string(s);
    return std::string(s.substr(offsetOfLetter(s, letters - n)));
}

std::string properCase(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    bool wordStart = true;
    for (std::size_t i = 0; i < s.size();) {
        if (isBlank(s[i])) {
            out += s[i++];
            wordStart = true;
            continue;
        }
        i += mapAt(s, i, wordStart, out);
        wordStart = false;
    }
    return out;
}

std::string upper(std::string_view s) {
    return mapAll(s, true);
}

std::string lower(std::string_view s) {
    return mapAll(s, false);
}

std::string trim(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace latin::morph
