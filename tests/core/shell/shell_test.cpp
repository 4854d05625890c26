// The welcome screen, the loading message and the main window, driven as a
// pupil drives them, without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/shell/cli.hpp"
#include "core/shell/session.hpp"
#include "core/shell/shell_screens.hpp"

namespace latin {
namespace {

// A working screen with nothing on it, standing for the real ones.
class BlankScreen : public Screen {
  public:
    explicit BlankScreen(std::string name) : Screen(std::move(name)), serial(++created) {}
    int serial;
    static inline int created = 0;
};

class ShellTest : public ::testing::Test {
  protected:
    ShellTest() : run(DataPaths{QUIRENDA_TEST_DATA_DIR}) {}

    void offer(std::initializer_list<const char*> names) {
        for (const char* n : names)
            run.session.registerScreen(n,
                                       [n](Session&) { return std::make_unique<BlankScreen>(n); });
        // The main window reads what is offered when it opens; reopen it.
        run.session.closeAll(screens::kPadre);
        run.session.open(screens::kPadre);
        run.recorder.events.clear();
    }
    Padre& padre() { return *run.session.mainWindow(); }
    void click(const char* control) { run.click(padre(), control); }
    long count(const char* name) {
        const auto names = run.session.openNames();
        return std::count(names.begin(), names.end(), name);
    }
    bool salirEnabled() { return padre().form()["Salir"].enabled; }

