// The dictionary's reading of an entry: any headword, stored text and class
// code, split, wrapped, classified and searched for; and the same text read as a passage from
// outside (any encoding, decomposed letters), which must come out as UTF-8 words.
#include <cstdint>
#include <cstdlib>

#include "core/common/encoding.hpp"
#include "core/common/text.hpp"
#include "core/dictionary/entry_text.hpp"
#include "core/dictionary/form_index.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace latin::dictionary;
    latin::fuzz::FuzzInput in(data, size);
    const std::string headword = latin::properCase(in.line());
    const std::string text = in.line();
    const std::string codeLine = in.line();
    const int code = static_cast<int>(latin::fuzz::byteAt(codeLine, 0)) * 256 +
                     static_cast<int>(latin::fuzz::byteAt(codeLine, 1)) - 128;
    const std::size_t width = latin::fuzz::byteAt(codeLine, 2);

    // Outside text: always UTF-8 once read, composing it twice changes nothing, and every word
    // is UTF-8 too.
    const latin::ReadableText passage = latin::readableText(text);
    if (!latin::isUtf8(passage.text)) std::abort();
    if (latin::composeLatin(passage.text) != passage.text) std::abort();
    for (const auto& word : textTokens(passage.text)) {
        if (!latin::isUtf8(word)) std::abort();
        (void)foldForm(word);
    }

    const SplitEntry split = splitEntryText(headword, text);
    (void)wrapMeaning(split.meaning, [&](const std::string& s) { return s.size() <= width; });
    (void)classifyEntry(code, headword, text);

    std::vector<std::string> list;
    while (!in.done()) list.push_back(latin::properCase(in.line()));
    const SearchStarts starts(list);
    const std::size_t start = starts.startFor(headword);
    (void)findWordInList(headword, list, start);
    (void)findWordInList(headword, list, start + width);
    return 0;
}
