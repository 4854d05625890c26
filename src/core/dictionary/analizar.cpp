/*
 * Runs the "¿Qué forma es?" window, where a pupil types a Latin form or pastes a passage and sees
 * every reading the form index holds for each word. The constructor lays out the controls. analyse
 * splits the text into words and asks the index for each one. It gets the index through index(),
 * which fetches it once and keeps it. It fills found_, enclitics_ and the list side by side, so
 * row i of the list is found_[i] with enclitics_[i]. showSelected shows the chosen row in the two
 * labels and turns the two buttons on or off. onClick passes the chosen reading to LessonScreens.
 */
#include "core/dictionary/analizar.hpp"

#include "core/common/text.hpp"
#include "core/common/typed_input.hpp"
#include "data/database.hpp"

namespace latin::dictionary {

// Puts the segmented form, the headword in proper case, the word class and the analysis on one
// line. analyse adds the word in front when it analyses a passage, and the enclitic after it.
std::string analysisLine(const FormIndex& index, const Analysis& a) {
    const Lemma& l = index.lemma(a);
    return index.segmented(a) + "   ·   " + properCase(l.headword) + " (" + l.wordClass +
           "): " + index.description(a);
}

Analizar::Analizar(std::function<const FormIndex&()> index, std::shared_ptr<LessonScreens> screens,
                   std::function<std::string()> notice)
    : Screen(kAnalizar),
      indexSource_(std::move(index)),
      notice_(std::move(notice)),
      screens_(std::move(screens)) {
    Form& f = form();
    f.caption = "¿Qué forma es?";
    f.add(makeControl("Etiqueta", ControlKind::Label,
                      "Escribe una forma latina tal como aparece en el texto y pulsa Intro:"));
    f.add(makeControl("Text1", ControlKind::TextBox, "", "", "Forma latina que quieres analizar",
                      "Escribe una forma (amabantur, regum, tulisset...) y pulsa Intro"));
    f.add(makeControl("Analizar", ControlKind::Button, "&Analizar", "", "Analizar la forma",
                      "Busca todas las lecturas de la forma en el diccionario"));
    f.add(makeControl("Resultado", ControlKind::Label));
    f.add(makeControl("Lista", ControlKind::List, "", "", "Cada lectura posible de la forma",
                      "Elige una lectura para ver su palabra y su significado"));
    f.add(makeControl("Forma", ControlKind::Label));
    f.add(makeControl("Entrada", ControlKind::Label));
    f.add(makeControl("VerPantalla", ControlKind::Button, "Ver en &pantalla", "",
                      "Abrir la pantalla que enseña esta forma",
                      "Escribe el enunciado en la pantalla que enseña esta forma"));
    f.add(makeControl("VerDiccionario", ControlKind::Button, "Ver en el &diccionario", "",
                      "Mostrar la palabra en el diccionario",
                      "Busca la palabra de esta lectura en el diccionario"));
    f.add(makeControl("Cerrar", ControlKind::Button, "&Cerrar", "", "Cerrar esta ventana",
                      "Cierra la ventana de análisis"));
    // Both buttons stay off until showSelected finds a chosen reading.
    f["VerPantalla"].enabled = false;
    f["VerDiccionario"].enabled = false;
    f.focus = "Text1";
}

// The source is called only while index_ is null. A source that throws data::DataError leaves
// index_ null and shows the error, so the next call tries again. The notice is asked for only
// after a fetch succeeds, so it is shown once.
const FormIndex* Analizar::index() {
    if (index_) return index_;
    emit(SetBusyPointer{});
    try {
        index_ = &indexSource_();
        if (notice_)
            if (std::string n = notice_(); !n.empty()) message(std::move(n));
    } catch (const data::DataError& e) {
        message(e.what());
    }
    // Reached on both paths, because the catch does not return, so the busy pointer never stays
    // on.
    emit(RestorePointer{});
    return index_;
}

void Analizar::analyse(const std::string& typed) {
    Form& f = form();
    f["Text1"].text = typed;
    // The three lists are emptied together so that a row number keeps naming the same entry in
    // found_, enclitics_ and Lista.
    found_.clear();
    enclitics_.clear();
    f["Lista"].items.clear();
    f["Lista"].listIndex = -1;
    f["Resultado"].text.clear();
    // The box keeps the focus whatever is found: the pupil types the next
    // form over this one and presses Enter again.
    f.focus = "Text1";
    const std::vector<std::string> words = wordsOf(typed);
    // A text with no letters gives no words: the pupil is asked for a form, and showSelected
    // clears the labels and turns the buttons off.
    if (words.empty()) {
        message(kEmptyForm);
        showSelected();
        return;
    }
    const FormIndex* x = index();
    // index() has already shown why there is no index; showSelected clears what the last analysis
    // left.
    if (!x) {
        showSelected();
        return;
    }
    // A passage pasted whole is analysed word by word, each line naming its word.
    const bool passage = words.size() > 1;
    std::vector<std::string> unknown;
    for (const std::string& word : words) {
        const auto found = x->find(word);
        // A word with no reading adds no row; it is named in Resultado instead.
        if (found.analyses.empty()) unknown.push_back(word);
        // When found.enclitic is "que", each reading of that word gets " + -que" after it, both in
        // the list and later in Forma.
        const std::string enclitic = found.enclitic.empty() ? "" : " + -" + found.enclitic;
        for (const Analysis* a : found.analyses) {
            found_.push_back(a);
            enclitics_.push_back(enclitic);
            f["Lista"].items.push_back((passage ? word + ":   " : std::string()) +
                                       analysisLine(*x, *a) + enclitic);
        }
    }
    if (found_.empty()) {
        f["Resultado"].text = passage ? kNoAnalysisOfWords : kNoAnalysis;
    } else {
        // For example, two words, one with three readings and one with none, give "3 lecturas
        // posibles de 2 palabras (sin ninguna lectura: X):", where X is the word with no reading.
        std::string result = found_.size() == 1
                                 ? std::string("1 lectura posible")
                                 : std::to_string(found_.size()) + " lecturas posibles";
        if (passage) result += " de " + std::to_string(words.size()) + " palabras";
        if (!unknown.empty()) {
            result += " (sin ninguna lectura: ";
            for (std::size_t i = 0; i < unknown.size(); ++i)
                result += (i == 0 ? "" : ", ") + unknown[i];
            result += ")";
        }
        f["Resultado"].text = result + ":";
        // The first reading is chosen so that the labels show it at once.
        f["Lista"].listIndex = 0;
    }
    showSelected();
}

void Analizar::showSelected() {
    Form& f = form();
    const int i = f["Lista"].listIndex;
    // index_ is checked as well, since found_ holds pointers into it. A listIndex of -1 or one
    // past found_ counts as no choice.
    const bool chosen = index_ && i >= 0 && static_cast<std::size_t>(i) < found_.size();
    f["VerPantalla"].enabled = chosen;
    f["VerDiccionario"].enabled = chosen;
    if (!chosen) {
        f["Forma"].text.clear();
        f["Entrada"].text.clear();
        return;
    }
    const Analysis& a = *found_[static_cast<std::size_t>(i)];
    const Lemma& l = index_->lemma(a);
    f["Forma"].text = index_->segmented(a) + enclitics_[static_cast<std::size_t>(i)] + "  —  " +
                      index_->description(a);
    f["Entrada"].text = properCase(l.headword) + "  (" + l.wordClass + ")\n" + l.enunciado +
                        (l.meaning.empty() ? std::string() : "\n" + l.meaning);
    // Overrides the line above for the screen button only: a lemma whose teaches is Teaches::Entry
    // keeps the dictionary button on and the screen button off.
    f["VerPantalla"].enabled = l.teaches != Teaches::Entry;
}

void Analizar::onClick(const std::string& control) {
    if (control == "Analizar") {
        analyse(form()["Text1"].text);
    } else if (control == "Lista") {
        showSelected();
    } else if (control == "Cerrar") {
        emit(CloseSelf{});
    } else if (control == "VerPantalla" || control == "VerDiccionario") {
        const int i = form()["Lista"].listIndex;
        // Does nothing unless a reading is chosen and the session gave LessonScreens; these are
        // the same bounds showSelected uses.
        if (!index_ || i < 0 || static_cast<std::size_t>(i) >= found_.size() || !screens_) return;
        const Analysis& a = *found_[static_cast<std::size_t>(i)];
        if (control == "VerPantalla")
            screens_->showOnScreen(index_->lemma(a), a, index_->description(a));
        else
            screens_->showInDictionary(index_->lemma(a).headword);
    }
}

void Analizar::onTextChanged(const std::string& control, const std::string& text) {
    // The typed text is kept in the form so that the button and Enter analyse what the pupil typed
    // last.
    if (control == "Text1") form()["Text1"].text = text;
}

void Analizar::onKeyEnter(const std::string& control) {
    // Enter in the box analyses; Enter on the list goes through onClick's VerPantalla branch and
    // its checks.
    if (control == "Text1")
        analyse(form()["Text1"].text);
    else if (control == "Lista")
        onClick("VerPantalla");
}

// Escape closes the window the same way the Cerrar button does.
void Analizar::onKeyEscape() {
    emit(CloseSelf{});
}

}  // namespace latin::dictionary
