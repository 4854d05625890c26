#pragma once
// The personal forms screen: the pupil types a verb's enunciado, the screen
// derives its stems and classification, and every choice of tense, mood and
// voice writes the tense name, a model translation and the six forms.
#include <array>
#include <memory>
#include <string>

#include "core/common/data_paths.hpp"
#include "core/common/screen.hpp"
#include "core/verbal/conjugation.hpp"
#include "core/verbal/lesson_data.hpp"
#include "core/verbal/personal_forms.hpp"
#include "core/verbal/verb_analysis.hpp"
#include "core/verbal/verb_hand_over.hpp"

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

class Descriptivo : public Screen {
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

    // The request the option buttons make now.
    Request request() const;
    bool automaticMode() const;

  private:
    // Text boxes: writing one from code runs its change behaviour, but only
    // when the text really changes, so the chains between boxes end.
    void setBox(const std::string& name, const std::string& text);
    void boxChanged(const std::string& name);
    void text2Changed();
    void text3Changed();
    void text4Changed();
    void text5Changed();
    void enterIn(const std::string& name);
    void emptyAndRun(const std::string& name);

    // Option buttons: selecting one from code runs its click behaviour when it
    // was not selected already, as a pupil's click does.
    void select(const std::string& name);
    void unselect(const std::string& name);
    bool selected(const std::string& name) const;
    void optionClicked(const std::string& name);
    void tenseClicked(int tense);
    void moodClicked(int mood);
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

    // The consultation after its refusals: tense name, translation, forms.
    void showTenseAndForms(const Request& r, bool automatic);
    // The six forms, model translation and refusal of the request the
    // options make now, as the verbal engine conjugates the screen's verb.
    void showForms(Conjugation kind);
    void writePersons(const std::array<SegmentedForm, 6>* forms);
    Verb verb() const;

    // Stems and their green copies.
    void applyLabels(const StemLabels& labels);
    void copyToGreen();
    void showSteadyStems();
    void blink(const std::string& stem, const std::string& green);
    void steady(const std::string& stem, const std::string& green);
    void applyNoPassive(const Completion& c);

    Enunciado enunciado() const;
    std::string& text(const std::string& name) { return form()[name].text; }
    const std::string& text(const std::string& name) const { return form()[name].text; }
    void show(const std::string& name, bool on = true) {
        form()[name].visible = on;
        // The supine's caption comes and goes with its box.
        if (name == "Text5") form()["Label5"].visible = on;
    }
    void hide(const std::string& name) { show(name, false); }
    void enable(const std::string& name, bool on = true) { form()[name].enabled = on; }
    void say(std::string text);

    DataPaths paths_;
    std::shared_ptr<VerbScreens> otherScreens_;
    std::shared_ptr<SessionLessons> lessons_;
    bool clearing_ = false;    // "&Nuevo" is writing blanks into the boxes
    bool completing_ = false;  // the completion table is writing the boxes
};

}  // namespace latin::verbal
