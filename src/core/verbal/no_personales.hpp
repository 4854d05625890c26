#pragma once
// The non-personal forms screen: the pupil types a verb's enunciado (derived
// as on the personal forms screen), then chooses a class (infinitive, gerund,
// supine, participle, gerundive), a tense and a voice, and the class's
// builder writes the form's name, its segmented rows and a model translation.
#include <memory>
#include <optional>
#include <string>

#include "core/common/screen.hpp"
#include "core/verbal/nonpersonal_forms.hpp"
#include "core/verbal/verb_boxes.hpp"
#include "core/verbal/verb_hand_over.hpp"
#include "core/verbal/verbal_declension.hpp"

namespace latin::verbal {

class NoPersonales : public Screen, public HasVerbBoxes, public ShowsVerb, private VerbBoxes::Host {
  public:
    // otherScreens: how the screen reaches the personal forms screen for the
    // hand-over of a verb; without it that hand-over does nothing.
    explicit NoPersonales(std::shared_ptr<VerbScreens> otherScreens = nullptr);

    void onLoad() override;
    void onUnload() override;
    void onClick(const std::string& control) override;
    void onTextChanged(const std::string& control, const std::string& text) override;
    void onKeyEnter(const std::string& control) override;
    void onKeyEscape() override;
    void onTimer(const std::string& timer) override;

    // Timer1's tick: the stem the form shown is built on blinks.
    void timer1Fired();
    // "&Seguir": checks the enunciado and derives every label again.
    void valeClicked();
    // Rebuilds the form of the class option selected (the infinitive when
    // none is).
    void refreshCurrentForm();

    // What the builders read, and the options as they stand.
    NonPersonalInput input() const;
    NpOptions options() const;

    VerbBoxes& verbBoxes() override { return boxes_; }
    // The verb of the boxes and stems shown, which the forms are built on.
    morph::Verb shownVerb() const override { return boxes_.verb(); }

  private:
    // What the boxes leave to this screen.
    void say(std::string text) override;
    void firstPartTyped(const std::string& first) override;
    void firstPartRead(const std::string& first,
                       const std::optional<morph::VerbCompletion>& completion) override;
    void fourthPartTyped() override;
    void openChoices(const std::string& first) override;
    void fourthPartRead(const std::string& first) override;

    // Options: a click (or a selection from code) runs the option's
    // behaviour; a class option runs its builder.
    void optionClicked(NpOption option);
    void select(NpOption option);
    void runBuilder(NpOption cls);
    void applyOptions(const NpOptions& o);
    void applyResult(const NonPersonalResult& r);

    void otroVerboClicked();
    void finalizarClicked();
    void formasPersonalesClicked();
    void informaClaseClicked();
    void informaTiempoClicked();
    void informaBloqueoClicked();
    void takeVerbFromPersonal();

    std::string& text(const std::string& name) { return form()[name].text; }
    const std::string& text(const std::string& name) const { return form()[name].text; }
    void show(const std::string& name, bool on = true) { form()[name].visible = on; }
    void hide(const std::string& name) { form()[name].visible = false; }
    void enable(const std::string& name, bool on = true) { form()[name].enabled = on; }

    std::shared_ptr<VerbScreens> otherScreens_;
    VerbBoxes boxes_;
    // The last note a form came with (fio: "... se utiliza FACIO") and the verb it
    // was about: the next form of the same verb with the same note does not show
    // it again, so that choosing a tense and then a voice asks for one box, not two.
    std::string lastNote_;
    std::string lastNoteVerb_;
};

}  // namespace latin::verbal
