#pragma once
// How a dictionary entry is read for the information panel: its word class,
// the split of its text into enunciado and meaning, and the search of a
// headword by its first letters. Pure functions over the stored texts.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace latin::dictionary {

// Position of the first entry, from start on, that begins with word (exact,
// letter case included); nothing when the scan passes the last entry.
std::optional<std::size_t> findWordInList(std::string_view word,
                                          const std::vector<std::string>& list, std::size_t start);

// Where a search for a word may start in a list: the first position of each
// initial letter. Computed from the list itself, so that it fits whatever the
// data holds; a letter no entry begins with starts at 0.
class SearchStarts {
  public:
    SearchStarts() = default;
    explicit SearchStarts(const std::vector<std::string>& list);
    std::size_t startFor(std::string_view word) const;

  private:
    std::array<std::size_t, 256> first_{};
};

struct SplitEntry {
    std::string enunciado;  // the Caracteristica caption
    std::string meaning;    // the Traduccion caption
};

// headword as listed (proper case), text as stored.
SplitEntry splitEntryText(const std::string& headword, const std::string& text);

// A meaning too wide for the panel (a blank-free run longer than it) gets one
// blank where the label can break it. fits tells whether a text, wrapped at
// its blanks, fits the panel.
std::string wrapMeaning(const std::string& meaning,
                        const std::function<bool(const std::string&)>& fits);

struct EntryClass {
    std::string caption;      // the Clase caption; may be empty
    bool declinable = false;  // the declension button MorfoA is shown
};

// code is CLAVE1, headword as listed, text as stored.
EntryClass classifyEntry(int code, const std::string& headword, const std::string& text);

}  // namespace latin::dictionary
