#include "core/verbal/verb_boxes.hpp"

#include "core/common/text.hpp"
#include "core/common/typed_input.hpp"
#include "core/present/verbal.hpp"
#include "morph/text.hpp"

namespace latin::verbal {
namespace {

using morph::EntryClass;
using morph::Stage;
using morph::StemKind;
using std::string;

// Any capitalisation of word occurs in text ("sum", " Sum", " SUM" ...).
bool containsAnyCase(std::string_view text, std::string_view word) {
    return contains(lower(text), lower(word));
}

struct StemControls {
    const char* stem;
    const char* green;
};
constexpr std::array<StemControls, 3> kStemControls{{
    {"TemaPresente", "Verde1"},
    {"TemaPerfecto", "Verde2"},
    {"TemaSupino", "Verde3"},
}};

const StemControls& controlsOf(StemKind kind) {
    return kStemControls[static_cast<std::size_t>(kind)];
}

}  // namespace

VerbBoxes::VerbBoxes(Form& form, Host& host) : form_(form), host_(host) {}

void VerbBoxes::say(std::string message) {
    if (!clearing_ && !takingOver_) host_.say(std::move(message));
}

morph::VerbEnunciado VerbBoxes::enunciado() const {
    return {text("Text1"), text("Text2"), text("Text3"),
            text("Text4"), text("Text5"), form_["Text5"].visible};
}

morph::Verb VerbBoxes::verb() const {
    morph::Stems stems;
    stems.present = present_.value_or(std::vector<string>{});
    stems.perfect = perfect_.value_or(std::vector<string>{});
    stems.supine = supine_.value_or(std::vector<string>{});
    // A supine known to be missing, not one still to be typed.
    stems.noSupine = supine_ && supine_->empty();
    return morph::verbOf(enunciado(), std::move(stems));
}

// ------------------------------------------------------------------ boxes

void VerbBoxes::write(const std::string& box, const std::string& value) {
    if (text(box) == value) return;
    text(box) = value;
    changed(box);
}

void VerbBoxes::type(const std::string& box, const std::string& value) {
    const auto it = filled_.find(box);
    write(box, it == filled_.end() ? value : agreeWithFilled(value, it->second));
}

void VerbBoxes::fill(const std::string& box, const std::string& value) {
    filled_[box] = value;
    write(box, value);
}

string VerbBoxes::readPart(const std::string& box) const {
    string typed = text(box);
    if (const auto it = filled_.find(box); it != filled_.end())
        typed = agreeWithFilled(typed, it->second);
    return readBox(typed, box == "Text1" ? std::string_view{} : text("Text1"));
}

bool VerbBoxes::checkPart(const std::string& box) {
    write(box, readPart(box));
    const auto problem = formProblem(text(box), box == "Text4" ? 2 : 1);
    if (!problem) return true;
    say(*problem);
    form_.focus = box;
    return false;
}

bool VerbBoxes::enterPasted() {
    const TypedEnunciado typed = readEnunciado(text("Text1"), kBoxes.size(), false);
    if (typed.problem) {
        say(*typed.problem);
        form_.focus = "Text1";
        return true;
    }
    if (typed.forms.size() < 2) return false;
    // Each part into its box and Enter there, as the pupil would type them;
    // a part the screen has completed by itself is left as it is.
    write("Text1", typed.forms[0]);
    enter("Text1");
    for (std::size_t i = 1; i < typed.forms.size(); ++i) {
        const string box = kBoxes[i];
        if (!form_[box].visible) break;
        if (filled_.contains(box) && agreeWithFilled(typed.forms[i], filled_[box]) == filled_[box])
            continue;
        write(box, typed.forms[i]);
        enter(box);
    }
    return true;
}

void VerbBoxes::changed(const std::string& box) {
    if (clearing_) return;
    if (box == "Text2")
        secondChanged();
    else if (box == "Text3")
        thirdChanged();
    else if (box == "Text4")
        fourthChanged();
    else if (box == "Text5")
        fifthChanged();
}

// Enter empties the next box to let its change behaviour write it afresh; on
// a box that is empty already (a fresh screen) the behaviour runs all the
// same, or the infinitive of the first verb would never be written.
void VerbBoxes::emptyAndRun(const std::string& box) {
    if (text(box).empty())
        changed(box);
    else
        write(box, "");
}

void VerbBoxes::enter(const std::string& box) {
    if (box == "Text1" && enterPasted()) return;
    if (form_.has(box) && form_[box].kind == ControlKind::TextBox && !text(box).empty() &&
        !checkPart(box))
        return;
    if (box == "Text1") {
        // The present stem is derived afresh from the new first part.
        present_.reset();
        filled_.clear();
        text("TemaPresente").clear();
        emptyAndRun("Text2");
        form_.focus = "Text2";
    } else if (box == "Text2") {
        // The infinitive the first part completed stays: written afresh from
        // the second part it would lose what the completion knows (audeo is
        // semideponent).
        const auto it = filled_.find("Text3");
        if (!(it != filled_.end() && text("Text3") == it->second &&
              morph::completionOf(text("Text1"))))
            emptyAndRun("Text3");
        form_.focus = "Text3";
    } else if (box == "Text3") {
        form_.focus = "Text4";
    } else if (box == "Text4") {
        if (form_["Text5"].visible) form_.focus = "Text5";
    }
}

void VerbBoxes::showFifth(bool on) {
    // The supine's caption comes and goes with its box.
    show("Text5", on);
    show("Label5", on);
}

void VerbBoxes::secondChanged() {
    if (text("Text1").empty()) return;
    write("Text1", readPart("Text1"));
    const string f = text("Text1");
    // A defective verb (odi, inquam, licet) has no enunciado of five parts to
    // derive its stems from: the pupil is told where its forms are.
    const bool told = defective_ && defective_->first() == f;
    defective_ = morph::defectiveVerb(f);
    if (defective_) {
        if (!told) say(present::defectiveVerbMessage(*defective_));
        return;
    }
    host_.firstPartTyped(f);
    // A deponent has no supine in its enunciado.
    if (morph::isDeponent(f)) showFifth(false);
    const auto completion = morph::completionOf(f);
    if (completion) {
        // The completed parts are right by definition (Subsum has no
        // fourth): the fourth part's check on a missing present stem is for
        // the pupil's typing, and the stems of these verbs come at the end.
        const bool outer = !completing_;
        completing_ = true;
        fill("Text2", completion->second);
        fill("Text3", completion->third);
        // Subsum has no fourth part: on a fresh screen its empty box would
        // not change, the fourth part's change would never open the choices
        // and the pupil could not conjugate the verb.
        if (completion->fourth.empty())
            emptyAndRun("Text4");
        else
            fill("Text4", completion->fourth);
        if (outer) completing_ = false;
        if (completion->hidesFifth)
            showFifth(false);
        else
            fill("Text5", completion->fifth);
    }
    host_.firstPartRead(f, completion);

    const morph::VerbEnunciado e = enunciado();
    const EntryClass cls = morph::classify(e, Stage::Typing);
    switch (cls) {
        case EntryClass::Active:
            if (morph::isNamedSemideponent(f)) {
                setStem(StemKind::Perfect, {});
                if (auto supine = morph::stemFrom(text("Text4"), 6))
                    setStem(StemKind::Supine, {std::move(*supine)});
                const bool second = endsWith(f, "eo");
                text("Conjugacion") =
                    present::classCaptions(
                        cls, second ? morph::Conjugation::Second : morph::Conjugation::Third, false,
                        true, Stage::Typing)
                        .conjugacion;
            }
            break;
        case EntryClass::Deponent:
            break;
        default:
            applyIrregular(cls, Stage::Typing);
            break;
    }
    steadyAll();
}

void VerbBoxes::thirdChanged() {
    write("Text2", readPart("Text2"));
    if (const auto eo = morph::completionOf(text("Text1"), text("Text2"))) {
        fill("Text3", eo->third);
        fill("Text4", eo->fourth);
        fill("Text5", eo->fifth);
    }
    if (const auto rule = morph::thirdPartRule(enunciado())) {
        if (rule->third) write("Text3", *rule->third);
        if (rule->presentStem) setStem(StemKind::Present, {*rule->presentStem});
        writeClassCaptions(rule->deponent ? EntryClass::Deponent : EntryClass::Active,
                           rule->conjugation, rule->deponent, false, Stage::Typing);
    }
}

void VerbBoxes::fourthChanged() {
    write("Text3", readPart("Text3"));
    if (defective_) return;
    host_.fourthPartTyped();
    if (!completing_ && !present_ && morph::letterCount(text("Text4")) < 3) {
        say("El enunciado no es correcto. Debes revisar las tres primeras formas del enunciado "
            "para que el TEMA DE INFECTUM o presente pueda ser deducido.");
        form_.focus = "Text1";
        return;
    }
    const string f = text("Text1");
    // Edo waits for its perfect: edi (eat) or edidi (publish).
    if (f != "Edo") host_.openChoices(f);
    host_.fourthPartRead(f);
    if (!morph::isDeponent(f)) {
        if (morph::isCompletedVerb(f)) {
            show("OtroVerbo");
            hide("Vale");
        } else {
            show("Vale");
        }
        return;
    }
    if (containsAnyCase(text("Text4"), " sum")) {
        write("Text4", readPart("Text4"));
        if (!endsWith(text("Text4"), "s Sum")) {
            // The participle's ending put right (Hortatum sum -> Hortatus
            // sum). Its stem must keep a letter: a lone letter before "sum"
            // would be repaired into "s sum", proper-cased into "S Sum" and
            // repaired again for ever.
            const string t4 = text("Text4");
            const string stem = dropLast(t4.substr(0, t4.find(' ')), 1);
            if (stem.empty()) return;
            write("Text4", stem + "s sum");
        }
        if (endsWith(text("Text4"), "us Sum"))
            if (auto supine = morph::stemFrom(text("Text4"), 6))
                setStem(StemKind::Supine, {std::move(*supine)});
    }
    setStem(StemKind::Perfect, {});
    show("OtroVerbo");
}

void VerbBoxes::fifthChanged() {
    if (defective_) return;
    const string f = text("Text1");
    if (!f.empty() && form_["Text5"].visible) {
        write("Text4", readPart("Text4"));
        hide("Vale");
        if (!endsWith(text("Text4"), "i")) {
            say("Antes de continuar debes corregir la cuarta forma del enunciado: debe terminar en "
                "-'I'.");
            form_.focus = "Text4";
            return;
        }
        show("OtroVerbo");
        if (endsWith(f, "o")) {
            if (auto perfect = morph::stemFrom(text("Text4"), 1))
                setStem(StemKind::Perfect, {std::move(*perfect)});
            if (containsAnyCase(f, "tum") || containsAnyCase(f, "sum")) {
                show("Vale");
                hide("OtroVerbo");
                return;
            }
            if (containsAnyCase(text("Text5"), "tum") || containsAnyCase(text("Text5"), "sum")) {
                write("Text5", readPart("Text5"));
                if (!endsWith(text("Text5"), "tum") && !endsWith(text("Text5"), "sum")) {
                    say("Comprueba la quinta forma del enunciado: debe terminar en '-TUM' o en "
                        "'-SUM'.");
                    form_.focus = "Text5";
                }
                if (auto supine = morph::stemFrom(text("Text5"), 2))
                    setStem(StemKind::Supine, {std::move(*supine)});
            }
        }
    }
    if (f == "Edo" && text("Text4") == "Edi") applyIrregular(EntryClass::Edo, Stage::Seguir);
    if (f == "Edo") host_.openChoices(f);
}

// ------------------------------------------------------------------ stems

void VerbBoxes::setStem(StemKind kind, std::vector<string> stem) {
    switch (kind) {
        case StemKind::Present:
            present_ = std::move(stem);
            break;
        case StemKind::Perfect:
            perfect_ = std::move(stem);
            break;
        case StemKind::Supine:
            supine_ = std::move(stem);
            break;
    }
    writeStemCaptions();
}

void VerbBoxes::setStems(const morph::Stems& stems) {
    present_ = stems.present;
    perfect_ = stems.perfect;
    supine_ = stems.supine;
    writeStemCaptions();
}

// Each derived stem as its caption, and the same in its green copy (which
// the blinking shows in its place).
void VerbBoxes::writeStemCaptions() {
    const morph::Verb v = verb();
    const std::array<std::pair<const StemList*, string>, 3> captions{{
        {&present_, present::presentStemCaption(v)},
        {&perfect_, present::perfectStemCaption(v)},
        {&supine_, present::supineStemCaption(v)},
    }};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (!*captions[i].first) continue;
        text(kStemControls[i].stem) = captions[i].second;
        text(kStemControls[i].green) = captions[i].second;
    }
}

