#pragma once
// A noun, adjective or pronoun decided once: from the enunciado a pupil types
// or a dictionary entry writes out, one classifier gives the word's class,
// declension, stem, gender, numbers and degrees, and the table paradigms that
// decline it. Everything that declines a word starts here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "morph/grammar.hpp"

namespace latin::morph {

enum class WordClass : std::uint8_t { Noun, Adjective, Pronoun };

// Up to three forms, as typed (each is trimmed and put in proper case before
// it is read: "rosae" is read as "Rosae").
struct Enunciado {
    Enunciado() = default;
    Enunciado(std::string t1, std::string t2 = {}, std::string t3 = {})
        : first(std::move(t1)), second(std::move(t2)), third(std::move(t3)) {}
    std::string first, second, third;
    // What a dictionary entry says and an enunciado cannot: its class (the
    // enunciado of an adjective of one ending reads like a noun's), that the
    // word does not decline ("nefas (indecl.)"), and its gender.
    std::optional<WordClass> wordClass;
    bool indeclinable = false;
    std::optional<Gender> gender;
};

// The numbers a word is declined in.
enum class Numbers : std::uint8_t { Both, SingularOnly, PluralOnly };

// The stem of a third-declension word.
enum class StemType : std::uint8_t { None, Consonant, IStem };

// What the word is, beyond its class, where the lessons name it.
enum class NominalKind : std::uint8_t {
    Common,                // a noun, or an adjective in the positive degree
    Gerund,                // amandum, amandi: a verbal noun
    ProperName,            // Mars
    Superlative,           // altissimus, optimus: entered as a superlative
    Comparative,           // altior, altius: entered as a comparative
    IrregularComparative,  // minor, plus
    Possessive,            // meus, noster
    Cardinal,              // unus, duo, tres
    Ordinal,               // primus, vicesimus
    Indeclinable,          // nefas
};

// How an adjective forms its comparative and superlative.
enum class Comparison : std::uint8_t {
    None,       // no degrees (omnis, unus, a comparative or superlative entered)
    Synthetic,  // alt-ior, alt-issim-us
    Analytic,   // idoneus: magis idoneus, maxime idoneus
};

// How a degree is built: its base and the signs after it. `irregular`: the
// base is another stem (mel-ior, optim-us).
struct Formation {
    std::string base;                // Alt, Mel, Pulcher, Benevol
    std::vector<std::string> signs;  // ior; ent, ior; rim; none for optim-us
    bool irregular = false;
    // The rule the formation follows, named as degrees.tsv names it.
    std::string_view rule;
};

struct Lemma {
    WordClass wordClass = WordClass::Noun;
    // The enunciado as completed (Bonus, Bona, Bonum for "bonus bona"),
    // trimmed and in proper case.
    std::array<std::string, 3> forms;
    std::string stem;    // the lexeme the endings follow: Ros, Domin, Reg, Bon
    int declension = 0;  // a noun's 1 to 5; an adjective's 1 (first class) or 3 (second)
    // A noun's gender, the usual one first (rosa: feminine, then masculine);
    // an adjective's or pronoun's three.
    std::vector<Gender> genders;
    Numbers numbers = Numbers::Both;
    StemType stemType = StemType::None;
    NominalKind kind = NominalKind::Common;
    Comparison comparison = Comparison::None;
    std::optional<Formation> comparative, superlative;
    // The neuter of a few adjectives of one ending is little used (dives).
    bool rareNeuter = false;
    // Totus, unus, alius ...: the genitive in -ius and the dative in -i.
    bool pronominal = false;
    // One of the adjectives the lessons name as having no degrees (omnis,
    // totus, unus ...), rather than one that has none by its kind.
    bool namedWithoutDegrees = false;
    // The table paradigms that decline the word, base first, then modifiers.
    std::vector<std::string_view> paradigms;

    bool hasParadigm(std::string_view name) const;
    const std::string& first() const { return forms[0]; }
};

// Why an enunciado gives no lemma.
enum class Refusal : std::uint8_t {
    Empty,              // no first form
    Pronoun,            // a pronoun: see pronoun()
    NotAnEnunciado,     // no class fits the forms
    FirstClassEnding,   // a first-class adjective whose first form ends in neither -us nor -r
    SecondClassEnding,  // a second-class adjective whose first form fits no ending
};

using LemmaOrRefusal = std::variant<Lemma, Refusal>;

// The lemma of the forms exactly as they stand (trimmed, proper case); no
// form is completed.
LemmaOrRefusal lemma(const Enunciado& enunciado);

// The enunciado completed as a pupil's boxes complete themselves: the forms a
// first form implies (Alius: Alia, Aliud; Prudens: Prudentis), the third form
// of a pair that implies one (Bonus, Bona: Bonum; Acer, Acris: Acre). Forms
// already typed are kept, but for the genitive of a word in -ns, which is
// always the one the rule gives.
Enunciado complete(const Enunciado& enunciado);

// lemma(complete(e)): what a dictionary entry or a worksheet declines.
LemmaOrRefusal lemmaOf(const Enunciado& enunciado);

// ---------------------------------------------------------------- enunciados
// The rules a pupil's boxes follow while they are typed.

// Whether a first form is a pronoun's (Ego, Hic, Qui ...).
bool isPronounWord(std::string_view first);

// The forms a first form implies by itself, when it does (Alius -> Alia,
// Aliud; Tres -> Tria, and no third form; Prudens -> Prudentis).
struct FirstFormCompletion {
    std::string second;
    std::optional<std::string> third;  // nothing: the word has no third form
};
std::optional<FirstFormCompletion> completeFromFirst(std::string_view first);

// The genitive of a word in -ns (Prudens -> Prudentis).
std::string genitiveOfNs(std::string_view first);

// Whether two forms make a pair an enunciado may have (rosa, rosae; bonus, bona).
bool isEnunciadoPair(std::string_view first, std::string_view second);

// The third form a pair implies (Bonus, Bona -> Bonum; Acer, Acris -> Acre);
// nothing when the word has two forms.
std::optional<std::string> thirdFormOf(std::string_view first, std::string_view second);

// Whether a noun's first two forms can be one word's nominative and genitive:
// the genitive keeps the nominative's lexeme (rosa, rosae; rex, regis; iter,
// itineris), so that "templum, regis" or "rosa, rosis" are two words, not a
// third-declension noun. A dictionary's entries are read without this check;
// it is for what a pupil types.
bool formsAgree(const Lemma& lemma);

// Whether a form ends as a noun's genitive singular does (-ae, -i, -is, -us,
// -ei).
bool looksLikeGenitive(std::string_view form);

// How the forms are laid out: a word declined in three gender columns
// (adjectives, the adjectives of one ending met among the nouns), and the
// gerund, which has no plural.
struct Layout {
    bool genderColumns = false;
    bool gerund = false;
};
Layout layoutOf(const Enunciado& enunciado);

}  // namespace latin::morph
