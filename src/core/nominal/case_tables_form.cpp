#include "core/nominal/case_tables_form.hpp"

#include <vector>

namespace latin::nominal {
namespace {

constexpr std::array<const char*, 6> kSingularRowTitles{"Nominativo", "Vocativo", "Acusativo",
                                                        "Genitivo",   "Dativo",   "Ablativo"};
constexpr std::array<const char*, 4> kPluralRowTitles{"Nom. y Voc.", "Acusativo", "Genitivo",
                                                      "Dat. y Ablat."};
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

}  // namespace

void addCaseTables(Form& f) {
    f.add("FormasDeSingular", ControlKind::Frame, "Formas de  SINGULAR");
    for (std::size_t i = 0; i < kSingularRowTitles.size(); ++i)
        f.add("Label" + std::to_string(i + 1), ControlKind::Label, kSingularRowTitles[i],
              "FormasDeSingular");
    for (Column column : kAllColumns)
        for (Cell cell : kSingularCells) {
            Control& c =
                f.add(caseLabelName(column, cell), ControlKind::Label, {}, "FormasDeSingular");
            c.visible = column == Column::First;
        }
    addHidden(f, "MasculinoSingular", ControlKind::Label, "Masculino", "FormasDeSingular");
    addHidden(f, "FemeninoSingular", ControlKind::Label, "Femenino", "FormasDeSingular");
    addHidden(f, "NeutroSingular", ControlKind::Label, "Neutro", "FormasDeSingular");
    addHidden(f, "FormasS", ControlKind::Label, "Formas", "FormasDeSingular");
    addHidden(f, "TraduccionS", ControlKind::Label, "Traducción  (según el significado)",
              "FormasDeSingular");
    for (std::size_t i = 0; i < 6; ++i)
        addHidden(f, kTranslationLines[i], ControlKind::Label, kTranslations[i],
                  "FormasDeSingular");

    f.add("FormasDePlural", ControlKind::Frame, "Formas de  PLURAL");
    for (std::size_t i = 0; i < kPluralRowTitles.size(); ++i)
        f.add("Label" + std::to_string(i + 7), ControlKind::Label, kPluralRowTitles[i],
              "FormasDePlural");
    for (Column column : kAllColumns)
        for (Cell cell : kPluralCells) {
            Control& c =
                f.add(caseLabelName(column, cell), ControlKind::Label, {}, "FormasDePlural");
            c.visible = column == Column::First;
        }
    addHidden(f, "MasculinoPlural", ControlKind::Label, "Masculino", "FormasDePlural");
    addHidden(f, "FemeninoPlural", ControlKind::Label, "Femenino", "FormasDePlural");
    addHidden(f, "NeutroPlural", ControlKind::Label, "Neutro", "FormasDePlural");
    addHidden(f, "FormasP", ControlKind::Label, "Formas", "FormasDePlural");
    addHidden(f, "traduccionP", ControlKind::Label, "Traducción (según el significado)",
              "FormasDePlural");
    for (std::size_t i = 6; i < 10; ++i)
        addHidden(f, kTranslationLines[i], ControlKind::Label, kTranslations[i], "FormasDePlural");
}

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

void showFormsWithTranslations(Form& f) {
    f["FormasS"].visible = true;
    f["FormasP"].visible = true;
    setTranslationLinesVisible(f, true);
    for (const char* t : kSingularColumnTitles) f[t].visible = false;
    for (const char* t : kPluralColumnTitles) f[t].visible = false;
    for (const auto& name : genderColumnLabels(true, true)) f[name].visible = false;
}

}  // namespace latin::nominal
