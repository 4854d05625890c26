/*
 * Keeps the option state of the non-personal forms screen and the rules its tense and voice clicks
 * follow. Selecting in one group deselects the rest of it. The click behaviours enable, disable
 * and select options, and a selection runs the selected option's behaviour through selectAndRun,
 * so one click can chain into others; each reports whether the form shown must be rebuilt. The
 * chosen options are also turned into a three-digit form code. The verb's enunciado is sorted into
 * the builders' groups and checked for a refused passive, a class option is dispatched to its
 * builder, and fillForm fetches the grammar's forms and their display rows.
 */
#include "core/verbal/nonpersonal_forms.hpp"

#include "core/common/text.hpp"
#include "core/present/nonpersonal.hpp"
#include "core/present/verbal.hpp"
#include "morph/verb.hpp"

namespace latin::verbal {
namespace {

using std::string;

// The three groups of options, in the screen's order.
constexpr std::array<NpOption, 5> kClassGroup{NpOption::Infinitivo, NpOption::Gerundio,
                                              NpOption::Supino, NpOption::Participio,
                                              NpOption::Gerundivo};
constexpr std::array<NpOption, 3> kTenseGroup{NpOption::Presente, NpOption::Perfecto,
                                              NpOption::Futuro};
constexpr std::array<NpOption, 2> kVoiceGroup{NpOption::Activa, NpOption::Pasiva};

// A plain linear search of the group.
template <std::size_t N>
bool inGroup(const std::array<NpOption, N>& group, NpOption o) {
    for (NpOption g : group)
        if (g == o) return true;
    return false;
}

// Every option of the group is written, so exactly one of them ends up selected, even when o was
// already selected.
template <std::size_t N>
void selectIn(NpOptions& options, const std::array<NpOption, N>& group, NpOption o) {
    for (NpOption g : group) options[g].selected = g == o;
}

// No voice selected yet, as before any voice has been chosen.
bool noVoice(const NpOptions& o) {
    return !o.selected(NpOption::Activa) && !o.selected(NpOption::Pasiva);
}

// The click behaviours. Each returns whether it ends by rebuilding the form
// shown (RefreshCurrentForm), directly or through the option it selects.
bool selectAndRun(const NonPersonalInput& in, NpOptions& o, NpOption option);

// Unlocks both voices and clears informaBloqueo first, so a lock left by an earlier click does not
// survive. In the participle branch, informaBloqueo is set after the chained selection.
bool presenteClicked(const NonPersonalInput& in, NpOptions& o) {
    o.enable(NpOption::Pasiva);
    o.informaBloqueo = false;
    o.enable(NpOption::Activa);
    if (o.selected(NpOption::Participio) && !o.selected(NpOption::Activa)) {
        o.enable(NpOption::Pasiva, false);
        const bool refresh = selectAndRun(in, o, NpOption::Activa);
        o.informaBloqueo = true;
        return refresh;
    }
    // Sum-like verbs are kept in the active voice: Pasiva is locked and Activa selected.
    if (isSumLike(in) && !o.selected(NpOption::Activa)) {
        o.enable(NpOption::Pasiva, false);
        o.informaBloqueo = true;
        return selectAndRun(in, o, NpOption::Activa);
    }
    // Reached for a verb that is not deponent, or a deponent with Pasiva already selected. A voice
    // is chosen only when none is: Pasiva for "Fio", Activa for the rest. With a voice already
    // set, the result is true so the form is rebuilt as it stands.
    if (!isDeponentVerb(in) || o.selected(NpOption::Pasiva)) {
        if (in.first == "Fio" && noVoice(o)) return selectAndRun(in, o, NpOption::Pasiva);
        if (noVoice(o)) return selectAndRun(in, o, NpOption::Activa);
        return true;
    }
    // For example, "Hortor" with Activa selected: Activa is locked, informaBloqueo is set, and
    // selectAndRun selects Pasiva, whose behaviour returns true, so the form is rebuilt in the
    // passive.
    o.enable(NpOption::Activa, false);
    o.informaBloqueo = true;
    return selectAndRun(in, o, NpOption::Pasiva);
}

// The mirror of presenteClicked for the participle: here the passive is kept and Activa is locked.
bool perfectoClicked(const NonPersonalInput& in, NpOptions& o) {
    o.enable(NpOption::Pasiva);
    o.informaBloqueo = false;
    o.enable(NpOption::Activa);
    if (o.selected(NpOption::Participio) && !o.selected(NpOption::Pasiva)) {
        o.enable(NpOption::Activa, false);
        const bool refresh = selectAndRun(in, o, NpOption::Pasiva);
        o.informaBloqueo = true;
        return refresh;
    }
    // For sum-like verbs the result of the chained selection is dropped, and the function still
    // returns true.
    if (isSumLike(in) && !o.selected(NpOption::Activa)) {
        o.enable(NpOption::Pasiva, false);
        o.informaBloqueo = true;
        selectAndRun(in, o, NpOption::Activa);
    }
    return true;
}

// With the supine selected this returns false before anything is unlocked. Otherwise both voices
// are unlocked and none is chosen.
bool futuroClicked(NpOptions& o) {
    if (o.selected(NpOption::Supino)) return false;
    o.enable(NpOption::Pasiva);
    o.informaBloqueo = false;
    o.enable(NpOption::Activa);
    return true;
}

// With Supino selected and Futuro not, Futuro gets selected. futuroClicked then returns false,
// which is ignored, and this returns true.
bool activaClicked(const NonPersonalInput& in, NpOptions& o) {
    if (o.selected(NpOption::Gerundio)) return false;
    if (o.selected(NpOption::Supino) && !o.selected(NpOption::Futuro))
        selectAndRun(in, o, NpOption::Futuro);
    return true;
}

bool runClick(const NonPersonalInput& in, NpOptions& o, NpOption clicked) {
    switch (clicked) {
        case NpOption::Presente:
            return presenteClicked(in, o);
        case NpOption::Perfecto:
            return perfectoClicked(in, o);
        case NpOption::Futuro:
            return futuroClicked(o);
        case NpOption::Activa:
            return activaClicked(in, o);
        case NpOption::Pasiva:
            return true;
        default:
            return true;  // a class option runs its builder
    }
}

// Returning early for an option already selected keeps a chain from running an option's behaviour
// twice and means a click on the current choice rebuilds nothing.
bool selectAndRun(const NonPersonalInput& in, NpOptions& o, NpOption option) {
    if (o.selected(option)) return false;
    o.setSelected(option);
    return runClick(in, o, option);
}

}  // namespace

// An option in neither the class group nor the tense group is taken as a voice.
void NpOptions::setSelected(NpOption o) {
    if (inGroup(kClassGroup, o))
        selectIn(*this, kClassGroup, o);
    else if (inGroup(kTenseGroup, o))
        selectIn(*this, kTenseGroup, o);
    else
        selectIn(*this, kVoiceGroup, o);
}

// Returns a reference so the caller can set or clear the flag; Bloqueo falls through to
// informaBloqueo.
bool& NpOptions::informa(NpInforma i) {
    switch (i) {
        case NpInforma::Clase:
            return informaClase;
        case NpInforma::Tiempo:
            return informaTiempo;
        case NpInforma::Bloqueo:
            break;
    }
    return informaBloqueo;
}

// The digits do not follow the enum's order: Participio is 2 and Gerundio 4.
int NpOptions::classDigit() const {
    if (selected(NpOption::Infinitivo)) return 1;
    if (selected(NpOption::Participio)) return 2;
    if (selected(NpOption::Supino)) return 3;
    if (selected(NpOption::Gerundio)) return 4;
    if (selected(NpOption::Gerundivo)) return 5;
    return 0;
}

int NpOptions::tenseDigit() const {
    if (selected(NpOption::Presente)) return 1;
    if (selected(NpOption::Perfecto)) return 2;
    if (selected(NpOption::Futuro)) return 3;
    return 0;
}

int NpOptions::voiceDigit() const {
    if (selected(NpOption::Activa)) return 1;
    if (selected(NpOption::Pasiva)) return 2;
    return 0;
}

// For example, Participio, Futuro and Pasiva give 2*100 + 3*10 + 2 = 232. Infinitivo alone gives
// 100, and nothing selected gives 0.
int formCode(const NpOptions& o) {
    return o.classDigit() * 100 + o.tenseDigit() * 10 + o.voiceDigit();
}

bool clickOption(const NonPersonalInput& in, NpOptions& o, NpOption clicked) {
    return selectAndRun(in, o, clicked);
}

// The same as clickOption with its rebuild result discarded.
void selectOption(const NonPersonalInput& in, NpOptions& o, NpOption option) {
    selectAndRun(in, o, option);
}

VerbGroup verbGroup(const NonPersonalInput& in, GroupVariant variant) {
    // The grammar's group of the verb, with absum and praesum told apart for the
    // participles they have of their own (absens, praesens).
    const string& f = in.first;
    // The variant only matters for the sum group; every other group maps the same way with either
    // variant.
    const bool participle = variant == GroupVariant::Participle;
    switch (in.verb.group) {
        case morph::VerbGroup::Sum:
            if (participle && f == "Absum") return VerbGroup::Absum;
            if (participle && f == "Praesum") return VerbGroup::Praesum;
            return VerbGroup::SumFamily;
        case morph::VerbGroup::Possum:
            return VerbGroup::Possum;
        case morph::VerbGroup::Prosum:
            return VerbGroup::Prosum;
        case morph::VerbGroup::Edo:
            return VerbGroup::Edo;
        case morph::VerbGroup::Fero:
            return VerbGroup::Fero;
        case morph::VerbGroup::Eo:
            return VerbGroup::Eo;
        case morph::VerbGroup::Fio:
            return VerbGroup::Fio;
        case morph::VerbGroup::Volo:
            return VerbGroup::Volo;
        case morph::VerbGroup::Nolo:
            return VerbGroup::Nolo;
        case morph::VerbGroup::Malo:
            return VerbGroup::Malo;
        // "Amo" and "Hortor" end in "o" or "or" and map to Regular; a first form ending otherwise
        // maps to Unclassified.
        case morph::VerbGroup::Regular:
        case morph::VerbGroup::Deponent:
        case morph::VerbGroup::Semideponent:
            // The model translations (amar) fit a verb whose enunciado the boxes read.
            return endsWith(f, "o") || endsWith(f, "or") ? VerbGroup::Regular
                                                         : VerbGroup::Unclassified;
        default:
            return VerbGroup::Unclassified;
    }
}

// Edo, Fero, Eo, Fio, Regular and Unclassified are not defective.
bool isDefectiveGroup(VerbGroup g) {
    switch (g) {
        case VerbGroup::SumFamily:
        case VerbGroup::Possum:
        case VerbGroup::Prosum:
        case VerbGroup::Absum:
        case VerbGroup::Praesum:
        case VerbGroup::Volo:
        case VerbGroup::Nolo:
        case VerbGroup::Malo:
            return true;
        default:
            return false;
    }
}

bool isDeponentVerb(const NonPersonalInput& in) {
    return morph::isDeponent(in.first);
}

bool isSumLike(const NonPersonalInput& in) {
    const string& f = in.first;
    return morph::isSumVerb(f) || morph::isVoloFamily(f);
}

bool hasSemideponentShape(const NonPersonalInput& in) {
    return morph::isSemideponent(in.first, in.fourth);
}

// Checks only when Pasiva is selected. "Volo", "Nolo" and "Possum" are compared exactly as the
// boxes give them, and morph::isSumVerb covers sum and its compounds.
std::optional<string> passiveGuard(const NonPersonalInput& in, const NpOptions& o) {
    if (!o.selected(NpOption::Pasiva)) return std::nullopt;
    const string& f = in.first;
    if (f == "Volo")
        return "El verbo VOLO y sus compuestos son 'verbos defectivos': no tienen formas de voz "
               "pasiva.";
    if (f == "Nolo") return "El verbo NOLO es un 'verbo defectivo': no tiene formas de voz pasiva.";
    if (f == "Possum")
        return "El verbo POSSUM es un 'verbo defectivo': no tiene formas de voz pasiva.";
    if (morph::isSumVerb(f))
        return "El verbo SUM y sus compuestos son 'verbos defectivos': no tienen formas de voz "
               "pasiva.";
    return std::nullopt;
}

// A tense or voice option has no builder: the result carries the options unchanged, empty rows and
// built false.
NonPersonalResult buildNonPersonal(NpOption cls, const NonPersonalInput& in, NpOptions options) {
    switch (cls) {
        case NpOption::Infinitivo:
            return buildInfinitive(in, std::move(options));
        case NpOption::Participio:
            return buildParticiple(in, std::move(options));
        case NpOption::Gerundio:
            return buildGerund(in, std::move(options));
        case NpOption::Gerundivo:
            return buildGerundive(in, std::move(options));
        case NpOption::Supino:
            return buildSupine(in, std::move(options));
        default:
            break;
    }
    NonPersonalResult nothing;
    nothing.options = std::move(options);
    return nothing;
}

// Anything morph::nonPersonal returns that is not a built NonPersonalForms leaves r untouched.
// Otherwise the first four display rows go, in order, to laForma0, laForma1, laForma and laForma3.
bool fillForm(const NonPersonalInput& in, const morph::VerbForm& form, NonPersonalResult& r) {
    const auto built = morph::nonPersonal(in.verb, form);
    const auto* forms = std::get_if<morph::NonPersonalForms>(&built);
    if (!forms || !forms->built()) return false;
    const auto rows = present::nonPersonalRows(*forms, form);
    r.rows = {rows[0], rows[1], rows[2], rows[3]};
    r.built = true;
    return true;
}

}  // namespace latin::verbal
