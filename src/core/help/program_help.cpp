/*
 * Builds the two program help windows and the dictionary's about screen as Screen forms, and
 * prints a help window for the command line. Each help window takes its buttons from one of two
 * topic tables, picked by screen name. onLoad reads the table's first file, and a click on a topic
 * button reads that topic's file; both go through load, which reads from folder_ into Text1.
 * printHelpWindow later splits Text1's CRLF-joined text back into output lines.
 */
#include "core/help/program_help.hpp"

#include <filesystem>
#include <fstream>
#include <ostream>

#include "core/help/help_screens.hpp"
#include "core/shell/cli.hpp"

namespace latin {
namespace {

// Shown by load when the file can't be opened; kNotComplete is shown when a read error stops the
// read part way.
constexpr const char* kCannotOpen = "Imposible abrir el archivo indicado";
constexpr const char* kNotComplete = "El archivo no se ha podido leer completo";

const std::vector<HelpTopic> kGeneralTopics{
    {"", "", "", "", "ACLARAC.TXT"},
    {"Command4", "&General", "Cuestiones generales",
     "Pulsa este botón para obtener ayuda sobre el manejo general del programa.", "GENERAL.TXT"},
    {"Command1", " SUST./ADJ. (&Declinar)", "Formulario para sustantivos y adjetivos",
     "Pulsa este botón para obtener ayuda sobre el formulario 'SUSTANTIVOS/ADJETIVOS'.",
     "SUST_ADJ.TXT"},
    {"Command2", "PRONOMBRES (D&eclinar)", "Formulario sobre pronombres",
     "Pulsa este botón para obtener ayuda sobre el formulario 'PRONOMBRES'.", "PRONOMBR.TXT"},
    {"Conjuga", "VERBOS (Formas &Personales)", "Formulario sobre conjugación",
     "Pulsa este botón para obtener ayuda sobre el formulario 'FORMAS PERSONALES DEL VERBO'.",
     "VERB_PER.TXT"},
    {"FormasNom", "VERBOS (Formas &Nominales)", "formulario sobre formas no personales",
     "Pulsa este botón para obtener ayuda sobre el formulario 'FORMAS NOMINALES DEL VERBO'.",
     "VERB_NOM.TXT"},
    {"irregulares", "VERBOS  &Irregulares", "Formulario para verbos irregulares",
     "Pulsa este botón para obtener ayuda sobre el formulario 'VERBOS IRREGULARES'.",
     "VERB_IRR.TXT"},
    {"Practica", "VERBOS (Práctic&a)", "Formulario para ejercicios",
     "Pulsa este botón para obtener ayuda sobre el formulario 'PRÁCTICA DE VERBOS'.",
     "VERB_PRA.TXT"},
};

const std::vector<HelpTopic> kDictionaryTopics{
    {"", "", "", "", "ACLARA.TXT"},
    {"Command4", "&General", "", "", "GENERICO.TXT"},
    {"Command1", "&Formulario de presentación", "", "", "PRESENT.TXT"},
    {"Command2", "FORMULARIO &PRINCIPAL", "", "", "PRINCIP.TXT"},
    {"Conjuga", "Formulario &informativo", "", "", "INFORMAT.TXT"},
    {"Practica", "&Cuadros de diálogo", "", "", "DIALOG.TXT"},
};

}  // namespace

// Only the exact dictionary name kAyudgeneral picks kDictionaryTopics; any other name,
// kAyudaGeneral included, gets kGeneralTopics.
const std::vector<HelpTopic>& ProgramHelp::topics(const std::string& screenName) {
    return screenName == help::kAyudgeneral ? kDictionaryTopics : kGeneralTopics;
}

ProgramHelp::ProgramHelp(std::string screenName, std::string folder)
    : Screen(std::move(screenName)), folder_(std::move(folder)) {
    // Only the general window gets a hint on its close button; both windows get its tip.
    const bool general = name() == help::kAyudaGeneral;
    auto& f = form();
    f.caption = "AYUDA SOBRE EL FUNCIONAMIENTO DEL PROGRAMA";
    f.add(makeControl("Frame1", ControlKind::Frame));
    for (const auto& t : topics(name())) {
        // The test on the first character skips the entry with an empty button name; onClick uses
        // the same test, so that entry's text can't be reached by a click.
        if (!*t.button) continue;
        f.add(makeControl(t.button, ControlKind::Button, t.caption, "Frame1", t.tooltip, t.hint));
    }
    Control& text = f.add(makeControl("Text1", ControlKind::TextBox));
    text.hidesTips = true;
    Control& vale = f.add(makeControl("Command3", ControlKind::Button, "&Vale"));
    if (general) vale.hint = "Pulsa este botón para cerrar esta ventana.";
    vale.tip = "Cerrar ventana";
    vale.tipLabel = "Clip";
    f.add(makeControl("Clip", ControlKind::Label)).visible = false;
    // Focus starts on the close button, so Enter with nothing else focused reaches onClick as
    // Command3 and closes the window.
    f.focus = "Command3";
}

std::string ProgramHelp::pathOf(const std::string& file) const {
    return (std::filesystem::path(folder_) / file).string();
}

// Loads the first entry's file, the one with no button, so the window opens with text already in
// Text1.
void ProgramHelp::onLoad() {
    load(topics(name()).front().file);
}

// Returns after the first match; a control that is neither Command3 nor a topic button is ignored.
void ProgramHelp::onClick(const std::string& control) {
    if (control == "Command3") return emit(CloseSelf{});
    for (const auto& t : topics(name()))
        if (*t.button && control == t.button) return load(t.file);
}

void ProgramHelp::onKeyEnter(const std::string& control) {
    onClick(control);
}

void ProgramHelp::onPointerMove(const std::string& control) {
    if (control == "Frame1") {
        // The frame between the buttons clears the strip and leaves the tip.
        if (name() == help::kAyudaGeneral) emit(ClearStatusHint{});
        return;
    }
    if (control.empty() && name() == help::kAyudgeneral) {
        // The dictionary's help never writes to the main window's strip.
        hideTips();
        return;
    }
    Screen::onPointerMove(control);
}

// Shows a busy pointer during the read and restores it on every way out. Text1 is cleared only
// after the file opens, so a missing file leaves the previous text shown.
void ProgramHelp::load(const std::string& file) {
    emit(SetBusyPointer{});
    // Binary mode: the text is UTF-8 and is kept byte for byte; the line
    // ends of either platform are taken off below.
    std::ifstream in(std::filesystem::path(folder_) / file, std::ios::binary);
    if (!in) {
        message(kCannotOpen);
        emit(RestorePointer{});
        return;
    }
    Control& text = form()["Text1"];
    text.text.clear();
    bool first = true;
    for (std::string line; std::getline(in, line);) {
        if (first && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);  // a byte-order mark
        first = false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text.text += line;
        // Every line is closed with \r\n, the last one included: the bytes "a\r\nb" give
        // "a\r\nb\r\n".
        text.text += "\r\n";
    }
    // Reaching end of file sets only eof and fail, not bad, so this message appears only for a
    // read error; the lines read before it stay in Text1.
    if (in.bad()) message(kNotComplete);
    emit(RestorePointer{});
}

// ------------------------------------------------------------------- AcercaDe

AcercaDe::AcercaDe() : Screen(help::kAcercaDe) {
    auto& f = form();
    f.caption = "Acerca del diccionario \"LATÍN-CASTELLANO\".-";
    f.add(makeControl("Frame1", ControlKind::Frame, "Sobre el diccionario")).hidesTips = true;
    f.add(makeControl("Label1", ControlKind::Label,
                      "Contiene el léxico más frecuente de autores latinos clásicos y se puede "
                      "consultar la morfología completa de sustantivos, adjetivos y pronombres.",
                      "Frame1"))
        .hidesTips = true;
    Control& close = f.add(makeControl("Command1", ControlKind::Button, {}, "Frame1"));
    close.tip = " Cerrar esta ventana ";
    close.tipLabel = "Tip";
    f.add(makeControl("Image1", ControlKind::Picture));
    f.add(makeControl("Frame2", ControlKind::Frame, "Sobre el autor"));
    f.add(makeControl("Label2", ControlKind::Label,
                      "Programa QUIRENDA y diccionario VALDORNA: Departamento de Latín y Griego, "
                      "material didáctico para el aula de Latín de Enseñanza Secundaria.",
                      "Frame2"));
    f.add(makeControl("Tip", ControlKind::Label)).visible = false;
    f.focus = "Command1";
}

void AcercaDe::onClick(const std::string& control) {
    if (control == "Command1") emit(CloseSelf{});
}

// Enter closes from any control, unlike onClick, which closes only for Command1.
void AcercaDe::onKeyEnter(const std::string& /*control*/) {
    emit(CloseSelf{});
}

void AcercaDe::onKeyEscape() {
    emit(CloseSelf{});
}

void AcercaDe::onPointerMove(const std::string& control) {
    // A window of the dictionary: it never writes to the main window's strip.
    if (control.empty()) return hideTips();
    Screen::onPointerMove(control);
}

namespace help {

// Screens without Text1, and the about screen, are printed by cli::printState instead.
void printHelpWindow(const Screen& screen, std::ostream& out) {
    const Control* text = screen.form().find("Text1");
    if (!text || screen.name() == kAcercaDe) {
        cli::printState(screen, out);
        return;
    }
    // Splits on CRLF: "a\r\nb\r\n" prints Text1 lines a and b, then start reaches 6, the size, and
    // the loop stops. Text without a final CRLF still prints its last piece, and empty text prints
    // nothing.
    std::size_t start = 0;
    while (start < text->text.size()) {
        std::size_t end = text->text.find("\r\n", start);
        if (end == std::string::npos) end = text->text.size();
        out << "Text1\t" << text->text.substr(start, end - start) << '\n';
        // Skips the two CRLF bytes; when no CRLF was found, start passes the size and the loop
        // ends.
        start = end + 2;
    }
}

}  // namespace help
}  // namespace latin
