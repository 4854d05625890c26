/*
 * The pronoun screen: it shows the declension of a pronoun that the pupil picks from twelve option
 * buttons, or one handed over by the noun screen. The constructor builds the form, and onLoad puts
 * the handed-over first form in Text1 and looks it up in kOpenings. A match selects its option and
 * declines it, or shows the Nemo display. choosePronoun finds the option's captions through
 * present::pronounOption, leaves only that button selected and passes the captions to show. show
 * writes the boxes, the labels, the column layout and the case tables. Closing and "&Otro" also
 * close the noun screen.
 */
#include "core/nominal/aprend2.hpp"

#include <array>

#include "core/nominal/case_tables_form.hpp"
#include "core/present/nominal.hpp"
#include "core/present/pronoun_captions.hpp"
#include "core/shell/shell_screens.hpp"
#include "morph/pronouns.hpp"

namespace latin {
namespace {

// One pronoun button. name is both the control's name and the key that choosePronoun passes to
// present::pronounOption. The '&' in caption marks the accelerator letter.
struct OptionButton {
    const char* name;
    const char* caption;
    const char* tooltip;
};
// Buttons are added to Frame1 in this order. choosePronoun also loops over this array to clear the
// selection, so a button missing from it would stay selected.
constexpr std::array<OptionButton, 12> kOptions{{
    {"Persona1", "Personal (&1ª Pers)", "YO (ego)"},
    {"Persona2", "Personal (&2ª Pers)", "TÚ (tu)"},
    {"Reflexivo", "Reflexivo (&3)", "SE (se)"},
    {"DemoHic", "Demostrativo (&Hic)", "ESTE"},
    {"DemoIste", "Demostrativo (I&ste)", "ESE"},
    {"DemoIlle", "Demostrativo (Ill&e)", "AQUEL"},
    {"DemoIs", "Demostrativo (&Is)", "ÉL/ESTE/AQUEL..."},
    {"DemoIdem", "Demostrativo (I&dem)", "EL/LA/LO MISMO-A"},
    {"DemoIpse", "Demostrativo (I&pse)", "ÉL/YO/TÚ MISMO"},
    {"Relativo", " &4  Qui", "QUE/EL CUAL.."},
    {"IndeQuis", " &5  Quis", "QUIÉN"},
    {"IndeAliquis", " &6  Aliquis", "ALGUNO"},
}};

// What the screen does when it opens with a first form: the other two boxes
// it writes first and the option it selects (none for Nemo).
struct OpeningRow {
    const char* text1;
    const char* text2;
    const char* text3;
    const char* option;  // null: the Nemo display
};
// Matched by exact, case-sensitive comparison with Text1, and the first row that matches wins.
// show then rewrites all three boxes from the captions, so the texts here only last when no
// captions exist for the option.
constexpr std::array<OpeningRow, 15> kOpenings{{
    {"Hic", "Haec", "Hoc", "DemoHic"},
    {"Iste", "Ista", "Istud", "DemoIste"},
    {"Ille", "Illa", "Illud", "DemoIlle"},
    {"Is", "Ea", "Id", "DemoIs"},
    {"Idem", "Eadem", "Idem", "DemoIdem"},
    {"Ipse", "Ipsa", "Ipsum", "DemoIpse"},
    {"Ego", "Mei", "", "Persona1"},
    {"Nos", "Nostrum, -i", "", "Persona1"},
    {"Tu", "Tui", "", "Persona2"},
    {"Vos", "Vestrum, -i", "", "Persona2"},
    {"Se", "Sui", "", "Reflexivo"},
    {"Qui", "Quae", "Quod", "Relativo"},
    {"Quis", "Quae", "Quid", "IndeQuis"},
    {"Aliquis", "Aliqua", "Aliquid  (Aliquod)", "IndeAliquis"},
    {"Nemo", "Nullius", "", nullptr},
}};

}  // namespace

// firstForm_ is only stored here and is read in onLoad. Focus starts on "Nuevo", and Enter also
// runs startAgain.
Aprend2::Aprend2(std::string firstForm)
    : Screen(screens::kAprend2), firstForm_(std::move(firstForm)) {
    windowState = WindowState::Maximised;
    auto& f = form();
    f.caption =
        "FLEXIÓN PRONOMINAL (Personales, demostrativos, relativo,  indefinidos, interrogativos..)";
    f.add(makeControl(
        "Enunciado", ControlKind::Frame, "Enunciado", {}, {},
        "Elige uno de los pronombres que aparecen en la parte inferior: aparecerá el enunciado"));
    f.add(makeControl("Text1", ControlKind::TextBox, {}, "Enunciado", "1ª Forma del enunciado"));
    f.add(makeControl("Text2", ControlKind::TextBox, {}, "Enunciado", "2ª Forma del enunciado"));
    f.add(makeControl("Text3", ControlKind::TextBox, {}, "Enunciado", "3ª Forma del enunciado"));
    f.add(makeControl(
        "Command1", ControlKind::Button, "&Cerrar", {}, "Finalizar",
        "Acciona este botón para cerrar esta pantalla y abrir otra o salir del programa."));
    f.add(
        makeControl("Nuevo", ControlKind::Button, "&Otro", {}, " Comenzar con otra palabra",
                    "Acciona este botón si quieres enunciar un sustantivo, adjetivo o pronombre."));
    f.add(makeControl("Frame2", ControlKind::Frame, "Características", {}, {},
                      "Zona para la información sobre el pronombre seleccionado o enunciado."));
    f.add(makeControl("Palabra", ControlKind::Label, {}, "Frame2"));
    f.add(makeControl("Declinacion", ControlKind::Label, {}, "Frame2"));
    f.add(makeControl("comun", ControlKind::Label, {}, "Frame2"));
    f.add(makeControl("VocalTematica", ControlKind::Label, {}, "Frame2"));
    f.add(makeControl(
        "Frame3", ControlKind::Frame, "TEMA", {}, {},
        "Información sobre la unidad morfológica más destacable en el conjunto de formas."));
    f.add(makeControl("Parte", ControlKind::Label, {}, "Frame3"));
    f.add(makeControl(
        "Frame1", ControlKind::Frame, "Selección  de  pronombres", {}, {},
        "Selecciona un pronombre. Automáticamente se declinará y obtendrás información sobre él."));
    for (const auto& o : kOptions)
        f.add(makeControl(o.name, ControlKind::Option, o.caption, "Frame1", o.tooltip));
    // The case tables must be added before the two hints below, because form()[] looks those
    // controls up by name.
    nominal::addCaseTables(f);
    f["FormasDeSingular"].hint = "Conjunto de formas de singular.";
    f["FormasDePlural"].hint = "Conjunto de formas de plural.";
    f.focus = "Nuevo";
}

void Aprend2::onLoad() {
    auto& f = form();
    // Text1 is written even when no opening matches, so a word this screen does not know stays
    // visible.
    f["Text1"].text = firstForm_;
    for (const auto& opening : kOpenings) {
        if (firstForm_ != opening.text1) continue;
        f["Text2"].text = opening.text2;
        f["Text3"].text = opening.text3;
        // The option is marked here, and choosePronoun then sets the whole group again, leaving it
        // as the only selected button.
        if (opening.option) {
            f[opening.option].selected = true;
            choosePronoun(opening.option);
        } else {
            showNemo();
        }
        return;
    }
    // Any other word: nothing until the pupil picks a pronoun.
}

void Aprend2::onClick(const std::string& control) {
    const Control* c = form().find(control);
    // Clicks on unknown, hidden or disabled controls are ignored.
    if (!c || !form().effectivelyVisible(control) || !form().effectivelyEnabled(control)) return;
    if (control == "Command1") return closeBoth();
    if (control == "Nuevo") return startAgain();
    // Every option button goes through choosePronoun, which ignores names that have no captions.
    if (c->kind == ControlKind::Option) return choosePronoun(control);
}

void Aprend2::onKeyEnter(const std::string& /*control*/) {
    // Enter restarts whichever control has focus.
    startAgain();
}  // "&Otro" is the default button

void Aprend2::onKeyEscape() {
    closeBoth();
}

bool Aprend2::hasPronounOption(std::string_view option) {
    // The answer comes from present::pronounOption's table, not from kOptions.
    return present::pronounOption(option) != nullptr;
}

void Aprend2::choosePronoun(const std::string& option) {
    const present::PronounCaptions* c = present::pronounOption(option);
    if (!c) return;
    // Every button is cleared except the named one, so at most one stays selected.
    for (const auto& o : kOptions) form()[o.name].selected = option == o.name;
    show(*c);
}

void Aprend2::show(const present::PronounCaptions& c) {
    auto& f = form();
    // If morph::pronoun returns null, the captions are still written but no table is filled, and
    // the non-personal layout is used.
    const morph::Pronoun* pronoun = morph::pronoun(c.pronoun);
    f["Text1"].text = c.text1;
    f["Text2"].text = c.text2;
    f["Text3"].text = c.text3;
    f["Palabra"].text = c.palabra;
    f["comun"].text = c.comun;
    f["Declinacion"].text = c.declinacion;
    f["VocalTematica"].text = c.vocalTematica;
    f["Parte"].text = c.parte;
    // Personal pronouns show their forms with translation lines. The others show gender columns
    // with the translation lines hidden.
    if (pronoun && pronoun->personal) {
        nominal::showFormsWithTranslations(f);
    } else {
        nominal::showGenderColumns(f);
        nominal::setTranslationLinesVisible(f, false);
    }
    if (pronoun) nominal::writeCases(f, present::pronounTable(*pronoun));
}

void Aprend2::showNemo() {
    auto& f = form();
    // This must come after show, because show sets the full layout first. Calling it before would
    // be undone.
    show(present::nemoCaptions());
    // Nemo has no plural: only the singular columns are shown.
    nominal::showGenderColumns(f, true, false);
}

void Aprend2::closeBoth() {
    // The noun screen is closed as well as this one.
    emit(CloseScreens{screens::kAprender});
    emit(CloseSelf{});
}

void Aprend2::startAgain() {
    // Any open noun screen is closed before a new one opens, so only one is left, and then this
    // screen closes.
    emit(CloseScreens{screens::kAprender});
    emit(OpenScreen{screens::kAprender});
    emit(CloseSelf{});
}

}  // namespace latin
