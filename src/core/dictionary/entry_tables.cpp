/*
 * Chooses the declension table screens a dictionary entry opens and fills their cells.
 * tablesForEntry picks the screens from the entry's code and headword; nounTable and
 * adjectiveTable read the entry into a lemma through entryLemma and decline it with tableOf. The
 * pronoun tables take their forms from the pronoun module when it knows the headword, and
 * otherwise decline the pronominal adjectives as adjectives, with the Palabra captions kept in the
 * fixed lists here.
 */
#include "core/dictionary/entry_tables.hpp"

#include <algorithm>
#include <array>

#include "core/common/text.hpp"
#include "core/dictionary/enunciado_of.hpp"
#include "core/present/nominal.hpp"
#include "morph/declension.hpp"
#include "morph/pronouns.hpp"

namespace latin::dictionary {
namespace {

// Headwords that open the pronoun-adjective table, compared exactly (letter case included) with
// the headword as listed.
constexpr std::string_view kPronounAdjectives[] = {
    "Hic",   "Iste",     "Ille",    "Is",         "Ipse",   "Idem",      "Qui",
    "Quis",  "Aliquis",  "Nemo",    "Quicumque",  "Quidam", "Quilibet",  "Quivis",
    "Uter",  "Neuter",   "Uterque", "Alius",      "Nullus", "Nonnullus", "Ullus",
    "Alter", "Quisquam", "Quisque", "Unusquisque"};
// personalPronounTable maps these to three declined pronouns: Nos shares ego's forms and Vos
// shares tu's.
constexpr std::string_view kPersonalPronouns[] = {"Ego", "Nos", "Tu", "Vos", "Se"};

bool isOneOf(std::string_view word, const auto& words) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

struct Caption {
    std::string_view h, palabra;
};
// The Palabra caption of each pronoun-adjective headword; pronounAdjectiveTable only declines a
// headword the pronoun module lacks if it has a caption here.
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

// When decline gives nothing, the cells stay empty, but the number flags still follow the lemma.
DeclensionTable tableOf(const morph::Lemma& lemma, present::CaseView view) {
    DeclensionTable table;
    if (const auto p = morph::decline(lemma)) table.cells = present::caseTable(lemma, *p, view);
    // A plural-only word hides the singular panel, and a singular-only word hides the plural one.
    table.noSingular = lemma.numbers == morph::Numbers::PluralOnly;
    table.noPlural = lemma.numbers == morph::Numbers::SingularOnly;
    return table;
}

}  // namespace

// The rules are not exclusive: an entry matching several opens each table, in the order noun,
// adjective, pronoun-adjective, personal pronoun. Example: code 12 gives only kSustantivos, and
// code 23 "Hic" gives only kPronAdj.
std::vector<std::string> tablesForEntry(int code, std::string_view headword) {
    std::vector<std::string> out;
    if (code < 20) out.emplace_back(tables::kSustantivos);
    if (code == 21 || code == 22) out.emplace_back(tables::kAdjetivos);
    if (isOneOf(headword, kPronounAdjectives)) out.emplace_back(tables::kPronAdj);
    if (isOneOf(headword, kPersonalPronouns)) out.emplace_back(tables::kPronPers);
    return out;
}

std::string tableHeading(std::string_view enunciado) {
    // dropLast removes the closing colon: "Rosa, -ae (f):" becomes "ENUNCIADO: Rosa, -ae (f).".
    return "ENUNCIADO: " + dropLast(enunciado, 1) + ".";
}

std::string genderLine(std::string_view enunciado) {
    // The marks are compared in lower case as the caption writes them; "(m. y f.):" does not end
    // in "(f):", so the order of the checks does not matter.
    if (endsWith(enunciado, "(m):")) return "GÉNERO: masculino.";
    if (endsWith(enunciado, "(f):")) return "GÉNERO: femenino.";
    if (endsWith(enunciado, "(n):")) return "GÉNERO: neutro.";
    if (endsWith(enunciado, "(m. y f.):")) return "GÉNERO: masculino y femenino.";
    return {};
}

std::optional<morph::Lemma> entryLemma(const EntryTableSource& source) {
    // The reader gets the headword in capitals along with the stored text and code.
    const auto e = nominalEnunciadoOf({upper(source.headword), source.text, source.code});
    if (!e) return std::nullopt;
    auto lemma = morph::lemmaOf(*e);
    // lemmaOf returns a variant; any alternative other than a Lemma counts as unreadable.
    if (auto* found = std::get_if<morph::Lemma>(&lemma)) return std::move(*found);
    return std::nullopt;
}

DeclensionTable nounTable(const EntryTableSource& source) {
    const auto lemma = entryLemma(source);
    if (!lemma) return {};
    // Segmented forms ("Ros-a-m"), matching the noun screen.
    return tableOf(*lemma, present::CaseView::Segmented);
}

DeclensionTable adjectiveTable(const EntryTableSource& source) {
    const auto lemma = entryLemma(source);
    if (!lemma) return {};
    // The adjective chooses its own view through declensionView.
    return tableOf(*lemma, present::declensionView(*lemma));
}

std::string adjectiveHeadword(std::string_view headword) {
    return headword == "Pubes" ? std::string("Puber") : std::string(headword);
}

PronounTable pronounAdjectiveTable(const EntryTableSource& source) {
    PronounTable out;
    for (const auto& [word, palabra] : kPalabra)
        if (word == source.headword) out.palabra = palabra;
    // The pronoun lookup uses the lower-case headword; "Hic" is looked up as "hic".
    if (const morph::Pronoun* p = morph::pronoun(lower(source.headword))) {
        out.cells = present::pronounTable(*p);
    } else if (!out.palabra.empty()) {
        // The pronominal adjectives (alius, nullus, uter ...) are declined as
        // the adjectives they are.
        if (const auto lemma = entryLemma(source)) {
            // Whole forms, without segmentation, as the pronoun tables show them.
            out.cells = tableOf(*lemma, present::CaseView::Whole).cells;
            // The pronoun tables have no vocative.
            for (nominal::Column column : nominal::kAllColumns)
                out.cells.set(column, nominal::Cell::VocSg, "");
        }
    }
    return out;
}

PronounTable personalPronounTable(std::string_view h) {
    PronounTable out;
    // Stays null for any other headword, which leaves an empty caption and no cells.
    const char* name = nullptr;
    if (h == "Ego" || h == "Nos") {
        name = "ego";
        out.palabra = "PRONOMBRE PERSONAL DE 1ª PERSONA (yo, me, mí / nosotros, nos)";
    } else if (h == "Tu" || h == "Vos") {
        name = "tu";
        out.palabra = "PRONOMBRE PERSONAL DE 2ª PERSONA (tú, te, ti / vosotros, vos)";
    } else if (h == "Se") {
        name = "se";
        out.palabra = "PRONOMBRE REFLEXIVO (se, sí, él, ella, ello, ellas)";
    }
    // When the pronoun lookup fails, the caption is kept but the cells stay empty.
    if (name)
        if (const morph::Pronoun* p = morph::pronoun(name)) out.cells = present::pronounTable(*p);
    return out;
}

}  // namespace latin::dictionary
