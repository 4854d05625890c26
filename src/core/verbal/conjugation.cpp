#include "core/verbal/conjugation.hpp"

#include "core/common/text.hpp"

namespace latin::verbal {
namespace {

using std::string;

void apply(StemLabels& into, const StemLabels& from) {
    if (from.presente) into.presente = from.presente;
    if (from.perfecto) into.perfecto = from.perfecto;
    if (from.supino) into.supino = from.supino;
    if (from.conjugacion) into.conjugacion = from.conjugacion;
    if (from.vocal) into.vocal = from.vocal;
}

// What the boxes' change rules derive while the pupil types a regular or
// deponent enunciado, before "&Seguir" confirms it.
StemLabels typingStems(const Enunciado& e) {
    StemLabels out;
    if (const auto rule = thirdFormRule(e)) apply(out, rule->labels);
    if (e.first.ends_with("or")) {
        if (containsAnyCase(e.fourth, " sum") && e.fourth.ends_with("us Sum"))
            out.supino = stemFrom(e.fourth, 6);
        out.perfecto = string(kNoStem);
        return out;
    }
    if (e.first.ends_with("o") && e.fourth.ends_with("i")) {
        out.perfecto = stemFrom(e.fourth, 1);
        if ((containsAnyCase(e.fifth, "tum") || containsAnyCase(e.fifth, "sum")))
            out.supino = stemFrom(e.fifth, 2);
    }
    return out;
}

}  // namespace

namespace {
// A stem caption a form can be built on: not blank, "(no tiene)" or "-".
bool usableStem(const string& caption) {
    const string t = trim(caption);
    return !t.empty() && t != kNoStem && t != "-";
}
}  // namespace

std::optional<string> Verb::stemOf(const std::optional<string>& caption) {
    if (!caption || !usableStem(*caption) || *caption == kVariableStem) return std::nullopt;
    const string t = trim(*caption);
    return t.ends_with('-') ? dropLast(t, 1) : t;
}

Verb analyse(const std::array<string, 5>& forms) {
    Verb v;
    Enunciado& e = v.forms;
    e.first = normalizeBox(forms[0]);
    e.second = normalizeBox(forms[1]);
    e.third = normalizeBox(forms[2]);
    e.fourth = normalizeBox(forms[3]);
    e.fifth = normalizeBox(forms[4]);
    e.fifthShown = !e.fifth.empty();
    v.entryClass = classifyEntry(e, Stage::Seguir);
    if (v.entryClass == EntryClass::Deponent && contains(e.fourth, "m "))
        e.fourth = dropLast(e.fourth, 6) + "us Sum";
    if (const auto refusal = seguirRefusal(v.entryClass, e)) {
        v.refusal = *refusal;
        return v;
    }
    if (v.entryClass == EntryClass::Active || v.entryClass == EntryClass::Deponent) {
        v.labels = typingStems(e);
        const auto rule = seguirStems(v.entryClass, e);
        if (!rule) {
            v.refusal = v.entryClass == EntryClass::Active
                            ? "Comprueba que el enunciado es correcto"
                            : "Comprueba que el enunciado es correcto. Parece que pretendes "
                              "enunciar un VERBO DEPONENTE; si es así, sólo debe tener cuatro "
                              "formas (la cuarta compuesta de dos palabras -ejemplo: AUDITUS SUM-";
            return v;
        }
        StemLabels labels = rule->labels;
        if (rule->repair) {
            if (const auto repaired = repairedFourthForm(e.fourth)) e.fourth = *repaired;
            if (const auto again = seguirStems(v.entryClass, e))
                labels.supino = again->labels.supino;
        }
        apply(v.labels, labels);
    } else {
        v.labels = irregularStems(v.entryClass, e, Stage::Seguir).labels;
    }
    return v;
}

}  // namespace latin::verbal
