/*
 * Turns outside bytes into composed UTF-8 in three steps. A validator walks the bytes sequence by
 * sequence. Text that fails is re-read byte by byte as Windows-1252. A last pass folds an ASCII
 * letter and the one combining mark after it into a single precomposed letter. readableText chains
 * the three steps; the helpers in the unnamed namespace keep no state between calls.
 */
#include "core/common/encoding.hpp"

#include <array>

namespace latin {
namespace {

// The length of the well-formed UTF-8 sequence at the start of s, or 0.
std::size_t sequenceLength(std::string_view s) {
    // byte reads without a bounds check; it is called only at index 0 of a non-empty view, or
    // after continuation has confirmed the index lies inside s.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto continuation = [&](std::size_t i) {
        return i < s.size() && (byte(i) & 0xC0) == 0x80;
    };
    const unsigned char b = byte(0);
    if (b < 0x80) return 1;
    // Lead bytes 0x80-0xC1 reach the final return 0: 0x80-0xBF are stray continuation bytes, and
    // 0xC0 or 0xC1 could only start an overlong two-byte form.
    if (b >= 0xC2 && b <= 0xDF) return continuation(1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (!continuation(1) || !continuation(2)) return 0;
        if (b == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
        if (b == 0xED && byte(1) >= 0xA0) return 0;  // surrogates
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        if (b == 0xF0 && byte(1) < 0x90) return 0;   // overlong
        if (b == 0xF4 && byte(1) >= 0x90) return 0;  // beyond U+10FFFF
        return 4;
    }
    // 0xF5-0xFF never start a sequence.
    return 0;
}

// Encodes c by range into one to four bytes; e.g. U+00E9 is below 0x800, so it becomes 0xC0|0x03 =
// 0xC3 then 0x80|0x29 = 0xA9.
void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Windows-1252's 0x80-0x9F; 0 where it defines nothing.
constexpr std::array<char32_t, 32> kHigh{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// One table entry: an ASCII base letter, a combining mark, and the precomposed letter the pair
// makes.
struct Composition {
    char base;
    char32_t mark;
    char32_t composed;
};

// The composed letters Unicode has for these bases and marks (from its canonical compositions).
constexpr Composition kCompositions[] = {
    {'A', 0x0300, 0x00C0}, {'A', 0x0301, 0x00C1}, {'A', 0x0302, 0x00C2}, {'A', 0x0303, 0x00C3},
    {'A', 0x0304, 0x0100}, {'A', 0x0306, 0x0102}, {'A', 0x0308, 0x00C4}, {'E', 0x0300, 0x00C8},
    {'E', 0x0301, 0x00C9}, {'E', 0x0302, 0x00CA}, {'E', 0x0303, 0x1EBC}, {'E', 0x0304, 0x0112},
    {'E', 0x0306, 0x0114}, {'E', 0x0308, 0x00CB}, {'E', 0x0327, 0x0228}, {'I', 0x0300, 0x00CC},
    {'I', 0x0301, 0x00CD}, {'I', 0x0302, 0x00CE}, {'I', 0x0303, 0x0128}, {'I', 0x0304, 0x012A},
    {'I', 0x0306, 0x012C}, {'I', 0x0308, 0x00CF}, {'O', 0x0300, 0x00D2}, {'O', 0x0301, 0x00D3},
    {'O', 0x0302, 0x00D4}, {'O', 0x0303, 0x00D5}, {'O', 0x0304, 0x014C}, {'O', 0x0306, 0x014E},
    {'O', 0x0308, 0x00D6}, {'U', 0x0300, 0x00D9}, {'U', 0x0301, 0x00DA}, {'U', 0x0302, 0x00DB},
    {'U', 0x0303, 0x0168}, {'U', 0x0304, 0x016A}, {'U', 0x0306, 0x016C}, {'U', 0x0308, 0x00DC},
    {'Y', 0x0300, 0x1EF2}, {'Y', 0x0301, 0x00DD}, {'Y', 0x0302, 0x0176}, {'Y', 0x0303, 0x1EF8},
    {'Y', 0x0304, 0x0232}, {'Y', 0x0308, 0x0178}, {'a', 0x0300, 0x00E0}, {'a', 0x0301, 0x00E1},
    {'a', 0x0302, 0x00E2}, {'a', 0x0303, 0x00E3}, {'a', 0x0304, 0x0101}, {'a', 0x0306, 0x0103},
    {'a', 0x0308, 0x00E4}, {'e', 0x0300, 0x00E8}, {'e', 0x0301, 0x00E9}, {'e', 0x0302, 0x00EA},
    {'e', 0x0303, 0x1EBD}, {'e', 0x0304, 0x0113}, {'e', 0x0306, 0x0115}, {'e', 0x0308, 0x00EB},
    {'e', 0x0327, 0x0229}, {'i', 0x0300, 0x00EC}, {'i', 0x0301, 0x00ED}, {'i', 0x0302, 0x00EE},
    {'i', 0x0303, 0x0129}, {'i', 0x0304, 0x012B}, {'i', 0x0306, 0x012D}, {'i', 0x0308, 0x00EF},
    {'o', 0x0300, 0x00F2}, {'o', 0x0301, 0x00F3}, {'o', 0x0302, 0x00F4}, {'o', 0x0303, 0x00F5},
    {'o', 0x0304, 0x014D}, {'o', 0x0306, 0x014F}, {'o', 0x0308, 0x00F6}, {'u', 0x0300, 0x00F9},
    {'u', 0x0301, 0x00FA}, {'u', 0x0302, 0x00FB}, {'u', 0x0303, 0x0169}, {'u', 0x0304, 0x016B},
    {'u', 0x0306, 0x016D}, {'u', 0x0308, 0x00FC}, {'y', 0x0300, 0x1EF3}, {'y', 0x0301, 0x00FD},
    {'y', 0x0302, 0x0177}, {'y', 0x0303, 0x1EF9}, {'y', 0x0304, 0x0233}, {'y', 0x0308, 0x00FF},
    {'N', 0x0300, 0x01F8}, {'N', 0x0301, 0x0143}, {'N', 0x0303, 0x00D1}, {'N', 0x0327, 0x0145},
    {'n', 0x0300, 0x01F9}, {'n', 0x0301, 0x0144}, {'n', 0x0303, 0x00F1}, {'n', 0x0327, 0x0146},
    {'C', 0x0301, 0x0106}, {'C', 0x0302, 0x0108}, {'C', 0x0327, 0x00C7}, {'c', 0x0301, 0x0107},
    {'c', 0x0302, 0x0109}, {'c', 0x0327, 0x00E7},
};

// The combining mark (U+0300-U+036F) at the start of s, and its length in bytes (2), or 0.
char32_t markAt(std::string_view s) {
    if (s.size() < 2) return 0;
    const auto b0 = static_cast<unsigned char>(s[0]);
    const auto b1 = static_cast<unsigned char>(s[1]);
    if ((b0 != 0xCC && b0 != 0xCD) || (b1 & 0xC0) != 0x80) return 0;
    // Decodes two bytes as 5 + 6 bits; U+0300-U+036F encodes only under leads 0xCC and 0xCD (e.g.
    // U+0304 is 0xCC 0x84), and the 0xCD range past U+036F is rejected below.
    const char32_t c = ((b0 & 0x1F) << 6) | (b1 & 0x3F);
    return c >= 0x300 && c <= 0x36F ? c : 0;
}

}  // namespace

// One malformed or truncated sequence anywhere makes the whole text count as not UTF-8; an empty
// text counts as UTF-8.
bool isUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = sequenceLength(bytes.substr(i));
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Bytes from 0x80 up grow to two or three bytes each; the extra quarter is only a first guess
    // at the room needed.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // ASCII is copied unchanged; 0x80-0x9F go through the table, with an empty slot becoming
        // U+FFFD; 0xA0-0xFF equal their own code points, as in Latin-1.
        if (b < 0x80)
            out += ch;
        else if (b < 0xA0)
            append(out, kHigh[b - 0x80] ? kHigh[b - 0x80] : char32_t{0xFFFD});
        else
            append(out, b);
    }
    return out;
}

