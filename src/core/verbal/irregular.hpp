#pragma once
// The irregular verbs screen: without any enunciado, the pupil chooses a
// tense, a mood and a voice and presses the button of one of ten irregular
// verbs; the screen shows the tense name, the six forms and a model
// translation. The present system is read from the stored forms; the perfect
// system is built on two fixed stems per verb.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/data_paths.hpp"
#include "core/common/screen.hpp"
#include "core/verbal/lesson_data.hpp"
#include "core/verbal/personal_forms.hpp"

namespace latin::verbal {

enum class IrregularVerb { Sum, Possum, Prosum, Volo, Malo, Nolo, Eo, FioFacio, Edo, Fero };

// What each verb button knows without asking the pupil.
struct IrregularVerbData {
    IrregularVerb verb;
    std::string_view button;    // Command1 ...
    std::string_view name;      // the button's name as the command line takes it
    std::string_view stored;    // VERBO of its stored rows
    std::string_view perfecto;  // perfect stem of the perfect active
    std::string_view supino;    // supine stem of the perfect passive ("" for none)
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

// The first refusal of the verb's list that the request meets, in the list's
// order; nothing when the verb conjugates it.
std::optional<IrregularRefusal> irregularRefusal(IrregularVerb verb, const Request& r);

// The six forms of a request the verb does not refuse; nothing when the verb
// has no forms for it (the labels are emptied). Stored forms come through the
// lookup, exactly as stored.
std::optional<Persons> irregularForms(IrregularVerb verb, const Request& r,
                                      const IrregularLookup& lookup);

class Irregular : public Screen {
  public:
    // lessons: the session's lesson data; nothing reads the file named by paths.
    explicit Irregular(DataPaths paths, std::shared_ptr<SessionLessons> lessons = nullptr);

    void onLoad() override;
    void onClick(const std::string& control) override;

    // The three numbers the option buttons set.
    Request request() const { return {tense_, voice_, mood_}; }

  private:
    void optionClicked(const std::string& name);
    void verbClicked(IrregularVerb verb);
    void emptyLabels();
    void lock(const char* option, bool locked);

    DataPaths paths_;
    std::shared_ptr<SessionLessons> lessons_;
    int tense_ = 0;
    int voice_ = 0;
    int mood_ = 0;
};

}  // namespace latin::verbal
