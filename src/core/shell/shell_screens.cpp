/*
 * Builds the shell's three screens as forms of controls and turns the pupil's clicks and the timer
 * into effects that the session carries out. The pupil's path goes from the welcome screen's
 * "&Comenzar" to Mensaje. Mensaje's onLoad closes the welcome screen, and its timer asks for the
 * dictionary and closes Mensaje. Closing Mensaje then shows or opens Padre. Padre enables its
 * buttons from the set of screens the build registers and keeps Salir locked while certain screens
 * are open. Salir goes back to the welcome screen, and Padre's unloading closes the program's
 * other windows.
 */
#include "core/shell/shell_screens.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace latin {
namespace {

// A label with no tooltip or status hint.
Control label(std::string name, std::string text, std::string parent = {}) {
    return makeControl(std::move(name), ControlKind::Label, std::move(text), std::move(parent));
}

// A button with no parent. Padre's inBar sets the parent afterwards; hint is the longer text
// alongside the tooltip.
Control button(std::string name, std::string caption, std::string tooltip, std::string hint = {}) {
    return makeControl(std::move(name), ControlKind::Button, std::move(caption), {},
                       std::move(tooltip), std::move(hint));
}

// Screens whose being open keeps the pupil from leaving the main window.
constexpr std::array<const char*, 4> kScreensThatLockSalir{
    screens::kDescriptivo, screens::kNoPersonales, screens::kIrregular, screens::kPracticar};

// Screens the main window's closing step closes, every instance of each.
// The help windows go too: they explain a program that is no longer there.
constexpr std::array<const char*, 9> kScreensClosedWithMain{
    screens::kDescriptivo, screens::kNoPersonales, screens::kAprender,
    screens::kAprend2,     screens::kIrregular,    screens::kPracticar,
    screens::kDiccionario, screens::kAyudaGeneral, screens::kAyudgeneral};

// One command-bar button. closesFirst is set for the two learning screens and the two verb
// screens, which replace each other; nullptr means the button only opens its screen.
struct CommandBarEntry {
    const char* control;
    const char* opens;        // screen opened
    const char* closesFirst;  // the other screen of its pair, closed with it
};

// irregulares and the dictionary, printer, help-less and exit buttons are handled separately in
// onClick. Practica opens the exercise's configuration, not the exercise.
constexpr std::array<CommandBarEntry, 6> kCommandBar{{
    {"Command1", screens::kAprender, screens::kAprend2},
    {"Command2", screens::kAprend2, screens::kAprender},
    {"Conjuga", screens::kDescriptivo, screens::kNoPersonales},
    {"FormasNom", screens::kNoPersonales, screens::kDescriptivo},
    {"Practica", screens::kConfigurar, nullptr},
    {"Ayuda", screens::kAyudaGeneral, nullptr},
}};

}  // namespace

// ---------------------------------------------------------------- Presentacion

Presentacion::Presentacion() : Screen(screens::kPresentacion) {
    // The welcome screen starts maximised.
    windowState = WindowState::Maximised;
    auto& f = form();
    f.caption = "QUIRENDA: \"La declinación\" y \"la conjugación\".-";
    f.add("Frame1", ControlKind::Frame);
    f.add("Image1", ControlKind::Picture, {}, "Frame1");
    f.add(label("Label2", "* Enseñanza Secundaria Obligatoria", "Frame1"));
    f.add(label("Label4", "* Bachillerato de Humanidades", "Frame1"));
    f.add(label("Label7", "   y Ciencias Sociales", "Frame1"));
    f.add(label("Label12", "Material didáctico para el aula de Latín", "Frame1"));
    f.add(label("Label8", "Departamento de Latín y Griego", "Frame1"));
    f.add("Frame2", ControlKind::Frame, {}, "Frame1");
    f.add("Image2", ControlKind::Picture, {}, "Frame2");
    f.add("Frame5", ControlKind::Frame, {}, "Frame1");
    f.add(label("Label5", "\"ORBENTA\"", "Frame5"));
    f.add(label("Label1", "QUIRENDA", "Frame5"));
    f.add(label("Label6", "(DECLINACIÓN Y CONJUGACIÓN)", "Frame5"));
    f.add(label("Label10", "Y", "Frame5"));
    f.add(label("Label9", "VALDORNA", "Frame5"));
    f.add(label("Label11", "(DICCIONARIO \"latino-español\")", "Frame5"));
    f.add("Frame6", ControlKind::Frame, {}, "Frame1");
    f.add(label("Label3", "Programa de morfología latina para la Enseñanza Secundaria", "Frame6"));
    // The two buttons have no parent, so they sit outside Frame1.
    f.add(button("Command1", "&Comenzar", "Comenzar la sesión"));
    f.add(button("Command2", "&Terminar", "Terminar la sesión"));
}

