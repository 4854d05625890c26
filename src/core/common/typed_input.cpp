/*
 * Reads what a pupil types into the screens' boxes. tidy collapses blanks, and readBox and
 * readEnunciado turn a box or a whole enunciado into proper-cased plain forms, expanding a bare
 * ending against the first form. key compares typed and filled forms letter by letter. formProblem
 * checks a box before it is used, and the two message builders give the texts that the checks
 * report.
 */
#include "core/common/typed_input.hpp"

#include "core/common/text.hpp"
#include "morph/text.hpp"
#include "morph/typed.hpp"

namespace latin {
namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Line breaks, tabs and no-break spaces as blanks, one blank between words,
// none at either end: a form copied from a page or a document.
std::string tidy(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool blank = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A no-break space arrives as the bytes 0xC2 0xA0; both bytes are consumed and count as
        // one blank.
        bool isBlank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
            isBlank = true;
            ++i;
        }
        if (isBlank) {
            // A blank only sets a flag, and the space is written before the next non-blank, so
            // leading and trailing blanks vanish and each run becomes one space: " a \n b " gives
            // "a b".
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// A form's letters only, small and plain, for comparing what was typed with
// what was filled in.
std::string key(std::string_view text) {
    std::string out;
    for (const char c : morph::lower(morph::plainLatin(text)))
        if (c != ' ' && c != '\t') out += c;
    return out;
}

std::vector<std::string> splitAtBlanks(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        // Consecutive spaces yield no empty word.
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}  // namespace

std::string readBox(std::string_view text, std::string_view first) {
    std::string t = tidy(text);
    // A form copied with the comma or semicolon that followed it.
    while (!t.empty() && (t.back() == ',' || t.back() == ';')) t = tidy(t.substr(0, t.size() - 1));
    if (morph::isAbbreviated(t)) {
        const std::string f = tidy(first);
        // An ending is expanded only against a first form that is whole; otherwise, or when
        // expansion yields nothing, the ending is returned tidied but not recased.
        if (!f.empty() && !morph::isAbbreviated(f))
            if (const auto written = morph::expandEnding(f, t)) return properCase(*written);
        return t;
    }
    return properCase(morph::plainLatin(t));
}

std::string agreeWithFilled(std::string_view text, std::string_view filled) {
    const std::string f = key(filled);
    if (f.empty()) return std::string(text);
    const std::string t = key(text);
    // Text that matches the filled form, or the form typed twice, takes the filled form's exact
    // spelling; anything else stays as typed.
    if (t == f || t == f + f) return std::string(filled);
    return std::string(text);
}

std::optional<std::string> formProblem(std::string_view box, int words) {
    if (box.empty()) return std::nullopt;
    if (morph::isAbbreviated(box)) return endingWithoutFirstMessage(box);
    for (const char c : box)
        if (!isAsciiLetter(c) && c != ' ') return notLatinMessage(box);
    // Words are counted as spaces plus one; the loop above has already allowed only letters and
    // spaces.
    int count = 1;
    for (const char c : box)
        if (c == ' ') ++count;
    if (count > words) return std::string(kSeveralWordsMessage);
    return std::nullopt;
}

TypedEnunciado readEnunciado(std::string_view text, std::size_t maxForms, bool blanksSeparate) {
    TypedEnunciado out;
    const std::string t = tidy(text);
    if (t.empty()) return out;
    std::vector<std::string> pieces;
    // Commas or semicolons take precedence as separators; blanks split only when the caller asks,
    // and otherwise the whole text is one form.
    if (t.find_first_of(",;") != std::string::npos)
        pieces = morph::splitEnunciado(t);
    else if (blanksSeparate)
        pieces = splitAtBlanks(t);
    else
        pieces = {t};
    if (pieces.size() > maxForms) {
        out.problem = kSeveralWordsMessage;
        return out;
    }
    for (std::size_t i = 0; i < pieces.size(); ++i)
        out.forms.push_back(i == 0 ? readBox(pieces[0]) : readBox(pieces[i], pieces[0]));
    return out;
}

std::string readSearchWord(std::string_view text) {
    return morph::plainLatin(tidy(text));
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> out;
    std::string word;
    // After plainLatin, any character that is not an ASCII letter ends the current word.
    for (const char c : morph::plainLatin(text)) {
        if (isAsciiLetter(c)) {
            word += c;
        } else if (!word.empty()) {
            out.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

std::string notLatinMessage(std::string_view box) {
    return "«" + std::string(box) +
           "» no puede ser una forma latina: escribe solo letras, sin números ni signos.";
}

std::string endingWithoutFirstMessage(std::string_view box) {
    return "«" + std::string(box) +
           "» es solo una terminación: escribe antes en la primera caja la primera forma del "
           "enunciado (por ejemplo, rosa); la terminación se añade a ella.";
}

}  // namespace latin
