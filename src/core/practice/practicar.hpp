#pragma once
// The translation exercise: one Latin verb form at a time from the selected
// questions, three Spanish translations and "¡No lo sé!", the verdict, the
// counts with their percentages and gauges, and the mark of the chosen level.
#include <memory>
#include <string>

#include "core/common/screen.hpp"
#include "core/practice/practice_run.hpp"

namespace latin::practice {

inline constexpr const char* kChooseLevel =
    "Antes de comenzar el ejercicio debes seleccionar uno de los tres niveles de dificultad";
inline constexpr const char* kNoMoreQuestions = "No hay más preguntas disponibles";
inline constexpr const char* kLimitReached =
    "Has llegado al número máximo de preguntas en una sola sesión. Si quieres continuar haciendo "
    "prácticas debes salir del programa y comenzar de nuevo.";

class Practicar : public Screen {
  public:
    // Takes its own copy of the run's current selection.
    explicit Practicar(std::shared_ptr<PracticeRun> run);

    void onLoad() override;
    void onUnload() override;
    void onClick(const std::string& control) override;
    void onTimer(const std::string& timer) override;
    // Enter, wherever the focus is: the next question once this one is answered.
    void onKeyEnter(const std::string& control) override;

    // What the exercise closes with: the mark and the counts of the answers, or
    // nothing while no question was answered.
    std::string closingSummary() const;

    void showQuestion();
    void refreshTallies();
    void pickNextQuestion();  // Siguiente
    void answer(int option);  // Option1 .. Option4
    void chooseLevel(int level);
    void relojFired();

    int level() const { return level_; }
    long position() const { return rows_.absolutePosition(); }

  private:
    void showCounts();
    void reachLimit();
    // Tries the position; false when it does not exist.
    bool moveTo(long position);

    std::shared_ptr<PracticeRun> run_;
    data::Recordset rows_;
    long count_ = 0;
    long posicion_ = 0;
    int level_ = 0;
};

}  // namespace latin::practice
