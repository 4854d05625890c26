#pragma once
// Text that comes from outside the program (a passage a teacher pastes or saves, the command
// line's standard input) as the program reads it: UTF-8 with the Latin letters composed.
// Teachers' files are often Windows-1252 (or Latin-1, its subset), and a passage copied from
// a web page may write ā as a followed by a combining macron; both are read letter by letter.
#include <string>
#include <string_view>

namespace latin {

// Whether the bytes are well-formed UTF-8 (no overlong form, no surrogate, nothing past
// U+10FFFF, no sequence cut short).
bool isUtf8(std::string_view bytes);

// Windows-1252 bytes as UTF-8 (a Latin-1 file reads the same, but for the rarely used
// control codes 0x80-0x9F, which Windows-1252 gives letters and signs). The five bytes
// Windows-1252 leaves undefined become U+FFFD.
std::string windows1252ToUtf8(std::string_view bytes);

// A letter followed by combining marks, written as the one composed letter when Unicode has
// one (NFC for the vowels, y, n and c with grave, acute, circumflex, tilde, macron, breve,
// diaeresis or cedilla: a + U+0304 is ā, n + U+0303 is ñ). Any other combining mark stays.
std::string composeLatin(std::string_view utf8);

struct ReadableText {
    std::string text;              // UTF-8, composed
    bool fromWindows1252 = false;  // the bytes were not UTF-8 and were read as Windows-1252
};

// Outside text as the program reads it: UTF-8 kept, anything else read as Windows-1252, then
// composed. No letter is ever dropped.
ReadableText readableText(std::string_view bytes);

// What the screens and the command line tell the pupil when a text was read as Windows-1252.
inline constexpr const char* kReadAsWindows1252 =
    "El texto no estaba escrito en UTF-8: se ha leído como texto de Windows (Windows-1252 o "
    "Latin-1). Si alguna letra no se ve bien, guarda el archivo en UTF-8.";

}  // namespace latin
