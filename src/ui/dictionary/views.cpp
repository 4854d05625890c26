#include "core/dictionary/analizar.hpp"
#include "core/dictionary/entry_tables.hpp"
#include "core/shell/shell_screens.hpp"
#include "ui/dictionary/analizar_view.hpp"
#include "ui/dictionary/declension_tables_view.hpp"
#include "ui/dictionary/diccionario_view.hpp"
#include "ui/shell/navigator.hpp"

namespace latin::ui {

// The dictionary screens' views: the dictionary, its declension tables and the analysis of a
// form are windows of their own.
void registerDictionaryViews(Navigator& navigator) {
    navigator.registerView(
        screens::kDiccionario, [](Screen& s, Navigator& n) { return new DiccionarioView(s, n); },
        Placement::TopLevel);
    for (const char* table : {dictionary::tables::kSustantivos, dictionary::tables::kAdjetivos,
                              dictionary::tables::kPronAdj, dictionary::tables::kPronPers})
        navigator.registerView(
            table, [](Screen& s, Navigator& n) { return new DeclensionTableView(s, n); },
            Placement::TopLevel);
    navigator.registerView(
        dictionary::kAnalizar, [](Screen& s, Navigator& n) { return new AnalizarView(s, n); },
        Placement::TopLevel);
}

}  // namespace latin::ui