    cli::Run run;
};

TEST_F(ShellTest, StartGoesFromWelcomeThroughLoadingMessageToMainWindow) {
    Session session(DataPaths{QUIRENDA_TEST_DATA_DIR});
    cli::Recorder recorder;
    session.setObserver(&recorder);
    session.start();
    ASSERT_EQ(session.openNames(), std::vector<std::string>{"Presentacion"});
    session.act(*session.find("Presentacion"), [](Screen& s) { s.onClick("Command1"); });
    EXPECT_EQ(session.openNames(), std::vector<std::string>{"Mensaje"});
    Screen& loading = *session.find("Mensaje");
    EXPECT_TRUE(loading.form()["Timer1"].enabled);
    EXPECT_EQ(loading.form()["Timer1"].interval, 500);
    session.act(loading, [](Screen& s) { s.onTimer("Timer1"); });
    EXPECT_EQ(session.openNames(), std::vector<std::string>{"Padre"});
    EXPECT_EQ(session.mainWindow()->windowState, WindowState::Maximised);
}

TEST_F(ShellTest, TerminarEndsTheProgram) {
    Session session(DataPaths{QUIRENDA_TEST_DATA_DIR});
    session.start();
    session.act(*session.find("Presentacion"), [](Screen& s) { s.onClick("Command2"); });
    EXPECT_TRUE(session.quitRequested());
    EXPECT_TRUE(session.openNames().empty());
}

TEST(ShellButtons, ButtonsOfScreensNotYetBuiltAreDisabled) {
    Session session(DataPaths{QUIRENDA_TEST_DATA_DIR});
    Screen& padre = *session.open(screens::kPadre);
    for (const char* b : {"Command1", "Command2", "Conjuga", "FormasNom", "irregulares", "Practica",
                          "Ayuda", "SSCommand1"})
        EXPECT_FALSE(padre.form().effectivelyEnabled(b)) << b;
    EXPECT_TRUE(padre.form().effectivelyEnabled("ConfImpr"));
    EXPECT_TRUE(padre.form().effectivelyEnabled("Salir"));
    session.act(padre, [](Screen& s) { s.onClick("Command1"); });
    EXPECT_EQ(session.openNames(), std::vector<std::string>{"Padre"});
}

TEST_F(ShellTest, PairedScreensAreNeverOpenTogetherAndReopenFresh) {
    offer({"Aprender", "Aprend2", "Descriptivo", "NoPersonales"});
    click("Command2");
    click("Command1");
    EXPECT_EQ(count("Aprend2"), 0);
    EXPECT_EQ(count("Aprender"), 1);
    const int first = static_cast<BlankScreen*>(run.session.find("Aprender"))->serial;
    click("Command1");
    EXPECT_EQ(count("Aprender"), 1);
    EXPECT_GT(static_cast<BlankScreen*>(run.session.find("Aprender"))->serial, first);
    click("Conjuga");
    click("FormasNom");
    EXPECT_EQ(count("Descriptivo"), 0);
    EXPECT_EQ(count("NoPersonales"), 1);
    EXPECT_EQ(count("Aprender"), 1);  // other pairs are left alone
}

TEST_F(ShellTest, EveryIrregularPressAddsAScreen) {
    offer({"Irregular"});
    click("irregulares");
    click("irregulares");
    EXPECT_EQ(count("Irregular"), 2);
}

TEST_F(ShellTest, SalirIsEnabledExactlyWhenNoLockingScreenIsOpen) {
    offer({"Irregular", "Descriptivo", "Aprender"});
    click("irregulares");
    click("irregulares");
    click("Conjuga");
    EXPECT_FALSE(salirEnabled());
    // Closing one of several locking screens must not unlock the main window.
    run.session.close(run.session.find("Irregular"));
    EXPECT_FALSE(salirEnabled());
    run.session.closeAll("Irregular");
    EXPECT_FALSE(salirEnabled());
    run.session.closeAll("Descriptivo");
    EXPECT_TRUE(salirEnabled());
    click("Command1");  // the declension screens do not lock it
    EXPECT_TRUE(salirEnabled());
}

TEST_F(ShellTest, SalirWhileLockedDoesNothing) {
    offer({"Descriptivo"});
    click("Conjuga");
    click("Salir");
    EXPECT_NE(run.session.mainWindow(), nullptr);
}

TEST_F(ShellTest, SalirClosesEveryWorkingScreenAndReturnsToTheWelcomeScreen) {
    offer({"Aprender", "Irregular", "Configurar"});
    click("Command1");
    click("Practica");
    click("irregulares");
    run.session.closeAll("Irregular");
    click("Salir");
    const auto names = run.session.openNames();
    EXPECT_EQ(count("Aprender"), 0);
    EXPECT_EQ(count("Padre"), 0);
    EXPECT_EQ(count("Presentacion"), 1);
    EXPECT_EQ(count("Configurar"), 0);  // no window outlives the main window
    // "&Comenzar" starts again from the loading message.
    run.click(*run.session.find("Presentacion"), "Command1");
    run.fireTimer(*run.session.find("Mensaje"), "Timer1");
    EXPECT_EQ(count("Padre"), 1);
}

// The program's own screens: whatever is open when the main window goes (by "Salir", or by the
// window manager's close box, which closes it alone), nothing of it is left behind, and the
// exercise is configured in one window however the pupil comes back to it.
TEST(ShellWindows, NoWindowOutlivesTheMainWindowAndOneExerciseConfigurationAtATime) {
    cli::Run run(DataPaths{QUIRENDA_TEST_DATA_DIR});
    const auto count = [&](const char* name) {
        const auto names = run.session.openNames();
        return std::count(names.begin(), names.end(), name);
    };
    const auto mainWindow = [&]() -> Screen& { return *run.session.mainWindow(); };

    // Práctica, the door, "&Comenzar", Práctica: one configuration, on show.
    run.click(mainWindow(), "Practica");
    ASSERT_EQ(count(screens::kConfigurar), 1);
    run.click(mainWindow(), "Practica");
    EXPECT_EQ(count(screens::kConfigurar), 1);
    run.click(mainWindow(), "Salir");
    EXPECT_EQ(count(screens::kConfigurar), 0);
    run.click(*run.session.find(screens::kPresentacion), "Command1");
    run.fireTimer(*run.session.find(screens::kMensaje), "Timer1");
    run.click(mainWindow(), "Practica");
    EXPECT_EQ(count(screens::kConfigurar), 1);
    EXPECT_TRUE(run.session.find(screens::kConfigurar)->visible);

    // Every screen the program offers open at once, then the main window closed as the window
    // manager closes it: nothing is left, so the program ends.
    for (const auto& name : run.session.offeredScreens())
        if (name != screens::kPadre && name != screens::kPresentacion &&
            name != screens::kMensaje && !run.session.find(name))
            run.session.open(name);
    ASSERT_GT(run.session.openNames().size(), 5u);
    run.session.close(&mainWindow());
    EXPECT_TRUE(run.session.openNames().empty())
        << ::testing::PrintToString(run.session.openNames());
}

TEST_F(ShellTest, HintsAreShownOverButtonsClearedOverTheBackgroundAndKeptOverThePanel) {
    run.act(padre(), [](Screen& s) { s.onPointerMove("Conjuga"); });
    EXPECT_EQ(padre().form()["BarraEstado"].text,
              "Activa este botón para comenzar a 'conjugar cualquier verbo'.");
    run.act(padre(), [](Screen& s) { s.onPointerMove("Picture1"); });
    EXPECT_EQ(padre().form()["BarraEstado"].text,
              "Activa este botón para comenzar a 'conjugar cualquier verbo'.");
    run.act(padre(), [](Screen& s) { s.onPointerMove(""); });
    EXPECT_EQ(padre().form()["BarraEstado"].text, "");
}

// The strip's text goes with the window whose control wrote it; another
// window's closing leaves it alone.
TEST_F(ShellTest, AHintGoesWhenItsWindowCloses) {
    Screen* configurar = run.session.open("Configurar");
    ASSERT_NE(configurar, nullptr);
    run.act(*configurar, [](Screen& s) { s.onPointerMove("Command3"); });
    EXPECT_EQ(padre().form()["BarraEstado"].text, "Pulsa después de haber hecho una selección.");
    run.session.close(configurar);
    EXPECT_EQ(padre().form()["BarraEstado"].text, "");

    configurar = run.session.open("Configurar");
    run.act(padre(), [](Screen& s) { s.onPointerMove("Conjuga"); });
    run.session.close(configurar);
    EXPECT_EQ(padre().form()["BarraEstado"].text,
              "Activa este botón para comenzar a 'conjugar cualquier verbo'.");
}

// A dictionary window standing for the real one: it only has a window state.
class FakeDictionary : public Screen {
  public:
    explicit FakeDictionary(bool mainVisible) : Screen("Diccionario") {
        windowState = mainVisible ? WindowState::Normal : WindowState::Minimised;
    }
};

TEST(ShellDictionary, ToggleRestoresThenMinimisesAndReloadBringsItBack) {
    cli::Run run(DataPaths{QUIRENDA_TEST_DATA_DIR});
    run.session.registerScreen("Diccionario", [](Session& s) {
        return std::make_unique<FakeDictionary>(s.mainWindowVisible());
    });
    // Start again so that the dictionary loads with the program.
    run.click(*run.session.mainWindow(), "Salir");
    run.click(*run.session.find("Presentacion"), "Command1");
    run.fireTimer(*run.session.find("Mensaje"), "Timer1");
    Padre& padre = *run.session.mainWindow();
    Screen* dictionary = run.session.find("Diccionario");
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->windowState, WindowState::Minimised);
    EXPECT_TRUE(padre.form()["SSCommand1"].visible);
    EXPECT_FALSE(padre.form()["SSCommand2"].visible);
    EXPECT_TRUE(padre.form().effectivelyEnabled("SSCommand1"));

