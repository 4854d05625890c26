#pragma once
// The personal forms screen: the pupil types a verb's enunciado, the screen
// derives its stems and classification, and every choice of tense, mood and
// voice writes the tense name, a model translation and the six forms.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/common/data_paths.hpp"
#include "core/common/screen.hpp"
#include "core/present/verbal.hpp"
#include "core/verbal/lesson_data.hpp"
#include "core/verbal/verb_boxes.hpp"
#include "core/verbal/verb_choice.hpp"
#include "core/verbal/verb_hand_over.hpp"
#include "morph/conjugate.hpp"

namespace latin::verbal {

// The personal forms screen's tense, mood and voice options, in the order of
// the lesson codes' digits: the command line, the dictionary's "Ver en
// pantalla" and the view name them from here.
inline constexpr std::array<const char*, 6> kTenseOptionNames{
    "Presente",      "Imperfecto", "Futuro", "PreteritoPerfecto", "Preteritopluscuamperfecto",
    "FuturoPerfecto"};
inline constexpr std::array<const char*, 3> kMoodOptionNames{"Indicativo", "Subjuntivo",
                                                             "Imperativo"};
inline constexpr std::array<const char*, 2> kVoiceOptionNames{"Activa", "Pasiva"};

class Descriptivo : public Screen, public HasVerbBoxes, private VerbBoxes::Host {
  public:
    // otherScreens: how the screen reaches the non-personal forms screen for
    // the hand-over of a verb; without it that hand-over does nothing.
    // lessons: the session's lesson data; nothing reads the file named by paths.
    explicit Descriptivo(DataPaths paths, std::shared_ptr<VerbScreens> otherScreens = nullptr,
                         std::shared_ptr<SessionLessons> lessons = nullptr);

    void onLoad() override;
    void onUnload() override;
    void onClick(const std::string& control) override;
    void onTextChanged(const std::string& control, const std::string& text) override;
    void onKeyEnter(const std::string& control) override;
    void onKeyEscape() override;
    void onTimer(const std::string& timer) override;

    // Timer ticks (each 500 ms while its timer runs).
    void timer1Fired();  // blinking of the stem in use
    void timer2Fired();  // automatic consultation

    // "&Seguir": checks the enunciado and derives every label from the five
    // boxes. Callable while the button is hidden, as the checks themselves are
    // worth testing on any enunciado.
    void valeClicked();

    // The choice the option buttons make now.
    VerbChoice choice() const;
    bool automaticMode() const;

    VerbBoxes& verbBoxes() override { return boxes_; }

  private:
    // What the boxes leave to this screen.
    void say(std::string text) override;
    void firstPartTyped(const std::string& first) override;
    void firstPartRead(const std::string& first,
                       const std::optional<morph::VerbCompletion>& completion) override;
    void fourthPartTyped() override;
    void openChoices(const std::string& first) override;
    void fourthPartRead(const std::string&) override {}

    // Option buttons: selecting one from code runs its click behaviour when it
    // was not selected already, as a pupil's click does.
    void select(const std::string& name);
    void unselect(const std::string& name);
    bool selected(const std::string& name) const;
    void optionClicked(const std::string& name);
    void tenseClicked(Tense tense);
    void moodClicked(Mood mood);
    void perifrasticaClicked();
    void automaticStart();

    // Buttons.
    void otroVerboClicked();
    void finalizarClicked();
    void actualizarClicked();
    void autoClicked();
    void informaBloqueoClicked();
    void informaTiempoClicked();
    void informaModoClicked();
    void formasNominalesClicked();
    void takeVerbFromNonPersonal();

    // Why the choice has no forms, told before any is built.
    std::optional<morph::TenseRefusal> refusal() const;
    // The consultation after its refusals: tense name, translation, forms.
    void showTenseAndForms();
    // The six forms, model translation and refusal of the choice the options
    // make now, as the grammar conjugates the screen's verb.
    void showForms(morph::Construction construction);
    void writePersons(const std::array<std::string, 6>& persons);
    present::LockState lockState() const;

    std::string& text(const std::string& name) { return form()[name].text; }
    const std::string& text(const std::string& name) const { return form()[name].text; }
    void show(const std::string& name, bool on = true) { form()[name].visible = on; }
    void hide(const std::string& name) { show(name, false); }
    void enable(const std::string& name, bool on = true) { form()[name].enabled = on; }

    DataPaths paths_;
    std::shared_ptr<VerbScreens> otherScreens_;
    std::shared_ptr<SessionLessons> lessons_;
    VerbBoxes boxes_;
};

}  // namespace latin::verbal
