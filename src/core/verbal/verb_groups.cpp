/*
 * Sorts verbs into the groups the rules single out, by exact names and endings of the enunciado's
 * forms; some tests build on others, as isSumFamily narrows isSumVerb and isSemideponent leaves
 * out the fio verbs.
 */
#include "core/verbal/verb_groups.hpp"

#include "core/common/text.hpp"

namespace latin::verbal {

bool isSumVerb(std::string_view first) {
    return first == "Sum" || endsWith(first, "sum");
}
bool isSumFamily(std::string_view first) {
    return isSumVerb(first) && first != "Possum" && first != "Prosum";
}
bool isVoloFamily(std::string_view first) {
    return first == "Volo" || first == "Nolo" || first == "Malo";
}
bool isFeroVerb(std::string_view first) {
    return first == "Fero" || endsWith(first, "fero");
}
bool isFioVerb(std::string_view first) {
    return first == "Fio" || endsWith(first, "fio");
}
bool isEoVerb(std::string_view first, std::string_view second) {
    // Eo itself needs no second form; "Abeo, Abis" qualifies, "Moneo, Mones" does not.
    return first == "Eo" || (endsWith(first, "eo") && endsWith(second, "is"));
}
bool isDeponent(std::string_view first) {
    return endsWith(first, "or");
}
bool isSemideponent(std::string_view first, std::string_view fourth) {
    return endsWith(first, "o") && !isFioVerb(first) && endsWith(fourth, "um");
}

}  // namespace latin::verbal
