/*
 * Runs the Latin dictionary window. The constructor builds the form from the menu table and a
 * fixed set of toolbar, folder, list and panel controls. onLoad reads the whole word table into
 * whole_ and selection_, then fills the word list, the search list and their initial-letter start
 * tables, so it must run before any search. Menu entries and folder buttons found in
 * wordClassFilters reselect rows by their CLAVE1 code and refill the word list, whose order
 * follows selection_, so a list index is a row offset. Showing an entry fills the information
 * panel and the two recent-word lists; declension tables open one at a time through
 * onScreensChanged.
 */
#include "core/dictionary/diccionario.hpp"

#include <algorithm>

#include "core/common/text.hpp"
#include "core/common/typed_input.hpp"
#include "core/shell/shell_screens.hpp"

namespace latin::dictionary {
namespace {

constexpr const char* kTable = "tabladic";
// Count-caption prefixes: the folder entries Command2 to Command5 use the one with two leading
// blanks, every other entry the plain one.
constexpr std::string_view kMenuPrefix = "Resultado de la búsqueda: ";
constexpr std::string_view kFolderPrefix = "  Resultado de la búsqueda: ";

constexpr const char* kEmptySearch =
    "Debes introducir la palabra que deseas buscar, o bien elegir una de la lista principal.";
constexpr const char* kNotInDictionary = "No existe esta palabra en este diccionario.";
constexpr const char* kNotInSelection = "No existe esta palabra en esta selección.";

// Without a view to measure it, a meaning fits when none of its blank-free
// runs is longer than a line of the information panel holds.
constexpr std::size_t kPanelLineChars = 34;

// Counts characters, not bytes: a byte whose top bits are 10 is a UTF-8 continuation byte and adds
// nothing, so "amō" is a run of 3. Only a plain blank ends a run. A run of 35 non-blank characters
// returns false at once; an empty text returns true.
bool fitsByCharacters(const std::string& text) {
    std::size_t run = 0;
    for (unsigned char c : text) {
        if (c == ' ')
            run = 0;
        else if ((c & 0xC0) != 0x80 && ++run > kPanelLineChars)
            return false;
    }
    return true;
}

// The folder bar's letters, by folder.
std::string_view folderLetter(std::string_view folder) {
    if (folder == "Command2") return "T.";
    if (folder == "Command3") return "S.";
    if (folder == "Command4") return "A.";
    if (folder == "Command5") return "V.";
    return "I.";
}

// With both bounds set, the two bounds go into one orWhere group; otherwise each nonzero exact
// code becomes its own alternative, so OpcPrimeraSegundaD yields CLAVE1 = 11 or CLAVE1 = 12. An
// entry with neither bounds nor codes, such as OpcTodo, adds no condition at all.
data::Where whereOf(const WordClassFilter& f) {
    data::Where w;
    if (f.above || f.below) {
        w.orWhere({{"CLAVE1", data::Compare::Greater, std::int64_t{f.above}},
                   {"CLAVE1", data::Compare::Less, std::int64_t{f.below}}});
    } else {
        for (int code : {f.code1, f.code2})
            if (code) w.orWhere({{"CLAVE1", data::Compare::Equal, std::int64_t{code}}});
    }
    return w;
}

// std::stoi reads a leading integer and stops at the first other character, so "12x" gives 12.
// Text with no leading number, or a number beyond int, gives 0, which lies outside every folder's
// range.
int wordCodeOf(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// The sorted recent list orders its lines as a sorted list box does:
// ignoring letter case.
bool sortsBefore(const std::string& a, const std::string& b) {
    // Lines equal but for case compare equal, so upper_bound places a new line after them.
    return lower(a) < lower(b);
}

}  // namespace

// Built once on first call. Each entry names the menu or folder control, the caption prefix and
// the word after the count, the folder it opens, then either an exclusive code range or up to two
// exact codes, and finally whether it selects a sub-menu's whole group. For example, OpcTodasD
// covers codes 11 to 19 and opens Command3, while OpcCuartaD matches only code 14.
const std::vector<WordClassFilter>& wordClassFilters() {
    static const std::vector<WordClassFilter> filters = {
        {"OpcTodo", kMenuPrefix, " palabras", "Command2"},
        {"OpcTodasD", kMenuPrefix, " sustantivos", "Command3", 10, 20, 0, 0, true},
        {"OpcPrimeraD", kMenuPrefix, " sust. (1ª decl.)", "Command3", 0, 0, 11},
        {"OpcSegundaD", kMenuPrefix, " sust. (2ª decl.)", "Command3", 0, 0, 12},
        {"OpcPrimeraSegundaD", kMenuPrefix, " sust. (1ª y 2ª decl.)", "Command3", 0, 0, 11, 12},
        {"OpcTerceraD", kMenuPrefix, " sust. (3ª decl.)", "Command3", 0, 0, 13},
        {"OpcCuartaD", kMenuPrefix, " sust. (4ª decl.)", "Command3", 0, 0, 14},
        {"OpcQuintaD", kMenuPrefix, " sust. (5ª decl.)", "Command3", 0, 0, 15},
        {"OpcTodosA", kMenuPrefix, " adjetivos", "Command4", 20, 30, 0, 0, true},
        {"OpcPrimeraA", kMenuPrefix, " adjet.(1ªclase)", "Command4", 0, 0, 21},
        {"OpcSegundaA", kMenuPrefix, " adjet.(2ªclase)", "Command4", 0, 0, 22},
        {"OpcPronombres", kMenuPrefix, " pronombres", "Command4", 0, 0, 23},
        {"OpcTodosV", kMenuPrefix, " verbos", "Command5", 30, 40, 0, 0, true},
        {"OpcPrimeraC", kMenuPrefix, " verbos (1ª c.)", "Command5", 0, 0, 31},
        {"OpcSegundaC", kMenuPrefix, " verbos (2ª c.)", "Command5", 0, 0, 32},
        {"OpcterceraC", kMenuPrefix, " verbos (3ª c.)", "Command5", 0, 0, 33},
        {"OpcMixtaC", kMenuPrefix, " verbos (c.mixta)", "Command5", 0, 0, 35},
        {"OpcCuartaC", kMenuPrefix, " verbos (4ª c.)", "Command5", 0, 0, 34},
        {"OpcIrregularesV", kMenuPrefix, " verbos (irreg.)", "Command5", 0, 0, 36},
        {"OpcTodas", kMenuPrefix, " palabras inv.", "Command6", 40, 50, 0, 0, true},
        {"opcPreposiciones", kMenuPrefix, " preposiciones", "Command6", 0, 0, 41},
        {"opcConjunciones", kMenuPrefix, " conjunciones", "Command6", 0, 0, 42},
        {"opcAdverbios", kMenuPrefix, " adverbios", "Command6", 0, 0, 43},
        {"opcInterjecciones", kMenuPrefix, " interjecciones", "Command6", 0, 0, 44},
        // The folder buttons list the same groups as the first entry of each sub-menu.
        {"Command2", kFolderPrefix, " palabras", "Command2"},
        {"Command3", kFolderPrefix, " sustantivos", "Command3", 10, 20},
        {"Command4", kFolderPrefix, " adjetivos", "Command4", 20, 30},
        {"Command5", kFolderPrefix, " verbos", "Command5", 30, 40},
        {"Command6", kMenuPrefix, " palabras inv.", "Command6", 40, 50},
    };
    return filters;
}

// Linear search that returns the first entry with this control name, or nullptr. click relies on
// the nullptr to tell filter controls from other commands.
const WordClassFilter* wordClassFilter(std::string_view control) {
    for (const auto& f : wordClassFilters())
        if (f.control == control) return &f;
    return nullptr;
}

// Each entry gives the control, its caption ('&' marks the access key) and its parent menu; an
// empty parent marks a top-level item. Entries with a true fifth field are check items.
const std::vector<MenuEntry>& dictionaryMenus() {
    static const std::vector<MenuEntry> menus = {
        {"Archivo", "&Archivo", ""},
        {"OpcCopiar", "&Copiar en el portapapeles", "Archivo"},
        {"opcImprimir", "&Imprimir lista", "Archivo", true},
        {"opcImprimirBusqueda", "&Orden de búsqueda", "opcImprimir"},
        {"opcImprimirOrden", "Orden &alfabético", "opcImprimir"},
        {"OpcPreferencias", "Preferencias de impresión", "Archivo", true},
        // R, not C, which "&Copiar" has: one key, one entry.
        {"OpcSalir", "Ce&rrar el diccionario", "Archivo", true},
        {"menuVer", "&Ver", ""},
        {"OpcBarra", "Ver &barra de carpetas", "menuVer", false, true},
        {"OpcHerramientas", "Ver barra de &herramientas", "menuVer", true, true},
        {"opcVer", "&Ver lista de búsquedas", "menuVer", true, true},
        {"menuOrden", "&Últimas palabras", "menuVer", true},
        {"opcOrdenBusqueda", "&Orden de búsqueda", "menuOrden", false, true},
        {"opcOrdenAlfabetico", "Orden &alfabético", "menuOrden", false, true},
        {"opcBorrar", "&Borrar lista de últimas búsquedas", "menuVer", true},
        {"menuSeleccionar", "S&eleccionar", ""},
        {"OpcTodo", "&Todo", "menuSeleccionar"},
        {"menuSustantivos", "&Sustantivos", "menuSeleccionar", true},
        {"OpcTodasD", "De &todas las declinaciones", "menuSustantivos"},
        {"OpcPrimeraD", "De la &1ª  declinación", "menuSustantivos", true},
        {"OpcSegundaD", "De la &2ª  declinación", "menuSustantivos"},
        {"OpcPrimeraSegundaD", "De las &declinaciones 1ª y 2ª", "menuSustantivos"},
        {"OpcTerceraD", "De la &3ª  declinación", "menuSustantivos"},
        {"OpcCuartaD", "De la &4ª  declinación", "menuSustantivos"},
        {"OpcQuintaD", "De la &5ª  declinación", "menuSustantivos"},
        {"menuAdjetivos", "&Adjetivos", "menuSeleccionar"},
        {"OpcTodosA", "&Todos los adjetivos", "menuAdjetivos"},
        {"OpcPrimeraA", "De la &primera clase (1ª y 2ª decl.)", "menuAdjetivos", true},
        {"OpcSegundaA", "De la &segunda clase (3ª decl.)", "menuAdjetivos"},
        {"OpcPronombres", "Pronombres-&adjetivos", "menuAdjetivos"},
        {"menuVerbos", "&Verbos", "menuSeleccionar"},
        {"OpcTodosV", "&Todos los verbos", "menuVerbos"},
        {"OpcPrimeraC", "De la &1ª  conjugación", "menuVerbos", true},
        {"OpcSegundaC", "De la &2ª  conjugación", "menuVerbos"},
        {"OpcterceraC", "De la &3ª  conjugación", "menuVerbos"},
        {"OpcMixtaC", "De la &conjugación mixta", "menuVerbos"},
        {"OpcCuartaC", "De la &4ª  conjugación", "menuVerbos"},
        {"OpcIrregularesV", "&Verbos irregulares", "menuVerbos", true},
        {"menuInvariables", "&Palabras invariables", "menuSeleccionar"},
        {"OpcTodas", "&Todas", "menuInvariables"},
        {"opcPreposiciones", "&Preposiciones", "menuInvariables", true},
        {"opcConjunciones", "&Conjunciones", "menuInvariables"},
        {"opcAdverbios", "&Adverbios", "menuInvariables"},
        {"opcInterjecciones", "&Interjecciones", "menuInvariables"},
        {"OpcAnalizar", "A&nalizar una forma…", ""},
        {"Ayuda", "A&yuda", ""},
        {"OpcAcerca", "Acerca &de ...", ""},
    };
    return menus;
}

// ------------------------------------------------------------------- the form

Diccionario::Diccionario(DataPaths paths, bool startMinimised)
    : Screen(screens::kDiccionario), paths_(std::move(paths)), meaningFits_(fitsByCharacters) {
    // The window state is set before any control exists.
    windowState = startMinimised ? WindowState::Minimised : WindowState::Normal;
    auto& f = form();
    f.caption = "Diccionario \"LATÍN-CASTELLANO\".-";

    // Menus first: they are the top of the window.
    std::vector<std::string_view> menuNames;
    // Every parent name is gathered first, so an entry counts as a menu whether its children come
    // before or after it.
    for (const auto& m : dictionaryMenus()) menuNames.push_back(m.menu);
    for (const auto& m : dictionaryMenus()) {
        // A control is a frame when it is top level or is some entry's parent. So opcImprimir and
        // menuOrden become frames, and so do the top-level commands Ayuda, OpcAcerca and
        // OpcAnalizar.
        const bool isMenu = m.menu.empty() || std::find(menuNames.begin(), menuNames.end(),
                                                        m.control) != menuNames.end();
        Control c;
        c.name = m.control;
        c.text = m.caption;
        c.parent = m.menu;
        c.kind = isMenu        ? ControlKind::Frame
                 : m.checkable ? ControlKind::Check
                               : ControlKind::Button;
        c.selected = m.checkable;  // every check mark is set at start but the alphabetical order
        f.add(std::move(c));
    }
    f["opcOrdenAlfabetico"].selected = false;

    // Stores which tip label shows the hint and the hint's text. It returns the control so that
    // .visible can be chained.
    auto tip = [](Control& c, const char* label, const char* text) -> Control& {
        c.tipLabel = label;
        c.tip = text;
        return c;
    };
    tip(f.add("Text1", ControlKind::TextBox), "Indica", " Introduce una palabra latina ");
    f.add("Picture2", ControlKind::Frame);
    // Parented to Picture2, so the toolbar buttons hide together when OpcHerramientas hides that
    // frame.
    tip(f.add("BuscarA", ControlKind::Button, "", "Picture2"), "Indica", " Comenzar la búsqueda ");
    tip(f.add("ImprimirA", ControlKind::Button, "", "Picture2"), "Indica",
        " Imprimir lista con orden alfabético ");
    tip(f.add("OrdenarA", ControlKind::Button, "", "Picture2"), "Indica",
        " Lista con orden alfabético ");
    tip(f.add("OBusqueda", ControlKind::Button, "", "Picture2"), "Indica",
        " Lista con orden de búsqueda ");
    tip(f.add("Command7", ControlKind::Button, "", "Picture2"), "Indica",
        " Copiar en el portapapeles ");
    tip(f.add("Eliminar", ControlKind::Button, "", "Picture2"), "Indica",
        " Borrar lista de búsquedas ");
    tip(f.add("AnalizarA", ControlKind::Button, "", "Picture2"), "Indica",
        " Analizar una forma (¿Qué forma es?) ");
    tip(f.add("Salir", ControlKind::Button, "", "Picture2"), "Indica", " Cerrar esta ventana ");
    f.add("Picture1", ControlKind::Frame);
    const char* folderTips[] = {" Seleccionar todo ", " Seleccionar sustantivos ",
                                " Seleccionar adjetivos ", " Seleccionar verbos ",
                                " Seleccionar palabras invariables "};
    // folderTips is indexed by the same i as kFolders, so the two must stay in the same order.
    for (std::size_t i = 0; i < std::size(kFolders); ++i) {
        Control& folder = f.add(std::string(kFolders[i]), ControlKind::Button,
                                std::string(folderLetter(kFolders[i])), "Picture1");
        tip(folder, "Indica", folderTips[i]);
    }
    // The whole table is listed at start, so the "all words" folder starts open. This call needs
    // the folder buttons to exist already.
    setOpenFolder("Command2");
    f.add("ListaPalabras", ControlKind::List);
    f.add("Frame1", ControlKind::Frame, "Información");
    tip(f.add("Clase", ControlKind::Label, "", "Frame1"), "Indicacion", " Clase de palabra ")
        .visible = false;
    tip(f.add("Caracteristica", ControlKind::Label, "", "Frame1"), "Indicacion", " Enunciado ");
    tip(f.add("Traduccion", ControlKind::Label, "", "Frame1"), "Indicacion", " Significado ");
    tip(f.add("MorfoA", ControlKind::Button, "", "Frame1"), "Indicacion", " Declinación completa ")
        .visible = false;
    tip(f.add("UltimasPalabrasBusqueda", ControlKind::List), "TipoLista",
        " Lista de palabras por orden de búsqueda ");
    tip(f.add("UltimasPalabrasOrden", ControlKind::List), "TipoLista",
        " Lista de palabras por orden alfabético ")
        .visible = false;
    f.add("NumeroRegistros", ControlKind::Label).visible = false;
    f.add("Frame2", ControlKind::Frame).visible = false;
    f.add("Informacion", ControlKind::Label, "", "Frame2");
    f.add("Text2", ControlKind::TextBox).visible = false;
    // The three tip labels are ordinary hidden labels; showTip fills one and makes it visible.
    for (const char* label : {"Indica", "Indicacion", "TipoLista"})
        f.add(label, ControlKind::Label).visible = false;
    f.add("Paleta", ControlKind::Picture).visible = false;

    // The toolbar's pictures: the three that need a word or a shown entry
    // start disabled.
    for (const char* name : {"BuscarA", "ImprimirA", "OBusqueda"}) f[name].enabled = false;
    f.focus = "Text1";
}

// Entry i of this list is row i of selection_ counted from its first row; showFromWordList depends
// on that.
const std::vector<std::string>& Diccionario::wordList() const {
    return form()["ListaPalabras"].items;
}

// The early return keeps an unchanged text from running onTextChanged. The saved focus is put back
// because onTextChanged always moves focus to Text1.
void Diccionario::setText1(const std::string& text) {
    if (ctl("Text1").text == text) return;
    // Written from code it changes as if typed, without taking the focus.
    const std::string focus = form().focus;
    onTextChanged("Text1", text);
    form().focus = focus;
}

// ------------------------------------------------------------------ loading

void Diccionario::onLoad() {
    check("opcOrdenAlfabetico", false);
    try {
        // On failure the message is shown and loading stops: the lists stay empty, no group sizes
        // are counted, and searchList_ stays empty, so wholeDictionaryListed reports false.
        selection_ = data::wholeTable(paths_.dictionary(), kTable, tables_.get());
    } catch (const data::DataError& e) {
        message(e.what());
        return;
    }
    // whole_ is the table that showRemembered walks, indexed by positions in searchList_.
    whole_ = selection_;
    selection_.moveLast();
    const long count = selection_.recordCount();
    ctl("NumeroRegistros").text = "  Se han seleccionado " + std::to_string(count) + " palabras";
    ctl("NumeroRegistros").visible = true;

    // How many rows each folder's group has, so that a folder knows whether
    // the list already holds its whole group.
    std::vector<int> codes;
    // One code per row in table order; a row whose CLAVE1 cannot be read counts as 0, so it falls
    // in no folder's group.
    codes.reserve(static_cast<std::size_t>(count));
    for (whole_.moveFirst(); !whole_.eof(); whole_.moveNext()) {
        int code = 0;
        try {
            code = wordCodeOf(whole_.field("CLAVE1"));
        } catch (const std::exception&) {
        }
        codes.push_back(code);
    }
    for (const auto& f : wordClassFilters()) {
        // Only folder entries with an upper bound are counted, so Command3 to Command6 get sizes.
        // Command2 gets none, which is why folderClicked tests Command2 by name.
        if (!f.control.starts_with("Command") || !f.below) continue;
        groupSizes_[std::string(f.control)] =
            static_cast<std::size_t>(std::count_if(codes.begin(), codes.end(), [&](int code) {
                return code > f.above && code < f.below;
            }));
    }
    whole_.moveFirst();

    selection_.moveFirst();
    bool complete = true;
    // Only this call fills searchList_, so searchList_ holds the whole table in row order and an
    // index into it is an offset into whole_.
    const std::size_t listed = fillWordLists(selection_, true, complete);
    // If a row stopped the fill, the caption reports only the words actually listed, not the
    // table's count.
    if (!complete)
        ctl("NumeroRegistros").text =
            "  Se han seleccionado " + std::to_string(listed) + " palabras";
    // Built only after searchList_ is complete; applyWordClassFilter never changes it.
    wholeStarts_ = SearchStarts(searchList_);
}

// Appends from the cursor's row to the end and never clears; callers clear the list and falseList_
// first. ListaPalabras and falseList_ get the same headwords in the same order.
std::size_t Diccionario::fillWordLists(data::Recordset& rows, bool alsoSearchList, bool& complete) {
    auto& list = ctl("ListaPalabras").items;
    complete = true;
    std::size_t listed = 0;
    // Thousands of headwords: room for them at once rather than as they come.
    const auto rest =
        static_cast<std::size_t>(std::max(0L, rows.recordCount() - rows.absolutePosition()));
    list.reserve(list.size() + rest);
    falseList_.reserve(falseList_.size() + rest);
    if (alsoSearchList) searchList_.reserve(searchList_.size() + rest);
    for (; !rows.eof(); rows.moveNext()) {
        std::string headword;
        try {
            headword = properCase(rows.field("NOMBRE"));
        } catch (const std::exception&) {
            // An unreadable row ends the list; what was read before stays.
            rows.movePrevious();
            complete = false;
            break;
        }
        list.push_back(headword);
        falseList_.push_back(headword);
        if (alsoSearchList) searchList_.push_back(headword);
        ++listed;
    }
    // Rebuilt after each fill because search looks up start points in falseList_.
    listStarts_ = SearchStarts(falseList_);
    return listed;
}

// --------------------------------------------------------------- selections

bool Diccionario::listIsFull(std::string_view folder) const {
    // A folder with no counted size (Command2, an unknown name, or any folder before a successful
    // load) is never full. With 1200 nouns counted, Command3 is full once the list holds 1200 or
    // more lines.
    auto it = groupSizes_.find(folder);
    return it != groupSizes_.end() && wordList().size() >= it->second;
}

bool Diccionario::wholeDictionaryListed() const {
    // False while searchList_ is empty, so after a failed load the messages speak of the
    // selection.
    return !searchList_.empty() && wordList().size() >= searchList_.size();
}

// The open folder shows a blank caption, every other folder its letter.
void Diccionario::setOpenFolder(std::string_view open) {
    for (auto folder : kFolders) {
        Control& c = ctl(folder);
        c.selected = folder == open;
        c.text = c.selected ? "" : std::string(folderLetter(folder));
    }
}

// A click on a folder that was already open keeps it open and reloads nothing, but only for
// Command2 or when its group is already fully listed. A folder left open after a narrower sub-menu
// choice, for example, reloads its whole group. Each folder has a filter entry, which the
// dereference below requires.
void Diccionario::folderClicked(const std::string& folder) {
    Control& c = ctl(folder);
    const bool wasOpen = c.selected;
    // A two-state button changes state with every click, before the screen
    // decides what it shows.
    c.selected = !c.selected;
    c.text = c.selected ? "" : std::string(folderLetter(folder));
    // The toggle above is undone when the folder stays as it was.
    const bool keep = wasOpen && (folder == "Command2" || listIsFull(folder));
    if (keep) {
        c.selected = true;
        c.text.clear();
        return;
    }
    applyWordClassFilter(*wordClassFilter(folder));
}

void Diccionario::menuSelection(const WordClassFilter& filter) {
    // The folder's selected state says whether that folder is open.
    const bool folderOpen = checked(filter.folder);
    // OpcTodo and the whole-group entries skip a reload that would list exactly what is shown;
    // sub-group entries always query again.
    if (filter.control == "OpcTodo" && folderOpen) return;
    if (filter.wholeGroup && folderOpen && listIsFull(filter.folder)) return;
    applyWordClassFilter(filter);
}

// Each call opens the database and selects the filter's rows. A DataError restores the pointer,
// shows the message and leaves the current list and panel untouched.
void Diccionario::applyWordClassFilter(const WordClassFilter& filter) {
    emit(SetBusyPointer{});
    ctl("MorfoA").visible = false;
    data::Recordset rows;
    try {
        const auto db = data::Database::open(paths_.dictionary());
        rows = db.select(kTable, whereOf(filter));
    } catch (const data::DataError& e) {
        emit(RestorePointer{});
        message(e.what());
        return;
    }
    ctl("ListaPalabras").items.clear();
    ctl("ListaPalabras").listIndex = -1;
    falseList_.clear();
    // The search box is cleared through setText1, so it changes as if typed, without taking the
    // focus.
    setText1("");
    for (const char* caption : {"NumeroRegistros", "Caracteristica", "Traduccion", "Clase"})
        ctl(caption).text.clear();

    selection_ = std::move(rows);
    selection_.moveLast();
    // The cursor goes to the last row and back before recordCount is read, as in onLoad. For
    // example, 350 verb rows make the caption "Resultado de la búsqueda: 350 verbos".
    selection_.moveFirst();
    const auto caption = [&](std::size_t n) {
        return std::string(filter.prefix) + std::to_string(n) + std::string(filter.countWords);
    };
    ctl("NumeroRegistros").text = caption(static_cast<std::size_t>(selection_.recordCount()));
    bool complete = true;
    const std::size_t listed = fillWordLists(selection_, false, complete);
    // On a partial fill the folders stay as they were and the focus is not moved.
    if (!complete) {
        // The caption tells what the pupil can find in the list.
        ctl("NumeroRegistros").text = caption(listed);
        emit(RestorePointer{});
        return;
    }
    // fillWordLists leaves the cursor at the end; showFromWordList counts from the first row
    // again.
    selection_.moveFirst();
    setOpenFolder(filter.folder);
    emit(RestorePointer{});
    form().focus = "Text1";
}

// ------------------------------------------------------------------- events

void Diccionario::onClick(const std::string& control) {
    // A click can hide a toolbar, a bar or a panel button, so tips anchored to the now hidden
    // control are removed afterwards.
    click(control);
    hideTipsOfHiddenControls();
}

// tipAnchors_ maps each tip label to the control that last showed it. A visible tip whose control
// no longer exists or no longer shows is hidden.
void Diccionario::hideTipsOfHiddenControls() {
    for (const auto& [label, anchor] : tipAnchors_)
        if (ctl(label).visible && (!form().find(anchor) || !form().effectivelyVisible(anchor)))
            hideTip(label);
}

void Diccionario::click(const std::string& control) {
    const Control* c = form().find(control);
    // Unknown, disabled or hidden controls do nothing.
    if (!c || !form().effectivelyEnabled(control) || !form().effectivelyVisible(control)) return;

    // Folders are checked before the filter lookup because they are filter entries too, and a
    // folder click toggles its button first.
    if (std::find(std::begin(kFolders), std::end(kFolders), control) != std::end(kFolders)) {
        folderClicked(control);
        return;
    }
    // Frames pass because top-level commands such as Ayuda, OpcAcerca and OpcAnalizar are built as
    // frames. Labels, text boxes and pictures never act on a click.
    if (c->kind != ControlKind::Button && c->kind != ControlKind::Check &&
        c->kind != ControlKind::Frame && c->kind != ControlKind::List)
        return;
    if (const auto* filter = wordClassFilter(control)) {
        menuSelection(*filter);
    } else if (control == "BuscarA") {
        search();
    } else if (control == "ImprimirA" || control == "opcImprimirOrden") {
        printRecentList("UltimasPalabrasOrden");
    } else if (control == "opcImprimirBusqueda") {
        printRecentList("UltimasPalabrasBusqueda");
    } else if (control == "OpcPreferencias") {
        emit(PrinterSetup{});
    } else if (control == "OpcSalir" || control == "Salir") {
        // Closing only minimises the window; the loaded table and the lists stay.
        minimise();
    } else if (control == "OpcBarra" || control == "OpcHerramientas") {
        // OpcBarra shows or hides the folder bar (Picture1), and OpcHerramientas the toolbar
        // (Picture2), to match the new check mark.
        check(control, !checked(control));
        ctl(control == "OpcBarra" ? "Picture1" : "Picture2").visible = checked(control);
    } else if (control == "OrdenarA" || control == "opcOrdenAlfabetico" || control == "OBusqueda" ||
               control == "opcOrdenBusqueda") {
        switchOrder(control);
    } else if (control == "opcVer") {
        toggleRecentLists();
    } else if (control == "Eliminar" || control == "opcBorrar") {
        clearRecentLists();
    } else if (control == "Command7") {
        copyRecentList();
    } else if (control == "UltimasPalabrasBusqueda") {
        showRemembered();
    } else if (control == "Ayuda") {
        emit(OpenScreen{screens::kAyudgeneral});
    } else if (control == "OpcAcerca") {
        emit(OpenScreen{screens::kAcercaDe});
    } else if (control == "OpcAnalizar" || control == "AnalizarA") {
        emit(OpenScreen{"Analizar"});
    } else if (control == "MorfoA") {
        openDeclensionTables();
    }
}

void Diccionario::onTextChanged(const std::string& control, const std::string& text) {
    if (control != "Text1") return;
    ctl("Text1").text = text;
    // Any change, even one written by code, moves focus here; setText1 undoes that for code
    // changes.
    form().focus = "Text1";  // where the pupil types
    // The first word typed makes the search button available for good.
    setEnabled("BuscarA", true);
}

// Enter in the search box searches; Enter in the word list shows the highlighted entry.
void Diccionario::onKeyEnter(const std::string& control) {
    if (control == "Text1")
        search();
    else if (control == "ListaPalabras")
        showFromWordList();
}

// ------------------------------------------------------------------- search

void Diccionario::search() {
    // A box of blanks is as empty as an empty one.
    const std::string typed = trim(ctl("Text1").text);
    if (typed.empty()) {
        message(kEmptySearch);
        return;
    }
    // The trimmed word is written back to the box.
    setText1(typed);
    // A word looked up as it was copied: with macrons or accents (amō), or
    // with its enunciado ("Dominus, -i"), whose first form is the headword.
    const TypedEnunciado copied = readEnunciado(typed, 5, false);
    std::string word =
        copied.forms.empty() ? properCase(readSearchWord(typed)) : copied.forms.front();
    // Pairs with openNextTable, which puts "Puber" back for the adjective table.
    if (word == "Puber") word = "Pubes";  // the headword is the nominative

    form().focus = "ListaPalabras";
    // The start is the first entry with the word's initial in the list
    // searched, so that it is right whatever the selection and the data.
    if (const auto found = findWordInList(word, falseList_, listStarts_.startFor(word))) {
        ctl("ListaPalabras").listIndex = static_cast<int>(*found);
        // An exact headword ends the search with that line highlighted.
        if (falseList_[*found] == word) return;
        // Only a word beginning with it is listed ("amo" among the nouns lands on "Amor"):
        // when the word is a headword that the selection leaves out, say so rather than
        // leave the pupil on another word.
        if (!wholeDictionaryListed()) {
            const auto headword = findWordInList(word, searchList_, wholeStarts_.startFor(word));
            if (headword && searchList_[*headword] == word) {
                message("«" + word + "» está en el diccionario, pero no entre las palabras de " +
                        "esta selección: elige «Todo» en el menú «Seleccionar» para buscarla " +
                        "entre todas.");
                form().focus = "Text1";
            }
        }
        return;
    }
    // With the whole table listed the word is missing from the dictionary; otherwise it is only
    // missing from this selection.
    std::string notFound = wholeDictionaryListed() ? kNotInDictionary : kNotInSelection;
    // A word met in a text is most often an inflected form: say what it is, when it is one and
    // not a headword the selection merely leaves out.
    const auto headword = findWordInList(word, searchList_, wholeStarts_.startFor(word));
    const bool isHeadword = headword && searchList_[*headword] == word;
    // formAnalyses_ is optional and runs only for words that are not headwords. Each line it
    // returns is indented under "Pero «…» es una forma de:".
    if (formAnalyses_ && !isHeadword) {
        const auto analyses = formAnalyses_(word);
        if (!analyses.empty()) {
            notFound += "\n\nPero «" + trim(typed) + "» es una forma de:";
            for (const auto& line : analyses) notFound += "\n  " + line;
        }
    }
    message(notFound);
    form().focus = "Text1";
}

void Diccionario::showFromWordList() {
    const int index = ctl("ListaPalabras").listIndex;
    // A negative index (nothing highlighted) or one past the list does nothing.
    if (index < 0 || index >= static_cast<int>(wordList().size())) return;
    // Showing from the list adds a recent word, so printing becomes possible.
    setEnabled("ImprimirA", true);
    ctl("MorfoA").visible = false;
    ctl("Clase").visible = false;
    selection_.moveFirst();
    // The list index is used directly as a row offset, which holds because the list was filled row
    // by row from the first row.
    selection_.move(index);
    showDictionaryEntry(selection_, true);
}

void Diccionario::showRemembered() {
    // While a list is printed, its highlight steps through every line; this guard keeps those
    // steps from showing entries.
    if (printing_) return;
    const Control& list = ctl("UltimasPalabrasBusqueda");
    if (list.listIndex < 0 || list.listIndex >= static_cast<int>(list.items.size())) return;
    const std::string& line = list.items[static_cast<std::size_t>(list.listIndex)];
    // A recent line begins with the enunciado, so the text up to the first comma is the headword:
    // "Dominus, -i …" gives "Dominus". A line with no comma is used whole.
    const std::string headword = line.substr(0, line.find(','));
    const auto found = findWordInList(headword, searchList_, wholeStarts_.startFor(headword));
    if (!found) {
        message(kNotInDictionary);
        // No entry is shown, so no panel may offer a table for another word.
        clearInformationPanel();
        return;
    }
    ctl("MorfoA").visible = false;
    ctl("Clase").visible = false;
    whole_.moveFirst();
    // The index found in searchList_ is a row offset in whole_, because both were filled in table
    // order at load.
    whole_.move(static_cast<long>(*found));
    // false: a remembered word is not added to the recent lists again.
    showDictionaryEntry(whole_, false);
}

void Diccionario::clearInformationPanel() {
    for (const char* caption : {"Caracteristica", "Traduccion", "Clase", "Informacion"})
        ctl(caption).text.clear();
    ctl("Clase").visible = false;
    ctl("MorfoA").visible = false;
    // A zero code leaves no entry behind for the declension tables.
    wordCode_ = 0;
}

void Diccionario::showDictionaryEntry(const data::Recordset& row, bool remember) {
    // Each step stands alone: a field that cannot be read leaves its caption
    // as it was and the next step still runs.
    try {
        setText1(properCase(row.field("NOMBRE")));
    } catch (const std::exception&) {
    }
    try {
        ctl("Informacion").text = row.field("TRADUCCION");
    } catch (const std::exception&) {
    }
    // Both references read the captions just set; if a field could not be read, the previous
    // entry's text is used.
    const std::string& headword = ctl("Text1").text;
    const std::string& text = ctl("Informacion").text;
    const SplitEntry split = splitEntryText(headword, text);
    ctl("Caracteristica").text = split.enunciado;
    // Lines are wrapped where meaningFits_ says a meaning fits the panel; the constructor sets it
    // to fitsByCharacters.
    ctl("Traduccion").text = wrapMeaning(split.meaning, meaningFits_);
    // addToRecentLists reads the Caracteristica and Traduccion captions, so it must come after
    // they are set.
    if (remember) addToRecentLists(headword);
    try {
        wordCode_ = std::stoi(row.field("CLAVE1"));
    } catch (const std::exception&) {
    }
    // If CLAVE1 could not be read, classify runs with the code left by the previous entry.
    classify();
}

void Diccionario::classify() {
    const EntryClass c = classifyEntry(wordCode_, ctl("Text1").text, ctl("Informacion").text);
    ctl("Clase").text = c.caption;
    ctl("Clase").visible = true;
    // The declension button appears only for declinable classes, and openDeclensionTables does
    // nothing while it is hidden.
    ctl("MorfoA").visible = c.declinable;
}

void Diccionario::addToRecentLists(const std::string& headword) {
    // A recent line is the enunciado followed by the wrapped meaning.
    const std::string line = ctl("Caracteristica").text + ctl("Traduccion").text;
    // The newest showing first, and only the last kRecentWords: a list a pupil reads at a
    // glance, not the whole morning's searches (the line chosen stays chosen).
    Control& recent = ctl("UltimasPalabrasBusqueda");
    recent.items.insert(recent.items.begin(), line);
    // The highlight moves down with the insert so the same line stays chosen: index 2 becomes 3.
    if (recent.listIndex >= 0) ++recent.listIndex;
    Control& sorted = ctl("UltimasPalabrasOrden");
    if (recent.items.size() > kRecentWords) {
        // The search-order list may hold a word more than once, so the alphabetical copy is
        // removed only when no other copy of the dropped line remains.
        const std::string dropped = recent.items.back();
        recent.items.pop_back();
        if (recent.listIndex >= static_cast<int>(recent.items.size())) recent.listIndex = -1;
        // A word no longer among the recent showings leaves the alphabetical list too.
        if (std::find(recent.items.begin(), recent.items.end(), dropped) == recent.items.end())
            if (auto gone = std::find(sorted.items.begin(), sorted.items.end(), dropped);
                gone != sorted.items.end()) {
                const auto at = static_cast<int>(gone - sorted.items.begin());
                sorted.items.erase(gone);
                // The alphabetical highlight is cleared if its line went, or moved up one if it
                // sat below the removed line.
                if (sorted.listIndex == at)
                    sorted.listIndex = -1;
                else if (sorted.listIndex > at)
                    --sorted.listIndex;
            }
    }
    // If the alphabetical list already has this headword (a line containing "headword,"), that
    // line is highlighted and no duplicate is added.
    const std::string key = headword + ",";
    for (std::size_t i = 0; i < sorted.items.size(); ++i) {
        if (contains(sorted.items[i], key)) {
            sorted.listIndex = static_cast<int>(i);
            return;
        }
    }
    // upper_bound with the case-blind order keeps the list sorted. A new line goes after lines
    // equal to it, and nothing is highlighted.
    auto at = std::upper_bound(sorted.items.begin(), sorted.items.end(), line, sortsBefore);
    sorted.items.insert(at, line);
    sorted.listIndex = -1;
}

// --------------------------------------------------------- declension tables

EntryTableSource Diccionario::tableSource() const {
    // A snapshot of the shown entry for a table screen: headword, raw text, enunciado, class
    // caption and code.
    const Form& f = form();
    return {f["Text1"].text, f["Informacion"].text, f["Caracteristica"].text, f["Clase"].text,
            wordCode_};
}

void Diccionario::openDeclensionTables() {
    // Only a declinable shown entry opens tables, and only when no table from an earlier request
    // is still open.
    if (!ctl("MorfoA").visible || !openTable_.empty()) return;
    pendingTables_ = tablesForEntry(wordCode_, ctl("Text1").text);
    // With no tables for this entry, the window is not moved aside.
    if (pendingTables_.empty()) return;
    // The window makes room for the tables beside it.
    aside_ = true;
    emit(MoveAside{true});
    openNextTable();
}

void Diccionario::openNextTable() {
    // Takes the first pending table; both callers make sure the queue is not empty.
    openTable_ = pendingTables_.front();
    pendingTables_.erase(pendingTables_.begin());
    // The adjective table declines "Pubes" as "Puber" and leaves that word
    // in the search box.
    if (openTable_ == tables::kAdjetivos) setText1(adjectiveHeadword(ctl("Text1").text));
    emit(OpenScreen{openTable_});
}

void Diccionario::onScreensChanged(const std::vector<std::string>& openScreens) {
    // Nothing happens while no table is open or the open table is still among the open screens.
    if (openTable_.empty() ||
        std::find(openScreens.begin(), openScreens.end(), openTable_) != openScreens.end())
        return;
    // The table was closed, by "&Vale" or by its window: the next one opens,
    // and after the last the window goes back to its place and width.
    openTable_.clear();
    if (!pendingTables_.empty()) {
        openNextTable();
        return;
    }
    aside_ = false;
    emit(MoveAside{false});
}

// --------------------------------------------------------- recent-word lists

RecentListView Diccionario::recentListView() const {
    // The search-order list is checked first; when neither list shows, the result is None.
    if (form()["UltimasPalabrasBusqueda"].visible) return RecentListView::SearchOrder;
    if (form()["UltimasPalabrasOrden"].visible) return RecentListView::Alphabetical;
    return RecentListView::None;
}

void Diccionario::showOrder(RecentListView view) {
    // Any view other than Alphabetical, None included, shows the search-order list. Both check
    // marks are set to match, whatever they were before.
    const bool alphabetical = view == RecentListView::Alphabetical;
    check("opcOrdenAlfabetico", alphabetical);
    check("opcOrdenBusqueda", !alphabetical);
    ctl("UltimasPalabrasOrden").visible = alphabetical;
    ctl("UltimasPalabrasBusqueda").visible = !alphabetical;
}

void Diccionario::switchOrder(const std::string& control) {
    // Each command sets the two toolbar buttons its own way, then flips one
    // check mark of "Últimas palabras": the mark, not the command, decides
    // which list shows. So unchecking "Orden de búsqueda" shows the
    // alphabetical list, and the alphabetical button shows the search order
    // when no list was shown.
    const bool searchMark = control == "OrdenarA" || control == "opcOrdenBusqueda";
    const bool alphabeticalButtonOff = control == "OrdenarA" || control == "opcOrdenAlfabetico";
    setEnabled("OrdenarA", !alphabeticalButtonOff);
    setEnabled("OBusqueda", alphabeticalButtonOff);
    const char* mark = searchMark ? "opcOrdenBusqueda" : "opcOrdenAlfabetico";
    check(mark, !checked(mark));
    // Trace for OrdenarA while the search order shows: opcOrdenBusqueda goes from checked to
    // unchecked, false differs from true, and the alphabetical list shows.
    const bool searchOrder = checked(mark) == searchMark;
    showOrder(searchOrder ? RecentListView::SearchOrder : RecentListView::Alphabetical);
    // Either list is now visible, so "Ver lista de búsquedas" is checked.
    check("opcVer", true);
}

void Diccionario::toggleRecentLists() {
    // Hiding clears both order marks, so the next switchOrder toggles from an unchecked mark.
    if (checked("opcVer")) {
        check("opcVer", false);
        ctl("UltimasPalabrasOrden").visible = false;
        ctl("UltimasPalabrasBusqueda").visible = false;
        check("opcOrdenBusqueda", false);
        check("opcOrdenAlfabetico", false);
        return;
    }
    check("opcVer", true);
    // Showing again always starts with the search-order list, which leaves the alphabetical button
    // active.
    setEnabled("OrdenarA", true);
    setEnabled("OBusqueda", false);
    showOrder(RecentListView::SearchOrder);
}

void Diccionario::clearRecentLists() {
    for (const char* name : {"UltimasPalabrasBusqueda", "UltimasPalabrasOrden"}) {
        ctl(name).items.clear();
        ctl(name).listIndex = -1;
    }
    // With both lists empty, the print button goes back to disabled.
    setEnabled("ImprimirA", false);
}

void Diccionario::copyRecentList() {
    std::string text;
    // Always copies the alphabetical list, whichever list is shown, with each line ended by CR LF,
    // the last one included. An empty list copies an empty text.
    for (const auto& line : ctl("UltimasPalabrasOrden").items) text += line + "\r\n";
    ctl("Text2").text = text;
    emit(CopyToClipboard{text});
}

void Diccionario::printRecentList(std::string_view name) {
    Control& list = ctl(name);
    // Moving the highlight of the search-order list must not show its words.
    printing_ = name == "UltimasPalabrasBusqueda";
    emit(SetBusyPointer{});
    // Steps the highlight through every line and leaves it on the last one; an empty list keeps
    // its highlight.
    for (std::size_t i = 0; i < list.items.size(); ++i) list.listIndex = static_cast<int>(i);
    emit(PrintLines{printing_ ? "Palabras consultadas, en el orden de búsqueda"
                              : "Palabras consultadas, en orden alfabético",
                    list.items});
    emit(RestorePointer{});
    printing_ = false;
}

// -------------------------------------------------------------------- tips

void Diccionario::showTip(const std::string& label, const std::string& control,
                          const std::string& text) {
    // Filling a label shows it and records the control, so hideTipsOfHiddenControls can hide it
    // once that control goes.
    ctl(label).text = text;
    ctl(label).visible = true;
    tipAnchors_[label] = control;
}

std::string Diccionario::tipAnchor(const std::string& tipLabel) const {
    auto it = tipAnchors_.find(tipLabel);
    // Empty when this label has shown no tip.
    return it == tipAnchors_.end() ? std::string() : it->second;
}

void Diccionario::onPointerMove(const std::string& control) {
    // The dictionary keeps its hints in its own tip labels; it never writes
    // to the main window's status strip.
    if (control.empty()) {
        // Leaving every control hides all three tip labels.
        for (const char* label : {"Indica", "Indicacion", "TipoLista"}) hideTip(label);
        return;
    }
    // Over the information frame, the toolbar and panel tips go but the list tip stays.
    if (control == "Frame1") {
        hideTip("Indica");
        hideTip("Indicacion");
        return;
    }
    if (control == "Picture1" || control == "Picture2") {
        hideTip("Indica");
        return;
    }
    const Control* c = form().find(control);
    // Controls without a tip leave whatever tip is showing.
    if (!c || c->tip.empty()) return;
    if (control == "Clase" && c->text.empty()) return;
    if (control == "Traduccion" && c->text.empty()) return;
    if (control == "Caracteristica") {
        // Marks in the raw entry text that identify adverbs, conjunctions, prepositions and
        // interjections: for them the enunciado tip is hidden.
        const std::string& text = ctl("Informacion").text;
        const bool invariable = contains(text, "(ADV)") || contains(text, "ADV.") ||
                                contains(text, "(CONJ)") || contains(text, "PREP.") ||
                                contains(text, "(INTERJ");
        if (c->text.empty() || invariable) {
            hideTip(c->tipLabel);
            return;
        }
    }
    showTip(c->tipLabel, control, c->tip);
}

}  // namespace latin::dictionary
