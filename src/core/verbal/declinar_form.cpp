#include "core/verbal/declinar_form.hpp"

#include "core/common/text.hpp"

namespace latin::verbal {
namespace {

constexpr std::array<const char*, kDeclensionRows> kRowTitles{
    "NOM.", "VOC.", "AC.", "GEN.", "DAT.", "ABL.", "N./V.", "AC.", "GEN.", "D./AB."};

bool selected(const Form& f, const char* name) {
    const Control* c = f.find(name);
    return c && c->selected;
}

std::string textOf(const Form& f, const char* name) {
    const Control* c = f.find(name);
    return c ? c->text : std::string();
}

}  // namespace

DeclensionRequest declensionRequestFrom(const Screen* screen) {
    if (!screen) return {};
    const Form& f = screen->form();
    DeclensionRequest r;
    r.gerundivo = selected(f, "Gerundivo");
    r.participio = selected(f, "Participio");
    r.presente = selected(f, "Presente");
    r.perfecto = selected(f, "Perfecto");
    r.futuro = selected(f, "Futuro");
    r.activa = selected(f, "Activa");
    r.pasiva = selected(f, "Pasiva");
    r.firstForm = textOf(f, "Text1");
    r.nominative = textOf(f, "LaForma1");
    r.second = textOf(f, "LaForma");
    if (const auto* shown = dynamic_cast<const ShowsVerb*>(screen)) r.verb = shown->shownVerb();
    return r;
}

DeclinarForm::DeclinarForm(DeclensionRequest request)
    : Screen(screens::kDeclinarForm), request_(std::move(request)) {
    Form& f = form();
    f.caption = kDeclensionDefaultCaption;
    f.add("Masculino", ControlKind::Label, "MASCULINO");
    f.add("Femenino", ControlKind::Label, "FEMENINO");
    f.add("Neutro", ControlKind::Label, "NEUTRO");
    for (std::size_t row = 0; row < kDeclensionRows; ++row) {
        if (row == 0) f.add("Singular", ControlKind::Label, "SINGULAR");
        if (row == kSingularRows) f.add("Plural", ControlKind::Label, "PLURAL");
        f.add("Caso" + std::to_string(row + 1), ControlKind::Label, kRowTitles[row]);
        for (const char* cell : kDeclensionLabels[row]) f.add(cell, ControlKind::Label);
    }
    addCloseAndPrintButtons(f, "Vale", "Activa este botón para cerrar este cuadro y continuar.",
                            "Command1", "Activa este botón para 'IMPRIMIR' esta ventana.");
}

void DeclinarForm::onLoad() {
    Form& f = form();
    f.caption = declensionCaption(request_);
    // The form shown, declined: nothing when none is shown (a refused form).
    VerbalDeclension table;
    const auto declined = declinedForm(request_);
    if (request_.verb && declined && !trim(request_.nominative).empty())
        table = declineVerbalForm(*request_.verb, *declined);
    for (std::size_t row = 0; row < kDeclensionRows; ++row)
        for (std::size_t g = 0; g < 3; ++g) f[kDeclensionLabels[row][g]].text = table.cells[row][g];
}

void DeclinarForm::onClick(const std::string& control) {
    if (control == "Vale") valeClicked();
    if (control == "Command1") command1Clicked();
}

// The window has no cancel button of its own; Esc closes it as "Vale" does,
// as every dialog box does.
void DeclinarForm::onKeyEscape() {
    valeClicked();
}

void DeclinarForm::valeClicked() {
    emit(CloseSelf{});
}

void DeclinarForm::command1Clicked() {
    form()["Clip"].visible = false;
    emit(SetBusyPointer{});
    emit(PrintWindow{{"Vale", "Command1", "Clip"}});
    emit(RestorePointer{});
}

}  // namespace latin::verbal
