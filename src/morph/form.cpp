/*
 * Builds a Form as one growing string, with parallel arrays holding where each piece starts and
 * ends and which slot it fills, and stores a Paradigm's cells in one flat vector. add and
 * extendLast only append, and dropLastPiece cuts the text back to the previous piece's end, so
 * each piece stays a substring of spelling(). Paradigm lookups find the gender's position in
 * genders_ and then compute the cell's index from it.
 */
#include "morph/form.hpp"

#include <algorithm>
#include <stdexcept>

namespace latin::morph {

void Form::add(Slot slot, std::string_view text) {
    // The limit is checked before anything is written, so a full form is left unchanged when the
    // exception leaves.
    if (count_ == kMostPieces) throw std::length_error("a form of too many pieces");
    // The blank goes only before an auxiliary piece that follows a non-auxiliary one; a second
    // auxiliary piece, or one opening an empty form, gets none.
    if (slot == Slot::Auxiliary && count_ > 0 && slots_[count_ - 1] != Slot::Auxiliary)
        text_ += ' ';
    // The start is taken after any blank, so the blank belongs to no piece.
    starts_[count_] = static_cast<std::uint32_t>(text_.size());
    text_.append(text);
    slots_[count_] = slot;
    ends_[count_] = static_cast<std::uint32_t>(text_.size());
    ++count_;
}

void Form::extendLast(std::string_view text) {
    // With no piece yet, the text becomes a first piece in the Stem slot.
    if (count_ == 0) return add(Slot::Stem, text);
    text_.append(text);
    ends_[count_ - 1] = static_cast<std::uint32_t>(text_.size());
}

void Form::dropLastPiece() {
    if (count_ == 0) return;
    --count_;
    // Cutting to the new last piece's end also drops an auxiliary's blank: Amatus (ends 6) plus
    // sum (starts 7, ends 10) is cut back to 6.
    text_.resize(count_ == 0 ? 0 : ends_[count_ - 1]);
    // The freed entry is zeroed so that the defaulted operator== sees two forms with the same
    // pieces as equal, whatever they once held.
    starts_[count_] = ends_[count_] = 0;
    slots_[count_] = Slot::Stem;
}

Piece Form::operator[](std::size_t i) const {
    // No bounds check: i must be below size().
    return {slots_[i], std::string_view(text_).substr(starts_[i], ends_[i] - starts_[i])};
}

std::string_view Form::piece(Slot slot) const {
    for (std::size_t i = 0; i < count_; ++i)
        if (slots_[i] == slot) return (*this)[i].text;
    // An empty view also comes back for a present but empty piece (Domin- -i); has() tells the two
    // apart.
    return {};
}

bool Form::has(Slot slot) const {
    return std::find(slots_.begin(), slots_.begin() + count_, slot) != slots_.begin() + count_;
}

Paradigm::Paradigm(std::vector<Gender> genders)
    : genders_(std::move(genders)), cells_(genders_.size() * 12) {}

bool Paradigm::hasGender(Gender g) const {
    return std::find(genders_.begin(), genders_.end(), g) != genders_.end();
}

const Cell& Paradigm::at(Case c, Number n, Gender g) const {
    // A read for a gender the paradigm lacks gets this shared empty cell instead of an exception.
    static const Cell kNone;
    for (std::size_t i = 0; i < genders_.size(); ++i)
        if (genders_[i] == g) return cells_[slot(c, n, i)];
    return kNone;
}

Cell& Paradigm::at(Case c, Number n, Gender g) {
    for (std::size_t i = 0; i < genders_.size(); ++i)
        if (genders_[i] == g) return cells_[slot(c, n, i)];
    // Writing needs a real cell, so a missing gender throws here.
    throw std::out_of_range("a gender the paradigm does not have");
}

}  // namespace latin::morph
