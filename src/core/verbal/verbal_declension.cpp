/*
 * Builds the participle and gerundive table and reads the declension window's options.
 * declineVerbalForm fills the ten-by-three table from the grammar's paradigm or leaves it empty.
 * declinedForm and declensionCaption read the same DeclensionRequest, the first naming the form to
 * decline and the second the window's title.
 */
#include "core/verbal/verbal_declension.hpp"

#include <algorithm>

#include "core/common/text.hpp"
#include "core/present/nonpersonal.hpp"

namespace latin::verbal {

// True for a table built from no paradigm, where every cell keeps its empty string.
bool VerbalDeclension::empty() const {
    return std::all_of(cells.begin(), cells.end(), [](const auto& row) {
        return std::all_of(row.begin(), row.end(), [](const auto& c) { return c.empty(); });
    });
}

VerbalDeclension declineVerbalForm(const morph::Verb& verb, const morph::VerbForm& form) {
    // One result object on every path: clang 14 with the sanitizers fails to
    // compile a function that returns this array of strings from several places.
    VerbalDeclension out;
    if (const auto paradigm = morph::declineNonPersonal(verb, form)) {
        // Each row reads the case and number kDeclensionCells gives it; a shared plural row reads
        // its first case, so the dative and ablative row reads the dative plural.
        for (std::size_t row = 0; row < kDeclensionRows; ++row)
            for (std::size_t g = 0; g < 3; ++g)
                out.cells[row][g] = present::declensionCell(paradigm->at(
                    kDeclensionCells[row].first, kDeclensionCells[row].second, kGenders[g]));
    }
    return out;
}

// The gerundive comes before a participle; a participle takes the present, then the perfect, then
// the future, which also needs a voice.
std::optional<morph::VerbForm> declinedForm(const DeclensionRequest& r) {
    using morph::NonPersonal;
    if (r.gerundivo) return morph::VerbForm{NonPersonal::Gerundive, Tense::Future, Voice::Passive};
    if (!r.participio) return std::nullopt;
    if (r.presente) return morph::VerbForm{NonPersonal::Participle, Tense::Present, Voice::Active};
    if (r.perfecto) return morph::VerbForm{NonPersonal::Participle, Tense::Perfect, Voice::Passive};
    if (r.futuro && r.activa)
        return morph::VerbForm{NonPersonal::Participle, Tense::Future, Voice::Active};
    if (r.futuro && r.pasiva)
        return morph::VerbForm{NonPersonal::Participle, Tense::Future, Voice::Passive};
    return std::nullopt;
}

std::string declensionCaption(const DeclensionRequest& r) {
    // Later rules overwrite earlier ones, as the options are read in turn.
    std::string caption = kDeclensionDefaultCaption;
    if (r.gerundivo) caption = "Declinación completa del GERUNDIVO.";
    if (r.participio) {
        // A first form in -or makes the perfect participle's caption active, as for Hortor.
        const bool deponent = endsWith(normalizeBox(r.firstForm), "or");
        if (r.presente) caption = "Declinación completa del PARTICIPIO DE PRESENTE (activo).";
        if (r.perfecto)
            caption = deponent ? "Declinación completa del PARTICIPIO DE PERFECTO (activo)."
                               : "Declinación completa del PARTICIPIO DE PERFECTO (pasivo).";
        if (r.futuro && r.activa)
            caption = "Declinación completa del PARTICIPIO DE FUTURO (activo).";
        if (r.futuro && r.pasiva)
            caption = "Declinación completa del PARTICIPIO DE FUTURO (pasivo).";
    }
    return caption;
}

}  // namespace latin::verbal
