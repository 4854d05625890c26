#include "morph/typed.hpp"

#include <array>
#include <cstdint>

#include "morph/text.hpp"

namespace latin::morph {
namespace {

// One UTF-8 character: its code point and its length in bytes; a byte that
// starts no well-formed character stands for itself (length 1, no code point).
struct Char {
    char32_t code = 0;
    std::size_t size = 1;
    bool valid = false;
};

Char decodeAt(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return {b0, 1, true};
    std::size_t n = 0;
    char32_t code = 0;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        code = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        code = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        code = b0 & 0x07;
    } else {
        return {};
    }
    if (i + n > s.size()) return {};
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return {};
        code = (code << 6) | (b & 0x3F);
    }
    return {code, n, true};
}

// The plain letters a marked Latin letter stands for; nothing for any other.
std::string_view plainOf(char32_t c) {
    // Latin-1: à-å, è-ë, ì-ï, ò-ö, ù-ü, ý, ÿ and their capitals; æ.
    if (c >= 0xC0 && c <= 0xC5) return "A";
    if (c >= 0xE0 && c <= 0xE5) return "a";
    if (c >= 0xC8 && c <= 0xCB) return "E";
    if (c >= 0xE8 && c <= 0xEB) return "e";
    if (c >= 0xCC && c <= 0xCF) return "I";
    if (c >= 0xEC && c <= 0xEF) return "i";
    if (c >= 0xD2 && c <= 0xD6) return "O";
    if (c >= 0xF2 && c <= 0xF6) return "o";
    if (c >= 0xD9 && c <= 0xDC) return "U";
    if (c >= 0xF9 && c <= 0xFC) return "u";
    if (c == 0xDD) return "Y";
    if (c == 0xFD || c == 0xFF) return "y";
    if (c == 0xC6) return "Ae";
    if (c == 0xE6) return "ae";
    if (c == 0x152) return "Oe";
    if (c == 0x153) return "oe";
    // Latin Extended-A: the vowels with macron and breve, capital then small.
    struct Marked {
        char32_t first;  // capital with macron; the next three are its small
                         // letter, the capital and the small with breve
        std::string_view capital, small;
    };
    static constexpr std::array<Marked, 5> kMarked{{
        {0x100, "A", "a"},
        {0x112, "E", "e"},
        {0x12A, "I", "i"},
        {0x14C, "O", "o"},
        {0x16A, "U", "u"},
    }};
    for (const auto& m : kMarked)
        if (c >= m.first && c < m.first + 4) return (c - m.first) % 2 == 0 ? m.capital : m.small;
    if (c == 0x232) return "Y";
    if (c == 0x233) return "y";
    return {};
}

bool isCombiningMark(char32_t c) {
    return c >= 0x300 && c <= 0x36F;
}

bool isVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// Whether the letter at i of a small-letter word is a vowel: the u of qu and
// gu before a vowel is a consonant's glide (equus, aqua, sequor).
bool vowelAt(std::string_view w, std::size_t i) {
    if (!isVowel(w[i])) return false;
    if (w[i] == 'u' && i > 0 && (w[i - 1] == 'q') && i + 1 < w.size()) return false;
    return true;
}

// The word without its last vowel group and what follows it: miles -> mil,
// nomen -> nom, moneo -> mon, hortor -> hort, filius -> fil.
std::string beforeLastVowels(std::string_view w) {
    std::size_t end = w.size();
    while (end > 0 && !vowelAt(w, end - 1)) --end;
    if (end == 0) return std::string(w);  // no vowel: nothing to cut
    while (end > 0 && vowelAt(w, end - 1)) --end;
    return std::string(w.substr(0, end));
}

bool isDash(std::string_view s, std::size_t i, std::size_t& size) {
    for (std::string_view d : {"-", "\xE2\x80\x90", "\xE2\x80\x91", "\xE2\x80\x92", "\xE2\x80\x93",
                               "\xE2\x80\x94", "\xE2\x88\x92"}) {
        if (s.substr(i).starts_with(d)) {
            size = d.size();
            return true;
        }
    }
    return false;
}

// A noun's or adjective's ending written alone: which endings of the first
// form it replaces (rosa, -ae: the a; dies, -ei: the es). A first form with
// none of them keeps its whole text (puer, -i; consul, -is).
struct BareEnding {
    std::string_view ending;
    std::array<std::string_view, 4> replaces;
};
constexpr std::array<BareEnding, 8> kBareEndings{{
    {"ae", {"a", "e", "es", "as"}},   // rosa, -ae; the Greek epitome, -es aside
    {"i", {"us", "um", "os", "on"}},  // dominus, templum, the Greek -os, -on
    {"ei", {"es", {}, {}, {}}},       // res, dies
    {"us", {"us", "u", {}, {}}},      // manus, cornu
    {"is", {"is", "es", "e", {}}},    // civis, nubes, mare
    {"a", {"us", {}, {}, {}}},        // bonus, -a (miser, -a keeps its r)
    {"um", {"us", {}, {}, {}}},       // bonus, -um
    {"e", {"is", {}, {}, {}}},        // fortis, -e
}};