    run.click(padre, "SSCommand1");
    EXPECT_EQ(dictionary->windowState, WindowState::Normal);
    run.click(padre, "SSCommand1");
    EXPECT_EQ(dictionary->windowState, WindowState::Minimised);

    run.session.close(dictionary);
    EXPECT_FALSE(padre.form()["SSCommand1"].visible);
    EXPECT_TRUE(padre.form()["SSCommand2"].visible);

    run.recorder.events.clear();
    run.click(padre, "SSCommand2");
    run.fireTimer(*run.session.find("Mensaje"), "Timer1");
    dictionary = run.session.find("Diccionario");
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->windowState, WindowState::Normal);  // the main window is visible now
    EXPECT_TRUE(padre.form()["SSCommand1"].visible);
    EXPECT_FALSE(padre.form()["SSCommand2"].visible);
    EXPECT_EQ(run.session.mainWindow(), &padre);  // the main window stays as it was
}

}  // namespace
}  // namespace latin

namespace latin {
namespace {

// A screen with a pop-up tip label, as several working screens have.
class TipScreen : public Screen {
  public:
    TipScreen() : Screen("Prueba") {
        Control help;
        help.name = "Ayuda";
        help.kind = ControlKind::Button;
        help.hint = "Pulsa para obtener ayuda.";
        help.tip = "¿Qué es un enunciado?";
        help.tipLabel = "Clip";
        form().add(std::move(help));
        Control other;
        other.name = "Text1";
        other.kind = ControlKind::TextBox;
        other.hidesTips = true;
        form().add(std::move(other));
        form().add("Clip", ControlKind::Label).visible = false;
    }
};

TEST(PopupTips, ShownOverTheirButtonHiddenOverTheBackgroundOrNamedControls) {
    TipScreen s;
    s.onPointerMove("Ayuda");
    EXPECT_TRUE(s.form()["Clip"].visible);
    EXPECT_EQ(s.form()["Clip"].text, "¿Qué es un enunciado?");
    const auto effects = s.takeEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(std::get<ShowStatusHint>(effects[0]).text, "Pulsa para obtener ayuda.");
    s.onPointerMove("Text1");
    EXPECT_FALSE(s.form()["Clip"].visible);
    s.onPointerMove("Ayuda");
    s.onPointerMove("");
    EXPECT_FALSE(s.form()["Clip"].visible);
}

}  // namespace
}  // namespace latin
