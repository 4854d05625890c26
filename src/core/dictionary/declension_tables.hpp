#pragma once
// The four declension tables the dictionary opens for the entry it shows:
// nouns, adjectives, pronoun-adjectives and personal pronouns. Each is filled
// once, when it opens, from what the dictionary showed; "&Vale" closes it and
// "&Imprimir" prints its image without its buttons.
#include <string>

#include "core/common/screen.hpp"
#include "core/dictionary/entry_tables.hpp"

namespace latin::dictionary {

class EntryTableScreen : public Screen {
  public:
    void onClick(const std::string& control) override;
    void onKeyEscape() override { onClick("Cerrar"); }

  protected:
    EntryTableScreen(std::string name, std::string caption, EntryTableSource source);
    // The two buttons and their tip label, last in the control order.
    void addButtons();
    // A frame that stands in for a number with no forms.
    void addMissingNumberPanel(const char* frame, const char* caption, const char* label,
                               const char* text);
    // Shows the panel instead of the forms' frame.
    void showMissingNumber(const char* formsFrame, const char* panel);

    EntryTableSource source_;
};

class DeclinacionSustantivos : public EntryTableScreen {
  public:
    explicit DeclinacionSustantivos(EntryTableSource source);
    void onLoad() override;
};

class DeclinacionAdjetivos : public EntryTableScreen {
  public:
    explicit DeclinacionAdjetivos(EntryTableSource source);
    void onLoad() override;
};

class DeclinacionPronAdj : public EntryTableScreen {
  public:
    explicit DeclinacionPronAdj(EntryTableSource source);
    void onLoad() override;
};

class DeclinacionPronPers : public EntryTableScreen {
  public:
    explicit DeclinacionPronPers(EntryTableSource source);
    void onLoad() override;
};

}  // namespace latin::dictionary