void Presentacion::onClick(const std::string& control) {
    if (control == "Command1") command1Clicked();
    if (control == "Command2") command2Clicked();
}

void Presentacion::command1Clicked() {
    // The message opens while this screen is still open, so Mensaje is built with welcomeVisible
    // true and closes this screen in onLoad. The CloseSelf that follows then finds its origin
    // gone.
    emit(OpenScreen{screens::kMensaje});
    emit(CloseSelf{});
}

void Presentacion::command2Clicked() {
    // Quitting only sets the session's flag; the driver decides what happens next.
    emit(CloseSelf{});
    emit(QuitProgram{});
}

// --------------------------------------------------------------------- Mensaje

Mensaje::Mensaje(bool welcomeVisible) : Screen(screens::kMensaje), welcomeVisible_(welcomeVisible) {
    auto& f = form();
    f.caption = "Mensaje al usuario";
    f.add(label("Label1", "Espere un momento, por favor."));
    f.add(label("Label2", "Se está cargando la base de datos del diccionario"));
    f.add("Image1", ControlKind::Picture);
    f.add(label("Label3", "Venus y Adonis"));
    // The session never fires timers itself; a driver calls onTimer.
    f.add("Timer1", ControlKind::Timer).interval = 500;
}

void Mensaje::onLoad() {
    // welcomeVisible was fixed when Mensaje was created. It is false when SSCommand2 opens Mensaje
    // with no welcome screen, and then nothing is closed.
    if (welcomeVisible_) emit(CloseScreens{screens::kPresentacion});
}

void Mensaje::onTimer(const std::string& timer) {
    if (timer == "Timer1") timer1Fired();
}

void Mensaje::timer1Fired() {
    // The timer fires only once: it is disabled below, so a later firing returns here.
    if (!form()["Timer1"].enabled) return;
    emit(SetBusyPointer{});
    // The dictionary is asked for before CloseSelf. This way, when onUnload's ShowMainWindow opens
    // Padre, open finds the dictionary and Padre shows SSCommand1 rather than the reload button.
    emit(LoadDictionary{});
    form()["Timer1"].enabled = false;
    emit(CloseSelf{});
}

void Mensaje::onUnload() {
    // This runs on any close, including the welcome screen's CloseScreens. These effects are
    // performed after Mensaje has left the list.
    emit(RestorePointer{});
    emit(ShowMainWindow{});
}

// ----------------------------------------------------------------------- Padre

Padre::Padre(std::set<std::string> availableScreens)
    : Screen(screens::kPadre), available_(std::move(availableScreens)) {
    // The main window starts maximised.
    windowState = WindowState::Maximised;
    auto& f = form();
    f.caption = "QUIRENDA";
    f.add("Picture1", ControlKind::Frame);
    // Every command-bar control is a child of the Picture1 frame.
    auto inBar = [&](Control c) {
        c.parent = "Picture1";
        f.add(std::move(c));
    };
    inBar(button("ConfImpr", "", "Configurar impresora",
                 "Activa este botón para configurar tu impresora (color / escala de grises)."));
    inBar(button("SSCommand1", "", "Diccionario",
                 "Activa este botón para hacer uso del diccionario o para abandonarlo."));
    Control reload = button("SSCommand2", "", "Diccionario",
                            "Activa este botón para cargar de nuevo el diccionario.");
    // The reload button starts hidden; dictionaryClosed is what shows it.
    reload.visible = false;
    inBar(std::move(reload));
    inBar(button("Command1", " SUST./A&DJ. (Declinar)", "Declinación de Sustantivos y adjetivos",
                 "Activa este botón para comenzar a 'declinar cualquier sustantivo, adjetivo o "
                 "pronombre'."));
    inBar(button("Command2", "PRONOMBR&ES (Declinar)", "Declinación de pronombres",
                 "Activa este botón para comenzar a 'declinar una serie de pronombres'."));
    inBar(button("Conjuga", "VERBOS  (Formas &Personales)", "Conjugación de formas personales",
                 "Activa este botón para comenzar a 'conjugar cualquier verbo'."));
    inBar(button("FormasNom", "VERBOS  (Formas &Nominales)", "Conjugación de formas no personales",
                 "Activa este botón para comenzar a 'consultar las formas nominales de cualquier "
                 "verbo'."));
    inBar(button("irregulares", "VERBOS &IRREGULARES", "Comparación de verbos irregulares",
                 "Activa este botón para 'consultar las formas personales de ciertos verbos "
                 "irregulares'."));
    inBar(button("Practica", "VERBOS     (P&ráctica)", "Ejercicio de traducción",
                 "Activa este botón para comenzar un ejercicio de traducción de 'formas "
                 "verbales'."));
    inBar(button("Ayuda", "", "Ayuda sobre el programa",
                 "Activa este botón para obtener información sobre el uso del programa."));
    inBar(
        button("Salir", "", "Salir del programa", "Activa este botón para abandonar el programa."));
    // ShowStatusHint and ClearStatusHint write this strip.
    f.add("BarraEstado", ControlKind::Strip);

    auto offered = [&](const char* screen) { return available_.count(screen) > 0; };
    // A button whose screen this build does not register starts disabled. Both dictionary buttons
    // depend on the same registration.
    for (const auto& entry : kCommandBar) f[entry.control].enabled = offered(entry.opens);
    f["irregulares"].enabled = offered(screens::kIrregular);
    f["SSCommand1"].enabled = offered(screens::kDiccionario);
    f["SSCommand2"].enabled = offered(screens::kDiccionario);
}

