#pragma once
// A form as the grammar builds it: its pieces (stem, theme vowel, signs,
// ending) and whether it is the usual form of its cell or a variant of it.
// The library never writes hyphens, blanks or brackets: how a form is shown
// is the screens' business.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "morph/grammar.hpp"
#include "morph/inline_vector.hpp"

namespace latin::morph {

// What a piece of a form is. A form of one Stem piece is shown whole (Rex,
// Puer, Bonae in a declension of whole forms).
enum class Slot : std::uint8_t {
    Stem,    // the lexeme or stem: Ros, Domin, AMA
    Theme,   // the theme vowel: a in Ros-a-m; empty where it has disappeared (Domin- -i)
    Sign,    // a morpheme between stem and ending: ior, issim (degrees), BA (tense)
    Ending,  // the desinence: m in Ros-a-m
    // A piece of the second word of a compound form: the form of sum after a
    // participle (amatus sum, amaturus eram).
    Auxiliary,
};

// One piece of a form.
struct Piece {
    Slot slot = Slot::Stem;
    std::string_view text;
    friend bool operator==(const Piece&, const Piece&) = default;
};

// How a form stands beside the other forms of its cell.
enum class Variant : std::uint8_t {
    Usual,        // the form of the cell (the first one)
    Alternative,  // another form as good (nostrum / nostri; -em / -im)
    Rare,         // a form little used, or used by few authors (the neuter of dives)
    Emphatic,     // the form with an emphatic suffix (egomet, tute, sese)
};

// A form: its word, and where each piece of it ends. Kept as one text, so
// that a paradigm of hundreds of forms costs no allocation for most words.
class Form {
  public:
    static constexpr std::size_t kMostPieces = 8;

    // Appends a piece (an empty one too: Domin- -i has an empty theme vowel).
    // The first auxiliary piece starts a word of its own.
    void add(Slot slot, std::string_view text);
    // Appends text to the last piece (quicumque is qui + cumque).
    void extendLast(std::string_view text);
    // Removes the last piece.
    void dropLastPiece();

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Piece operator[](std::size_t i) const;
    Piece front() const { return (*this)[0]; }
    Piece back() const { return (*this)[count_ - 1]; }

    // The word, its pieces joined: "Rosam" ("Amatus sum": a compound's words
    // one blank apart).
    const std::string& spelling() const { return text_; }
    // The text of the first piece of a slot; empty when the form has none.
    std::string_view piece(Slot slot) const;
    bool has(Slot slot) const;

    Variant variant = Variant::Usual;
    // The sound change a nominative in -s hides, as the tables write it:
    // "nt+s" (prudens), "c+s" (felix), "t+s" (dives); empty for most forms.
    std::string_view note;

    friend bool operator==(const Form&, const Form&) = default;

  private:
    std::string text_;
    std::array<std::uint32_t, kMostPieces> starts_{};
    std::array<std::uint32_t, kMostPieces> ends_{};
    std::array<Slot, kMostPieces> slots_{};
    std::uint8_t count_ = 0;
};

// The forms of one cell of a paradigm: the usual one first, then its
// variants; none when the word has no form there. `rule` names the table
// rows that wrote the cell ("third.i-stem"), so that a screen can lay out a
// cell's variants as its lesson does.
struct Cell {
    InlineVector<Form, 4> forms;
    std::string_view rule;
    bool empty() const { return forms.empty(); }
};

// Every cell of a declension, by case, number and gender. A noun's cells are
// under its gender; an adjective's or a pronoun's under all three.
class Paradigm {
  public:
    Paradigm() = default;
    explicit Paradigm(std::vector<Gender> genders);

    // The cell; an empty one for a gender the paradigm does not have.
    const Cell& at(Case c, Number n, Gender g) const;
    const Cell& at(const FormKey& k) const { return at(k.grammaticalCase, k.number, k.gender); }
    // The cell of one of the paradigm's genders.
    Cell& at(Case c, Number n, Gender g);

    // The genders whose cells are written: a noun's one, or all three.
    const std::vector<Gender>& genders() const { return genders_; }
    bool hasGender(Gender g) const;

  private:
    std::size_t slot(Case c, Number n, std::size_t gender) const {
        return (gender * 2 + indexOf(n)) * 6 + indexOf(c);
    }
    std::vector<Gender> genders_;
    std::vector<Cell> cells_;
};

}  // namespace latin::morph
