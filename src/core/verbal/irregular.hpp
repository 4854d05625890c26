#pragma once
// The irregular verbs screen: without any enunciado, the pupil chooses a
// tense, a mood and a voice and presses the button of one of ten irregular
// verbs; the screen shows the tense name, the six forms and a model
// translation, conjugated by the grammar as the personal forms screen
// conjugates the same verbs.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/data_paths.hpp"
#include "core/common/screen.hpp"
#include "core/verbal/lesson_data.hpp"
#include "core/verbal/verb_choice.hpp"
#include "morph/verb.hpp"

namespace latin::verbal {

enum class IrregularVerb { Sum, Possum, Prosum, Volo, Malo, Nolo, Eo, FioFacio, Edo, Fero };

// What each verb button knows without asking the pupil: its name, and the
// enunciado of the verb it conjugates (the Fio / Facio button conjugates
// facio, and fio for facio's passive in the present system).
struct IrregularVerbData {
    IrregularVerb verb;
    std::string_view button;  // Command1 ...
    std::string_view name;    // the button's name as the command line takes it
    std::string_view shown;   // how its refusals name it (PRO-SUM)
    std::array<std::string_view, 5> parts;
};
const IrregularVerbData& irregularVerbData(IrregularVerb verb);
// The verb of a button (Command1 ...) or of a name as typed ("sum", "Fio",
// "facio" ...); nothing for any other.
std::optional<IrregularVerb> irregularVerbOfButton(std::string_view button);
std::optional<IrregularVerb> irregularVerbNamed(std::string_view name);

struct IrregularRefusal {
    std::string message;
    bool emptiesLabels = true;  // malo's future subjunctive keeps the forms shown
};
// The screen's refusal of a choice for a verb: the voice or mood the verb
// lacks, a tense the mood lacks (the options lock most of these, never
// unselecting what the pupil chose); nothing when the verb conjugates it.
std::optional<IrregularRefusal> irregularRefusal(IrregularVerb verb, const VerbChoice& choice);
// The verb a button conjugates in a tense, and the tense it asks of it: fio's
// active forms for facio's passive in the present system.
struct IrregularTense {
    const morph::Verb* verb;
    TenseKey key;
};
IrregularTense irregularTense(IrregularVerb verb, const TenseKey& key);
// The six forms of a choice the verb does not refuse, as the screen writes
// them; nothing when the verb has no forms for it (the labels are emptied).
std::optional<std::array<std::string, 6>> irregularForms(IrregularVerb verb, const TenseKey& key);

// The model translation of a tense in the verb's own Spanish, written as the lesson writes
// amar's ("Soy", "Llevaba", "Fuera, fuese llevado / Sería llevado"); the lesson's own is of
// amar, which the irregular verbs never mean.
std::string irregularTranslation(IrregularVerb verb, const TenseKey& key);

class Irregular : public Screen {
  public:
    // lessons: the session's lesson data; nothing reads the file named by paths.
    explicit Irregular(DataPaths paths, std::shared_ptr<SessionLessons> lessons = nullptr);
    void onLoad() override;
    void onClick(const std::string& control) override;
    // Esc closes the screen, as its ✕ does.
    void onKeyEscape() override;
    // The tense, mood and voice the option buttons choose.
    const VerbChoice& choice() const { return choice_; }

  private:
    void optionClicked(const std::string& name);
    void choose(const std::string& name);
    void verbClicked(IrregularVerb verb);
    void emptyLabels();
    void lock(const char* option, bool locked);
    DataPaths paths_;
    std::shared_ptr<SessionLessons> lessons_;
    VerbChoice choice_;
    // The verb whose forms are shown: a new tense, mood or voice shows its forms
    // under the new heading, never the old forms under the old one.
    std::optional<IrregularVerb> shown_;
};

}  // namespace latin::verbal
