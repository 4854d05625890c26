#pragma once
// The enunciado boxes both verb screens share: the five boxes and how they
// complete one another while the pupil types, "&Seguir" and "&Nuevo" for
// them, the three stems they derive (kept typed, and written as the stem
// captions and their green copies), the class captions, the blinking of the
// stem in use and the hand-over of a verb from one verb screen to the other.
//
// The grammar is the library's (morph::classify, completionOf,
// thirdPartRule, seguirStems ...); the captions are present's. What each
// screen does its own way at a step (the voices it locks, the options it
// opens) it does in its Host.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/common/screen.hpp"
#include "morph/conjugate.hpp"
#include "morph/verb.hpp"

namespace latin::verbal {

class VerbBoxes {
  public:
    class Host {
      public:
        virtual ~Host() = default;
        // A message for the pupil (never while "&Nuevo" clears the boxes).
        virtual void say(std::string text) = 0;
        // The first part is read, before the boxes complete it: the screen
        // resets and locks its voices for it.
        virtual void firstPartTyped(const std::string& first) = 0;
        // The boxes are completed from the first part (completion: what the
        // first part implied, if anything).
        virtual void firstPartRead(const std::string& first,
                                   const std::optional<morph::VerbCompletion>& completion) = 0;
        // The fourth part is being read: the buttons that come with it.
        virtual void fourthPartTyped() = 0;
        // The present stem is known and the enunciado complete enough to
        // choose what to see.
        virtual void openChoices(const std::string& first) = 0;
        // The fourth part is read and the present stem known (edo too).
        virtual void fourthPartRead(const std::string& first) = 0;
    };

    // form: the screen's form, which has the controls named below.
    VerbBoxes(Form& form, Host& host);

    // A box written (by the pupil or by the screen): its change behaviour
    // runs when the text really changes.
    void write(const std::string& box, const std::string& text);
    // The pupil's typing into a box: what only repeats the form the screen
    // filled in there keeps it (audes over Audes; Ausus sum typed after it).
    void type(const std::string& box, const std::string& text);
    // Enter in a box: the box read as typed Latin (marks, an ending written
    // alone, a whole enunciado in the first box), then the next box written
    // afresh.
    void enter(const std::string& box);
    // "&Seguir": the enunciado checked and every stem derived again.
    void seguir();
    // "&Nuevo": the boxes and the stems blank, without running any change
    // behaviour.
    void clear();

    // The parts as the boxes hold them, and the verb the screen conjugates:
    // those parts with the stems derived so far.
    morph::VerbEnunciado enunciado() const;
    morph::Verb verb() const;
    const std::string& first() const { return text("Text1"); }
    bool clearing() const { return clearing_; }

    // One tick of the blinking: the stem in use alternates with its green
    // copy, the other two stay steady; nothing in use, all steady.
    void blink(std::optional<morph::StemKind> inUse);
    void steadyAll();

    // The verb copied into another screen's boxes: the parts through its
    // change behaviours, then the stems and class captions as they are here.
    void copyTo(VerbBoxes& to) const;

    // The box names, first to fifth.
    static constexpr std::array<const char*, 5> kBoxes{"Text1", "Text2", "Text3", "Text4", "Text5"};

  private:
    using StemList = std::optional<std::vector<std::string>>;

    void changed(const std::string& box);
    // A box the boxes fill in by themselves, remembered for type().
    void fill(const std::string& box, const std::string& value);
    // A part as the boxes read it (readBox, against the first part).
    std::string readPart(const std::string& box) const;
    // A part read and written back; false, with a message, when it cannot
    // be a Latin form.
    bool checkPart(const std::string& box);
    // A whole enunciado in the first box spread over the boxes; false when it
    // holds one part.
    bool enterPasted();
    void secondChanged();
    void thirdChanged();
    void fourthChanged();
    void fifthChanged();
    void emptyAndRun(const std::string& box);

    void setStem(morph::StemKind kind, std::vector<std::string> stem);
    void setStems(const morph::Stems& stems);
    void writeStemCaptions();
    void writeClassCaptions(morph::EntryClass cls, morph::Conjugation conjugation, bool deponent,
                            bool semideponent, morph::Stage stage);
    void applyIrregular(morph::EntryClass cls, morph::Stage stage);
    void showFifth(bool on);

    std::string& text(const std::string& name) { return form_[name].text; }
    const std::string& text(const std::string& name) const { return form_[name].text; }
    void show(const std::string& name, bool on = true) { form_[name].visible = on; }
    void hide(const std::string& name) { form_[name].visible = false; }
    void say(std::string message);

    Form& form_;
    Host& host_;
    // The stems derived so far: nothing until one is derived; an empty list
    // when the verb has none.
    StemList present_, perfect_, supine_;
    // The defective verb the first part names, which the boxes do not conjugate.
    std::optional<morph::Verb> defective_;
    std::map<std::string, std::string> filled_;
    bool clearing_ = false;  // "&Nuevo" is writing blanks into the boxes
    // Another verb screen is handing its boxes over: what they hold was checked there,
    // and a half-typed verb's checks are for the pupil's next Enter, not messages now.
    bool takingOver_ = false;
    bool completing_ = false;  // the completion is writing the boxes
};

// A verb screen that holds the boxes, for the hand-over between the two.
class HasVerbBoxes {
  public:
    virtual ~HasVerbBoxes() = default;
    virtual VerbBoxes& verbBoxes() = 0;
};

}  // namespace latin::verbal
