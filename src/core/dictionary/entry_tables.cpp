#include "core/dictionary/entry_tables.hpp"

#include <array>

#include "core/common/text.hpp"
#include "core/nominal/word_lists.hpp"

namespace latin::dictionary {
namespace {

using nominal::CaseTable;
using nominal::Cell;
using nominal::Column;
using nominal::endsWithAny;
using nominal::isOneOf;

constexpr std::string_view kPronounAdjectives[] = {
    "Hic",   "Iste",     "Ille",    "Is",         "Ipse",   "Idem",      "Qui",
    "Quis",  "Aliquis",  "Nemo",    "Quicumque",  "Quidam", "Quilibet",  "Quivis",
    "Uter",  "Neuter",   "Uterque", "Alius",      "Nullus", "Nonnullus", "Ullus",
    "Alter", "Quisquam", "Quisque", "Unusquisque"};
constexpr std::string_view kPersonalPronouns[] = {"Ego", "Nos", "Tu", "Vos", "Se"};

// The part of s before the first occurrence of mark (all of s without it).
std::string_view before(std::string_view s, std::string_view mark) {
    return s.substr(0, s.find(mark));
}

}  // namespace

std::vector<std::string> tablesForEntry(int code, std::string_view headword) {
    std::vector<std::string> out;
    if (code < 20) out.emplace_back(tables::kSustantivos);
    if (code == 21 || code == 22) out.emplace_back(tables::kAdjetivos);
    if (isOneOf(headword, kPronounAdjectives)) out.emplace_back(tables::kPronAdj);
    if (isOneOf(headword, kPersonalPronouns)) out.emplace_back(tables::kPronPers);
    return out;
}

std::string tableHeading(std::string_view enunciado) {
    return "ENUNCIADO: " + dropLast(enunciado, 1) + ".";
}

std::string genderLine(std::string_view enunciado) {
    if (endsWith(enunciado, "(m):")) return "GÉNERO: masculino.";
    if (endsWith(enunciado, "(f):")) return "GÉNERO: femenino.";
    if (endsWith(enunciado, "(n):")) return "GÉNERO: neutro.";
    return {};
}

// ---------------------------------------------------------------- noun stem

NounStem nounTableStem(std::string_view w, std::string_view t) {
    NounStem s;
    auto set = [&](std::string stem, int declension) {
        s.stem = std::move(stem);
        s.declension = declension;
    };
    // Every rule that holds replaces what an earlier one set.
    if (startsWith(t, "-AE:") || startsWith(t, "-AE ")) set(dropLast(w, 1), 1);
    if (w == "Respublica") set("public", 1);
    if (startsWith(t, "-ARUM")) set(dropLast(w, 2), 1);
    if (startsWith(t, "-I ") || startsWith(t, "-II ") ||
        (endsWithAny(w, {"us", "um"}) && startsWith(t, "-EI ")))
        set(dropLast(w, 2), 2);
    if (contains(t, "I ") && endsWith(w, "r") && !startsWith(t, "-"))
        set(properCase(before(t, "I ")), 2);
    if (startsWith(t, "-ORUM")) set(dropLast(w, 1), 2);
    if (w == "Moenia") set("Moen", 3);
    if (w == "Maiores") set("Maior", 3);
    if (contains(t, "IS ")) {
        // The letters of a genitive ending written after a hyphen ("-ONIS"
        // gives "ON"), which replace the headword's last one or two letters.
        const std::string ending = dropFirst(before(t, "IS "), 1);
        const bool hyphen = startsWith(t, "-");
        if (!endsWith(w, "e") && startsWith(t, "-IS ")) set(dropLast(w, 2), 3);
        if (endsWith(w, "e") && startsWith(t, "-IS ")) set(dropLast(w, 1), 3);
        if (!hyphen) set(properCase(before(t, "IS ")), 3);
        if (endsWith(w, "o") && hyphen) set(properCase(dropLast(w, 1) + std::string(ending)), 3);
        if (!endsWith(w, "e") && !endsWith(w, "o") && hyphen)
            set(properCase(dropLast(w, 2) + std::string(ending)), 3);
        if (isOneOf(w, {"Mater", "Pater", "Frater"})) set(dropLast(w, 2) + "r", 3);
    }
    if (startsWith(t, "-US") && endsWith(w, "us")) set(dropLast(w, 2), 4);
    if (startsWith(t, "-US") && endsWith(w, "u")) set(dropLast(w, 1), 4);
    // A plural-only noun of the fourth declension ("Idus, -uum").
    if (startsWith(t, "-UUM") && endsWith(w, "us")) set(dropLast(w, 2), 4);
    // Iesus is entered with its real genitive, "IESU", which no rule above
    // reads; its declension is named here.
    if (w == "Iesus") set("Ies", 4);
    if (endsWith(w, "es") && contains(t, "EI ")) set(dropLast(w, 2), 5);
    return s;
}

// ---------------------------------------------------------------- noun table

namespace {

// Writes the noun table's cells: the stem followed by an ending, or a whole
// text.
struct NounCells {
    DeclensionTable& table;
    const std::string& stem;
    void end(Cell cell, std::string_view ending) {
        table.cells.set(cell, stem + std::string(ending));
    }
    void whole(Cell cell, std::string text) { table.cells.set(cell, std::move(text)); }
};

void firstDeclension(NounCells c, std::string_view w) {
    if (w == "Respublica") {
        const std::string& s = c.stem;
        c.whole(Cell::NomSg, "Res" + s + "-a");
        c.whole(Cell::VocSg, "Res" + s + "-a");
        c.whole(Cell::AccSg, "Rem" + s + "-a-m");
        c.whole(Cell::GenSg, "Rei" + s + "-a-e");
        c.whole(Cell::DatSg, "Rei" + s + "-a-e");
        c.whole(Cell::AblSg, "Re" + s + "-a");
        c.whole(Cell::NomPl, "Res" + s + "-a-e");
        c.whole(Cell::AccPl, "Res" + s + "-a-s");
        c.whole(Cell::GenPl, "Rerum" + s + "-a-rum");
        c.whole(Cell::DatPl, "Rebus" + s + "- -is");
        return;
    }
    if (endsWith(w, "a")) {
        c.end(Cell::NomSg, "-a");
        c.end(Cell::VocSg, "-a");
        c.end(Cell::AccSg, "-a-m");
        c.end(Cell::GenSg, w == "Familia" ? "-a-e  (-a-s)" : "-a-e");
        c.end(Cell::DatSg, "-a-e");
        c.end(Cell::AblSg, "-a");
    } else if (endsWith(w, "ae")) {
        c.table.noSingular = true;
    }
    c.end(Cell::NomPl, "-a-e");
    c.end(Cell::AccPl, "-a-s");
    c.end(Cell::GenPl, endsWithAny(w, {"cola", "gena"}) ? "-a-rum(- -um)" : "-a-rum");
    c.end(Cell::DatPl, isOneOf(w, {"Filia", "Dea", "Serva"}) ? "-a-bus" : "- -is");
}

void secondDeclension(NounCells c, std::string_view w) {
    if (isOneOf(w, {"Pelagus", "Virus", "Vulgus"})) {
        c.end(Cell::NomSg, "-u-s");
        c.end(Cell::VocSg, "-u-s");
        c.end(Cell::AccSg, "-u-s");
        c.end(Cell::GenSg, "- -i");
        c.end(Cell::DatSg, "-o");
        c.end(Cell::AblSg, "-o");
        c.table.noPlural = true;
        return;
    }
    const std::string word(w);
    if (endsWithAny(w, {"us", "r", "um"})) {
        const bool us = endsWith(w, "us");
        const bool um = endsWith(w, "um");
        if (us) {
            c.end(Cell::NomSg, "-u-s");
            c.end(Cell::VocSg, w == "Deus" ? "-u-s" : endsWith(w, "ius") ? "-e (- -)" : "-e");
        } else if (um) {
            c.end(Cell::NomSg, "-u-m");
            c.end(Cell::VocSg, "-u-m");
        } else {
            c.whole(Cell::NomSg, word);
            c.whole(Cell::VocSg, word);
        }
        c.end(Cell::AccSg, "-u-m");
        c.end(Cell::GenSg, endsWithAny(w, {"ius", "ium"}) ? "- -i  (- -)" : "- -i");
        c.end(Cell::DatSg, "-o");
        c.end(Cell::AblSg, "-o");
        if (w == "Deus")
            c.whole(Cell::NomPl, "De- -i / Dii / Di");
        else
            c.end(Cell::NomPl, um ? "-a" : "- -i");
        c.end(Cell::AccPl, um ? "-a" : "-o-s");
        // Compounds of vir ("Triumvir"); the headword "Vir" itself has a
        // capital and keeps the plain genitive.
        c.end(Cell::GenPl, endsWith(w, "vir") ? "-o-rum (-u-m)" : "-o-rum");
        if (w == "Deus")
            c.whole(Cell::DatPl, "De- -is / Diis / Dis");
        else
            c.end(Cell::DatPl, "- -is");
        return;
    }
    if (endsWith(w, "a") || endsWith(w, "i")) {
        const bool a = endsWith(w, "a");
        c.table.noSingular = true;
        c.end(Cell::NomPl, a ? "-a" : "-i");
        c.end(Cell::AccPl, a ? "-a" : "-o-s");
        c.end(Cell::GenPl, "-o-rum");
        c.end(Cell::DatPl, "- -is");
    }
}

bool isIStem(std::string_view w, std::string_view t) {
    if (endsWith(w, "is") && !isOneOf(w, {"Iuvenis", "Canis", "Sanguis", "Panis", "Senex", "Vates",
                                          "Volucris", "Cinis"}))
        return true;
    if (w == "Moenia") return true;
    if (endsWithAny(w, {"ns", "bs", "rs", "rx", "e", "ar", "al"})) return true;
    if (isOneOf(w, {"Nox", "Nix", "Mus", "Mas"})) return true;
    return endsWith(w, "es") && startsWith(t, "-IS") && w != "Vates";
}

void thirdDeclension(NounCells c, std::string_view w, std::string_view t) {
    const std::string word(w);
    if (isIStem(w, t)) {
        if (endsWithAny(w, {"is", "es", "ns", "bs", "rs", "rx"}) ||
            isOneOf(w, {"Nix", "Nox", "Mus", "Mas"})) {
            if (endsWith(w, "bs"))
                c.end(Cell::NomSg, "- -s");
            else if (endsWith(w, "is"))
                c.end(Cell::NomSg, "-i-s");
            else if (endsWith(w, "es"))
                c.end(Cell::NomSg, "-e-s");
            else
                c.whole(Cell::NomSg, word);
            c.whole(Cell::VocSg, c.table.cells.text(Cell::NomSg));
            const bool im = isOneOf(w, {"Vis", "Sitis", "Tussis"});
            const bool both =
                isOneOf(w, {"Navis", "Clavis", "Turris", "Febris", "Puppis", "Securis"});
            c.end(Cell::AccSg, im ? "-i-m" : both ? "-e-m  (-i-m)" : "-e-m");
            c.end(Cell::AblSg, im ? "-i" : both ? "-e  (-i)" : "-e");
            if (w == "Vis") {
                c.whole(Cell::NomPl, "Vir-e-s");
                c.whole(Cell::AccPl, "Vir-e-s");
            } else {
                c.end(Cell::NomPl, "-e-s");
                c.end(Cell::AccPl, "-e-s  (-i-s)");
            }
        } else {
            for (Cell cell : {Cell::NomSg, Cell::VocSg, Cell::AccSg}) {
                if (endsWith(w, "e"))
                    c.end(cell, "-e");
                else
                    c.whole(cell, word);
            }
            c.end(Cell::AblSg, "-i");
            c.end(Cell::NomPl, "-i-a");
            c.end(Cell::AccPl, "-i-a");
        }
        c.end(Cell::GenSg, "-i-s");
        c.end(Cell::DatSg, "-i");
        if (w == "Vis") {
            c.whole(Cell::GenPl, "Vir-i-um");
            c.whole(Cell::DatPl, "Vir-i-bus");
        } else {
            c.end(Cell::GenPl, "-i-um");
            c.end(Cell::DatPl, "-i-bus");
        }
        if (w == "Moenia") c.table.noSingular = true;
    } else {
        const bool neuter = contains(t, "(N)");
        c.whole(Cell::NomSg, word);
        c.whole(Cell::VocSg, word);
        if (neuter)
            c.whole(Cell::AccSg, word);
        else
            c.end(Cell::AccSg, "-e-m");
        c.end(Cell::GenSg, "-i-s");
        c.end(Cell::DatSg, "- -i");
        c.end(Cell::AblSg, "-e");
        if (w == "Iuppiter" && !neuter) {
            // A god's name: no plural. The panel says so rather than four
            // empty cells.
            c.table.noPlural = true;
        } else {
            c.end(Cell::NomPl, neuter ? "- -a" : "-e-s");
            c.end(Cell::AccPl, neuter ? "- -a" : "-e-s");
            if (w == "Bos") {
                c.whole(Cell::GenPl, "Bo - -um");
                c.whole(Cell::DatPl, "Bu - -bus");
            } else {
                c.end(Cell::GenPl, "- -um");
                c.end(Cell::DatPl, "-i-bus");
            }
        }
    }
    if (w == "Maiores") c.table.noSingular = true;
}

void fourthDeclension(NounCells c, std::string_view w, std::string_view t) {
    if (startsWith(t, "-UUM")) {
        c.table.noSingular = true;
        c.end(Cell::NomPl, "-u-s");
        c.end(Cell::AccPl, "-u-s");
        c.end(Cell::GenPl, "-u-um");
        c.end(Cell::DatPl, "-i-bus");
        return;
    }
    if (w == "Iesus") {
        c.end(Cell::NomSg, "-u-s");
        c.end(Cell::VocSg, "-u");
        c.end(Cell::AccSg, "-u-m");
        c.end(Cell::GenSg, "-u");
        c.end(Cell::DatSg, "-u");
        c.end(Cell::AblSg, "-u");
        c.table.noPlural = true;
        return;
    }
    if (w == "Domus") {
        c.end(Cell::NomSg, "-u-s");
        c.end(Cell::VocSg, "-u-s");
        c.end(Cell::AccSg, "-u-m");
        c.end(Cell::GenSg, "-u-s (- -i)");
        c.end(Cell::DatSg, "-u-i (-o)");
        c.end(Cell::AblSg, "-u (-o)");
        c.end(Cell::NomPl, "-u-s");
        c.end(Cell::AccPl, "-u-s (-o-s)");
        c.end(Cell::GenPl, "-u-um (-o-rum)");
        c.end(Cell::DatPl, "i-bus");
        return;
    }
    if (endsWith(w, "us")) {
        c.end(Cell::NomSg, "-u-s");
        c.end(Cell::VocSg, "-u-s");
        c.end(Cell::AccSg, "-u-m");
        c.end(Cell::NomPl, "-u-s");
        c.end(Cell::AccPl, "-u-s");
    } else if (endsWith(w, "u")) {
        c.end(Cell::NomSg, "-u");
        c.end(Cell::VocSg, "-u");
        c.end(Cell::AccSg, "-u");
        c.end(Cell::NomPl, "-u-a");
        c.end(Cell::AccPl, "-u-a");
    }
    c.end(Cell::GenSg, "-u-s");
    c.end(Cell::DatSg, "-u-i (-u)");
    c.end(Cell::AblSg, "-u");
    c.end(Cell::GenPl, "-u-um");
    if (isOneOf(w, {"Acus", "Arcus", "Partus", "Quercus", "Tribus"}))
        c.end(Cell::DatPl, "-u-bus");
    else if (isOneOf(w, {"Artus", "Lacus", "Portus", "Specus", "Genu"}))
        c.end(Cell::DatPl, "-i-bus (-u-bus)");
    else
        c.end(Cell::DatPl, "-i-bus");
}

void fifthDeclension(NounCells c) {
    c.end(Cell::NomSg, "-e-s");
    c.end(Cell::VocSg, "-e-s");
    c.end(Cell::AccSg, "-e-m");
    c.end(Cell::GenSg, "-e-i");
    c.end(Cell::DatSg, "-e-i");
    c.end(Cell::AblSg, "-e");
    c.end(Cell::NomPl, "-e-s");
    c.end(Cell::AccPl, "-e-s");
    c.end(Cell::GenPl, "-e-rum");
    c.end(Cell::DatPl, "-e-bus");
}

}  // namespace

DeclensionTable nounTable(std::string_view w, std::string_view t) {
    DeclensionTable table;
    const NounStem s = nounTableStem(w, t);
    // A stem rule that leaves nothing of the word gives no table at all.
    if (s.stem.empty()) return table;
    NounCells cells{table, s.stem};
    switch (s.declension) {
        case 1:
            firstDeclension(cells, w);
            break;
        case 2:
            secondDeclension(cells, w);
            break;
        case 3:
            thirdDeclension(cells, w, t);
            break;
        case 4:
            fourthDeclension(cells, w, t);
            break;
        case 5:
            fifthDeclension(cells);
            break;
        default:
            break;
    }
    return table;
}

// ----------------------------------------------------------- adjective table

namespace {

// Three endings in a row are masculine / feminine / neuter.
struct AdjectiveCells {
    DeclensionTable& table;
    std::string stem;
    void end3(Cell cell, std::string_view m, std::string_view f, std::string_view n) {
        table.cells.set(Column::First, cell, stem + std::string(m));
        table.cells.set(Column::Feminine, cell, stem + std::string(f));
        table.cells.set(Column::Neuter, cell, stem + std::string(n));
    }
    void end(Column column, Cell cell, std::string_view ending) {
        table.cells.set(column, cell, stem + std::string(ending));
    }
    void whole(Column column, Cell cell, std::string text) {
        table.cells.set(column, cell, std::move(text));
    }
};

// Comparatives: in "-ior", and "Minor", whose neuter is "Minus" all the same.
bool isComparative(std::string_view w) {
    return endsWith(w, "ior") || w == "Minor";
}

bool isSecondClass(std::string_view w, std::string_view t, std::string_view classCaption) {
    if (isComparative(w)) return true;
    if (isOneOf(w, {"Tres", "Par", "Vetus", "Puber", "Locuples", "Memor", "Dives", "Complures",
                    "Ales"}))
        return true;
    if (startsWith(t, "-E") && !startsWith(t, "-EI") && !startsWith(t, "-ER") &&
        !startsWith(t, "-ES"))
        return true;
    const bool adjective = startsWith(classCaption, "Adj");
    if (adjective && endsWithAny(w, {"ns", "ps", "rs", "x"})) return true;
    return adjective && endsWith(w, "er") && contains(takeFirst(t, 12), "IS");
}

bool isFirstClass(std::string_view w, std::string_view t) {
    if (isOneOf(takeFirst(t, 4),
                {"-A,-", "-A,U", "-A-U", "A-UM", "-TRA", "-ERA", "-GRA", "CHRA", "-CRA", "-BRA"}))
        return true;
    if (startsWith(t, "-CHRA") || startsWith(t, "-AE,-A")) return true;
    return isOneOf(
        w, {"Prosper", "Unus", "Duo", "Ambo", "Alter", "Alius", "Uter", "Neuter", "Uterque"});
}

void firstClass(AdjectiveCells& c, std::string_view w, std::string_view t) {
    const bool us = endsWith(w, "us");
    const bool r = !us && endsWith(w, "r");
    if (us)
        c.stem = dropLast(w, 2);
    else if (r)
        c.stem = startsWith(t, "-TRA") || startsWith(t, "-GRA") || startsWith(t, "CHRA") ||
                         startsWith(t, "-CRA") || startsWith(t, "-BRA") || startsWith(t, "-CHRA")
                     ? dropLast(w, 2) + "r"
                     : std::string(w);
    else if (startsWith(t, "-AE,-A"))
        c.stem = dropLast(w, 1);
    // Nothing of the word to build on: only the heading.
    if (c.stem.empty()) return;
    if (us) {
        c.end3(Cell::NomSg, "us", "a", "um");
        c.end3(Cell::VocSg, "e", "a", "um");
        if (w == "Meus") c.whole(Column::First, Cell::VocSg, "Mi");
    } else if (r) {
        c.end3(Cell::NomSg, "", "a", "um");
        c.end3(Cell::VocSg, "", "a", "um");
        c.whole(Column::First, Cell::NomSg, std::string(w));
        c.whole(Column::First, Cell::VocSg, std::string(w));
    }
    c.end3(Cell::AccSg, "um", "am", "um");
    c.end3(Cell::GenSg, "i", "ae", "i");
    c.end3(Cell::DatSg, "o", "ae", "o");
    c.end3(Cell::AblSg, "o", "a", "o");
    c.end3(Cell::NomPl, "i", "ae", "a");
    c.end3(Cell::AccPl, "os", "as", "a");
    c.end3(Cell::GenPl, "orum", "arum", "orum");
    c.end3(Cell::DatPl, "is", "is", "is");
    if (startsWith(t, "-AE,-A")) c.table.noSingular = true;
    if (w == "Unus") c.table.noPlural = true;
}

bool isOneForm(std::string_view w) {
    return endsWithAny(w, {"r", "ns", "x", "rs", "ps"}) ||
           isOneOf(w, {"Vetus", "Dives", "Complures", "Locuples", "Memor", "Ales"});
}

std::string oneFormStem(std::string_view w) {
    if (isComparative(w) || isOneOf(w, {"Par", "Celer", "Puber", "Pauper", "Memor"}))
        return std::string(w);
    if (endsWithAny(w, {"ox", "ix", "ax"})) return dropLast(w, 1) + "c";
    if (endsWith(w, "ex")) return dropLast(w, 2) + "ic";
    if (w == "Praeceps") return "Praecipit";
    if (endsWith(w, "ps")) return dropLast(w, 3) + "ip";
    if (endsWith(w, "rs")) return dropLast(w, 1) + "t";
    if (w == "Dives") return "Divit";
    if (w == "Ales") return "Alit";
    if (w == "Vetus") return "Veter";
    if (w == "Locuples") return "Locuplet";
    if (endsWith(w, "ns")) return dropLast(w, 1) + "t";
    return dropLast(w, 2) + "r";
}

void secondClass(AdjectiveCells& c, std::string_view w) {
    const std::string word(w);
    const bool oneForm = isOneForm(w);
    c.stem = oneForm ? oneFormStem(w) : dropLast(w, 2);
    if (c.stem.empty()) return;
    if (oneForm) {
        const bool same = endsWithAny(w, {"ns", "ps", "rs", "x"}) ||
                          isOneOf(w, {"Par", "Locuples", "Puber", "Dives", "Memor", "Vetus",
                                      "Pauper", "Princeps", "Ales"});
        const bool comparative = isComparative(w);
        for (Cell cell : {Cell::NomSg, Cell::VocSg}) {
            c.whole(Column::First, cell, word);
            if (same || comparative)
                c.whole(Column::Feminine, cell, word);
            else
                c.end(Column::Feminine, cell, "is");
        }
        for (Cell cell : {Cell::NomSg, Cell::VocSg, Cell::AccSg}) {
            if (same)
                c.whole(Column::Neuter, cell, word);
            else if (comparative)
                c.whole(Column::Neuter, cell, dropLast(w, 2) + "us");
            else
                c.end(Column::Neuter, cell, "e");
        }
        c.end(Column::First, Cell::AccSg, "em");
        c.end(Column::Feminine, Cell::AccSg, "em");
    } else if (endsWith(w, "is")) {
        c.end3(Cell::NomSg, "is", "is", "e");
        c.end3(Cell::VocSg, "is", "is", "e");
        c.end3(Cell::AccSg, "em", "em", "e");
    }
    // Comparatives and a few others keep the consonant-stem endings.
    const bool x =
        isComparative(w) || isOneOf(w, {"Puber", "Dives", "Princeps", "Vetus", "Pauper", "Ales"});
    c.end3(Cell::GenSg, "is", "is", "is");
    c.end3(Cell::DatSg, "i", "i", "i");
    if (x)
        c.end3(Cell::AblSg, "e", "e", "e");
    else if (endsWith(w, "ns"))
        c.end3(Cell::AblSg, "i  (e)", "i  (e)", "i  (e)");
    else
        c.end3(Cell::AblSg, "i", "i", "i");
    c.end3(Cell::NomPl, "es", "es", x ? "a" : "ia");
    c.end3(Cell::AccPl, "es", "es", x ? "a" : "ia");
    c.end3(Cell::GenPl, x ? "um" : "ium", x ? "um" : "ium", x ? "um" : "ium");
    c.end3(Cell::DatPl, "ibus", "ibus", "ibus");
}

}  // namespace

std::string adjectiveHeadword(std::string_view headword) {
    return headword == "Pubes" ? std::string("Puber") : std::string(headword);
}

DeclensionTable adjectiveTable(std::string_view w, std::string_view t,
                               std::string_view classCaption) {
    DeclensionTable table;
    AdjectiveCells c{table, {}};
    if (isSecondClass(w, t, classCaption))
        secondClass(c, w);
    else if (isFirstClass(w, t))
        firstClass(c, w, t);
    else
        return table;
    if (isOneOf(
            w, {"Totus", "Unus", "Alter", "Ullus", "Nullus", "Solus", "Neuter", "Uter", "Alius"}) &&
        !c.stem.empty()) {
        c.end3(Cell::GenSg, "ius", "ius", "ius");
        c.end3(Cell::DatSg, "i", "i", "i");
    }
    // Numerals of the plural only: their own endings, nothing in the singular.
    if (isOneOf(w, {"Ambo", "Duo"})) {
        table = DeclensionTable{};
        c.stem = dropLast(w, 1);
        c.end3(Cell::NomPl, "o", "ae", "o");
        c.end3(Cell::AccPl, "os", "as", "o");
        c.end3(Cell::GenPl, "orum", "arum", "orum");
        c.end3(Cell::DatPl, "obus", "abus", "obus");
        table.noSingular = true;
    } else if (w == "Complures") {
        table = DeclensionTable{};
        c.stem = "Complur";
        c.end3(Cell::NomPl, "es", "es", "a");
        c.end3(Cell::AccPl, "es", "es", "a");
        c.end3(Cell::GenPl, "ium", "ium", "ium");
        c.end3(Cell::DatPl, "ibus", "ibus", "ibus");
        table.noSingular = true;
    } else if (w == "Tres") {
        table.noSingular = true;
        for (Column column : nominal::kAllColumns)
            for (Cell cell : nominal::kSingularCells) table.cells.clear(column, cell);
    }
    return table;
}

// ------------------------------------------------------------ pronoun tables

namespace {

struct Three {
    std::string m, f, n;
};

// Writes a pronoun's rows: whole forms, or a stem with endings and a suffix.
struct PronounCells {
    CaseTable& cells;
    void row(Cell cell, const Three& forms) {
        cells.set(Column::First, cell, forms.m);
        cells.set(Column::Feminine, cell, forms.f);
        cells.set(Column::Neuter, cell, forms.n);
    }
    void all(Cell cell, const std::string& form) { row(cell, {form, form, form}); }
};

Three join(std::string_view stem, const Three& endings, std::string_view suffix = {}) {
    auto one = [&](const std::string& e) { return std::string(stem) + e + std::string(suffix); };
    return {one(endings.m), one(endings.f), one(endings.n)};
}

struct GroupA {
    std::string_view h, stem, nominative, neuter;
};
constexpr GroupA kGroupA[] = {
    {"Iste", "Ist", "Iste", "Istud"},
    {"Ille", "Ill", "Ille", "Illud"},
    {"Ipse", "Ips", "Ipse", "Ipsum"},
    {"Alius", "Ali", "Alius", "Aliud"},
    {"Ullus", "Ull", "Ullus", "Ullum"},
    {"Nullus", "Null", "Nullus", "Nullum"},
    {"Nonnullus", "Nonnull", "Nonnullus", "Nonnullum"},
    {"Uter", "Utr", "Uter", "Utrum"},
    {"Neuter", "Neutr", "Neuter", "Neutrum"},
    {"Alter", "Alter", "Alter", "Alterum"},
};

struct Caption {
    std::string_view h, palabra;
};
constexpr Caption kPalabra[] = {
    {"Hic", "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Este, Esta, Esto)"},
    {"Iste", "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Ese, Esa, Eso)"},
    {"Ille", "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Aquel, Aquella, Aquello)"},
    {"Is", "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Él,Ella,Ello/ Este,-a,-o /Aquel,Aquella,-o)"},
    {"Idem", "PRONOMBRE-ADJETIVO DEMOSTRATIVO (El mismo, la misma, lo mismo)"},
    {"Ipse", "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Yo/Tú/Él mismo, Ella misma, ello mismo)"},
    {"Qui", "PRONOMBRE-ADJETIVO RELATIVO (Que/Quien/El cual, La cual, Lo cual)"},
    {"Quicumque", "PRONOMBRE-ADJETIVO RELATIVO-INDEFINIDO (Cualquiera que)"},
    {"Quis", "PRONOMBRE-ADJETIVO INTERROGATIVO (Quién, Cuál, Qué)"},
    {"Uter", "PRONOMBRE-ADJETIVO INTERROGATIVO (¿Cuál? -entre dos-)"},
    {"Alius", "PRONOMBRE-ADJETIVO INDEFINIDO (Otro, otra, otro)"},
    {"Ullus", "PRONOMBRE-ADJETIVO INDEFINIDO (Alguno, -a, algo)"},
    {"Nonnullus", "PRONOMBRE-ADJETIVO INDEFINIDO (Alguno, -a, algo)"},
    {"Nullus", "PRONOMBRE-ADJETIVO INDEFINIDO (Ninguno, -a, nada)"},
    {"Neuter", "PRONOMBRE-ADJETIVO INDEFINIDO (Ninguno,-a -entre dos-)"},
    {"Alter", "PRONOMBRE-ADJETIVO INDEFINIDO (Uno/otro, una/otra..-entre dos-)"},
    {"Quidam", "PRONOMBRE-ADJETIVO INDEFINIDO (alguno,-a/cierto,-a/...)"},
    {"Quilibet", "PRONOMBRE-ADJETIVO INDEFINIDO (Cualquiera)"},
    {"Quivis", "PRONOMBRE-ADJETIVO INDEFINIDO (Cualquiera)"},
    {"Quisquam", "PRONOMBRE-ADJETIVO INDEFINIDO (Alguno, cualquiera)"},
    {"Quisque", "PRONOMBRE-ADJETIVO INDEFINIDO (Cada, cada uno, -a)"},
    {"Aliquis", "PRONOMBRE-ADJETIVO INDEFINIDO (Alguien/Alguno, Alguna, Algo)"},
    {"Uterque", "PRONOMBRE-ADJETIVO INDEFINIDO (Uno y otro, los dos, ambos)"},
    {"Unusquisque", "PRONOMBRE-ADJETIVO INDEFINIDO (Cada uno, cada una, cada)"},
    {"Nemo", "PRON.INDEFINIDO NEGATIVO (nadie, ninguno /nada)"},
};

// The relative and interrogative and their compounds: "Qu", an ending and a
// suffix, with the fixed genitive and dative singular "Cuius" and "Cui".
void relative(PronounCells c, std::string_view suffix, bool interrogative) {
    const std::string k(suffix);
    c.row(Cell::NomSg,
          join("Qu", interrogative ? Three{"is", "ae", "id"} : Three{"i", "ae", "od"}, suffix));
    c.row(Cell::AccSg,
          join("Qu", interrogative ? Three{"em", "am", "id"} : Three{"em", "am", "od"}, suffix));
    c.all(Cell::GenSg, "Cuius" + k);
    c.all(Cell::DatSg, "Cui" + k);
    c.row(Cell::AblSg, join("Qu", {"o", "a", "o"}, suffix));
    c.row(Cell::NomPl, join("Qu", {"i", "ae", "ae"}, suffix));
    c.row(Cell::AccPl, join("Qu", {"os", "as", "ae"}, suffix));
    c.row(Cell::GenPl, join("Qu", {"orum", "arum", "orum"}, suffix));
    c.all(Cell::DatPl, "Qu" + std::string("ibus") + k);
}

}  // namespace

PronounTable pronounAdjectiveTable(std::string_view h) {
    PronounTable out;
    for (const auto& [word, palabra] : kPalabra)
        if (word == h) out.palabra = palabra;
    PronounCells c{out.cells};
    for (const auto& a : kGroupA) {
        if (a.h != h) continue;
        const std::string stem(a.stem), neuter(a.neuter);
        c.row(Cell::NomSg, {std::string(a.nominative), stem + "a", neuter});
        c.row(Cell::AccSg, {stem + "um", stem + "am", neuter});
        c.all(Cell::GenSg, stem + "ius");
        c.all(Cell::DatSg, stem + "i");
        c.row(Cell::AblSg, join(stem, {"o", "a", "o"}));
        c.row(Cell::NomPl, join(stem, {"i", "ae", "a"}));
        c.row(Cell::AccPl, join(stem, {"os", "as", "a"}));
        c.row(Cell::GenPl, join(stem, {"orum", "arum", "orum"}));
        c.all(Cell::DatPl, stem + "is");
        return out;
    }
    if (h == "Qui") relative(c, "", false);
    if (h == "Quicumque") relative(c, "cumque", false);
    if (h == "Quidam") relative(c, "dam", false);
    if (h == "Quilibet") relative(c, "libet", false);
    if (h == "Quivis") relative(c, "vis", false);
    if (h == "Quis") relative(c, "", true);
    if (h == "Quisquam") relative(c, "quam", true);
    if (h == "Quisque") relative(c, "que", true);
    if (h == "Aliquis") {
        c.row(Cell::NomSg, join("Aliqu", {"is", "a", "id"}));
        c.row(Cell::AccSg, join("Aliqu", {"em", "am", "id"}));
        c.all(Cell::GenSg, "Alicuius");
        c.all(Cell::DatSg, "Alicui");
        c.row(Cell::AblSg, join("Aliqu", {"o", "a", "o"}));
        c.row(Cell::NomPl, join("Aliqu", {"i", "ae", "a"}));
        c.row(Cell::AccPl, join("Aliqu", {"os", "as", "a"}));
        c.row(Cell::GenPl, join("Aliqu", {"orum", "arum", "orum"}));
        c.all(Cell::DatPl, "Aliquibus");
    } else if (h == "Uterque") {
        c.row(Cell::NomSg, {"Uterque", "Utraque", "Utrumque"});
        c.row(Cell::AccSg, {"Utrumque", "Utramque", "Utrumque"});
        c.all(Cell::GenSg, "Utriusque");
        c.all(Cell::DatSg, "Utrique");
        c.row(Cell::AblSg, join("Utr", {"o", "a", "o"}, "que"));
        c.row(Cell::NomPl, join("Utr", {"i", "ae", "a"}, "que"));
        c.row(Cell::AccPl, join("Utr", {"os", "as", "a"}, "que"));
        c.row(Cell::GenPl, join("Utr", {"orum", "arum", "orum"}, "que"));
        c.all(Cell::DatPl, "Utrisque");
    } else if (h == "Hic") {
        c.row(Cell::NomSg, {"Hic", "Haec", "Hoc"});
        c.row(Cell::AccSg, {"Hunc", "Hanc", "Hoc"});
        c.all(Cell::GenSg, "Huius");
        c.all(Cell::DatSg, "Huic");
        c.row(Cell::AblSg, {"Hoc", "Hac", "Hoc"});
        c.row(Cell::NomPl, {"Hi", "Hae", "Haec"});
        c.row(Cell::AccPl, {"Hos", "Has", "Haec"});
        c.row(Cell::GenPl, join("H", {"orum", "arum", "orum"}));
        c.all(Cell::DatPl, "His");
    } else if (h == "Is") {
        c.row(Cell::NomSg, {"Is", "Ea", "Id"});
        c.row(Cell::AccSg, {"Eum", "Eam", "Id"});
        c.all(Cell::GenSg, "Eius");
        c.all(Cell::DatSg, "Ei");
        c.row(Cell::AblSg, join("E", {"o", "a", "o"}));
        c.row(Cell::NomPl, join("E", {"i   (Ii)", "ae", "a"}));
        c.row(Cell::AccPl, join("E", {"os", "as", "a"}));
        c.row(Cell::GenPl, join("E", {"orum", "arum", "orum"}));
        c.all(Cell::DatPl, "Eis   (Iis)");
    } else if (h == "Idem") {
        c.row(Cell::NomSg, {"Idem", "Eadem", "Idem"});
        c.row(Cell::AccSg, {"Eundem", "Eandem", "Idem"});
        c.all(Cell::GenSg, "Eiusdem");
        c.all(Cell::DatSg, "Eidem");
        c.row(Cell::AblSg, {"Eodem", "Eadem", "Eodem"});
        c.row(Cell::NomPl, {"Eidem (Iidem)", "Eaedem", "Eadem"});
        c.row(Cell::AccPl, {"Eosdem", "Easdem", "Eadem"});
        c.row(Cell::GenPl, {"Eorundem", "Earundem", "Eorundem"});
        c.all(Cell::DatPl, "Eisdem (Iisdem)");
    } else if (h == "Nemo") {
        c.row(Cell::NomSg, {"Nemo", "Nemo", "Nihil"});
        c.row(Cell::AccSg, {"Neminem", "Neminem", "Nihil"});
        c.row(Cell::GenSg, {"Nullius", "Nullius", "Nullius  rei"});
        c.row(Cell::DatSg, {"Nemini", "Nemini", "Nulli  rei"});
        c.row(Cell::AblSg, {"Nullo", "Nullo", "Nulla  re"});
    } else if (h == "Unusquisque") {
        c.row(Cell::NomSg, {"Unusquisque", "Unaquaeque", "Unumquodque"});
        c.row(Cell::AccSg, {"Unumquemque", "Unamquamque", "Unumquodque"});
        c.all(Cell::GenSg, "Uniuscuiusque");
        c.all(Cell::DatSg, "Unicuique");
        c.row(Cell::AblSg, {"Unoquoque", "Unaquaque", "Unoquoque"});
    }
    return out;
}

PronounTable personalPronounTable(std::string_view h) {
    PronounTable out;
    struct Block {
        std::string_view palabra;
        std::array<std::string_view, nominal::kCellCount> forms;  // in kAllCells order
    };
    static constexpr Block kFirst{"PRONOMBRE PERSONAL DE 1ª PERSONA (yo, me, mí / nosotros, nos)",
                                  {"Ego / (Egomet)", " -", "Me", "Mei", "Mihi", "Me", "Nos", "Nos",
                                   "Nostrum / Nostri", "Nobis"}};
    static constexpr Block kSecond{"PRONOMBRE PERSONAL DE 2ª PERSONA (tú, te, tí / vosotros, vos)",
                                   {"Tu / (Tute)", "Tu", "Te / (Tete)", "Tui", "Tibi", "Te", "Vos",
                                    "Vos", "Vestrum / Vestri", "Vobis"}};
    static constexpr Block kReflexive{
        "PRONOMBRE REFLEXIVO (se, sí, él, ella, ello, ellas)",
        {" -", " -", "Se / (Sese)", "Sui", "Sibi", "Se / (Sese)", " -", "Se", "Sui", "Sibi / Se"}};
    const Block* block = nullptr;
    if (h == "Ego" || h == "Nos") block = &kFirst;
    if (h == "Tu" || h == "Vos") block = &kSecond;
    if (h == "Se") block = &kReflexive;
    if (!block) return out;
    out.palabra = block->palabra;
    for (std::size_t i = 0; i < nominal::kCellCount; ++i)
        out.cells.set(nominal::kAllCells[i], std::string(block->forms[i]));
    return out;
}

}  // namespace latin::dictionary