void VerbBoxes::writeClassCaptions(EntryClass cls, morph::Conjugation conjugation, bool deponent,
                                   bool semideponent, Stage stage) {
    const present::ClassCaptions c =
        present::classCaptions(cls, conjugation, deponent, semideponent, stage);
    text("Conjugacion") = c.conjugacion;
    text("VocalT") = c.vocal;
}

void VerbBoxes::applyIrregular(EntryClass cls, Stage stage) {
    const morph::IrregularStems s = morph::irregularStems(cls, enunciado(), stage);
    const bool cutWhileTyping =
        stage == Stage::Typing && (cls == EntryClass::FeroCompound || cls == EntryClass::None);
    if (cutWhileTyping) {
        // A cut that leaves nothing is left out until the part is longer.
        if (!s.stems.present.empty()) present_ = s.stems.present;
        if (!s.stems.perfect.empty()) perfect_ = s.stems.perfect;
        if (!s.stems.supine.empty()) supine_ = s.stems.supine;
        writeStemCaptions();
    } else {
        setStems(s.stems);
    }
    writeClassCaptions(cls, morph::Conjugation::None, false, false, stage);
}

void VerbBoxes::blink(std::optional<StemKind> inUse) {
    for (StemKind kind : {StemKind::Present, StemKind::Perfect, StemKind::Supine}) {
        const StemControls& c = controlsOf(kind);
        Control& stem = form_[c.stem];
        Control& green = form_[c.green];
        if (inUse == kind) {
            if (stem.visible) {
                stem.visible = false;
                green.visible = true;
            } else if (green.visible) {
                green.visible = false;
                stem.visible = true;
            }
        } else if (green.visible) {
            green.visible = false;
            stem.visible = true;
        }
    }
}

