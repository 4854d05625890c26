/*
 * Turns enunciados into sheets of titled tables. wordOf splits the text at commas and sends four
 * or more forms to verbWord, fewer to nominalWord. Each asks the morphology engine for the forms
 * and the present layer for how the screens write and caption them. A noun or adjective gets a
 * singular and a plural table, with three gender columns or one; a verb gets one six-person table
 * per tense key. A refusal becomes the word's note, or, for one tense of a verb, that table's only
 * column heading.
 */
#include "core/worksheet/worksheet.hpp"

#include <array>
#include <utility>

#include "core/common/text.hpp"
#include "core/nominal/case_table.hpp"
#include "core/present/nominal.hpp"
#include "core/present/verbal.hpp"
#include "core/verbal/lesson_data.hpp"
#include "morph/conjugate.hpp"
#include "morph/declension.hpp"

namespace latin::worksheet {
namespace {

// The rows the noun screen shows: six cases in the singular; in the plural the vocative joins
// the nominative and the ablative the dative, as their forms are the same.
struct CaseRow {
    const char* label;
    Case grammaticalCase;
};
constexpr std::array<CaseRow, 6> kSingularRows{{{"Nominativo", Case::Nominative},
                                                {"Vocativo", Case::Vocative},
                                                {"Acusativo", Case::Accusative},
                                                {"Genitivo", Case::Genitive},
                                                {"Dativo", Case::Dative},
                                                {"Ablativo", Case::Ablative}}};
// A shared row reads only its first case, so "Dat. y Ablat." shows the dative plural.
constexpr std::array<CaseRow, 4> kPluralRows{{{"Nom. y Voc.", Case::Nominative},
                                              {"Acusativo", Case::Accusative},
                                              {"Genitivo", Case::Genitive},
                                              {"Dat. y Ablat.", Case::Dative}}};
// Indexed in numberTable with the same c as nominal::kAllColumns, column by column.
constexpr std::array<const char*, 3> kGenderNames{"Masculino", "Femenino", "Neutro"};
constexpr std::array<const char*, 6> kPersonNames{"1ª sing.", "2ª sing.", "3ª sing.",
                                                  "1ª pl.",   "2ª pl.",   "3ª pl."};

struct NamedTense {
    const char* name;
    Tense tense;
};
// The names parseTense accepts, each meaning the indicative active of its tense.
constexpr std::array<NamedTense, 6> kTenseNames{{{"presente", Tense::Present},
                                                 {"imperfecto", Tense::Imperfect},
                                                 {"futuro", Tense::Future},
                                                 {"perfecto", Tense::Perfect},
                                                 {"pluscuamperfecto", Tense::Pluperfect},
                                                 {"futuro-perfecto", Tense::FuturePerfect}}};

// Empty forms are skipped so no ", ," appears; the rest are proper-cased and joined with ", ".
std::string joinForms(const std::vector<std::string>& forms) {
    std::string out;
    for (const auto& f : forms) {
        if (f.empty()) continue;
        if (!out.empty()) out += ", ";
        out += properCase(f);
    }
    return out;
}

// The rows of one number, as the noun screen writes them (its own table of captions).
template <std::size_t N>
Table numberTable(const nominal::CaseTable& cells, bool genderColumns, Number number,
                  const std::array<CaseRow, N>& rows) {
    Table t;
    t.title = number == Number::Singular ? "Singular" : "Plural";
    // A word without three genders gets one unnamed column.
    const std::size_t columns = genderColumns ? 3 : 1;
    for (std::size_t c = 0; c < columns; ++c)
        t.columns.emplace_back(genderColumns ? kGenderNames[c] : "");
    for (const auto& r : rows) {
        Row row{r.label, {}};
        for (std::size_t c = 0; c < columns; ++c)
            row.cells.push_back(cells.text(nominal::kAllColumns[c],
                                           nominal::screenCell(r.grammaticalCase, number)));
        t.rows.push_back(std::move(row));
    }
    return t;
}

}  // namespace

std::vector<std::string> splitEnunciado(std::string_view text) {
    std::vector<std::string> forms;
    std::string current;
    // The comma appended flushes the last form like the others; forms are trimmed and empty ones
    // dropped, so "bonus, ,bona," gives two forms and empty text gives none.
    for (char c : std::string(text) + ",") {
        if (c == ',') {
            const std::string f = trim(current);
            if (!f.empty()) forms.push_back(f);
            current.clear();
        } else {
            current += c;
        }
    }
    return forms;
}

std::vector<TenseKey> defaultTenses() {
    std::vector<TenseKey> keys;
    // One key per entry of kTenses, each in the indicative active.
    for (Tense t : kTenses) keys.push_back({t, Mood::Indicative, Voice::Active});
    return keys;
}

std::optional<TenseKey> parseTense(std::string_view text) {
    for (const auto& n : kTenseNames)
        if (text == n.name) return TenseKey{n.tense, Mood::Indicative, Voice::Active};
    // Otherwise the text is read as a code and mapped by tenseKeyOfCode; anything else gives
    // nothing.
    if (const auto code = parseCode(text, false)) return tenseKeyOfCode(*code);
    return std::nullopt;
}

Word nominalWord(const std::vector<std::string>& forms, Degree degree) {
    std::array<std::string, 3> t{};
    // At most three forms reach the analysis; missing ones stay empty strings.
    for (std::size_t i = 0; i < forms.size() && i < t.size(); ++i) t[i] = forms[i];
    Word w;
    const auto analysed = morph::lemmaOf({t[0], t[1], t[2]});
    const auto* lemma = std::get_if<morph::Lemma>(&analysed);
    if (lemma) w.heading = joinForms({lemma->forms.begin(), lemma->forms.end()});
    // Falls back on the typed forms when there is no lemma or its forms join to nothing.
    if (w.heading.empty()) w.heading = joinForms(forms);
    // A refused word gets its note and no tables; a pronoun's note points to the pronoun screen
    // instead of the general refusal message.
    if (!lemma) {
        const auto refusal = std::get<morph::Refusal>(analysed);
        w.note = refusal == morph::Refusal::Pronoun
                     ? "Los pronombres se declinan en la pantalla de pronombres."
                     : present::refusalMessage(refusal);
        return w;
    }
    const present::NominalCaptions captions = present::captionsOf(*lemma);
    w.note = captions.palabra;
    if (!captions.declinacion.empty()) w.note += " — " + captions.declinacion;
    if (degree != Degree::Positive) {
        // The degree as the noun screen shows it: its message when the word forms it
        // otherwise (magis, maxime) or lacks it, else its own declension.
        if (const std::string m = present::degreeMessage(*lemma, degree); !m.empty()) {
            w.note += " — " + m;
            return w;
        }
        w.note +=
            degree == Degree::Comparative ? " — Comparativo de superioridad" : " — Superlativo";
    }
    // A failed declension leaves an empty CaseTable, so both tables still print, with empty cells.
    const auto paradigm = morph::decline(*lemma, degree);
    const nominal::CaseTable cells =
        !paradigm ? nominal::CaseTable{}
        : degree == Degree::Positive
            ? present::caseTable(*lemma, *paradigm, present::declensionView(*lemma))
            : present::caseTable(*lemma, *paradigm, present::CaseView::Degree);
    // Three gender columns only when the lemma has exactly three genders; otherwise one.
    const bool columns = lemma->genders.size() == 3;
    w.tables.push_back(numberTable(cells, columns, Number::Singular, kSingularRows));
    w.tables.push_back(numberTable(cells, columns, Number::Plural, kPluralRows));
    return w;
}

Word verbWord(const std::vector<std::string>& forms, const std::vector<TenseKey>& tenses,
              const verbal::LessonSource& lessons) {
    std::array<std::string, 5> t{};
    // Forms are normalized as the boxes hold them; a sixth and later form is ignored.
    for (std::size_t i = 0; i < forms.size() && i < t.size(); ++i) t[i] = normalizeBox(forms[i]);
    const morph::VerbOrRefusal analysed = morph::verb({t[0], t[1], t[2], t[3], t[4]});
    Word w;
    // The typed forms head the word so a refused verb still has a heading; a verb the engine
    // accepts is headed by its own parts instead.
    w.heading = joinForms(forms);
    const auto* verb = std::get_if<morph::Verb>(&analysed);
    if (!verb) {
        w.note = present::verbRefusalMessage(std::get<morph::VerbRefusal>(analysed));
        return w;
    }
    const morph::VerbEnunciado& e = verb->parts;
    w.heading = joinForms({e.first, e.second, e.third, e.fourth, e.fifth});
    w.note = present::classCaptions(*verb).conjugacion;
    for (const TenseKey& key : tenses) {
        Table table;
        // The title is the lessons' name for the tense's code, empty when the lessons have none.
        const auto name = lessons.tense(lessonCode(key));
        table.title = name ? name->nomen : "";
        table.columns = {""};
        std::array<std::string, 6> persons{};
        morph::Conjugated result = morph::TenseRefusal{};
        // A refusal for the verb's group takes precedence over conjugating; the default
        // TenseRefusal is overwritten on both branches.
        if (const auto refusal = morph::groupRefusal(*verb, key))
            result = *refusal;
        else
            result = morph::conjugate(*verb, key);
        if (const auto* forms = std::get_if<morph::PersonForms>(&result)) {
            for (std::size_t i = 0; i < persons.size(); ++i)
                persons[i] = present::personCell(*verb, forms->persons[i], i, key,
                                                 morph::Construction::Simple);
        } else {
            // The refusal text becomes the only column heading, and the six person rows keep empty
            // cells.
            table.columns = {
                present::tenseRefusalText(*verb, std::get<morph::TenseRefusal>(result)).message};
        }
        for (std::size_t i = 0; i < kPersonNames.size(); ++i)
            table.rows.push_back({kPersonNames[i], {persons[i]}});
        w.tables.push_back(std::move(table));
    }
    return w;
}

namespace {

// A verb's tables for four or five forms; a noun's or an adjective's for fewer.
Word wordOf(const std::string& enunciado, const std::vector<TenseKey>& tenses, Degree degree,
            const verbal::LessonSource& lessons) {
    const auto forms = splitEnunciado(enunciado);
    // Six or more forms also go to verbWord, which uses the first five.
    return forms.size() >= 4 ? verbWord(forms, tenses, lessons) : nominalWord(forms, degree);
}

}  // namespace

Sheet build(const std::vector<std::string>& enunciados, const std::vector<TenseKey>& tenses,
            const verbal::LessonSource& lessons) {
    Sheet sheet;
    // Every enunciado is built in the positive degree with the same tenses.
    for (const auto& e : enunciados)
        sheet.words.push_back(wordOf(e, tenses, Degree::Positive, lessons));
    return sheet;
}

Sheet build(const Request& request, const verbal::LessonSource& lessons) {
    // A request with no tenses uses defaultTenses(), the indicative active.
    const auto& tenses = request.tenses.empty() ? defaultTenses() : request.tenses;
    return Sheet{{wordOf(request.enunciado, tenses, request.degree, lessons)}};
}

}  // namespace latin::worksheet
