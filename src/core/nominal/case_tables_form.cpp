/*
 * Builds the singular and plural frames of the declension screens out of form controls, then fills
 * their case labels from a CaseTable. It also switches between two views: three gender columns
 * with their titles, or the first column beside the model translations. Every other function here
 * reaches controls through the names addCaseTables gave them, so it has to run first on a form.
 */
#include "core/nominal/case_tables_form.hpp"

#include <span>
#include <vector>

namespace latin::nominal {
namespace {

constexpr std::array<const char*, 6> kSingularRowTitles{"Nominativo", "Vocativo", "Acusativo",
                                                        "Genitivo",   "Dativo",   "Ablativo"};
// Four titles for the four plural cells, as the plural vocative and ablative share the nominative
// and dative rows.
constexpr std::array<const char*, 4> kPluralRowTitles{"Nom. y Voc.", "Acusativo", "Genitivo",
                                                      "Dat. y Ablat."};
// Kept in the same order as kTranslationLines: entries 0 to 5 go to the singular frame, 6 to 9 to
// the plural one.
constexpr std::array<const char*, 10> kTranslations{
    "El / La .......................",        "¡Oh .........................!",
    "A ....................................", "De ................... ..............",
    "Para ...............................",   "Con / En / Por ................",
    "Los / Las ...... ////¡Oh............!",  "A..................................",
    "De...............................",      "Para.......//Con - En - Por ........",
};

Control& addHidden(Form& f, std::string name, ControlKind kind, std::string text,
                   std::string parent) {
    Control& c = f.add(std::move(name), kind, std::move(text), std::move(parent));
    c.visible = false;
    return c;
}

// What tells the singular frame from the plural one: names, captions and
// which rows, cells and translation lines it holds.
struct NumberFrame {
    const char* frame;
    const char* caption;
    std::span<const char* const> rowTitles;
    // Numbering offset for the row title labels, so the plural frame continues where the singular
    // one stopped.
    std::size_t firstRowLabel;  // Label1 … Label6, then Label7 … Label10
    std::span<const Cell> cells;
    std::array<const char*, 3> genders;
    const char* formsName;
    const char* translationName;
    const char* translationCaption;
    // Half-open range into kTranslations and kTranslationLines.
    std::size_t firstTranslation, endTranslation;
};

// Adds the frame, its row titles, all three columns of case labels, the three gender titles, the
// Formas title, the translation title and the translation lines, each parented to the frame; this
// order becomes the form's control order.
void addNumberFrame(Form& f, const NumberFrame& n) {
    f.add(n.frame, ControlKind::Frame, n.caption);
    for (std::size_t i = 0; i < n.rowTitles.size(); ++i)
        f.add("Label" + std::to_string(i + n.firstRowLabel), ControlKind::Label, n.rowTitles[i],
              n.frame);
    for (Column column : kAllColumns)
        for (Cell cell : n.cells) {
            Control& c = f.add(caseLabelName(column, cell), ControlKind::Label, {}, n.frame);
            // Only the first column starts visible; the feminine and neuter labels stay hidden
            // until showGenderColumns.
            c.visible = column == Column::First;
        }
    const char* genderCaptions[] = {"Masculino", "Femenino", "Neutro"};
    for (std::size_t g = 0; g < 3; ++g)
        addHidden(f, n.genders[g], ControlKind::Label, genderCaptions[g], n.frame);
    addHidden(f, n.formsName, ControlKind::Label, "Formas", n.frame);
    addHidden(f, n.translationName, ControlKind::Label, n.translationCaption, n.frame);
    for (std::size_t i = n.firstTranslation; i < n.endTranslation; ++i)
        addHidden(f, kTranslationLines[i], ControlKind::Label, kTranslations[i], n.frame);
}

}  // namespace

void addCaseTables(Form& f) {
    addNumberFrame(f, {"FormasDeSingular",
                       "Formas de  SINGULAR",
                       kSingularRowTitles,
                       1,
                       kSingularCells,
                       {"MasculinoSingular", "FemeninoSingular", "NeutroSingular"},
                       "FormasS",
                       "TraduccionS",
                       "Traducción  (según el significado)",
                       0,
                       6});
    addNumberFrame(f, {"FormasDePlural",
                       "Formas de  PLURAL",
                       kPluralRowTitles,
                       7,
                       kPluralCells,
                       {"MasculinoPlural", "FemeninoPlural", "NeutroPlural"},
                       "FormasP",
                       "traduccionP",
                       "Traducción (según el significado)",
                       6,
                       10});
}

// Unwritten cells are skipped, so their labels keep the text an earlier step left there.
void writeCases(Form& f, const CaseTable& table) {
    for (Column column : kAllColumns)
        for (Cell cell : kAllCells)
            if (const auto& caption = table.at(column, cell))
                f[caseLabelName(column, cell)].text = *caption;
}

void clearCases(Form& f) {
    for (Column column : kAllColumns)
        for (Cell cell : kAllCells) f[caseLabelName(column, cell)].text.clear();
}

// The first column is never included. Names come feminine before neuter and, within a column,
// singular before plural; (true, false) gives twelve names, six ending FS then six ending NS.
std::vector<std::string> genderColumnLabels(bool singular, bool plural) {
    std::vector<std::string> out;
    for (Column column : {Column::Feminine, Column::Neuter}) {
        if (singular)
            for (Cell cell : kSingularCells) out.push_back(caseLabelName(column, cell));
        if (plural)
            for (Cell cell : kPluralCells) out.push_back(caseLabelName(column, cell));
    }
    return out;
}

// Asking for each number's labels on its own lets each follow its own flag. The Formas titles
// belong to the translation view and are hidden; the translation lines are left as they are.
void showGenderColumns(Form& f, bool singular, bool plural) {
    for (const char* t : kSingularColumnTitles) f[t].visible = singular;
    for (const char* t : kPluralColumnTitles) f[t].visible = plural;
    for (const auto& name : genderColumnLabels(true, false)) f[name].visible = singular;
    for (const auto& name : genderColumnLabels(false, true)) f[name].visible = plural;
    f["FormasS"].visible = false;
    f["FormasP"].visible = false;
}

void setTranslationLinesVisible(Form& f, bool visible) {
    f["TraduccionS"].visible = visible;
    f["traduccionP"].visible = visible;
    for (const char* t : kTranslationLines) f[t].visible = visible;
}

// Undoes showGenderColumns; first-column case labels are not touched, so they keep their
// visibility.
void showFormsWithTranslations(Form& f) {
    f["FormasS"].visible = true;
    f["FormasP"].visible = true;
    setTranslationLinesVisible(f, true);
    for (const char* t : kSingularColumnTitles) f[t].visible = false;
    for (const char* t : kPluralColumnTitles) f[t].visible = false;
    for (const auto& name : genderColumnLabels(true, true)) f[name].visible = false;
}

}  // namespace latin::nominal