void VerbBoxes::steadyAll() {
    blink(std::nullopt);
}

// ---------------------------------------------------------------- buttons

void VerbBoxes::seguir() {
    for (const char* box : {"Text1", "Text2", "Text3", "Text5", "Text4"})
        if (!form_[box].visible)
            write(box, readPart(box));
        else if (!checkPart(box))
            return;
    if (defective_) {
        say(present::defectiveVerbMessage(*defective_));
        return;
    }
    morph::VerbEnunciado e = enunciado();
    const EntryClass cls = morph::classify(e, Stage::Seguir);
    if (cls == EntryClass::None) {
        if (text("Text1").empty()) {
            say("Debes introducir las formas del enunciado");
            form_.focus = "Text1";
        } else {
            say(present::verbRefusalMessage(morph::VerbRefusal::NotAVerb));
        }
        return;
    }
    if (cls == EntryClass::Deponent && contains(text("Text4"), "m "))
        write("Text4", dropLast(text("Text4"), 6) + "us Sum");
    e = enunciado();
    if (const auto refusal = morph::seguirRefusal(cls, e)) {
        say(present::verbRefusalMessage(*refusal));
        // The focus goes to the box the message is about.
        switch (*refusal) {
            case morph::VerbRefusal::FourthInI:
            case morph::VerbRefusal::FourthInUsSum:
            case morph::VerbRefusal::Incomplete:
                form_.focus = "Text4";
                break;
            case morph::VerbRefusal::FifthInUm:
                form_.focus = "Text5";
                break;
            case morph::VerbRefusal::ThirdInRe:
            case morph::VerbRefusal::ThirdInRiOrI:
                form_.focus = "Text3";
                break;
            default:
                break;
        }
        return;
    }
    const auto derived = morph::seguirStems(cls, e);
    if (const auto* refusal = std::get_if<morph::VerbRefusal>(&derived)) {
        say(present::verbRefusalMessage(*refusal));
    } else {
        const morph::SeguirStems& s = std::get<morph::SeguirStems>(derived);
        if (s.repairedFourth) {
            // The fourth part's change looks for a present stem, so the
            // stems come first.
            present_ = s.stems.present;
            perfect_ = s.stems.perfect;
            writeStemCaptions();
            write("Text4", *s.repairedFourth);
        }
        setStems(s.stems);
        writeClassCaptions(cls, s.conjugation, cls == EntryClass::Deponent, s.semideponent,
                           Stage::Seguir);
    }
    form_["FrameTiempo"].enabled = true;
    steadyAll();
    hide("Vale");
    show("OtroVerbo");
    form_.focus = "OtroVerbo";
}

