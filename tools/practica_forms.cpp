// Writes the Latin forms the question bank is made from, as the program's
// own verb screens build them, for the question bank generator
// (tools/practica_bank.py).
//
//   quirenda-practica-forms IRREG.tsv VERB...
//
// VERB is an enunciado with commas ("amo, amas, amare, amavi, amatum") or the
// name of an irregular verb ("sum"). Output: one line per verb and tense-
// voice-mood code the verb has: VERB, CODE, then the six persons ("" where the
// verb lacks the person).
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/common/text.hpp"
#include "core/practice/question_forms.hpp"
#include "core/practice/selection.hpp"

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) out.push_back(cell);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: quirenda-practica-forms IRREG.tsv VERB...\n";
        return 2;
    }
    std::map<std::pair<std::string, int>, latin::verbal::Persons> stored;
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string line;
    bool header = false;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (!header) {
            header = true;
            continue;
        }
        const auto cells = splitTabs(line);
        if (cells.size() != 8) continue;
        latin::verbal::Persons p;
        for (int i = 0; i < 6; ++i) p[i] = cells[2 + i];
        stored[{latin::upper(cells[0]), std::stoi(cells[1])}] = p;
    }
    const latin::verbal::IrregularLookup lookup =
        [&](std::string_view verb, int code) -> std::optional<latin::verbal::Persons> {
        const auto it = stored.find({latin::upper(verb), code});
        if (it == stored.end()) return std::nullopt;
        return it->second;
    };
    for (int a = 2; a < argc; ++a) {
        for (int formClass = 1; formClass <= 24; ++formClass) {
            const int code = latin::practice::codeOfFormClass(formClass);
            const latin::verbal::Request r{code / 100, (code / 10) % 10, code % 10};
            const auto persons = latin::practice::questionForms(argv[a], r, lookup);
            if (!persons) continue;
            std::cout << argv[a] << '\t' << code;
            for (const auto& p : *persons) std::cout << '\t' << p;
            std::cout << '\n';
        }
    }
    return 0;
}
