#pragma once
// The dictionary window: the word list with its word-class selections, the
// search by first letters, the information panel of the shown entry and the
// two lists of recently shown words, which the pupil can reorder, hide,
// clear, copy and print.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/data_paths.hpp"
#include "core/common/screen.hpp"
#include "core/dictionary/entry_tables.hpp"
#include "core/dictionary/entry_text.hpp"
#include "data/database.hpp"

namespace latin::dictionary {

// One selection of words: what starts it, which rows it lists and how the
// count caption and the folder bar show it.
struct WordClassFilter {
    std::string_view control;  // a menu entry or a folder button
    std::string_view prefix;   // count caption: prefix + count + words
    std::string_view countWords;
    std::string_view folder;   // the folder that is open afterwards
    int above = 0, below = 0;  // a range of word codes, bounds excluded, or
    int code1 = 0, code2 = 0;  // one or two codes; none of these: every row
    bool wholeGroup = false;   // a menu entry that lists its folder's whole group
};

const std::vector<WordClassFilter>& wordClassFilters();  // menu entries, then folders
const WordClassFilter* wordClassFilter(std::string_view control);

// The window's menus in menu order. An entry whose control other entries
// name as their menu is a sub-menu; menu "" is the menu bar.
// How many showings the list of recent searches keeps, the newest first.
inline constexpr std::size_t kRecentWords = 20;

struct MenuEntry {
    std::string_view control;
    std::string_view caption;
    std::string_view menu;
    bool separatorBefore = false;
    bool checkable = false;
};
const std::vector<MenuEntry>& dictionaryMenus();

enum class RecentListView { SearchOrder, Alphabetical, None };

class Diccionario : public Screen {
  public:
    // startMinimised: the main window is not visible yet (program start).
    Diccionario(DataPaths paths, bool startMinimised);

    void onLoad() override;
    void onClick(const std::string& control) override;
    void onTextChanged(const std::string& control, const std::string& text) override;
    void onKeyEnter(const std::string& control) override;
    // Esc puts the dictionary away as "Ce&rrar el diccionario" does.
    void onKeyEscape() override { minimise(); }
    void onPointerMove(const std::string& control) override;
    void onScreensChanged(const std::vector<std::string>& openScreens) override;

    // Whether a meaning, wrapped at its blanks, fits the information panel.
    // The view measures it with its own font; the default counts characters.
    void setMeaningFits(std::function<bool(const std::string&)> fits) {
        meaningFits_ = std::move(fits);
    }

    // The analyses of a form that is not a headword ("¿Qué forma es?"), one line each; the
    // search's message offers them. None by default.
    void setFormAnalyses(std::function<std::vector<std::string>(const std::string&)> analyses) {
        formAnalyses_ = std::move(analyses);
    }

    // Where the whole word table comes from when the window loads: the file, or tables read
    // once and shared (see Session::shareTables).
    void shareTables(std::shared_ptr<data::TableCache> tables) { tables_ = std::move(tables); }

    RecentListView recentListView() const;
    // The control a visible tip label was shown for, so that the view can
    // place the tip beside it.
    std::string tipAnchor(const std::string& tipLabel) const;
    int shownWordCode() const { return wordCode_; }
    // What a declension table reads when it opens: the shown entry.
    EntryTableSource tableSource() const;
    // Moved to the left and widened while declension tables are open.
    bool asideForTables() const { return aside_; }
    bool hasPendingTables() const { return !pendingTables_.empty(); }
    // Entries of the word list, each a row of the current selection.
    const std::vector<std::string>& wordList() const;

    static constexpr std::string_view kFolders[] = {"Command2", "Command3", "Command4", "Command5",
                                                    "Command6"};

  private:
    Control& ctl(std::string_view name) { return form()[name]; }
    void setText1(const std::string& text);
    void setEnabled(std::string_view name, bool on) { ctl(name).enabled = on; }
    void check(std::string_view name, bool on) { ctl(name).selected = on; }
    bool checked(std::string_view name) const { return form()[name].selected; }

    // Word lists and selections.
    std::size_t fillWordLists(data::Recordset& rows, bool alsoSearchList, bool& complete);
    void folderClicked(const std::string& folder);
    void menuSelection(const WordClassFilter& filter);
    void applyWordClassFilter(const WordClassFilter& filter);
    void setOpenFolder(std::string_view folder);
    bool listIsFull(std::string_view folder) const;
    bool wholeDictionaryListed() const;

    // Search and entries.
    void search();
    void showFromWordList();
    void showRemembered();
    void showDictionaryEntry(const data::Recordset& row, bool remember);
    void classify();
    void addToRecentLists(const std::string& headword);
    void clearInformationPanel();

    // Declension tables of the shown entry, one after another.
    void openDeclensionTables();
    void openNextTable();

    // Recent-word lists.
    void showOrder(RecentListView view);
    void switchOrder(const std::string& control);
    void toggleRecentLists();
    void clearRecentLists();
    void copyRecentList();
    void printRecentList(std::string_view list);
    void minimise() { emit(MinimiseSelf{}); }

    void showTip(const std::string& label, const std::string& control, const std::string& text);
    void hideTip(const std::string& label) { ctl(label).visible = false; }
    // A tip goes with its control: hidden once the control (a list, a bar)
    // is hidden.
    void hideTipsOfHiddenControls();
    void click(const std::string& control);

    DataPaths paths_;
    std::shared_ptr<data::TableCache> tables_;
    data::Recordset selection_;            // the rows listed in ListaPalabras
    data::Recordset whole_;                // every row, in ListaBusqueda's order
    std::vector<std::string> falseList_;   // listapalabrasFalsa
    std::vector<std::string> searchList_;  // ListaBusqueda
    SearchStarts listStarts_;              // of the current word list
    SearchStarts wholeStarts_;             // of ListaBusqueda
    std::map<std::string, std::size_t, std::less<>> groupSizes_;  // by folder
    std::map<std::string, std::string> tipAnchors_;
    std::function<bool(const std::string&)> meaningFits_;
    std::function<std::vector<std::string>(const std::string&)> formAnalyses_;
    int wordCode_ = 0;
    bool printing_ = false;
    std::vector<std::string> pendingTables_;  // still to open, in order
    std::string openTable_;                   // the table open now
    bool aside_ = false;
};

}  // namespace latin::dictionary
