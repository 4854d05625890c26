// The participles of the non-personal forms screen. Placeholder until the
// participle builder lands: it adjusts nothing and builds nothing.
#include "core/verbal/nonpersonal_forms.hpp"

namespace latin::verbal {

NonPersonalResult buildParticiple(const NonPersonalInput& /*in*/, NpOptions options) {
    NonPersonalResult r;
    r.options = std::move(options);
    return r;
}

}  // namespace latin::verbal
