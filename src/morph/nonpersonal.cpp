/*
 * Builds a verb's infinitives, participles, gerund, gerundive and supine from the "nonpersonal"
 * table. refusalOf first decides whether the verb's group has the form at all; nonPersonal then
 * finds the form's rows under the most specific owner that has them and fills each cell from the
 * verb's stems. declineNonPersonal turns the rows of a participle or gerundive into a full
 * three-gender paradigm, joining its stem to adjective endings. The parsed table and the two sets
 * of participle endings are each built once, on first use, and kept for the program's life.
 */
#include "morph/nonpersonal.hpp"

#include <map>
#include <string>

#include "morph/cell_spec.hpp"
#include "morph/declension.hpp"
#include "morph/lemma.hpp"
#include "morph/table.hpp"
#include "morph/text.hpp"

namespace latin::morph {
namespace {

using detail::CellSpec;
using detail::StemSet;
using std::string;
using std::string_view;

// formName indexes these arrays by the enumerators' underlying values, so their order must match
// that of NonPersonal and Tense.
constexpr std::array<string_view, 5> kKindNames{"infinitive", "participle", "gerund", "gerundive",
                                                "supine"};
constexpr std::array<string_view, 6> kTenseNames{"present", "imperfect",  "future",
                                                 "perfect", "pluperfect", "future-perfect"};

// Builds the key the table's "form" column holds: {Participle, Future, Active} gives
// "participle.future.active".
string formName(const VerbForm& f) {
    return string(kKindNames[static_cast<std::size_t>(f.kind)]) + "." +
           string(kTenseNames[static_cast<std::size_t>(f.tense)]) + "." +
           (f.voice == Voice::Active ? "active" : "passive");
}

using Rows = std::vector<CellSpec>;

// The rows of the table by owner, then form.
const std::map<string, std::map<string, Rows, std::less<>>, std::less<>>& rows() {
    // Read once, never freed (see table.cpp).
    static const auto* all = [] {
        // Owner, then form, then the row's cells; a "-" cell is skipped, so a form may have fewer
        // than four rows, and a later table row with the same owner and form replaces an earlier
        // one.
        auto* out = new std::map<string, std::map<string, Rows, std::less<>>, std::less<>>;
        const Table& t = Table::named("nonpersonal");
        const std::size_t owner = t.column("owner"), form = t.column("form");
        const std::array<std::size_t, 4> cells{t.column("row1"), t.column("row2"), t.column("row3"),
                                               t.column("row4")};
        for (const auto& row : t.rows()) {
            Rows r;
            for (std::size_t c : cells)
                if (row[c] != "-") r.push_back(detail::cellSpec(row[c]));
            (*out)[string(row[owner])][string(row[form])] = std::move(r);
        }
        return out;
    }();
    return *all;
}

// Null when the owner or its form is missing, so the caller can fall through to the next, more
// general owner.
const Rows* rowsOf(string_view owner, string_view form) {
    const auto& all = rows();
    const auto o = all.find(owner);
    if (o == all.end()) return nullptr;
    const auto f = o->second.find(form);
    return f == o->second.end() ? nullptr : &f->second;
}

// First forms are in proper case, so facio itself is tested as "Facio", while compounds such as
// Calefacio end in a lowercase "facio".
bool isFacio(string_view first) {
    return first == "Facio" || first.ends_with("facio");
}

// Sum, possum, prosum, volo, nolo and malo: no passive, no gerund, no supine.
bool lacksPassive(VerbGroup g) {
    // PerfectOnly, OwnForms and Impersonal count as lacking a passive too, and so every form
    // refusalOf bars on this test.
    switch (g) {
        case VerbGroup::Sum:
        case VerbGroup::Possum:
        case VerbGroup::Prosum:
        case VerbGroup::Volo:
        case VerbGroup::Nolo:
        case VerbGroup::Malo:
        case VerbGroup::PerfectOnly:
        case VerbGroup::OwnForms:
        case VerbGroup::Impersonal:
            return true;
        default:
            return false;
    }
}

// Tests run in order and the first that matches decides; nothing returned means the form exists.
std::optional<NonPersonalRefusal> refusalOf(const Verb& v, const VerbForm& f) {
    const bool passive = f.voice == Voice::Passive;
    const string_view first = v.first();
    switch (f.kind) {
        case NonPersonal::Infinitive:
            // A deponent has only its future active infinitive; asking for its present active
            // infinitive gives DeponentActive.
            if (v.group == VerbGroup::Deponent && !passive && f.tense != Tense::Future)
                return NonPersonalRefusal::DeponentActive;
            if (v.group == VerbGroup::Semideponent && passive && f.tense == Tense::Present)
                return NonPersonalRefusal::SemideponentPresentPassive;
            if (v.group == VerbGroup::Semideponent && !passive && f.tense == Tense::Perfect)
                return NonPersonalRefusal::SemideponentPerfectActive;
            // Only after the semideponent tests, so a semideponent's present passive is refused by
            // its own reason. A Fio verb is later spared NoFutureInfinitive even without a supine
            // stem.
            if (passive && lacksPassive(v.group)) return NonPersonalRefusal::NoPassive;
            // An impersonal verb has its present and perfect infinitives only (licere,
            // licuisse).
            if (!passive && f.tense == Tense::Future &&
                ((v.group != VerbGroup::Fio && v.stems.supine.empty()) ||
                 v.group == VerbGroup::Impersonal))
                return NonPersonalRefusal::NoFutureInfinitive;
            return std::nullopt;
        case NonPersonal::Participle:
            if (f.tense == Tense::Present) {
                // Of sum's compounds only absens and praesens; possum has potens.
                if ((v.group == VerbGroup::Sum && first != "Absum" && first != "Praesum") ||
                    v.group == VerbGroup::Prosum || v.group == VerbGroup::Malo ||
                    v.group == VerbGroup::PerfectOnly || v.group == VerbGroup::OwnForms ||
                    v.group == VerbGroup::Impersonal)
                    return NonPersonalRefusal::NoPresentParticiple;
                return std::nullopt;
            }
            // The only non-present active participle is the future one; within the Sum group only
            // Sum itself keeps it.
            if (f.voice == Voice::Active) {
                // Sum has futurus; its compounds, possum, volo and the others none here.
                if ((v.group == VerbGroup::Sum && first != "Sum") || v.group == VerbGroup::Possum ||
                    v.group == VerbGroup::Prosum || v.group == VerbGroup::Volo ||
                    v.group == VerbGroup::Nolo || v.group == VerbGroup::Malo ||
                    v.group == VerbGroup::Impersonal)
                    return NonPersonalRefusal::NoFutureParticiple;
                return std::nullopt;
            }
            // What remains are the passive participles, perfect and future.
            if (lacksPassive(v.group)) return NonPersonalRefusal::NoPassive;
            return std::nullopt;
        case NonPersonal::Gerund:
            if (lacksPassive(v.group)) return NonPersonalRefusal::NoGerund;
            return std::nullopt;
        case NonPersonal::Gerundive:
            if (lacksPassive(v.group)) return NonPersonalRefusal::NoPassive;
            return std::nullopt;
        case NonPersonal::Supine:
            if (lacksPassive(v.group)) return NonPersonalRefusal::NoSupine;
            return std::nullopt;
    }
    // Reached only with a kind outside the enumerators.
    return std::nullopt;
}

// Fio takes its active forms and its perfect from facio.
bool borrowedByFio(const VerbForm& f) {
    // Fio's infinitives and participles borrow in the active or the perfect: the perfect passive
    // infinitive is borrowed, the present passive infinitive is not.
    if (f.kind != NonPersonal::Infinitive && f.kind != NonPersonal::Participle) return false;
    return f.voice == Voice::Active || f.tense == Tense::Perfect;
}

// The endings a participle takes, as the adjectives' tables give them on an
// empty stem: bonus's for the forms in -us, the third declension's with the
// ablative in -i or -e for the present participle. The same for every verb,
// so declined once.
const Paradigm& participleEndings(bool present) {
    // Two lemmas with no stem or forms, declined for their endings alone: slot 0 by the
    // first-class paradigm, slot 1 by the second-class one with the present-participle modifier. A
    // failed decline leaves an empty Paradigm.
    static const std::array<const Paradigm*, 2> endings = [] {
        std::array<const Paradigm*, 2> out{};
        for (const bool third : {false, true}) {
            Lemma adjective;
            adjective.wordClass = WordClass::Adjective;
            adjective.genders = {Gender::Masculine, Gender::Feminine, Gender::Neuter};
            adjective.declension = third ? 3 : 1;
            if (third)
                adjective.paradigms = {"second-class", "present-participle"};
            else
                adjective.paradigms = {"first-class"};
            // Read once, never freed (see table.cpp).
            out[third ? 1 : 0] = new Paradigm(decline(adjective).value_or(Paradigm{}));
        }
        return out;
    }();
    return *endings[present ? 1 : 0];
}

}  // namespace

// Fourteen forms in display order; the gerundive is filed as a future passive and the gerund as a
// present active.
const std::vector<VerbForm>& verbForms() {
    static const auto* all = new std::vector<VerbForm>{
        {NonPersonal::Infinitive, Tense::Present, Voice::Active},
        {NonPersonal::Infinitive, Tense::Perfect, Voice::Active},
        {NonPersonal::Infinitive, Tense::Future, Voice::Active},
        {NonPersonal::Infinitive, Tense::Present, Voice::Passive},
        {NonPersonal::Infinitive, Tense::Perfect, Voice::Passive},
        {NonPersonal::Infinitive, Tense::Future, Voice::Passive},
        {NonPersonal::Participle, Tense::Present, Voice::Active},
        {NonPersonal::Participle, Tense::Perfect, Voice::Passive},
        {NonPersonal::Participle, Tense::Future, Voice::Active},
        {NonPersonal::Participle, Tense::Future, Voice::Passive},
        {NonPersonal::Gerund, Tense::Present, Voice::Active},
        {NonPersonal::Gerundive, Tense::Future, Voice::Passive},
        {NonPersonal::Supine, Tense::Present, Voice::Active},
        {NonPersonal::Supine, Tense::Present, Voice::Passive},
    };
    return *all;
}

// False when no row has a form, as when nonPersonal finds no owner with rows for the form.
bool NonPersonalForms::built() const {
    for (const Cell& c : rows)
        if (!c.empty()) return true;
    return false;
}

// A refusal comes back as Refusal; a form no table row covers comes back as an empty, unbuilt
// NonPersonalForms instead.
NonPersonalOrRefusal nonPersonal(const Verb& v, const VerbForm& f) {
    if (const auto refusal = refusalOf(v, f)) return *refusal;
    const string name = formName(f);
    // A row of its own by the first part ("=absum"), before the group's (volo, volas is no
    // form of volo, vis).
    const string first = "=" + lower(v.first());
    const bool facio = isFacio(v.first());
    const Rows* spec = nullptr;
    string prefix = upper(v.prefix);
    // The empty view stands for "not a facio verb" and is skipped; "regular" is the last resort.
    for (string_view owner :
         {string_view(first), facio ? string_view("facio") : string_view(),
          detail::tableName(v.group), detail::tableName(v.conjugation), string_view("regular")}) {
        if (owner.empty()) continue;
        if ((spec = rowsOf(owner, name))) {
            // A facio compound takes facio's rows, and its prefix becomes its first form less five
            // letters: Calefacio gives CALE, replacing the verb's own prefix.
            if (owner == "facio") prefix = upper(dropLast(v.first(), 5));
            break;
        }
    }
    NonPersonalForms out;
    if (!spec) return out;
    // The future active forms are built on their own stem where the verb has one
    // (moriturus beside mortuus).
    std::vector<string> future;
    // StemSet's third slot holds the supine stems, or, for a future active form, the future active
    // stems instead.
    const bool futureActive = f.tense == Tense::Future && f.voice == Voice::Active;
    if (futureActive) future = futureActiveStems(v);
    const StemSet stems{&v.stems.present, &v.stems.perfect,
                        futureActive ? &future : &v.stems.supine, prefix};
    for (const CellSpec& cell : *spec)
        out.rows.push_back(detail::cellOf(cell, stems, "nonpersonal"));
    // The present participle's nominative hides nt + s (amans < amant-s).
    if (f.kind == NonPersonal::Participle && f.tense == Tense::Present && !out.rows.empty())
        for (Form& form : out.rows.front().forms) form.note = "nt+s";
    // Marks Fio's forms that come from facio; false for every other verb.
    out.borrowed = v.group == VerbGroup::Fio && borrowedByFio(f);
    return out;
}

// Only participles and gerundives decline; anything else, a refusal, or fewer than two filled rows
// gives nothing.
std::optional<Paradigm> declineNonPersonal(const Verb& v, const VerbForm& f) {
    const bool participle = f.kind == NonPersonal::Participle;
    if (!participle && f.kind != NonPersonal::Gerundive) return std::nullopt;
    const auto built = nonPersonal(v, f);
    const auto* forms = std::get_if<NonPersonalForms>(&built);
    if (!forms || forms->rows.size() < 2 || forms->rows[0].empty() || forms->rows[1].empty())
        return std::nullopt;
    // The present participle takes its stem from the genitive row, because its nominative hides
    // the nt + s.
    const bool present = participle && f.tense == Tense::Present;
    // The stem the endings follow: the masculine nominative (or, for the present
    // participle, the genitive) without its ending: AMAT, AMAT-UR, AMA-ND, AMA-NT.
    const Form& base = forms->rows[present ? 1 : 0].forms.front();
    const Paradigm& endings = present ? participleEndings(true) : participleEndings(false);
    Paradigm out({Gender::Masculine, Gender::Feminine, Gender::Neuter});
    for (Case c : kCases)
        for (Number n : kNumbers)
            for (Gender g : kGenders) {
                Cell cell;
                cell.rule = "nonpersonal";
                // The present participle's nominative also serves as its vocative singular and
                // neuter accusative singular, taken whole from row 0 rather than built from stem
                // and ending.
                const bool nominative = present && n == Number::Singular &&
                                        (c == Case::Nominative || c == Case::Vocative ||
                                         (c == Case::Accusative && g == Gender::Neuter));
                if (nominative) {
                    cell.forms.push_back(forms->rows[0].forms.front());
                } else {
                    for (const Form& e : endings.at(c, n, g).forms) {
                        Form form;
                        // Keeps every part of the base but its last, its ending; written as i + 1
                        // < size, so an empty base adds nothing instead of wrapping.
                        for (std::size_t i = 0; i + 1 < base.size(); ++i)
                            form.add(base[i].slot, base[i].text);
                        string ending;
                        // The endings were declined on an empty stem, so only their non-stem parts
                        // make the ending.
                        for (std::size_t i = 0; i < e.size(); ++i)
                            if (e[i].slot != Slot::Stem) ending += e[i].text;
                        form.add(Slot::Ending, upper(ending));
                        form.variant = e.variant;
                        cell.forms.push_back(std::move(form));
                    }
                }
                out.at(c, n, g) = std::move(cell);
            }
    return out;
}

}  // namespace latin::morph
