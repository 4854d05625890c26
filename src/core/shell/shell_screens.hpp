#pragma once
// The three screens that frame a pupil's session: the welcome screen, the
// loading message and the main window with its command bar.
#include <set>
#include <string>

#include "core/common/screen.hpp"

namespace latin {

// Screen names, fixed: the command bar finds screens by them.
namespace screens {
inline constexpr const char* kPresentacion = "Presentacion";
inline constexpr const char* kMensaje = "Mensaje";
inline constexpr const char* kPadre = "Padre";
inline constexpr const char* kDiccionario = "Diccionario";
inline constexpr const char* kAprender = "Aprender";
inline constexpr const char* kAprend2 = "Aprend2";
inline constexpr const char* kDescriptivo = "Descriptivo";
inline constexpr const char* kNoPersonales = "NoPersonales";
inline constexpr const char* kIrregular = "Irregular";
inline constexpr const char* kPracticar = "Practicar";
inline constexpr const char* kConfigurar = "Configurar";
inline constexpr const char* kAyudaGeneral = "AyudaGeneral";
inline constexpr const char* kAyudgeneral = "Ayudgeneral";
inline constexpr const char* kAcercaDe = "AcercaDe";
}  // namespace screens

class Presentacion : public Screen {
  public:
    Presentacion();
    void onClick(const std::string& control) override;
    void command1Clicked();  // "&Comenzar"
    void command2Clicked();  // "&Terminar"
};

class Mensaje : public Screen {
  public:
    explicit Mensaje(bool welcomeVisible);
    void onLoad() override;
    void onUnload() override;
    void onTimer(const std::string& timer) override;
    void timer1Fired();

  private:
    bool welcomeVisible_;
};

class Padre : public Screen {
  public:
    // availableScreens: the screens this build can open; a command-bar button
    // whose screen does not exist yet stays disabled.
    explicit Padre(std::set<std::string> availableScreens);

    void onClick(const std::string& control) override;
    void onUnload() override;
    void onScreensChanged(const std::vector<std::string>& openScreens) override;

    // The dictionary window sets the button pair when it loads or closes.
    void dictionaryLoaded();
    void dictionaryClosed();

  private:
    std::set<std::string> available_;
};

}  // namespace latin
