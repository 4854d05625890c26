/*
 * Builds every pronoun's paradigm from the pronouns table, whose rows each give one case and
 * number of a pronoun and its forms under each gender's column. It then derives the compounds
 * listed in pronoun_compounds from an already built pronoun by appending a suffix to each form.
 * Consecutive rows with the same name fill one pronoun, so a name whose rows are split by another
 * pronoun's rows starts a second entry. The result is read once into a static list, which
 * pronoun() searches by name.
 */
#include "morph/pronouns.hpp"

#include <stdexcept>
#include <string>

#include "morph/table.hpp"

namespace latin::morph {
namespace {

constexpr std::array<std::pair<std::string_view, Case>, 6> kCaseNames{{
    {"nominative", Case::Nominative},
    {"vocative", Case::Vocative},
    {"accusative", Case::Accusative},
    {"genitive", Case::Genitive},
    {"dative", Case::Dative},
    {"ablative", Case::Ablative},
}};

// A name that is not one of the six ends in Table::fail. That call throws, so the function never
// falls off its end.
Case caseNamed(const Table& t, const Table::Row& row, std::string_view name) {
    for (const auto& [n, c] : kCaseNames)
        if (n == name) return c;
    t.fail(row, "unknown case " + std::string(name));
}

// "Ego/Egomet:emphatic", "Mihi/Mi:rare": the forms of a cell, each whole.
InlineVector<Form, 4> formsOf(std::string_view text, const std::string& suffix = {}) {
    InlineVector<Form, 4> out;
    if (text == "-") return out;
    // The bound includes the size, so the text after the last slash, or a text without any slash,
    // is still taken as a form.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t slash = std::min(text.find('/', at), text.size());
        std::string_view one = text.substr(at, slash - at);
        at = slash + 1;
        Form f;
        f.variant = out.empty() ? Variant::Usual : Variant::Alternative;
        if (const auto colon = one.find(':'); colon != std::string_view::npos) {
            if (one.substr(colon + 1) == "emphatic") f.variant = Variant::Emphatic;
            if (one.substr(colon + 1) == "rare") f.variant = Variant::Rare;
            one = one.substr(0, colon);
        }
        std::string word(one);
        for (char& c : word)
            if (c == '_') c = ' ';
        f.add(Slot::Stem, word + suffix);
        out.push_back(std::move(f));
    }
    return out;
}

// For every gender, the vocative plural is set to the nominative plural and the ablative plural to
// the dative plural, replacing whatever the table wrote there.
void fillDefaults(Paradigm& p) {
    for (Gender g : p.genders()) {
        p.at(Case::Vocative, Number::Plural, g) = p.at(Case::Nominative, Number::Plural, g);
        p.at(Case::Ablative, Number::Plural, g) = p.at(Case::Dative, Number::Plural, g);
    }
}

std::string firstSpelling(const Paradigm& p, Case c, Gender g) {
    const Cell& cell = p.at(c, Number::Singular, g);
    return cell.empty() ? std::string() : cell.forms.front().spelling();
}

void nameEnunciado(Pronoun& x) {
    const Paradigm& p = x.paradigm;
    // Both forms come from the masculine singular, which is the only column a personal pronoun
    // has.
    if (x.personal || x.name == "nemo") {
        x.enunciado = {firstSpelling(p, Case::Nominative, Gender::Masculine),
                       firstSpelling(p, Case::Genitive, Gender::Masculine)};
        return;
    }
    // A gender whose nominative singular cell is empty is left out of the enunciado.
    for (Gender g : kGenders) {
        std::string n = firstSpelling(p, Case::Nominative, g);
        if (!n.empty()) x.enunciado.push_back(std::move(n));
    }
}

std::vector<Pronoun> readAll() {
    std::vector<Pronoun> out;
    const Table& t = Table::named("pronouns");
    const std::size_t name = t.column("pronoun"), cs = t.column("case"),
                      number = t.column("number");
    const std::array<std::size_t, 3> columns{t.column("masculine"), t.column("feminine"),
                                             t.column("neuter")};
    for (const auto& row : t.rows()) {
        // A new pronoun starts whenever the name differs from the previous row's name.
        if (out.empty() || out.back().name != row[name]) {
            Pronoun x;
            x.name = row[name];
            // A personal pronoun gets only the masculine gender, so its feminine and neuter
            // columns are never read.
            x.personal = x.name == "ego" || x.name == "tu" || x.name == "se";
            x.paradigm =
                Paradigm(x.personal ? std::vector<Gender>{Gender::Masculine}
                                    : std::vector<Gender>{kGenders.begin(), kGenders.end()});
            out.push_back(std::move(x));
        }
        Pronoun& x = out.back();
        const Case c = caseNamed(t, row, row[cs]);
        // Any number other than "plural" reads as singular.
        const Number n = row[number] == "plural" ? Number::Plural : Number::Singular;
        for (Gender g : x.paradigm.genders()) {
            Cell& cell = x.paradigm.at(c, n, g);
            cell.forms = formsOf(row[columns[indexOf(g)]]);
            cell.rule = x.name;
        }
    }
    // Defaults are filled before the compounds are built, so each compound copies a base that
    // already has its plural vocative and ablative.
    for (Pronoun& x : out) fillDefaults(x.paradigm);
    // The compounds: the base's forms with the suffix.
    const Table& compounds = Table::named("pronoun_compounds");
    const std::size_t cName = compounds.column("pronoun"), cBase = compounds.column("base"),
                      cSuffix = compounds.column("suffix");
    for (const auto& row : compounds.rows()) {
        const Pronoun* base = nullptr;
        // Compounds are appended to out as they are built, so a base may be an earlier compound.
        // When two pronouns share the name, the later one is chosen.
        for (const Pronoun& x : out)
            if (x.name == row[cBase]) base = &x;
        if (!base) compounds.fail(row, "no pronoun " + std::string(row[cBase]));
        Pronoun x;
        x.name = row[cName];
        x.paradigm = Paradigm(base->paradigm.genders());
        const std::string suffix(row[cSuffix]);
        for (Gender g : x.paradigm.genders())
            for (Number n : kNumbers)
                for (Case c : kCases) {
                    Cell& cell = x.paradigm.at(c, n, g);
                    cell.rule = x.name;
                    // Each form is taken by value before its last slot is extended, so the base's
                    // cell stays unchanged.
                    for (Form f : base->paradigm.at(c, n, g).forms) {
                        f.extendLast(suffix);
                        cell.forms.push_back(std::move(f));
                    }
                }
        out.push_back(std::move(x));
    }
    for (Pronoun& x : out) nameEnunciado(x);
    return out;
}

}  // namespace

const std::vector<Pronoun>& pronouns() {
    // Read once, never freed (see table.cpp).
    static const auto* all = new std::vector<Pronoun>(readAll());
    return *all;
}

// A linear scan that returns the first pronoun with the name.
const Pronoun* pronoun(std::string_view name) {
    for (const Pronoun& x : pronouns())
        if (x.name == name) return &x;
    return nullptr;
}

}  // namespace latin::morph
