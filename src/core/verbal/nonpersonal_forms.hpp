#pragma once
// The non-personal forms of a verb (infinitives, participles, gerund,
// gerundive, supine) as the non-personal forms screen builds them: what every
// builder reads from the screen, the option state it may adjust before it
// builds, and what it writes back. The builders are pure functions; the screen
// (NoPersonales) applies their results to its controls.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morph/nonpersonal.hpp"
#include "morph/verb.hpp"

namespace latin::verbal {

// What a builder reads from the screen: the boxes after they were trimmed and
// put in proper case, and the three stem captions as shown ("AMA-",
// "(no tiene)", "(variable)" or blank).
struct NonPersonalInput {
    std::string first;   // Text1 (F)
    std::string second;  // Text2
    std::string third;   // Text3
    std::string fourth;  // Text4
    std::string temaPresente, temaPerfecto, temaSupino;
    // The verb of the boxes and stems, which the forms are built on.
    morph::Verb verb;
};

// The ten options of the screen. The class, tense and voice options each form
// a group: selecting one deselects the others of its group.
enum class NpOption {
    Infinitivo,
    Gerundio,
    Supino,
    Participio,
    Gerundivo,
    Presente,
    Perfecto,
    Futuro,
    Activa,
    Pasiva,
};
inline constexpr std::size_t kNpOptionCount = 10;

// The three "?" buttons that explain locked options.
enum class NpInforma { Clase, Tiempo, Bloqueo };

// The options as the pupil sees them, plus the three "?" buttons. Builders
// receive the screen's state and return it adjusted; the screen then shows it.
struct NpOptions {
    struct Option {
        bool enabled = true;
        bool selected = false;
    };
    std::array<Option, kNpOptionCount> option{};
    bool informaClase = false;
    bool informaTiempo = false;
    bool informaBloqueo = false;

    Option& operator[](NpOption o) { return option[static_cast<std::size_t>(o)]; }
    const Option& operator[](NpOption o) const { return option[static_cast<std::size_t>(o)]; }
    bool selected(NpOption o) const { return (*this)[o].selected; }
    bool enabled(NpOption o) const { return (*this)[o].enabled; }
    void enable(NpOption o, bool on = true) { (*this)[o].enabled = on; }
    // Selects o and deselects the rest of its group (value only: see
    // selectOption for a selection that runs the option's behaviour).
    void setSelected(NpOption o);
    void deselect(NpOption o) { (*this)[o].selected = false; }
    bool& informa(NpInforma i);

    // Digits of the form code: class 1 Infinitivo, 2 Participio, 3 Supino,
    // 4 Gerundio, 5 Gerundivo; tense 1 Presente, 2 Perfecto, 3 Futuro; voice
    // 1 Activa, 2 Pasiva; 0 for a group with nothing selected.
    int classDigit() const;
    int tenseDigit() const;
    int voiceDigit() const;
};

// class digit x 100 + tense digit x 10 + voice digit (232: the participle,
// future, passive). Local to these forms; not the personal forms' code.
int formCode(const NpOptions& o);

// The tense and voice options' click behaviours, on the option state only:
// each may enable, disable and select options (a selection runs the selected
// option's behaviour in turn). Returns whether the click ends by rebuilding
// the form shown (RefreshCurrentForm), which the screen then does; a click on
// an option already selected does nothing. A builder that selects an option
// goes on building from the new selection, which gives the final display the
// rebuilt form would give.
bool clickOption(const NonPersonalInput& in, NpOptions& o, NpOption clicked);

// Selects o as a click would when it is not selected already: the group's
// other options are deselected and o's behaviour runs.
void selectOption(const NonPersonalInput& in, NpOptions& o, NpOption option);

// The verb's group as the builders name it: the grammar's (morph::VerbGroup),
// with the participle builder telling absum and praesum apart from the sum
// family.
enum class VerbGroup {
    SumFamily,
    Possum,
    Prosum,
    Absum,    // participle builder only
    Praesum,  // participle builder only
    Edo,
    Fero,
    Eo,
    Fio,
    Volo,
    Nolo,
    Malo,
    Regular,
    Unclassified,
};
enum class GroupVariant { Common, Participle };
VerbGroup verbGroup(const NonPersonalInput& in, GroupVariant variant = GroupVariant::Common);

// The groups without passive forms: the sum family, Possum, Prosum, Volo,
// Nolo and Malo (and Absum and Praesum, which belong to the sum family).
bool isDefectiveGroup(VerbGroup g);

// First form ending in "or" ("Hortor").
bool isDeponentVerb(const NonPersonalInput& in);
// First form ending in "sum", or "Sum", "Volo", "Nolo", "Malo".
bool isSumLike(const NonPersonalInput& in);
// Fourth form ending in "um", first in "o", and neither "Fio" nor ending in
// "fio" ("Audeo, Audes, Audere, Ausus sum").
bool hasSemideponentShape(const NonPersonalInput& in);
// The refusal shared by every builder once it has adjusted the options:
// Pasiva selected for Volo, Nolo, Possum, Sum or a verb in "sum".
std::optional<std::string> passiveGuard(const NonPersonalInput& in, const NpOptions& o);

// The four rows of the result area from top to bottom: LaForma0 (on the row
// of Cabecera), LaForma1, LaForma, LaForma3. Three genders of one case go to
// LaForma1 (masculine), LaForma (feminine) and LaForma3 (neuter).
struct NpRows {
    std::string laForma0, laForma1, laForma, laForma3;
};

// What one run of a builder leaves on the screen. A field left empty (nullopt)
// is not written: the control keeps what it showed. The rows are always
// written (a refused form leaves them empty).
struct NonPersonalResult {
    NpOptions options;                       // the options after the adjustments
    std::optional<std::string> name;         // TiempoModoVoz
    std::optional<std::string> heading;      // Cabecera's caption
    std::optional<bool> headingShown;        // Cabecera shown / hidden
    std::optional<bool> laForma0Shown;       // LaForma0 shown / hidden
    std::optional<bool> declinArShown;       // DeclinAr ("&Flexión") shown / hidden
    NpRows rows;                             // LaForma1 and LaForma3 are always shown
    std::optional<std::string> translation;  // Traduccion
    // Message boxes in the order shown: a refusal (then nothing is built and
    // `built` is false) or a note after a form (Fio's forms borrowed from
    // FACIO).
    std::vector<std::string> messages;
    bool built = false;
};

// Writes into r's rows the form the grammar builds for the verb; false (and
// nothing written) when it builds none: the verb lacks the stem the form is
// built on, or has no such form.
bool fillForm(const NonPersonalInput& in, const morph::VerbForm& form, NonPersonalResult& r);

// One builder per class option. Each adjusts the options to what the verb can
// have, then builds the form of the resulting selection or refuses it.
NonPersonalResult buildInfinitive(const NonPersonalInput& in, NpOptions options);
NonPersonalResult buildParticiple(const NonPersonalInput& in, NpOptions options);
NonPersonalResult buildGerund(const NonPersonalInput& in, NpOptions options);
NonPersonalResult buildGerundive(const NonPersonalInput& in, NpOptions options);
NonPersonalResult buildSupine(const NonPersonalInput& in, NpOptions options);

// The builder of a class option.
NonPersonalResult buildNonPersonal(NpOption cls, const NonPersonalInput& in, NpOptions options);

}  // namespace latin::verbal
