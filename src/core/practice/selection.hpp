#pragma once
// Which practice questions a choice of the configuration screen selects: the
// rows of PRACTICA whose verb class (CLAVE1) lies in the chosen verb range and
// whose form class (CLAVE2) lies in the form set of the chosen mood, tenses
// and voice. The condition is data (bound values, never text typed by
// anyone); queryText writes it out the way the lesson's teachers read it.
//
// Form classes (CLAVE2), active voice; the passive adds 12 to each:
//   1-3 indicative present system (present, imperfect, future)
//   4-6 indicative perfect system (perfect, pluperfect, future perfect)
//   7, 8 subjunctive present system (present, imperfect)
//   9, 10 subjunctive perfect system (perfect, pluperfect)
//   11, 12 imperative (present, future)
#include <string>

#include "data/database.hpp"

namespace latin::practice {

// The option chosen in each group, counted from 1 as the options are
// numbered (C1..C7, M1..M4, T1..T3, V1..V3).
struct Choice {
    int verbs = 7;
    int moods = 4;
    int tenses = 3;
    int voices = 3;
};

// The Where condition of a partial selection.
data::Where selectionCondition(const Choice& choice);

// "Select * From PRACTICA Where ..." for a condition; the whole table when
// the condition is empty.
std::string queryText(const data::Where& where);

// The table and fields a selection reads.
inline constexpr const char* kPracticeTable = "PRACTICA";

// The tense-voice-mood code of a form class (1-24), e.g. 2 -> 211; 0 for any
// other number.
int codeOfFormClass(int formClass);

}  // namespace latin::practice
