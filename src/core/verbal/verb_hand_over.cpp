/*
 * Copies the shared boxes and labels from one screen to another by control name, skipping any the
 * receiver lacks.
 */
#include "core/verbal/verb_hand_over.hpp"

namespace latin::verbal {

void copyCaption(const Screen& from, const char* fromName, Screen& to, const char* toName) {
    const Control* source = from.form().find(fromName);
    Control* target = to.form().find(toName);
    if (source && target) target->text = source->text;
}

void copyVerb(const Screen& from, Screen& to) {
    for (const char* box : kHandedBoxes) {
        const Control* source = from.form().find(box);
        const Control* target = to.form().find(box);
        // Boxes that already match are left alone, so their change behaviour does not run.
        if (source && target && target->text != source->text) to.onTextChanged(box, source->text);
    }
    for (const char* label : kHandedLabels) copyCaption(from, label, to, label);
}

}  // namespace latin::verbal