std::string composeLatin(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // Works byte by byte and looks for a mark only right after the current byte, so only a
    // single-byte base can combine; the bytes of a multibyte letter find no table entry and are
    // copied unchanged.
    for (std::size_t i = 0; i < utf8.size();) {
        const char base = utf8[i];
        if (const char32_t mark = markAt(utf8.substr(i + 1))) {
            const Composition* found = nullptr;
            // Scans the whole table and keeps the last entry that matches both the base and the
            // mark.
            for (const auto& c : kCompositions)
                if (c.base == base && c.mark == mark) found = &c;
            if (found) {
                append(out, found->composed);
                // Skips the base byte and the mark's two bytes. Only one mark is folded: a second
                // mark after it finds no ASCII base and is copied unchanged after the composed
                // letter.
                i += 3;
                continue;
            }
        }
        out += base;
        ++i;
    }
    return out;
}

ReadableText readableText(std::string_view bytes) {
    ReadableText r;
    // A single invalid sequence sends the whole text through the Windows-1252 reading, so any
    // valid UTF-8 letters elsewhere in the text are re-read byte by byte; composition runs on both
    // paths.
    r.fromWindows1252 = !isUtf8(bytes);
    r.text = composeLatin(r.fromWindows1252 ? windows1252ToUtf8(bytes) : std::string(bytes));
    return r;
}

}  // namespace latin
