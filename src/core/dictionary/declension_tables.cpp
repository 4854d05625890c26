/*
 * Builds the dictionary's four declension table windows and fills each one for a single entry.
 * EntryTableScreen holds the entry's source_ and the shared Cerrar and Imprimir handling. It also
 * provides the panels that stand in for a grammatical number that has no forms. Each subclass lays
 * out its controls in its constructor, then fills them in onLoad from source_ through the
 * entry_tables functions and writeCases. The noun and adjective tables may hide their singular or
 * plural frame behind a panel; the pronoun tables add no such panels.
 */
#include "core/dictionary/declension_tables.hpp"

#include "core/nominal/case_tables_form.hpp"

namespace latin::dictionary {

using nominal::addCaseTables;
using nominal::writeCases;

EntryTableScreen::EntryTableScreen(std::string name, std::string caption, EntryTableSource source)
    : Screen(std::move(name)), source_(std::move(source)) {
    form().caption = std::move(caption);
}

void EntryTableScreen::addButtons() {
    addCloseAndPrintButtons(form(), "Cerrar",
                            "Activa este botón para cerrar este cuadro y continuar.", "Imprimir",
                            "Activa este botón para 'IMPRIMIR' esta ventana.");
}

void EntryTableScreen::addMissingNumberPanel(const char* frame, const char* caption,
                                             const char* label, const char* text) {
    // The panel starts hidden, and its label goes inside it. showMissingNumber shows the panel
    // only when onLoad finds that number empty.
    form().add(frame, ControlKind::Frame, caption).visible = false;
    form().add(label, ControlKind::Label, text, frame);
}

void EntryTableScreen::showMissingNumber(const char* formsFrame, const char* panel) {
    // The caller passes names that pair, such as FormasDeSingular with SinSingular, so the panel
    // takes the place of the frame it replaces.
    form()[formsFrame].visible = false;
    form()[panel].visible = true;
}

void EntryTableScreen::onClick(const std::string& control) {
    if (control == "Cerrar") {
        // The dictionary puts its window back when it sees the table close,
        // whichever way it was closed.
        emit(CloseSelf{});
    } else if (control == "Imprimir") {
        // The image as the pupil sees it, without the buttons and their tip.
        emit(SetBusyPointer{});
        // Names the controls left out of the printed image: both buttons and Clip, their tip. The
        // busy pointer is set before printing and put back after it.
        emit(PrintWindow{{"Cerrar", "Imprimir", "Clip"}});
        emit(RestorePointer{});
    }
}

// ---------------------------------------------------------------- nouns

DeclinacionSustantivos::DeclinacionSustantivos(EntryTableSource source)
    : EntryTableScreen(tables::kSustantivos, "Declinación de sustantivos.", std::move(source)) {
    Form& f = form();
    f.add("Cabecera", ControlKind::Label);
    // Only the noun table has a gender line; the adjective and pronoun tables show gender as
    // columns instead.
    f.add("CabeceraGenero", ControlKind::Label);
    addCaseTables(f);
    nominal::showFormsWithTranslations(f);
    addMissingNumberPanel("SinSingular", "Formas de SINGULAR", "Label11",
                          "NO TIENE FORMAS DE SINGULAR");
    addMissingNumberPanel("SinPlural", "Formas de PLURAL", "Label12", "NO TIENE FORMAS DE PLURAL");
    addButtons();
}

void DeclinacionSustantivos::onLoad() {
    Form& f = form();
    f["FormasS"].visible = true;
    f["Cabecera"].text = tableHeading(source_.enunciado);
    f["CabeceraGenero"].text = genderLine(source_.enunciado);
    // For example, a table with noSingular set hides FormasDeSingular and shows "NO TIENE FORMAS
    // DE SINGULAR" in its place, while the plural frame stays as written.
    const DeclensionTable table = nounTable(source_);
    writeCases(f, table.cells);
    if (table.noSingular) showMissingNumber("FormasDeSingular", "SinSingular");
    if (table.noPlural) showMissingNumber("FormasDePlural", "SinPlural");
}

// ---------------------------------------------------------------- adjectives

DeclinacionAdjetivos::DeclinacionAdjetivos(EntryTableSource source)
    : EntryTableScreen(tables::kAdjetivos, "Declinación de adjetivos.", std::move(source)) {
    Form& f = form();
    f.add("Cabecera", ControlKind::Label);
    addCaseTables(f);
    nominal::showGenderColumns(f);
    nominal::setTranslationLinesVisible(f, false);
    addMissingNumberPanel("SinSingular", "Formas de SINGULAR", "Label11",
                          "NO TIENE FORMAS DE SINGULAR");
    addMissingNumberPanel("SinPlural", "Formas de PLURAL", "Label12", "NO TIENE FORMAS DE PLURAL");
    addButtons();
}

void DeclinacionAdjetivos::onLoad() {
    Form& f = form();
    // The adjective table has only the heading, since its genders are the columns that
    // showGenderColumns turned on.
    f["Cabecera"].text = tableHeading(source_.enunciado);
    const DeclensionTable table = adjectiveTable(source_);
    writeCases(f, table.cells);
    if (table.noSingular) showMissingNumber("FormasDeSingular", "SinSingular");
    if (table.noPlural) showMissingNumber("FormasDePlural", "SinPlural");
}

// ---------------------------------------------------------------- pronouns

DeclinacionPronAdj::DeclinacionPronAdj(EntryTableSource source)
    : EntryTableScreen(tables::kPronAdj, "Declinación de pronombres-adjetivos.",
                       std::move(source)) {
    Form& f = form();
    f.add("Palabra", ControlKind::Label);
    addCaseTables(f);
    nominal::showGenderColumns(f);
    nominal::setTranslationLinesVisible(f, false);
    addButtons();
}

void DeclinacionPronAdj::onLoad() {
    // Pronoun-adjectives are read from the whole source, while personal pronouns are read from the
    // headword alone. Both set Palabra from the table instead of from a heading. Neither has a
    // panel for a missing number, so writeCases fills every frame.
    const PronounTable table = pronounAdjectiveTable(source_);
    form()["Palabra"].text = table.palabra;
    writeCases(form(), table.cells);
}

DeclinacionPronPers::DeclinacionPronPers(EntryTableSource source)
    : EntryTableScreen(tables::kPronPers, "Declinación de pronombres.", std::move(source)) {
    Form& f = form();
    f.add("Palabra", ControlKind::Label);
    addCaseTables(f);
    nominal::showFormsWithTranslations(f);
    addButtons();
}

void DeclinacionPronPers::onLoad() {
    const PronounTable table = personalPronounTable(source_.headword);
    form()["Palabra"].text = table.palabra;
    writeCases(form(), table.cells);
}

}  // namespace latin::dictionary