std::string expandWord(const std::string& f, const std::string& e) {
    const bool consonantFirst = !isVowel(e.front());
    // A verb's parts (amo, -as; hortor, -aris) follow the first part's stem,
    // whose vowels before -o or -or are the conjugation's.
    // A third-declension genitive after -o (leo, -onis; homo, -inis) is a
    // noun's: only the o goes.
    if (f.ends_with("o") && e.size() > 2 && e.ends_with("is")) return f.substr(0, f.size() - 1) + e;
    const bool verb = f.ends_with("o") || (f.ends_with("or") && e != "is");
    if (!verb && !consonantFirst) {
        for (const auto& bare : kBareEndings) {
            if (bare.ending != e) continue;
            for (std::string_view tail : bare.replaces)
                if (!tail.empty() && f.ends_with(tail) && f.size() > tail.size())
                    return f.substr(0, f.size() - tail.size()) + e;
            // urbs, -is: the s of the nominative goes.
            if (e == "is" && f.size() > 2 && f.ends_with("s") && !isVowel(f[f.size() - 2]))
                return f.substr(0, f.size() - 1) + e;
            return f + e;
        }
    }
    if (!consonantFirst) {
        // corpus, -oris; nomen, -inis; moneo, -ere; hortor, -atus.
        return beforeLastVowels(f) + e;
    }
    // pater, -tris; prudens, -ntis; pulcher, -chra: the ending takes over from
    // the last place where the first form has its first letter.
    // A noun keeps its first letter (grex, -gis); a verb's perfect may take
    // the whole word's place (gero, -gessi).
    if (const auto at = f.rfind(e.front()); at != std::string::npos && (at > 0 || verb))
        return f.substr(0, at) + e;
    // rex, -gis; duco, -xi: the first form's final vowels and consonant go.
    std::string base = f;
    while (!base.empty() && isVowel(base.back())) base.pop_back();
    if (!base.empty()) base.pop_back();
    return base + e;
}

}  // namespace

std::string plainLatin(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Char c = decodeAt(text, i);
        if (c.valid && isCombiningMark(c.code)) {
            i += c.size;
            continue;
        }
        const std::string_view plain = c.valid ? plainOf(c.code) : std::string_view{};
        if (!plain.empty())
            out += plain;
        else
            out.append(text.substr(i, c.size));
        i += c.size;
    }
    return out;
}

bool isAbbreviated(std::string_view text) {
    const std::string t = trim(text);
    std::size_t size = 0;
    return !t.empty() && isDash(t, 0, size);
}

std::optional<std::string> expandEnding(std::string_view first, std::string_view ending) {
    std::string e = trim(ending);
    std::size_t dash = 0;
    if (e.empty() || !isDash(e, 0, dash)) return std::nullopt;
    e = trim(lower(plainLatin(e.substr(dash))));
    const std::string f = lower(plainLatin(trim(first)));
    if (e.empty() || f.empty() || isAbbreviated(f)) return std::nullopt;
    // Only the first word of an ending is abbreviated: -atus sum.
    const std::size_t blank = e.find(' ');
    const std::string head = e.substr(0, blank);
    const std::string rest = blank == std::string::npos ? std::string() : e.substr(blank);
    const std::string firstWord = f.substr(0, f.find(' '));
    return expandWord(firstWord, head) + rest;
}

std::vector<std::string> splitEnunciado(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(",;", start);
        if (end == std::string_view::npos) end = text.size();
        std::string piece = trim(text.substr(start, end - start));
        // The notes a dictionary writes after the forms: a gender or class
        // ("f.", "adj.", "m./f."), a number in brackets ("(1)").
        while (!piece.empty()) {
            const std::size_t blank = piece.rfind(' ');
            const std::string last = piece.substr(blank == std::string::npos ? 0 : blank + 1);
            const bool note = last.ends_with(".") || last.starts_with("(") ||
                              (out.size() > 0 && letterCount(last) == 1 && !isAbbreviated(last));
            if (!note) break;
            piece = blank == std::string::npos ? std::string() : trim(piece.substr(0, blank));
        }
        if (!piece.empty()) out.push_back(std::move(piece));
        start = end + 1;
    }
    return out;
}

}  // namespace latin::morph
