#include "core/practice/selection.hpp"

#include <vector>

namespace latin::practice {
namespace {

using data::Compare;
using data::Condition;

// One run of form classes as the lesson writes it: a single number, or an
// open interval "CLAVE2 < hi And CLAVE2 > lo".
struct Run {
    int first;
    int last;
    bool interval;
};

Run one(int n) {
    return {n, n, false};
}
Run span(int first, int last) {
    return {first, last, true};
}

// The active voice's runs of each mood and tense group, in the order the
// conditions list them. The subjunctive pairs are single numbers; the
// imperative is a single pair on its own and an interval beside the other
// moods, as the lesson's query texts have it.
std::vector<Run> activeRuns(int mood, int tenses) {
    switch (mood) {
        case 1:
            return tenses == 1   ? std::vector{span(1, 3)}
                   : tenses == 2 ? std::vector{span(4, 6)}
                                 : std::vector{span(1, 6)};
        case 2:
            return tenses == 1   ? std::vector{span(1, 3), one(7), one(8)}
                   : tenses == 2 ? std::vector{span(4, 6), one(9), one(10)}
                                 : std::vector{span(1, 10)};
        case 3:
            return tenses == 2 ? std::vector<Run>{} : std::vector{one(11), one(12)};
        default:
            return tenses == 1   ? std::vector{span(1, 3), one(7), one(8), span(11, 12)}
                   : tenses == 2 ? std::vector{span(4, 6), one(9), one(10)}
                                 : std::vector{span(1, 12)};
    }
}

std::vector<Run> passive(std::vector<Run> runs) {
    for (auto& r : runs) {
        r.first += 12;
        r.last += 12;
    }
    return runs;
}

std::vector<Condition> verbCondition(int verbs, bool everyForm) {
    const auto c = [](Compare op, std::int64_t n) { return Condition{"CLAVE1", op, n}; };
    switch (verbs) {
        case 1:
            return {c(Compare::Equal, 1)};
        case 2:
            return {c(Compare::Less, 3)};
        case 3:
            return {c(Compare::Less, 4)};
        case 4:
            return {c(Compare::Less, 5)};
        case 5:
            return {c(Compare::Less, 6)};
        case 6:
            return {c(Compare::Less, 16), c(Compare::Greater, 5)};
        default:
            if (everyForm) return {c(Compare::Less, 17), c(Compare::Greater, 0)};
            return {};
    }
}

std::string valueText(const std::variant<std::int64_t, std::string>& v) {
    if (const auto* n = std::get_if<std::int64_t>(&v)) return std::to_string(*n);
    return "'" + std::get<std::string>(v) + "'";
}

}  // namespace

data::Where selectionCondition(const Choice& choice) {
    const bool everyMoodAndTense = choice.moods == 4 && choice.tenses == 3;
    std::vector<Run> runs;
    if (choice.voices != 2) runs = activeRuns(choice.moods, choice.tenses);
    if (choice.voices != 1) {
        auto p = passive(activeRuns(choice.moods, choice.tenses));
        runs.insert(runs.end(), p.begin(), p.end());
    }
    // Both voices of every mood and tense: the verb range alone.
    if (choice.voices == 3 && everyMoodAndTense) runs.clear();
    const auto verbs = verbCondition(choice.verbs, everyMoodAndTense && choice.voices != 1);

    data::Where where;
    if (runs.empty()) {
        if (!verbs.empty()) where.orWhere(verbs);
        return where;
    }
    for (const Run& r : runs) {
        std::vector<Condition> term = verbs;
        if (r.interval) {
            term.push_back({"CLAVE2", Compare::Less, std::int64_t{r.last + 1}});
            term.push_back({"CLAVE2", Compare::Greater, std::int64_t{r.first - 1}});
        } else {
            term.push_back({"CLAVE2", Compare::Equal, std::int64_t{r.first}});
        }
        where.orWhere(std::move(term));
    }
    return where;
}

std::string queryText(const data::Where& where) {
    std::string out = std::string("Select * From ") + kPracticeTable;
    if (where.anyOf.empty()) return out;
    out += " Where ";
    for (std::size_t i = 0; i < where.anyOf.size(); ++i) {
        if (i) out += " Or ";
        const auto& term = where.anyOf[i];
        for (std::size_t j = 0; j < term.size(); ++j) {
            if (j) out += " And ";
            const Condition& c = term[j];
            out += c.field;
            out += c.op == Compare::Equal ? " = " : c.op == Compare::Less ? " < " : " > ";
            out += valueText(c.value);
        }
    }
    return out;
}

int codeOfFormClass(int formClass) {
    if (formClass < 1 || formClass > 24) return 0;
    const int voice = formClass > 12 ? 2 : 1;
    const int n = (formClass - 1) % 12 + 1;
    // tense x 100 + mood for the twelve active classes.
    static constexpr int kTenseMood[12] = {101, 201, 301, 401, 501, 601,
                                           102, 202, 402, 502, 103, 303};
    return kTenseMood[n - 1] + voice * 10;
}

}  // namespace latin::practice
