// Writes the Latin forms the question bank is made from, as the program's
// own verb screens build them, for the question bank generator
// (tools/practica_bank.py).
//
//   quirenda-practica-forms VERB...
//
// VERB is an enunciado with commas ("amo, amas, amare, amavi, amatum") or the
// name of an irregular verb ("sum"). Output: one line per verb and tense-
// voice-mood code the verb has: VERB, CODE, then the six persons ("" where the
// verb lacks the person).
#include <iostream>

#include "core/common/grammar.hpp"
#include "core/practice/question_forms.hpp"
#include "core/practice/selection.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: quirenda-practica-forms VERB...\n";
        return 2;
    }
    for (int a = 1; a < argc; ++a) {
        for (int formClass = 1; formClass <= 24; ++formClass) {
            const int code = latin::practice::codeOfFormClass(formClass);
            const auto key = latin::tenseKeyOfCode(code);
            if (!key) continue;
            const auto persons = latin::practice::questionForms(argv[a], *key);
            if (!persons) continue;
            std::cout << argv[a] << '\t' << code;
            for (const auto& p : *persons) std::cout << '\t' << p;
            std::cout << '\n';
        }
    }
    return 0;
}
