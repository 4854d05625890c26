// The dictionary's reading of an entry: any headword, stored text and class
// code, split, wrapped, classified and searched for.
#include <cstdint>

#include "core/common/text.hpp"
#include "core/dictionary/entry_text.hpp"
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
