#pragma once
// The fuzz targets read their input as lines, so that a seed is a readable
// text file (one box, argument or pupil action per line) and the fuzzer's
// mutations still reach every field.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace latin::fuzz {

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    bool done() const { return rest_.empty(); }

    // The next line, without its line break; empty once the input is used up.
    std::string line() {
        const std::size_t end = rest_.find('\n');
        std::string out(rest_.substr(0, end));
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        return out;
    }

    // A number below n (n > 0) from the next line's first byte; 0 once used up.
    std::size_t pick(std::size_t n) {
        const std::string l = line();
        return l.empty() ? 0 : static_cast<unsigned char>(l[0]) % n;
    }

  private:
    std::string_view rest_;
};

// The byte at i of a line, or 0 past its end: the selectors of an action line.
inline unsigned byteAt(std::string_view line, std::size_t i) {
    return i < line.size() ? static_cast<unsigned char>(line[i]) : 0u;
}

// The same, counted from '0', so that seeds can write small numbers as digits
// ('0' is 0, '9' is 9, 'A' is 17) while every byte still means something.
inline unsigned digitAt(std::string_view line, std::size_t i) {
    return (byteAt(line, i) - static_cast<unsigned>('0')) & 0xFFu;
}

// The folder of the built data files, beside the fuzz programs.
std::string dataFolder();

}  // namespace latin::fuzz
