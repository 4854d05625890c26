#pragma once
// "¿Qué forma es?": the pupil types a form met in a text and sees every analysis of it over
// the whole dictionary, then opens the screen that teaches it or the dictionary entry.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common/screen.hpp"
#include "core/dictionary/form_index.hpp"

namespace latin::dictionary {

inline constexpr const char* kAnalizar = "Analizar";

inline constexpr const char* kNoAnalysis = "No se ha encontrado ningún análisis de esta forma.";
inline constexpr const char* kEmptyForm = "Escribe una forma latina.";
inline constexpr const char* kNoAnalysisOfWords =
    "No se ha encontrado ningún análisis de estas palabras.";

// One line of the list of analyses: "Ros-a-e  ·  ROSA (Sustantivo …): genitivo singular".
std::string analysisLine(const FormIndex& index, const Analysis& a);

// What the screen asks the program to do for the chosen analysis. The session carries it out
// on the screens it names (a screen reached this way is opened as the pupil would open it).
class LessonScreens {
  public:
    virtual ~LessonScreens() = default;
    // Types the enunciado on the screen that teaches the analysis and selects what it names.
    virtual void showOnScreen(const Lemma& lemma, const Analysis& analysis,
                              const std::string& description) = 0;
    // Shows the headword in the dictionary window.
    virtual void showInDictionary(const std::string& headword) = 0;
};

class Analizar : public Screen {
  public:
    // index builds (or returns) the form index; it may throw data::DataError. notice, when
    // given, tells what the getting of the index had to say (the index file could not be used
    // and the index was built instead: formIndexNotice), shown once as a message; empty when
    // nothing.
    Analizar(std::function<const FormIndex&()> index, std::shared_ptr<LessonScreens> screens,
             std::function<std::string()> notice = {});

    void onClick(const std::string& control) override;
    void onTextChanged(const std::string& control, const std::string& text) override;
    void onKeyEnter(const std::string& control) override;
    void onKeyEscape() override;

    // Analyses a form as if the pupil had typed it and pressed Enter; a text
    // of several words, each of them.
    void analyse(const std::string& form);

  private:
    void showSelected();
    const FormIndex* index();

    std::function<const FormIndex&()> indexSource_;
    std::function<std::string()> notice_;
    const FormIndex* index_ = nullptr;
    std::shared_ptr<LessonScreens> screens_;
    std::vector<const Analysis*> found_;
    // Each analysis's " + -que" when its form was found without its enclitic.
    std::vector<std::string> enclitics_;
};

}  // namespace latin::dictionary