void VerbBoxes::clear() {
    // The blanks are written without running the boxes' change behaviours:
    // whatever those would set, the screen resets, and their refusals would
    // only puzzle the pupil.
    clearing_ = true;
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) write(box, " ");
    showFifth(true);
    write("Text5", " ");
    clearing_ = false;
    filled_.clear();
    defective_.reset();
    present_.reset();
    perfect_.reset();
    supine_.reset();
    for (const char* label :
         {"TemaPresente", "TemaPerfecto", "TemaSupino", "Conjugacion", "VocalT"})
        text(label) = " ";
    for (const auto& c : kStemControls) text(c.green).clear();
    hide("Vale");
    hide("OtroVerbo");
    form_.focus = "Text1";
}

void VerbBoxes::copyTo(VerbBoxes& to) const {
    // The parts first (each write runs the receiving screen's change
    // behaviour), then the stems and captions, which have the last word.
    to.takingOver_ = true;
    for (const char* box : kBoxes)
        if (to.text(box) != text(box)) to.write(box, text(box));
    to.takingOver_ = false;
    to.present_ = present_;
    to.perfect_ = perfect_;
    to.supine_ = supine_;
    for (const char* label :
         {"TemaPresente", "TemaPerfecto", "TemaSupino", "Conjugacion", "VocalT"})
        to.text(label) = text(label);
    for (const auto& c : kStemControls) to.text(c.green) = text(c.stem);
}

}  // namespace latin::verbal
