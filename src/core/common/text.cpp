#include "core/common/text.hpp"

#include "morph/text.hpp"

// The screens cut and case the same text the grammar does, letter by letter:
// one set of rules, so that no screen can cut an accented letter in two.
namespace latin {

std::string trim(std::string_view s) {
    return morph::trim(s);
}
std::string properCase(std::string_view s) {
    return morph::properCase(s);
}
std::string upper(std::string_view s) {
    return morph::upper(s);
}
std::string lower(std::string_view s) {
    return morph::lower(s);
}
std::string dropLast(std::string_view s, std::size_t n) {
    return morph::dropLast(s, n);
}
std::string takeFirst(std::string_view s, std::size_t n) {
    return morph::takeFirst(s, n);
}
std::string takeLast(std::string_view s, std::size_t n) {
    return morph::takeLast(s, n);
}
std::string dropFirst(std::string_view s, std::size_t n) {
    return morph::dropFirst(s, n);
}

}  // namespace latin
