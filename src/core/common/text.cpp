#include "core/common/text.hpp"

#include <array>
#include <utility>

namespace latin {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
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

// Appends the character at s[i] (one byte or a known two-byte letter) mapped to
// capitals or small letters, and returns how many bytes it used.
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
    out += c;
    return 1;
}

std::string mapAll(std::string_view s, bool toUpper) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) i += mapAt(s, i, toUpper, out);
    return out;
}

}  // namespace

std::string trim(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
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

std::string dropLast(std::string_view s, std::size_t n) {
    return n >= s.size() ? std::string{} : std::string(s.substr(0, s.size() - n));
}
std::string takeFirst(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, n));
}
std::string takeLast(std::string_view s, std::size_t n) {
    return n >= s.size() ? std::string(s) : std::string(s.substr(s.size() - n));
}
std::string dropFirst(std::string_view s, std::size_t n) {
    return n >= s.size() ? std::string{} : std::string(s.substr(n));
}

}  // namespace latin
