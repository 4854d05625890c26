#pragma once
// The exercise configuration window: the pupil chooses all the questions or
// some verbs, moods, tense groups and voices, and starts the exercise on the
// rows chosen.
#include <memory>
#include <string>

#include "core/common/data_paths.hpp"
#include "core/common/screen.hpp"
#include "core/practice/practice_run.hpp"
#include "core/practice/selection.hpp"

namespace latin::practice {

inline constexpr const char* kNothingChosen =
    "Antes de comenzar el ejercicio debes realizar una selección total o parcial.";
inline constexpr const char* kNoQuestions = "No hay preguntas para esta selección.";

class Configurar : public Screen {
  public:
    Configurar(DataPaths paths, std::shared_ptr<PracticeRun> run);

    void onClick(const std::string& control) override;
    void onKeyEnter(const std::string& control) override;
    void onPointerMove(const std::string& control) override;
    void onUnload() override;

    // The start button.
    void command3Clicked();

    // The option chosen in each group after the defaults of a partial
    // selection; what the start button selects.
    Choice choice() const;

    PracticeRun& practiceRun() { return *run_; }

  private:
    // Selects an option (deselecting the others of its frame) and runs its
    // rule, as a click or a selection from code does.
    void select(const std::string& option);
    void rule(const std::string& option);
    void irregularPassiveRule();
    // The number of the selected option of a group (C, M, T, V); 0 for none.
    int chosen(char group) const;
    void start(const data::Where& where);

    DataPaths paths_;
    std::shared_ptr<PracticeRun> run_;
};

}  // namespace latin::practice
