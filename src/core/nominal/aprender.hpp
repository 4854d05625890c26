#pragma once
// The noun and adjective screen: the pupil types an enunciado into three
// boxes and gets its class, gender, declension, stem and every case form.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/common/screen.hpp"
#include "morph/grammar.hpp"
#include "morph/lemma.hpp"

namespace latin {

// Grammar help dialogs this screen links to.
namespace screens {
inline constexpr const char* kAyudaEnunciado = "AyudaEnunciado";
inline constexpr const char* kAyudcarD = "AyudcarD";
inline constexpr const char* kAyudtemD = "AyudtemD";
inline constexpr const char* kGradosG = "GradosG";
}  // namespace screens

class Aprender : public Screen {
  public:
    Aprender();

    void onLoad() override;
    void onClick(const std::string& control) override;
    void onTextChanged(const std::string& control, const std::string& text) override;
    void onKeyEnter(const std::string& control) override;
    void onKeyEscape() override;
    void onTimer(const std::string& timer) override;
    void onPointerMove(const std::string& control) override;

    // The pupil's actions, by name.
    void enterText1();
    void enterText2();
    void enterText3();
    void analyseEnunciado();  // "S&eguir"
    void clearScreen();       // "&Otro"
    void layoutStep();        // Timer1
    void blinkStep();         // Timer2
    void genderNote();        // "&?"

    // The lexeme of the word analysed last, as typed ("Ros" for rosa).
    const std::string& stem() const { return stem_; }

    // Controls over which the pointer becomes the help pointer.
    static const std::vector<std::string>& helpAreas();

  private:
    // Writes a box and, when its text really changes, runs its change step.
    void setBox(const std::string& box, const std::string& text);
    void text2Changed();
    void text3Changed();
    // A box read as typed Latin (marks, capitals, an ending written alone, a
    // filled form typed again); false, with a message, when it cannot be one.
    bool readTypedBox(const std::string& box);
    void refuseBox(const std::string& box, const std::string& problem);
    // A box the screen fills in by itself, remembered so that the pupil who
    // types the same form again keeps it.
    void fill(const std::string& box, const std::string& text);

    // The pupil's click on an option selects it and runs it; the analysis
    // only marks the options it uses.
    void choose(const std::string& option);
    void selectOnly(const std::string& option);
    void runOption(const std::string& option);

    void chooseDegree(Degree degree);
    void showStructure(const morph::Lemma& lemma, Degree degree);

    void handOverPronoun(bool closeThisScreen);
    void startTimers();
    void hidePopupTip(const std::string& label);
    bool isGerund() const;

    std::string stem_;
    std::map<std::string, std::string> filled_;
    bool leaving_ = false;  // handed over to the pronoun screen and closing
};

}  // namespace latin
