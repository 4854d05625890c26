/*
 * Declines nouns and adjectives by named paradigms compiled once from the nouns and adjectives
 * tables, each paradigm a list of parsed rows. For the positive, decline applies the lemma's
 * paradigms in the lemma's order; for another degree it applies the degree paradigms with the
 * lemma's formation. Each paradigm first empties the cells it writes that another paradigm filled,
 * then appends one form per row to every gender the row names. Finally, the cells of a number the
 * lemma lacks are cleared, and where the lemma asks, the positive's neuter forms are marked rare.
 */
#include "morph/declension.hpp"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "morph/table.hpp"
#include "morph/text.hpp"

namespace latin::morph {
namespace {

// A token of a row's piece columns: no piece, an empty piece, or a text.
struct PieceToken {
    // None adds no piece, Empty adds a piece with no letters, and Text adds the view's letters.
    enum class Kind : std::uint8_t { None, Empty, Text };
    Kind kind = Kind::None;
    std::string_view text;
};

enum class StemToken : std::uint8_t {
    None,       // the cell has no form
    Stem,       // .  the lemma's stem (a degree's base)
    First,      // =  the first form, whole
    Second,     // =2 the second form, whole
    FirstLess,  // =~ the first form without its last letter
    StemLess,   // ~  the stem without its last letter
    Literal,    // a word
};

// Degree writes the formation's signs; DegreeIus writes them too but puts ius in place of the
// last.
enum class SignToken : std::uint8_t { None, Degree, DegreeIus, Literal };

// One row of a declension table, read once.
struct Row {
    Case grammaticalCase;
    Number number;
    // Uses bits 1, 2 and 4 as kGenderNames gives them, and 7 for all three. apply tests each
    // gender with 1u << indexOf(g).
    unsigned genders;  // bit per gender; all three for the noun tables
    Variant variant;
    StemToken stem;
    // Read only when stem is Literal, as the whole stem piece.
    std::string_view stemText;
    PieceToken theme;
    SignToken sign;
    std::vector<PieceToken> signPieces;  // the literal sign's pieces
    PieceToken ending;
    std::string_view note;
};

struct CompiledParadigm {
    std::string_view name;
    std::vector<Row> rows;
};

template <class E, std::size_t N>
E parseName(const Table& t, const Table::Row& row, std::string_view text,
            const std::array<std::pair<std::string_view, E>, N>& names) {
    for (const auto& [name, value] : names)
        if (name == text) return value;
    t.fail(row, "unknown value " + std::string(text));
}

constexpr std::array<std::pair<std::string_view, Case>, 6> kCaseNames{{
    {"nominative", Case::Nominative},
    {"vocative", Case::Vocative},
    {"accusative", Case::Accusative},
    {"genitive", Case::Genitive},
    {"dative", Case::Dative},
    {"ablative", Case::Ablative},
}};
constexpr std::array<std::pair<std::string_view, Number>, 2> kNumberNames{{
    {"singular", Number::Singular},
    {"plural", Number::Plural},
}};
constexpr std::array<std::pair<std::string_view, unsigned>, 4> kGenderNames{{
    {"masculine", 1u},
    {"feminine", 2u},
    {"neuter", 4u},
    {"*", 7u},
}};
constexpr std::array<std::pair<std::string_view, Variant>, 3> kVariantNames{{
    {"usual", Variant::Usual},
    {"alternative", Variant::Alternative},
    {"rare", Variant::Rare},
}};

// Only "-" and "_" are special; any other text, even an empty one, becomes a Text piece.
PieceToken pieceToken(std::string_view text) {
    if (text == "-") return {PieceToken::Kind::None, {}};
    if (text == "_") return {PieceToken::Kind::Empty, {}};
    return {PieceToken::Kind::Text, text};
}

Row compileRow(const Table& t, const Table::Row& r) {
    // A table without a column (the nouns' gender, sign and note) reads "-" there.
    auto field = [&](std::string_view heading) -> std::string_view {
        const auto column = t.findColumn(heading);
        return column ? r[*column] : std::string_view("-");
    };
    Row row{};
    row.grammaticalCase = parseName(t, r, field("case"), kCaseNames);
    row.number = parseName(t, r, field("number"), kNumberNames);
    const std::string_view gender = field("gender");
    row.genders = gender == "-" ? 7u : parseName(t, r, gender, kGenderNames);
    row.variant = parseName(t, r, field("variant"), kVariantNames);
    const std::string_view stem = field("stem");
    row.stemText = stem;
    if (stem == "none")
        row.stem = StemToken::None;
    else if (stem == ".")
        row.stem = StemToken::Stem;
    else if (stem == "=")
        row.stem = StemToken::First;
    else if (stem == "=2")
        row.stem = StemToken::Second;
    else if (stem == "=~")
        row.stem = StemToken::FirstLess;
    else if (stem == "~")
        row.stem = StemToken::StemLess;
    else
        row.stem = StemToken::Literal;
    row.theme = pieceToken(field("theme"));
    const std::string_view sign = field("sign");
    if (sign == "-") {
        row.sign = SignToken::None;
    } else if (sign == "*") {
        row.sign = SignToken::Degree;
    } else if (sign == "*ius") {
        row.sign = SignToken::DegreeIus;
    } else {
        row.sign = SignToken::Literal;
        // Splits at dots. For "ab.c", the dot at 2 gives "ab" and at becomes 3; no further dot is
        // found, so the end, 4, gives "c" and at becomes 5, which stops the loop. Because the test
        // is <=, a trailing dot yields a final Text piece with no letters.
        for (std::size_t at = 0; at <= sign.size();) {
            const std::size_t dot = std::min(sign.find('.', at), sign.size());
            row.signPieces.push_back(pieceToken(sign.substr(at, dot - at)));
            at = dot + 1;
        }
    }
    row.ending = pieceToken(field("ending"));
    const std::string_view note = field("note");
    row.note = note == "-" ? std::string_view{} : note;
    return row;
}

// Every paradigm of a table, its rows in order; the plural vocative and
// ablative copy the nominative and dative where the paradigm names only those.
std::map<std::string_view, CompiledParadigm, std::less<>> compile(const Table& t) {
    std::map<std::string_view, CompiledParadigm, std::less<>> out;
    const std::size_t name = t.column("paradigm");
    for (const auto& r : t.rows()) {
        // Rows join their paradigm in table order; operator[] creates the paradigm at its first
        // row.
        auto& p = out[r[name]];
        p.name = r[name];
        p.rows.push_back(compileRow(t, r));
    }
    for (auto& entry : out) {
        // A named reference, not a structured binding: clang 14 cannot capture one.
        CompiledParadigm& p = entry.second;
        auto names = [&](Case c) {
            for (const Row& row : p.rows)
                if (row.number == Number::Plural && row.grammaticalCase == c) return true;
            return false;
        };
        const bool vocative = names(Case::Vocative), ablative = names(Case::Ablative);
        // The copies are gathered apart and appended after the loop, because pushing into p.rows
        // while iterating it could invalidate the range being read. Each copy keeps every field of
        // its source except the case.
        std::vector<Row> copies;
        for (const Row& row : p.rows) {
            if (row.number != Number::Plural) continue;
            if (row.grammaticalCase == Case::Nominative && !vocative) {
                copies.push_back(row);
                copies.back().grammaticalCase = Case::Vocative;
            }
            if (row.grammaticalCase == Case::Dative && !ablative) {
                copies.push_back(row);
                copies.back().grammaticalCase = Case::Ablative;
            }
        }
        p.rows.insert(p.rows.end(), copies.begin(), copies.end());
    }
    return out;
}

struct Compiled {
    std::map<std::string_view, CompiledParadigm, std::less<>> nouns, adjectives;
};

const Compiled& compiled() {
    // Read once, never freed (see table.cpp).
    static const Compiled* c =
        new Compiled{compile(Table::named("nouns")), compile(Table::named("adjectives"))};
    return *c;
}

// The lemma's own word class is searched first and the other second, so a noun may name an
// adjective paradigm. A name found in neither throws logic_error.
const CompiledParadigm& paradigmNamed(const Lemma& lemma, std::string_view name) {
    const Compiled& c = compiled();
    const auto& first = lemma.wordClass == WordClass::Adjective ? c.adjectives : c.nouns;
    const auto& second = lemma.wordClass == WordClass::Adjective ? c.nouns : c.adjectives;
    if (const auto found = first.find(name); found != first.end()) return found->second;
    if (const auto found = second.find(name); found != second.end()) return found->second;
    throw std::logic_error("no paradigm " + std::string(name) + " in the grammar's tables");
}

void addPiece(Form& f, Slot slot, const PieceToken& token) {
    if (token.kind == PieceToken::Kind::None) return;
    f.add(slot, token.text);
}

// The form a row writes for a lemma; nothing for a row that says "none".
std::optional<Form> formOf(const Row& row, const Lemma& lemma, const Formation* degree) {
    Form f;
    f.variant = row.variant;
    f.note = row.note;
    // A degree's base replaces the lemma's stem only for "." and "~" rows; "=" and "=2" still read
    // the lemma's own first and second forms.
    const std::string& stem = degree ? degree->base : lemma.stem;
    switch (row.stem) {
        case StemToken::None:
            return std::nullopt;
        case StemToken::Stem:
            f.add(Slot::Stem, stem);
            break;
        case StemToken::First:
            f.add(Slot::Stem, lemma.forms[0]);
            break;
        case StemToken::Second:
            f.add(Slot::Stem, lemma.forms[1]);
            break;
        case StemToken::FirstLess:
            f.add(Slot::Stem, dropLast(lemma.forms[0], 1));
            break;
        case StemToken::StemLess:
            f.add(Slot::Stem, dropLast(stem, 1));
            break;
        case StemToken::Literal:
            f.add(Slot::Stem, row.stemText);
            break;
    }
    addPiece(f, Slot::Theme, row.theme);
    switch (row.sign) {
        case SignToken::None:
            break;
        case SignToken::Degree:
        case SignToken::DegreeIus:
            // Without a degree, a degree sign writes nothing. With DegreeIus, signs {X, Y} give X,
            // then ius.
            if (degree)
                for (std::size_t i = 0; i < degree->signs.size(); ++i) {
                    const bool last = i + 1 == degree->signs.size();
                    f.add(Slot::Sign, row.sign == SignToken::DegreeIus && last
                                          ? std::string_view("ius")
                                          : std::string_view(degree->signs[i]));
                }
            break;
        case SignToken::Literal:
            for (const auto& piece : row.signPieces) addPiece(f, Slot::Sign, piece);
            break;
    }
    addPiece(f, Slot::Ending, row.ending);
    return f;
}

// Works in two passes. Clearing first lets a paradigm's several rows for one cell, usual and
// alternative, all add up, and a row whose stem is none still empties that cell of an earlier
// paradigm's forms. A cell whose rule already names this paradigm is not cleared. Only the genders
// the Paradigm has are touched.
void apply(Paradigm& p, const CompiledParadigm& paradigm, const Lemma& lemma,
           const Formation* degree) {
    // The cells this paradigm writes lose what earlier paradigms gave them.
    for (const Row& row : paradigm.rows)
        for (Gender g : p.genders())
            if (row.genders & (1u << indexOf(g))) {
                Cell& cell = p.at(row.grammaticalCase, row.number, g);
                if (cell.rule != paradigm.name) {
                    cell.forms.clear();
                    cell.rule = paradigm.name;
                }
            }
    for (const Row& row : paradigm.rows) {
        const auto form = formOf(row, lemma, degree);
        if (!form) continue;
        for (Gender g : p.genders())
            if (row.genders & (1u << indexOf(g)))
                p.at(row.grammaticalCase, row.number, g).forms.push_back(*form);
    }
}

}  // namespace

// Only a synthetic comparison has formations. The positive never has one, and a missing
// comparative or superlative gives null.
const Formation* formationOf(const Lemma& lemma, Degree degree) {
    if (lemma.comparison != Comparison::Synthetic) return nullptr;
    switch (degree) {
        case Degree::Positive:
            return nullptr;
        case Degree::Comparative:
            return lemma.comparative ? &*lemma.comparative : nullptr;
        case Degree::Superlative:
            return lemma.superlative ? &*lemma.superlative : nullptr;
    }
    return nullptr;
}

std::optional<Paradigm> decline(const Lemma& lemma, Degree degree) {
    const Formation* f = formationOf(lemma, degree);
    // A comparative or superlative without a formation gives no paradigm at all, not an empty one.
    if (degree != Degree::Positive && !f) return std::nullopt;
    std::optional<Paradigm> out(std::in_place, lemma.genders);
    Paradigm& p = *out;
    if (degree == Degree::Positive) {
        // Each later paradigm replaces only the cells it writes, so the other cells keep what
        // earlier paradigms gave them.
        for (const auto name : lemma.paradigms)
            apply(p, paradigmNamed(lemma, name), lemma, nullptr);
    } else {
        const bool comparative = degree == Degree::Comparative;
        apply(p, paradigmNamed(lemma, comparative ? "comparative" : "superlative"), lemma, f);
        // The parvus and multus overlays replace only the cells they write on top of the
        // comparative.
        if (comparative && f->rule == "parvus")
            apply(p, paradigmNamed(lemma, "comparative.parvus"), lemma, f);
        if (comparative && f->rule == "multus")
            apply(p, paradigmNamed(lemma, "comparative.multus"), lemma, f);
    }
    auto lacks = [&](Number n) {
        return (lemma.numbers == Numbers::SingularOnly && n == Number::Plural) ||
               (lemma.numbers == Numbers::PluralOnly && n == Number::Singular);
    };
    // Runs after every paradigm, so a number the lemma lacks ends up empty whatever a paradigm
    // wrote. The rare mark touches only the positive's neuter cells.
    for (Gender g : p.genders())
        for (Number n : kNumbers)
            for (Case c : kCases) {
                Cell& cell = p.at(c, n, g);
                if (lacks(n)) cell.forms.clear();
                if (lemma.rareNeuter && g == Gender::Neuter && degree == Degree::Positive)
                    for (Form& form : cell.forms) form.variant = Variant::Rare;
            }
    return out;
}

}  // namespace latin::morph