void Padre::onClick(const std::string& control) {
    const Control* c = form().find(control);
    // Unknown, hidden or disabled controls are ignored; effectivelyEnabled also takes in the
    // control's parents.
    if (!c || !form().effectivelyEnabled(control) || !c->visible) return;
    for (const auto& entry : kCommandBar) {
        if (control != entry.control) continue;
        if (entry.closesFirst) {
            // The screen asked for opens afresh; opened while its partner is shown, it starts from
            // the partner's word (the verb typed on one verb screen goes to the other), then the
            // partner closes.
            emit(CloseScreens{entry.opens});
            emit(OpenScreen{entry.opens});
            emit(CloseScreens{entry.closesFirst});
            return;
        }
        // Each press opens another instance unless the screen is registered as a single window.
        emit(OpenScreen{entry.opens});
        return;
    }
    if (control == "irregulares") {
        emit(OpenScreen{screens::kIrregular});
    } else if (control == "ConfImpr") {
        emit(PrinterSetup{});
    } else if (control == "SSCommand1") {
        // The session ignores this unless a dictionary is open and visible.
        emit(ToggleDictionary{});
    } else if (control == "SSCommand2") {
        // As if "&Comenzar" were pressed on a hidden welcome screen.
        emit(OpenScreen{screens::kMensaje});
    } else if (control == "Salir") {
        // The welcome screen opens before this window closes. Its onUnload effects then close the
        // other windows, and the welcome screen is not among them.
        emit(OpenScreen{screens::kPresentacion});
        emit(CloseSelf{});
    }
}

void Padre::onUnload() {
    // These run after Padre has left the list, and names that are not open close nothing. Because
    // no main window remains, closing the dictionary here leaves the buttons alone.
    for (const char* name : kScreensClosedWithMain) emit(CloseScreens{name});
    // Then every other window the program may have open (the exercise's configuration, the
    // dictionary's tables, "¿Qué forma es?", the grammar help): none outlives the main window,
    // or the program would go on running with windows nobody can get back to. The welcome
    // screen and the loading message are the way back in, not windows of this one.
    for (const auto& name : available_)
        if (name != screens::kPadre && name != screens::kPresentacion && name != screens::kMensaje)
            emit(CloseScreens{name});
}

// Salir is recomputed from the full list each time, and this also overrides ReleaseExit. If
// Descriptivo and Practicar are open and Descriptivo closes, Practicar keeps Salir locked.
void Padre::onScreensChanged(const std::vector<std::string>& openScreens) {
    // Enabled exactly when none of the locking screens is open, however many
    // of them were opened and in whatever order they close.
    const bool locked = std::any_of(openScreens.begin(), openScreens.end(), [](const auto& n) {
        return std::find(kScreensThatLockSalir.begin(), kScreensThatLockSalir.end(), n) !=
               kScreensThatLockSalir.end();
    });
    form()["Salir"].enabled = !locked;
}

void Padre::dictionaryLoaded() {
    // When SSCommand1 is already visible, nothing changes.
    if (!form()["SSCommand1"].visible) {
        form()["SSCommand1"].visible = true;
        form()["SSCommand2"].visible = false;
    }
}

void Padre::dictionaryClosed() {
    // The reload button takes the toggle button's place.
    form()["SSCommand2"].visible = true;
    form()["SSCommand1"].visible = false;
}

}  // namespace latin
