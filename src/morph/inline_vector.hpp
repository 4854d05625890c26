#pragma once
// A vector of at most N elements held in place: a paradigm is hundreds of
// short lists (a form's pieces, a cell's forms), and allocating each one
// would cost more than the grammar that fills them.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace latin::morph {

template <class T, std::size_t N>
class InlineVector {
  public:
    InlineVector() = default;
    InlineVector(std::initializer_list<T> items) {
        for (const T& item : items) push_back(item);
    }

    void push_back(T item) {
        if (size_ == N) throw std::length_error("InlineVector is full");
        items_[size_++] = std::move(item);
    }
    void pop_back() { items_[--size_] = T{}; }
    void clear() {
        for (std::size_t i = 0; i < size_; ++i) items_[i] = T{};
        size_ = 0;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T& front() { return items_[0]; }
    const T& front() const { return items_[0]; }
    T& back() { return items_[size_ - 1]; }
    const T& back() const { return items_[size_ - 1]; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + size_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + size_; }

    friend bool operator==(const InlineVector& a, const InlineVector& b) {
        if (a.size_ != b.size_) return false;
        for (std::size_t i = 0; i < a.size_; ++i)
            if (!(a.items_[i] == b.items_[i])) return false;
        return true;
    }

  private:
    std::array<T, N> items_{};
    std::size_t size_ = 0;
};

}  // namespace latin::morph
