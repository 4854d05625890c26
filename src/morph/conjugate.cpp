/*
 * Builds a verb's personal forms for a tense, mood and voice from tables that are read once. Rows
 * of the conjugations, the perfect endings and the irregular verbs are filed by owner and by a
 * tense, mood and voice slot, and cellOf builds each row's six cells on the verb's stems.
 * conjugate asks groupRefusal first. simpleForms then picks the present system (regular or
 * irregular rows), the shared active perfect rows, or the passive perfect, which joins a supine
 * participle to a form of sum. The periphrastic joins a future participle or a gerundive to sum in
 * the same way. Sum's forms come from conjugate itself, built once for every tense and mood.
 */
#include "morph/conjugate.hpp"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "morph/cell_spec.hpp"
#include "morph/table.hpp"
#include "morph/text.hpp"

namespace latin::morph {
namespace {

using detail::cellOf;
using detail::CellSpec;
using detail::cellSpec;
using detail::StemSet;
using RowSpec = std::array<CellSpec, 6>;

using std::string;
using std::string_view;

// ------------------------------------------------------------- the tables

constexpr std::array<std::pair<string_view, Tense>, 6> kTenseNames{{
    {"present", Tense::Present},
    {"imperfect", Tense::Imperfect},
    {"future", Tense::Future},
    {"perfect", Tense::Perfect},
    {"pluperfect", Tense::Pluperfect},
    {"future-perfect", Tense::FuturePerfect},
}};
constexpr std::array<std::pair<string_view, Mood>, 3> kMoodNames{{
    {"indicative", Mood::Indicative},
    {"subjunctive", Mood::Subjunctive},
    {"imperative", Mood::Imperative},
}};

// Searches the pairs in order for the text and returns the matching value. Text that matches no
// pair goes to the table's fail together with its row, so a misspelt tense or mood is reported
// against the row it came from.
template <class E, std::size_t N>
E named(const Table& t, const Table::Row& row, string_view text,
        const std::array<std::pair<string_view, E>, N>& names) {
    for (const auto& [name, value] : names)
        if (name == text) return value;
    t.fail(row, "unknown value " + string(text));
}

Voice voiceNamed(const Table& t, const Table::Row& row, string_view text) {
    if (text == "active") return Voice::Active;
    if (text == "passive") return Voice::Passive;
    t.fail(row, "unknown voice " + string(text));
}

// Reads the six person columns, 1sg to 3pl, in the order PersonForms keeps its persons, and parses
// each with cellSpec.
RowSpec rowSpec(const Table& t, const Table::Row& row) {
    static constexpr std::array<string_view, 6> kPersons{"1sg", "2sg", "3sg", "1pl", "2pl", "3pl"};
    RowSpec out;
    for (std::size_t i = 0; i < 6; ++i) out[i] = cellSpec(row[t.column(kPersons[i])]);
    return out;
}

// The rows of one owner (a conjugation, an irregular verb, the perfect), by
// tense, mood and voice: found by index, so that conjugating a tense looks up
// its owner once and builds no key.
std::size_t slotOf(Tense t, Mood m, Voice v) {
    // Tense is the outer index, then mood, then voice. Tense index 3, mood 1 and voice 1 give
    // (3*3+1)*2+1 = 21. The largest, 5, 2 and 1, give 35, the last of the 36 slots a RowTable
    // holds.
    return (static_cast<std::size_t>(t) * 3 + static_cast<std::size_t>(m)) * 2 +
           static_cast<std::size_t>(v);
}
using RowTable = std::array<std::optional<RowSpec>, 6 * 3 * 2>;
using Owners = std::map<string, RowTable, std::less<>>;

struct Tables {
    Owners rows;       // the conjugations (and their short imperatives), "perfect"
    Owners irregular;  // the irregular and defective verbs, by first part in small letters
    // For each compound tense and mood, the tense and mood of sum it is built with, read from
    // compound_tenses. perfectSystem looks the passive's auxiliary up here.
    std::map<std::pair<Tense, Mood>, std::pair<Tense, Mood>> compound;
};

// Files each row under the value of ownerColumn when one is given, and otherwise under the fixed
// owner. A table without a voice column is read as active. A later row with the same owner, tense,
// mood and voice replaces the earlier one.
void readRows(Owners& out, const char* table, const char* ownerColumn, const char* owner) {
    const Table& t = Table::named(table);
    const std::size_t ownerAt = ownerColumn ? t.column(ownerColumn) : 0;
    const auto voice = t.findColumn("voice");
    for (const auto& row : t.rows()) {
        RowTable& rows = out[ownerColumn ? string(row[ownerAt]) : string(owner)];
        rows[slotOf(named(t, row, row[t.column("tense")], kTenseNames),
                    named(t, row, row[t.column("mood")], kMoodNames),
                    voice ? voiceNamed(t, row, row[*voice]) : Voice::Active)] = rowSpec(t, row);
    }
}

const Tables& tables() {
    // Read once, never freed (see table.cpp).
    static const Tables* t = [] {
        auto* out = new Tables;
        readRows(out->rows, "conjugations", "conjugation", nullptr);
        readRows(out->rows, "perfect", nullptr, "perfect");
        readRows(out->irregular, "irregular", "verb", nullptr);
        const Table& c = Table::named("compound_tenses");
        for (const auto& row : c.rows())
            out->compound[{named(c, row, row[c.column("tense")], kTenseNames),
                           named(c, row, row[c.column("mood")], kMoodNames)}] = {
                named(c, row, row[c.column("sum-tense")], kTenseNames),
                named(c, row, row[c.column("sum-mood")], kMoodNames)};
        return out;
    }();
    return *t;
}

// Gives null both for an owner with no rows and for a slot no row filled, so callers treat a
// missing row as no forms, not as an error.
const RowSpec* rowIn(const Owners& owners, string_view owner, const TenseKey& k) {
    const auto found = owners.find(owner);
    if (found == owners.end()) return nullptr;
    const auto& row = found->second[slotOf(k.tense, k.mood, k.voice)];
    return row ? &*row : nullptr;
}
const RowSpec* rowOf(string_view owner, const TenseKey& k) {
    return rowIn(tables().rows, owner, k);
}
const RowSpec* irregularRowOf(string_view verb, const TenseKey& k) {
    return rowIn(tables().irregular, verb, k);
}

// The row a defective verb has of its own for a tense (inquam, aio, memini's
// imperative), by its first part in small letters.
const RowSpec* ownRow(const Verb& v, const TenseKey& k) {
    return irregularRowOf(lower(v.first()), k);
}

// ------------------------------------------------------------- building

PersonForms rowForms(const RowSpec& row, const StemSet& stems, string_view rule) {
    // All six cells are built on the same stems under the same rule name.
    PersonForms out;
    for (std::size_t i = 0; i < 6; ++i) out.persons[i] = cellOf(row[i], stems, rule);
    return out;
}

bool isFacio(string_view first) {
    // Compares case-sensitively: Facio itself, or any first part whose small letters end in facio,
    // which covers prefixed compounds.
    return first == "Facio" || first.ends_with("facio");
}

bool hasShortImperative(string_view first) {
    return inList(first, "short-imperative") || endsWithListed(first, "short-imperative-endings");
}

bool isPerfectSystem(Tense t) {
    return t == Tense::Perfect || t == Tense::Pluperfect || t == Tense::FuturePerfect;
}

// The regular conjugations' present system.
Conjugated regularPresent(const Verb& v, const TenseKey& k) {
    // The facio test runs before the empty-stem test, so a facio verb's passive present is refused
    // even when it has no stems.
    if (v.conjugation == Conjugation::ThirdIo && k.voice == Voice::Passive && isFacio(v.first()))
        return TenseRefusal::FacioInfectumPassive;
    PersonForms out;
    // Having no conjugation or no present stem gives six empty cells, not a refusal.
    if (v.conjugation == Conjugation::None || v.stems.present.empty()) return out;
    const string_view name = detail::tableName(v.conjugation);
    const RowSpec* row = rowOf(name, k);
    if (!row) return out;
    const StemSet stems{&v.stems.present, &v.stems.perfect, nullptr, {}};
    out = rowForms(*row, stems, "conjugation");
    // dic, duc, fac: the short imperative.
    const bool shortImperative =
        (v.conjugation == Conjugation::ThirdIo && isFacio(v.first())) ||
        (v.conjugation == Conjugation::Third && hasShortImperative(v.first()));
    // The ".short-imperative" owner is looked up for the same key. When it has a row, that row
    // replaces all six cells; when it has none, the ordinary row stays.
    if (shortImperative)
        if (const RowSpec* modifier = rowOf(string(name) + ".short-imperative", k))
            out = rowForms(*modifier, stems, "conjugation");
    return out;
}

Conjugated irregularPresent(const Verb& v, const TenseKey& k) {
    const bool passive = k.voice == Voice::Passive;
    // Malo's passive is refused before the passive-imperative test, and edo's passive goes to the
    // regular builder only after both tests.
    if (passive && v.group == VerbGroup::Malo) return TenseRefusal::IrregularNoPassive;
    if (passive && k.mood == Mood::Imperative && !available(v).passiveImperative)
        return TenseRefusal::NoPassiveImperative;
    // Edo's passive (editur, eduntur) is the third conjugation's.
    if (passive && v.group == VerbGroup::Edo) return regularPresent(v, k);
    const string_view name = detail::tableName(v.group);
    const RowSpec* row = name.empty() ? nullptr : irregularRowOf(name, k);
    if (!row) return PersonForms{};
    // The irregular rows name no stem, so only the verb's prefix, in capitals, goes into the
    // StemSet.
    return rowForms(*row, {nullptr, nullptr, nullptr, upper(v.prefix)}, "irregular");
}

// The participle of the perfect or the periphrastic (AMAT-US, AMAT-UR-US,
// AMA-ND-US) and a form of sum. The participle is written in the masculine
// of the person's number (amatus sum, amati sumus), or as asked (itum est).
string_view masculineOf(std::size_t person) {
    // Persons 0 to 2 are singular and take US; persons 3 to 5 are plural and take I.
    return person < 3 ? "US" : "I";
}

// Each form has the participle's first piece as stem, its later pieces as signs, then the ending,
// then every piece of one of sum's forms as auxiliary. For example, {"AMAT"}, "US" and SUM give
// AMAT.US + SUM. Sum's first form makes the usual form, and each further form adds one marked
// Alternative. When sum has no form, the cell stays empty but still carries the rule.
Cell compoundCell(const std::vector<string>& participle, const Cell& sum, string_view rule,
                  string_view ending) {
    Cell cell;
    cell.rule = rule;
    if (sum.empty()) return cell;
    Form form;
    form.add(Slot::Stem, participle.front());
    for (std::size_t i = 1; i < participle.size(); ++i) form.add(Slot::Sign, participle[i]);
    form.add(Slot::Ending, ending);
    const Form& aux = sum.forms.front();
    for (std::size_t i = 0; i < aux.size(); ++i) form.add(Slot::Auxiliary, aux[i].text);
    cell.forms.push_back(std::move(form));
    // The variants of sum's form (fuerunt, fuere) after the same participle.
    for (std::size_t s = 1; s < sum.forms.size(); ++s) {
        Form variant;
        variant.add(Slot::Stem, participle.front());
        for (std::size_t i = 1; i < participle.size(); ++i) variant.add(Slot::Sign, participle[i]);
        variant.add(Slot::Ending, ending);
        for (std::size_t i = 0; i < sum.forms[s].size(); ++i)
            variant.add(Slot::Auxiliary, sum.forms[s][i].text);
        variant.variant = Variant::Alternative;
        cell.forms.push_back(std::move(variant));
    }
    return cell;
}

const Verb& sumVerb() {
    // Sum is built by hand, once, and never freed, so sumForms can conjugate it like any other
    // verb. Its group sends its present system to the irregular sum rows, and its FU stem goes to
    // the perfect rows.
    static const Verb* sum = [] {
        auto* v = new Verb;
        v->parts = {"Sum", "Es", "Esse", "Fui"};
        v->group = VerbGroup::Sum;
        v->stems.perfect = {"FU"};
        v->stems.supine = {"FUT"};
        return v;
    }();
    return *sum;
}

// Sum's forms after a participle: its perfect's variants (fuerunt, fuere), but
// not forem beside essem, which the compound tenses do not take. Every compound
// tense asks for them, so they are built once, for every tense and mood.
const PersonForms& sumForms(const TenseKey& k) {
    // All 18 tense and mood pairs are conjugated in the active voice and the simple construction.
    // That path never calls sumForms, so this initialization does not re-enter itself. A pair that
    // yields a refusal or no row keeps empty cells. Outside the perfect system, each cell is cut
    // down to its first form.
    static const std::array<PersonForms, 6 * 3>* all = [] {
        auto* out = new std::array<PersonForms, 6 * 3>;
        for (std::size_t t = 0; t < 6; ++t)
            for (std::size_t m = 0; m < 3; ++m) {
                const TenseKey key{static_cast<Tense>(t), static_cast<Mood>(m), Voice::Active};
                const Conjugated c = conjugate(sumVerb(), key);
                const auto* forms = std::get_if<PersonForms>(&c);
                if (!forms) continue;
                PersonForms& sum = (*out)[t * 3 + m];
                sum = *forms;
                if (!isPerfectSystem(key.tense))
                    for (Cell& cell : sum.persons)
                        while (cell.forms.size() > 1) cell.forms.pop_back();
            }
        return out;
    }();
    // The voice is ignored and the index is tense*3+mood, so tense index 2 with mood index 1 reads
    // entry 7.
    return (*all)[static_cast<std::size_t>(k.tense) * 3 + static_cast<std::size_t>(k.mood)];
}

Conjugated perfectSystem(const Verb& v, const TenseKey& k) {
    if (k.voice == Voice::Passive) {
        // The compound lookup comes first, so a tense and mood with no compound entry gives empty
        // cells even for a verb that the supine test below would refuse.
        const auto found = tables().compound.find({k.tense, k.mood});
        if (found == tables().compound.end()) return PersonForms{};
        if (v.stems.noSupine || v.group == VerbGroup::Sum || v.group == VerbGroup::Prosum)
            return TenseRefusal::NoSupine;
        if (v.stems.supine.empty()) return PersonForms{};
        const PersonForms& sum = sumForms({found->second.first, found->second.second});
        PersonForms out;
        // Eo has only the impersonal passive, in the neuter: itum est.
        const bool impersonal = v.group == VerbGroup::Eo;
        for (std::size_t i = 0; i < 6; ++i) {
            // For eo, only the third person singular (index 2) is built, with the neuter UM; the
            // other five cells stay empty.
            if (impersonal && i != 2) continue;
            out.persons[i] = compoundCell({v.stems.supine.front()}, sum.persons[i],
                                          "perfect-passive", impersonal ? "UM" : masculineOf(i));
        }
        return out;
    }
    // The active perfect system takes the shared perfect rows, built on the verb's perfect stems
    // only.
    const RowSpec* row = rowOf("perfect", k);
    if (!row || v.stems.perfect.empty()) return PersonForms{};
    return rowForms(*row, {nullptr, &v.stems.perfect, nullptr, {}}, "perfect");
}

Conjugated periphrastic(const Verb& v, const TenseKey& k) {
    if (k.mood == Mood::Imperative) return TenseRefusal::PeriphrasticImperative;
    std::vector<string> participle;
    if (k.voice == Voice::Passive) {
        if (v.stems.noSupine || v.group == VerbGroup::Sum || v.group == VerbGroup::Prosum)
            return TenseRefusal::NoSupine;
        // Builds the gerundive. Eo gives its prefix with E.U.ND. A present stem ending in A or E
        // takes ND directly (AMA.ND). Any other stem takes E first, so stem P gives P.E.ND.
        if (v.group == VerbGroup::Eo) {
            participle = {upper(v.prefix) + "E", "U", "ND"};
        } else {
            if (v.stems.present.empty()) return PersonForms{};
            const string& p = v.stems.present.front();
            if (p.ends_with('A') || p.ends_with('E'))
                participle = {p, "ND"};
            else
                participle = {p, "E", "ND"};
        }
    } else {
        // The active takes the first future-active stem with UR; the person's masculine ending
        // follows it in compoundCell.
        const std::vector<string> future = futureActiveStems(v);
        if (future.empty()) return PersonForms{};
        participle = {future.front(), "UR"};
    }
    // Sum is taken in the asked tense and mood, in the active, for both voices.
    const PersonForms& sum = sumForms({k.tense, k.mood, Voice::Active});
    PersonForms out;
    for (std::size_t i = 0; i < 6; ++i)
        out.persons[i] =
            compoundCell(participle, sum.persons[i],
                         k.voice == Voice::Passive ? "periphrastic-passive" : "periphrastic-active",
                         masculineOf(i));
    return out;
}

}  // namespace

Availability available(const Verb& v) {
    // Starts with everything allowed and removes by group. passiveImperative is derived last, so
    // any group without a passive or without an imperative also lacks it. Eo keeps its passive.
    Availability a;
    a.active = v.group != VerbGroup::Deponent;
    switch (v.group) {
        case VerbGroup::Sum:
        case VerbGroup::Possum:
        case VerbGroup::Prosum:
        case VerbGroup::Volo:
        case VerbGroup::Nolo:
        case VerbGroup::Malo:
            a.passive = false;
            break;
        default:
            break;
    }
    if (v.group == VerbGroup::PerfectOnly || v.group == VerbGroup::OwnForms ||
        v.group == VerbGroup::Impersonal)
        a.passive = false;
    a.imperative = v.group != VerbGroup::Volo && v.group != VerbGroup::Malo &&
                   v.group != VerbGroup::Impersonal;
    a.passiveImperative = a.passive && a.imperative && v.group != VerbGroup::Eo &&
                          v.group != VerbGroup::Edo && v.group != VerbGroup::Fero;
    return a;
}

bool moodHasTense(Mood mood, Tense tense) {
    switch (mood) {
        case Mood::Indicative:
            return true;
        case Mood::Subjunctive:
            return tense != Tense::Future && tense != Tense::FuturePerfect;
        case Mood::Imperative:
            return tense == Tense::Present || tense == Tense::Future;
    }
    return false;
}

// For example, the periphrastic active of any tense gives Supine; in the simple construction, a
// passive pluperfect gives Supine and a passive present gives Present.
StemKind stemOf(const TenseKey& key, Construction construction) {
    if (construction == Construction::Periphrastic)
        return key.voice == Voice::Passive ? StemKind::Present : StemKind::Supine;
    if (!isPerfectSystem(key.tense)) return StemKind::Present;
    return key.voice == Voice::Active ? StemKind::Perfect : StemKind::Supine;
}

// The first matching test wins, in the order TenseRefusal lists them. So volo's passive imperative
// is refused as NoImperative, never as NoPassive.
std::optional<TenseRefusal> groupRefusal(const Verb& v, const TenseKey& k) {
    const bool passive = k.voice == Voice::Passive;
    const Availability has = available(v);
    if (k.mood == Mood::Imperative && !has.imperative) return TenseRefusal::NoImperative;
    if (!passive && !has.active) return TenseRefusal::DeponentActive;
    if (v.group == VerbGroup::Semideponent && passive && !isPerfectSystem(k.tense))
        return TenseRefusal::SemideponentInfectumPassive;
    if (v.group == VerbGroup::Semideponent && !passive && isPerfectSystem(k.tense))
        return TenseRefusal::SemideponentPerfectumActive;
    // Odi, memini, coepi: the perfect system only (and memini's own imperative).
    if (v.group == VerbGroup::PerfectOnly && !isPerfectSystem(k.tense) &&
        !(k.mood == Mood::Imperative && ownRow(v, k)))
        return TenseRefusal::DefectivePresentSystem;
    // Malo's passive is refused with its forms (IrregularNoPassive).
    if (passive && !has.passive && v.group != VerbGroup::Malo) return TenseRefusal::NoPassive;
    return std::nullopt;
}

namespace {

Conjugated simpleForms(const Verb& v, const TenseKey& k) {
    // A tense the mood lacks gives empty cells before any row is looked up.
    if (!moodHasTense(k.mood, k.tense)) return PersonForms{};
    // Inquam and aio have only the forms written for them; memini its imperative.
    if (v.group == VerbGroup::OwnForms ||
        (v.group == VerbGroup::PerfectOnly && k.mood == Mood::Imperative)) {
        const RowSpec* row = ownRow(v, k);
        // Own rows are built with an empty StemSet, so their cells hold whole forms.
        return row ? rowForms(*row, {}, "irregular") : PersonForms{};
    }
    if (isPerfectSystem(k.tense)) return perfectSystem(v, k);
    // Deponents, semideponents and impersonals share the regular present system; every other
    // group's present comes from the irregular rows.
    switch (v.group) {
        case VerbGroup::Regular:
        case VerbGroup::Deponent:
        case VerbGroup::Semideponent:
        case VerbGroup::Impersonal:
            return regularPresent(v, k);
        default:
            return irregularPresent(v, k);
    }
}

}  // namespace

Conjugated conjugate(const Verb& v, const TenseKey& k, Construction construction) {
    // Group refusals come first. Then the periphrastic imperative is refused before moodHasTense
    // is asked, so a periphrastic perfect imperative reports the refusal rather than empty cells.
    if (const auto refusal = groupRefusal(v, k)) return *refusal;
    Conjugated out;
    if (construction == Construction::Periphrastic) {
        if (k.mood == Mood::Imperative) return TenseRefusal::PeriphrasticImperative;
        if (!moodHasTense(k.mood, k.tense)) return PersonForms{};
        out = periphrastic(v, k);
    } else {
        out = simpleForms(v, k);
    }
    // An impersonal verb has the third person singular alone: licet, licebat.
    if (auto* forms = std::get_if<PersonForms>(&out); forms && v.group == VerbGroup::Impersonal)
        for (std::size_t i : {0, 1, 3, 4, 5}) forms->persons[i] = Cell{};
    return out;
}

}  // namespace latin::morph
