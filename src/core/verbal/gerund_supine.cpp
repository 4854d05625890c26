// The gerund, the gerundive and the supine of the non-personal forms screen.
// Placeholders until their builders land: they adjust nothing and build
// nothing.
#include "core/verbal/nonpersonal_forms.hpp"

namespace latin::verbal {

NonPersonalResult buildGerund(const NonPersonalInput& /*in*/, NpOptions options) {
    NonPersonalResult r;
    r.options = std::move(options);
    return r;
}

NonPersonalResult buildGerundive(const NonPersonalInput& /*in*/, NpOptions options) {
    NonPersonalResult r;
    r.options = std::move(options);
    return r;
}

NonPersonalResult buildSupine(const NonPersonalInput& /*in*/, NpOptions options) {
    NonPersonalResult r;
    r.options = std::move(options);
    return r;
}

}  // namespace latin::verbal
