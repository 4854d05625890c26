/*
 * Turns an enunciado, the one to three dictionary forms a pupil types, into a Lemma (declension,
 * genders, numbers, stem, kind, paradigm names and, for adjectives, degree formations) or into a
 * Refusal. lemmaOf first runs complete, which trims and capitalises the boxes and fills an empty
 * second or third form, then lemma, which sorts the forms with classify and passes the Lemma to
 * the builder for that class. After the builder, the word class a dictionary entry gives can turn
 * a third-declension noun into an adjective of one ending or back, and adjective lists can add
 * pronominal paradigms or remove degrees. Most exceptions come from named lists and tables.
 */
#include "morph/lemma.hpp"

#include <algorithm>

#include "morph/table.hpp"
#include "morph/text.hpp"

namespace latin::morph {
namespace {

// Tests the first and second forms' endings together: Rosa, rosae matches ("a", "ae"), and neither
// ending alone decides a class.
bool pairEnds(std::string_view t1, std::string_view tail1, std::string_view t2,
              std::string_view tail2) {
    return t1.ends_with(tail1) && t2.ends_with(tail2);
}

// Exact, case-sensitive comparison, so the words given are spelled as capitalised first forms
// ("Unus").
bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool endsWithAny(std::string_view word, std::initializer_list<std::string_view> tails) {
    return std::any_of(tails.begin(), tails.end(), [&](auto t) { return word.ends_with(t); });
}

// The seven classes an enunciado falls into, by the first rule that holds.
enum class Class : std::uint8_t {
    // None makes lemma refuse the enunciado as NotAnEnunciado.
    None,
    Noun1,
    Noun2,
    Noun3,
    Noun4,
    Noun5,
    Adjective1,  // first class: declined by the first and second declensions
    Adjective2,  // second class: declined by the third declension
};

bool hasOneEndingX(std::string_view t1) {
    return endsWithListed(t1, "one-ending-x-endings");
}

// The tests run in order and the first that holds decides, so earlier rules shadow later ones;
// Dies, diei reaches Noun5 only because no earlier pair matches it, and Manus, manus reaches Noun4
// because its genitive does not end in -is.
Class classify(std::string_view t1, std::string_view t2, std::string_view t3) {
    if (pairEnds(t1, "a", t2, "ae") || pairEnds(t1, "ae", t2, "arum")) return Class::Noun1;
    if (pairEnds(t1, "um", t2, "i") || pairEnds(t1, "us", t2, "i") || pairEnds(t1, "r", t2, "i") ||
        pairEnds(t1, "a", t2, "orum") || pairEnds(t1, "i", t2, "orum"))
        return Class::Noun2;
    // A genitive in -is makes a noun unless the first form is one of the
    // adjectives of one ending; the nouns in -ns (mens, gens, parens ...) and
    // the words in -ons are nouns in spite of their genitive in -ntis.
    const bool genitiveInIs = t2.ends_with("is") && t3.empty() && !t2.ends_with("ntis") &&
                              !hasOneEndingX(t1) && !isOneOf(t1, {"Par", "Locuples", "Plus"});
    if (genitiveInIs || inList(t1, "nouns-in-ns") || t1.ends_with("ons") ||
        pairEnds(t1, "ia", t2, "ium"))
        return Class::Noun3;
    if (pairEnds(t1, "us", t2, "us") || pairEnds(t1, "u", t2, "us") ||
        pairEnds(t1, "us", t2, "u") || pairEnds(t1, "us", t2, "uum"))
        return Class::Noun4;
    if (pairEnds(t1, "es", t2, "ei")) return Class::Noun5;
    // Plural enunciados of the third declension (maiores, maiorum; fores, forium).
    if (pairEnds(t1, "es", t2, "um") && t3.empty()) return Class::Noun3;
    if (pairEnds(t2, "a", t3, "um") || isOneOf(t1, {"Unus", "Alius", "Duo", "Ambo"}) ||
        pairEnds(t1, "i", t2, "ae"))
        return Class::Adjective1;
    if (pairEnds(t1, "is", t2, "e") || pairEnds(t1, "r", t2, "is") || t1 == "Locuples" ||
        (t2.ends_with("ntis") && !isOneOf(t1, {"Mens", "Serpens"})) || hasOneEndingX(t1) ||
        pairEnds(t1, "ior", t2, "ius") || isOneOf(t1, {"Minor", "Tres", "Complures", "Plus"}))
        return Class::Adjective2;
    return Class::None;
}

// Every adjective built here, including indeclinable ones and mille, gets these three genders in
// this order.
const std::vector<Gender> kAllGenders{Gender::Masculine, Gender::Feminine, Gender::Neuter};

// ------------------------------------------------------------------ nouns

void firstDeclension(Lemma& x) {
    const auto& [t1, t2, t3] = x.forms;
    x.declension = 1;
    // Otherwise both genders are recorded, feminine first.
    if (inList(t1, "masculine-first") || endsWithListed(t1, "masculine-first-endings"))
        x.genders = {Gender::Masculine};
    else
        x.genders = {Gender::Feminine, Gender::Masculine};
    // A plural enunciado (Divitiae, divitiarum) gives its stem from -arum.
    if (t1.ends_with("a")) {
        // Taking -ae off the genitive: Rosa, rosae gives the stem Ros.
        x.stem = dropLast(t2, 2);
    } else {
        // Taking -arum off: Divitiae, divitiarum gives Diviti.
        x.stem = dropLast(t2, 4);
        x.numbers = Numbers::PluralOnly;
    }
    // The base paradigm comes first; each exception below adds its own paradigm after it, and a
    // word may gain several.
    x.paradigms = {"first"};
    if (t1 == "Respublica") {
        // Both words decline; the lexeme is the nominative's.
        x.stem = "Respublic";
        x.paradigms.push_back("respublica");
    }
    if (inList(t1, "genitive-in-as")) x.paradigms.push_back("first.familia");
    if (endsWithListed(t1, "masculine-first-endings")) x.paradigms.push_back("first.cola");
    if (inList(t1, "dative-in-abus")) x.paradigms.push_back("first.abus");
}

void secondDeclension(Lemma& x) {
    const auto& [t1, t2, t3] = x.forms;
    x.declension = 2;
    // A first form in -a or -i reaches this declension only as a plural enunciado; Liberi,
    // liberorum loses -orum and gives the stem Liber.
    if (t1.ends_with("a") || t1.ends_with("i")) {
        // Arma, armorum; liberi, liberorum.
        x.stem = dropLast(t2, 4);
        x.numbers = Numbers::PluralOnly;
        const bool neuter = t1.ends_with("a") && t2.ends_with("orum");
        x.genders = {neuter ? Gender::Neuter : Gender::Masculine};
        x.paradigms = {neuter ? "second.plural-a" : "second.plural-i"};
        return;
    }
    // Tested before the gerund check, which would otherwise take Iusiurandum for its -ndum ending.
    if (t1 == "Iusiurandum") {
        // Both words decline (iuris iurandi); the lexeme is the nominative's.
        x.stem = "Iusiurand";
        x.genders = {Gender::Neuter};
        x.paradigms = {"second.us", "second.um", "iusiurandum"};
        return;
    }
    if (t1.ends_with("ndum")) {
        x.kind = NominalKind::Gerund;
        // The gerund's stem comes from the nominative, not the genitive: Amandum gives Amand.
        x.stem = dropLast(t1, 2);
        x.genders = {Gender::Neuter};
        x.numbers = Numbers::SingularOnly;
        x.paradigms = {"second.gerund"};
        return;
    }
    // Taking -i off the genitive: Dominus, domini gives Domin, and Ager, agri gives Agr, so the e
    // that ager loses is lost here too.
    x.stem = dropLast(t2, 1);
    x.paradigms = {"second.us"};
    // The listed neuters in -us drop the base paradigm and take only their own.
    if (inList(t1, "neuter-in-us")) {
        x.genders = {Gender::Neuter};
        x.numbers = Numbers::SingularOnly;
        x.paradigms = {"second.neuter-us"};
        return;
    }
    if (t1.ends_with("us")) {
        x.genders = {inList(t1, "feminine-second-in-us") ? Gender::Feminine : Gender::Masculine};
        if (t1.ends_with("ius")) x.paradigms.push_back("second.ius");
        if (t1 == "Deus") x.paradigms.push_back("second.deus");
    } else if (t1.ends_with("r")) {
        x.genders = {Gender::Masculine};
        x.paradigms.push_back("second.r");
        // Compounds of vir (triumvir, decemvir) keep the old genitive in -um; the
        // capital of "Vir" itself keeps it out of the test.
        if (t1.ends_with("vir")) x.paradigms.push_back("second.vir");
    } else {
        x.genders = {Gender::Neuter};
        x.paradigms.push_back("second.um");
    }
    // Words in -ius and -ium also get second.ii, after any second.ius.
    if (t1.ends_with("ius") || t1.ends_with("ium")) x.paradigms.push_back("second.ii");
}

bool isConsonantStemAdjective(std::string_view t1) {
    return inList(t1, "consonant-stem-adjectives");
}

// Any of four tests makes an i-stem: nominative and genitive of equal letterCount (Navis, navis)
// unless listed, a listed ending, a listed monosyllable, Ossis, or a plural in -ia, -ium.
bool isIStem(std::string_view t1, std::string_view t2) {
    return (letterCount(t1) == letterCount(t2) && !inList(t1, "parisyllabic-consonant-stems")) ||
           (endsWithListed(t1, "i-stem-endings") && !inList(t1, "consonant-stems-in-ar")) ||
           inList(t1, "monosyllabic-i-stems") || t2 == "Ossis" ||
           (t1.ends_with("ia") && t2.ends_with("ium"));
}

// True for a masculine or feminine consonant stem, judged by the nominative's ending; single words
// with those endings (Os, Aes, Vas) are left neuter by name.
bool consonantStemIsMasculineOrFeminine(std::string_view t1, std::string_view t2) {
    return (t1.ends_with("os") && t1 != "Os") ||
           (t1.ends_with("or") && !inList(t1, "neuter-in-or")) ||
           (t1.ends_with("er") && !inList(t1, "neuter-in-er")) ||
           (t1.ends_with("es") && t1 != "Aes") || t1.ends_with("o") ||
           (t1.ends_with("as") && t1 != "Vas") || t1.ends_with("aus") || t1.ends_with("x") ||
           t1.ends_with("is") || (t1.ends_with("us") && t2.ends_with("udis")) ||
           (t1.ends_with("us") && t2.ends_with("uris") && !inList(t1, "neuter-in-us-uris")) ||
           (t1.ends_with("us") && t2.ends_with("utis")) ||
           inList(t1, "masculine-or-feminine-by-name");
}

// Consulted only once the word is known not to be neuter; whatever it rejects is feminine, so a
// nominative in -io, -do or -go is feminine unless a list names it masculine.
bool consonantStemIsMasculine(std::string_view t1, std::string_view t2) {
    return (t1.ends_with("os") && t1 != "Dos") ||
           (t1.ends_with("or") && !inList(t1, "feminine-in-or")) ||
           (t1.ends_with("er") && !inList(t1, "feminine-in-er")) ||
           (t1.ends_with("es") && !inList(t1, "feminine-in-es")) ||
           (t1.ends_with("o") && t1 != "Caro" && !endsWithAny(t1, {"io", "do", "go"})) ||
           inList(t1, "masculine-consonant-stems") ||
           (t1.ends_with("ex") && t2.ends_with("icis")) || isOneOf(t1, {"Lapis", "Pulvis"}) ||
           (t1.ends_with("guis") && t2.ends_with("nis"));
}

// Declared ahead because thirdDeclension hands listed adjectives to it, while its body calls
// degrees, defined further down.
void consonantStemAdjective(Lemma& x);

void thirdDeclension(Lemma& x) {
    const auto& [t1, t2, t3] = x.forms;
    x.declension = 3;
    const bool pluralEnunciado = pairEnds(t1, "ia", t2, "ium");
    // Rex, regis loses -is and gives Reg; a plural enunciado in -ia, -ium loses three letters, so
    // Moenia, moenium gives Moen.
    x.stem = pluralEnunciado ? dropLast(t2, 3) : dropLast(t2, 2);
    if (isConsonantStemAdjective(t1)) return consonantStemAdjective(x);
    if (pairEnds(t1, "es", t2, "um")) {
        // Maiores, maiorum; fores, forium: masculine or feminine, plural only.
        x.numbers = Numbers::PluralOnly;
        x.genders = {Gender::Masculine};
        if (t2.ends_with("ium")) {
            // The stem taken above left the i of an -ium genitive (Forium gave Fori); three
            // letters off gives For.
            x.stem = dropLast(t2, 3);
            x.stemType = StemType::IStem;
            x.paradigms = {"third.i-stem"};
        } else {
            x.stemType = StemType::Consonant;
            x.paradigms = {"third.consonant"};
        }
        return;
    }
    if (isIStem(t1, t2)) {
        x.stemType = StemType::IStem;
        // Masculine or feminine i-stems get a nominative paradigm by their ending; the else-if
        // chain adds at most one of them.
        if (endsWithListed(t1, "masculine-feminine-i-stem-endings") ||
            inList(t1, "monosyllabic-i-stems")) {
            x.genders = {inList(t1, "masculine-i-stems") ? Gender::Masculine : Gender::Feminine};
            x.paradigms = {"third.i-stem"};
            if (t1.ends_with("bs")) x.paradigms.push_back("third.nominative-s");
            // mon(t)s, par(t)s; arx keeps its whole nominative (arc + s).
            else if (endsWithAny(t1, {"ns", "rs"}))
                x.paradigms.push_back("third.nominative-ts");
            else if (t1.ends_with("is"))
                x.paradigms.push_back("third.nominative-is");
            else if (t1.ends_with("es"))
                x.paradigms.push_back("third.nominative-es");
            if (inList(t1, "accusative-in-im")) x.paradigms.push_back("third.im");
            if (inList(t1, "accusative-in-em-or-im")) x.paradigms.push_back("third.em-im");
            if (t1 == "Vis") x.paradigms.push_back("third.vis");
            if (t1 == "Mars") {
                x.kind = NominalKind::ProperName;
                x.numbers = Numbers::SingularOnly;
            }
        } else {
            // Other i-stems are neuter; neuter-e is added only for a singular enunciado whose
            // nominative ends in -e (Mare).
            x.genders = {Gender::Neuter};
            x.paradigms = {"third.neuter-i"};
            if (pluralEnunciado)
                x.numbers = Numbers::PluralOnly;
            else if (t1.ends_with("e"))
                x.paradigms.push_back("third.neuter-e");
        }
        return;
    }
    // Anything that is not an i-stem is a consonant stem; a neuter also gets third.neuter after
    // the base paradigm.
    x.stemType = StemType::Consonant;
    x.paradigms = {"third.consonant"};
    if (consonantStemIsMasculineOrFeminine(t1, t2)) {
        x.genders = {consonantStemIsMasculine(t1, t2) ? Gender::Masculine : Gender::Feminine};
    } else {
        x.genders = {Gender::Neuter};
        x.paradigms.push_back("third.neuter");
    }
    if (t1 == "Bos") x.paradigms.push_back("third.bos");
    if (t1 == "Iuppiter") x.numbers = Numbers::SingularOnly;
}

void fourthDeclension(Lemma& x) {
    const auto& [t1, t2, t3] = x.forms;
    x.declension = 4;
    // Manus, manus loses -us and gives Man; a genitive in -u loses only that letter.
    x.stem = t2.ends_with("u") ? dropLast(t2, 1) : dropLast(t2, 2);
    // Idus, iduum: the stem above would be Idu, so three letters come off, giving Id.
    if (t2.ends_with("uum")) {
        // Idus, iduum: plural only.
        x.stem = dropLast(t2, 3);
        x.numbers = Numbers::PluralOnly;
    }
    // Domus and Iesus return early, so the dative lists below never apply to them.
    if (t1 == "Domus") {
        x.genders = {Gender::Feminine};
        x.paradigms = {"fourth.us", "domus"};
        return;
    }
    if (t1 == "Iesus") {
        x.genders = {Gender::Masculine};
        x.numbers = Numbers::SingularOnly;
        x.kind = NominalKind::ProperName;
        x.paradigms = {"fourth.us", "iesus"};
        return;
    }
    const bool neuter = !t1.ends_with("us");  // cornu, genu
    x.paradigms = {"fourth.us"};
    if (neuter) {
        x.genders = {Gender::Neuter};
        x.paradigms.push_back("fourth.u");
    } else {
        x.genders = {inList(t1, "feminine-fourth") ? Gender::Feminine : Gender::Masculine};
    }
    // At most one dative paradigm is added; the -ubus list is checked first.
    if (inList(t1, "dative-in-ubus"))
        x.paradigms.push_back("fourth.ubus");
    else if (inList(t1, "dative-in-ibus-or-ubus"))
        x.paradigms.push_back("fourth.ibus-ubus");
}

void fifthDeclension(Lemma& x) {
    const auto& [t1, t2, t3] = x.forms;
    x.declension = 5;
    // Taking -ei off: Res, rei gives R and Dies, diei gives Di.
    x.stem = dropLast(t2, 2);
    if (t1 == "Meridies")
        x.genders = {Gender::Masculine};
    else if (t1 == "Dies")
        x.genders = {Gender::Masculine, Gender::Feminine};
    else
        x.genders = {Gender::Feminine};
    x.paradigms = {"fifth"};
}

// --------------------------------------------------------------- adjectives

bool regularInUs(std::string_view t1) {
    // Regular in -us means not named by the irregular list and not ending as the -entior words do,
    // which have their own branches.
    return t1.ends_with("us") && !inList(t1, "irregular-degrees") &&
           !endsWithListed(t1, "entior-endings");
}

Formation formation(std::string base, std::vector<std::string> signs, std::string_view rule,
                    bool irregular = false) {
    return Formation{std::move(base), std::move(signs), irregular, rule};
}

// The comparative and superlative of an adjective with degrees, by the rules
// of its first two forms.
void degrees(Lemma& x) {
    const auto& [t1, t2, t3] = x.forms;
    // Returning here skips the fallback at the end, so an analytic adjective gets no formation of
    // its own.
    if (endsWithListed(t1, "analytic-endings")) {
        x.comparison = Comparison::Analytic;
        return;
    }
    x.comparison = Comparison::Synthetic;
    // Comparative.
    if (regularInUs(t1) || t1.ends_with("is")) {
        // The base is the first form without -us or -is: Altus gives Alt + ior, Fortis gives Fort
        // + ior.
        x.comparative = formation(dropLast(t1, 2), {"ior"}, "regular");
    } else if ((t1.ends_with("er") && t2.ends_with("is")) || isConsonantStemAdjective(t1) ||
               ((t1.ends_with("ns") && t2.ends_with("ntis")) ||
                (t1.ends_with("x") && t2.ends_with("is")) || t1 == "Par" || t1 == "Locuples")) {
        // The base is the genitive without -is: Acer, acris gives Acr + ior; Prudens, prudentis
        // gives Prudent + ior.
        x.comparative = formation(dropLast(t2, 2), {"ior"}, "regular");
    } else if (t1.ends_with("er") && t2.ends_with("a")) {
        // The base is the feminine without -a: Pulcher, pulchra gives Pulchr + ior.
        x.comparative = formation(dropLast(t2, 1), {"ior"}, "regular");
    } else if (endsWithListed(t1, "entior-endings")) {
        x.comparative = formation(dropLast(t1, 2), {"ent", "ior"}, "ent");
    } else if (t1 == "Multus") {
        // The irregular comparatives carry a fixed base and the irregular flag.
        x.comparative = formation("Plu", {"r"}, "multus", true);
    } else if (t1 == "Bonus") {
        x.comparative = formation("Mel", {"ior"}, "irregular", true);
    } else if (t1 == "Malus") {
        x.comparative = formation("Pe", {"ior"}, "irregular", true);
    } else if (t1 == "Parvus") {
        // Parvus has two signs, an empty one and then or: Min + "" + or.
        x.comparative = formation("Min", {"", "or"}, "parvus", true);
    } else if (t1 == "Magnus") {
        x.comparative = formation("Ma", {"ior"}, "irregular", true);
    }
    // Superlative.
    if (regularInUs(t1) || (t1.ends_with("is") && !t1.ends_with("ilis"))) {
        x.superlative = formation(dropLast(t1, 2), {"issim"}, "regular");
    } else if (t1.ends_with("er")) {
        // The base is the whole nominative, its e kept: Pulcher + rim, Acer + rim.
        x.superlative = formation(t1, {"rim"}, "rim");
    } else if (t1 == "Vetus") {
        // The base is the genitive without -is: Veteris gives Veter + rim.
        x.superlative = formation(dropLast(t2, 2), {"rim"}, "rim");
    } else if (t1 == "Multus") {
        x.superlative = formation("Plu", {"rim"}, "multus", true);
    } else if (t1.ends_with("ilis")) {
        if (inList(t1, "superlative-in-limus"))
            x.superlative = formation(dropLast(t1, 2), {"lim"}, "lim");
        else
            x.superlative = formation(dropLast(t1, 2), {"issim"}, "regular");
    } else if ((t1.ends_with("ns") && t2.ends_with("ntis")) ||
               (hasOneEndingX(t1) && t2.ends_with("is")) ||
               isOneOf(t1, {"Par", "Locuples", "Dives", "Ales", "Particeps"})) {
        x.superlative = formation(dropLast(t2, 2), {"issim"}, "regular");
    } else if (endsWithListed(t1, "entior-endings")) {
        x.superlative = formation(dropLast(t1, 2), {"ent", "issim"}, "ent");
    } else if (t1 == "Bonus") {
        // No signs: the whole superlative stem is the base.
        x.superlative = formation("Optim", {}, "irregular", true);
    } else if (t1 == "Malus") {
        x.superlative = formation("Pessim", {}, "irregular", true);
    } else if (t1 == "Parvus") {
        x.superlative = formation("Minim", {}, "irregular", true);
    } else if (t1 == "Magnus") {
        x.superlative = formation("Maxim", {}, "irregular", true);
    }
    // A word the rules above do not name compares regularly on its stem.
    if (!x.comparative) x.comparative = formation(x.stem, {"ior"}, "regular");
    if (!x.superlative) x.superlative = formation(x.stem, {"issim"}, "regular");
}

// Vetus, pauper, dives, ales, particeps: adjectives of one ending with a
// consonant stem, which the enunciado's rules take for nouns.
void consonantStemAdjective(Lemma& x) {
    const auto& [t1, t2, t3] = x.forms;
    x.wordClass = WordClass::Adjective;
    x.declension = 3;
    x.stemType = StemType::Consonant;
    x.genders = kAllGenders;
    // Taking -is off the genitive: Veteris gives Veter.
    x.stem = dropLast(t2, 2);
    x.paradigms = {"second-class", "one-ending", "consonant-stem"};
    if (inList(t1, "consonant-stem-adjectives-in-s")) x.paradigms.push_back("consonant-stem.s");
    if (inList(t1, "consonant-stem-adjectives-in-ps")) x.paradigms.push_back("consonant-stem.ps");
    // The neuter counts as rare for exactly the words that gained the s or ps paradigm above.
    x.rareNeuter = inList(t1, "consonant-stem-adjectives-in-s") ||
                   inList(t1, "consonant-stem-adjectives-in-ps");
    degrees(x);
}

std::optional<Refusal> firstClassAdjective(Lemma& x) {
    // Bound by reference, so the forms written below replace the second and third forms stored in
    // the lemma.
    auto& [t1, t2, t3] = x.forms;
    const bool duo = t1 == "Duo" || t1 == "Ambo";
    // A first-class adjective needs a first form in -us, -r or -i (a plural enunciado), or must be
    // Duo or Ambo; any other is refused.
    if (!t1.ends_with("us") && !t1.ends_with("r") && !t1.ends_with("i") && !duo)
        return Refusal::FirstClassEnding;
    x.wordClass = WordClass::Adjective;
    x.declension = 1;
    x.genders = kAllGenders;
    // Unus, Duo and Ambo get their feminine and neuter whatever was typed, and the stem below
    // comes from these.
    if (t1 == "Unus") {
        t2 = "Una";
        t3 = "Unum";
    } else if (t1 == "Duo") {
        t2 = "Duae";
        t3 = "Duo";
    } else if (t1 == "Ambo") {
        t2 = "Ambae";
        t3 = "Ambo";
    }
    // A plural enunciado (Boni, bonae, bona) loses -ae, a singular one -a.
    const bool pluralEnunciado = pairEnds(t1, "i", t2, "ae");
    // Bonus, bona gives Bon (-a off); Boni, bonae gives Bon (-ae off); Duo gives Du from the first
    // form.
    x.stem = duo ? dropLast(t1, 1) : dropLast(t2, pluralEnunciado ? 2 : 1);
    x.paradigms = {"first-class"};
    if (t1.ends_with("r")) x.paradigms.push_back("first-class.r");
    if (t1 == "Meus") x.paradigms.push_back("first-class.meus");
    if (duo) {
        x.paradigms.push_back("duo");
        x.numbers = Numbers::PluralOnly;
    }
    // The kinds are exclusive, and only a singular enunciado that is none of superlative,
    // possessive, cardinal or ordinal gets degrees.
    if (endsWithListed(t1, "superlative-endings") || inList(t1, "irregular-superlatives")) {
        x.kind = NominalKind::Superlative;
    } else if (inList(t1, "possessives")) {
        x.kind = NominalKind::Possessive;
    } else if (duo || t1 == "Unus") {
        x.kind = NominalKind::Cardinal;
    } else if (inList(t1, "ordinals") || endsWithListed(t1, "ordinal-endings")) {
        x.kind = NominalKind::Ordinal;
    } else if (pluralEnunciado) {
        x.numbers = Numbers::PluralOnly;
    } else {
        degrees(x);
    }
    return std::nullopt;
}

std::optional<Refusal> secondClassAdjective(Lemma& x) {
    auto& [t1, t2, t3] = x.forms;
    x.wordClass = WordClass::Adjective;
    x.declension = 3;
    x.genders = kAllGenders;
    // Tres gets its neuter as the second form before the stem is taken, so Tria gives the stem Tr.
    if (t1 == "Tres") t2 = "Tria";
    const bool enteredComparative = pairEnds(t1, "ior", t2, "ius") || t1 == "Minor";
    if (pairEnds(t1, "is", t2, "e")) {
        // Fortis, forte loses -e and gives Fort.
        x.stem = dropLast(t2, 1);
    } else if (pairEnds(t1, "r", t2, "is") || t2.ends_with("ntis") || hasOneEndingX(t1) ||
               t1 == "Tres" || t1 == "Locuples") {
        // The genitive loses -is: Acer, acris gives Acr; Prudens, prudentis gives Prudent.
        x.stem = dropLast(t2, 2);
    } else if (enteredComparative) {
        // The comparative keeps its whole first form as its lexeme.
        x.stem = t1;
    } else if (t1 == "Complures") {
        x.stem = "Complur";
    } else if (t1 == "Plus") {
        x.stem = "Plur";
    }
    x.paradigms = {"second-class"};
    const bool plusOrComplures = isOneOf(t1, {"Plus", "Complures"});
    // Par and Locuples end in -r with a genitive in -is, so they are kept out here and take the
    // plain one-ending paradigm below.
    if (t1.ends_with("r") && t2.ends_with("is") && !isOneOf(t1, {"Par", "Locuples"})) {
        x.paradigms.push_back("second-class.r");
    } else if (t1.ends_with("is") && t1 != "Plus") {
        // fortis, forte: the base paradigm
    } else if (t1.ends_with("ns")) {
        x.paradigms.push_back("one-ending.ns");
    } else if (hasOneEndingX(t1)) {
        x.paradigms.push_back("one-ending.x");
    } else if (isOneOf(t1, {"Par", "Locuples", "Tres"})) {
        x.paradigms.push_back("one-ending");
    } else if (!plusOrComplures && enteredComparative) {
        x.paradigms.push_back("comparative-form");
    } else if (!plusOrComplures) {
        // An enunciado of the second class matching none of these shapes is refused; Plus and
        // Complures go on to the plus paradigm instead.
        return Refusal::SecondClassEnding;
    }
    if (plusOrComplures) x.paradigms.push_back("plus");
    // Only the final else calls degrees, so comparatives, Minor, Plus, Tres and Complures get no
    // formations.
    if (pairEnds(t1, "ior", t2, "ius")) {
        x.kind = NominalKind::Comparative;
    } else if (t1 == "Minor" || t1 == "Plus") {
        x.kind = NominalKind::IrregularComparative;
    } else if (t1 == "Tres") {
        x.kind = NominalKind::Cardinal;
        x.numbers = Numbers::PluralOnly;
    } else if (t1 == "Complures") {
        x.numbers = Numbers::PluralOnly;
    } else {
        degrees(x);
    }
    return std::nullopt;
}

// Adjectives without degrees, and those with the pronominal genitive and
// dative, named by the lists.
void specialAdjectives(Lemma& x) {
    const std::string& t1 = x.forms[0];
    // Runs after degrees, so a listed word loses the formations computed there.
    if (inList(t1, "without-degrees")) {
        x.namedWithoutDegrees = true;
        x.comparison = Comparison::None;
        x.comparative.reset();
        x.superlative.reset();
    }
    if (inList(t1, "pronominal-adjectives")) {
        x.pronominal = true;
        // Alius gets the pronominal paradigm and then its own after it.
        x.paradigms.push_back("pronominal");
        if (t1 == "Alius") x.paradigms.push_back("alius");
    }
}

// Mille: indeclinable in the singular; its plural milia is declined as a
// neuter of the third declension.
Lemma mille() {
    Lemma x;
    x.wordClass = WordClass::Adjective;
    x.kind = NominalKind::Cardinal;
    // Built without classify or complete; the second and third forms stay empty.
    x.forms = {"Mille", "", ""};
    x.stem = "Mil";
    x.declension = 3;
    x.genders = kAllGenders;
    x.paradigms = {"mille"};
    return x;
}

// An adjective of one ending whose enunciado reads like a third-declension
// noun's (memor, memoris; praeceps, praecipitis), when the dictionary says
// it is an adjective.
void adjectiveOfOneEnding(Lemma& x) {
    // Replaces what the noun path set for genders, numbers, kind and paradigms, but keeps its
    // declension and stem, on which degrees then runs.
    x.wordClass = WordClass::Adjective;
    x.genders = kAllGenders;
    x.numbers = Numbers::Both;
    x.kind = NominalKind::Common;
    x.paradigms = {"second-class", "one-ending"};
    x.stemType = StemType::None;
    if (inList(x.forms[0], "consonant-stems-by-entry")) {
        x.stemType = StemType::Consonant;
        x.paradigms.push_back("consonant-stem");
    } else if (inList(x.forms[0], "genitive-in-um-by-entry")) {
        x.paradigms.push_back("consonant-genitive");
    }
    degrees(x);
}

// A noun whose enunciado reads like an adjective's of one ending (amans,
// amantis; princeps, principis), when the dictionary says it is a noun.
void nounOfOneEnding(Lemma& x, std::optional<Gender> gender) {
    const std::string& t1 = x.forms[0];
    x.wordClass = WordClass::Noun;
    x.declension = 3;
    // Masculine unless the dictionary entry gives a gender.
    x.genders = {gender.value_or(Gender::Masculine)};
    // Clears the degrees the adjective path computed, since a noun has none.
    x.comparison = Comparison::None;
    x.comparative.reset();
    x.superlative.reset();
    x.rareNeuter = false;
    x.kind = NominalKind::Common;
    // Amans, amantis keeps the stem Amant from the adjective path and gets the i-stem and -ts
    // nominative paradigms; a word in -rx gets only the i-stem one.
    if (endsWithAny(t1, {"ns", "rs", "rx"})) {
        x.stemType = StemType::IStem;
        x.paradigms = {"third.i-stem"};
        if (!t1.ends_with("rx")) x.paradigms.push_back("third.nominative-ts");
    } else {
        x.stemType = StemType::Consonant;
        x.paradigms = {"third.consonant"};
    }
}

// A word of one form: a noun (nefas) in the singular, an adjective (nequam)
// in every case, gender and number.
Lemma indeclinable(const Enunciado& e, std::string first) {
    Lemma x;
    x.kind = NominalKind::Indeclinable;
    x.forms = {std::move(first), "", ""};
    // The stem is the whole word.
    x.stem = x.forms[0];
    if (e.wordClass == WordClass::Adjective) {
        x.wordClass = WordClass::Adjective;
        x.genders = kAllGenders;
    } else {
        // A noun without a gender from its entry is neuter.
        x.genders = {e.gender.value_or(Gender::Neuter)};
        x.numbers = Numbers::SingularOnly;
    }
    x.paradigms = {"indeclinable"};
    return x;
}

}  // namespace

// Exact paradigm names, as the builders push them.
bool Lemma::hasParadigm(std::string_view name) const {
    return std::find(paradigms.begin(), paradigms.end(), name) != paradigms.end();
}

bool isPronounWord(std::string_view first) {
    return inList(first, "pronoun-words");
}

// Prudens gives Prude + ntis = Prudentis.
std::string genitiveOfNs(std::string_view first) {
    return dropLast(first, 2) + "ntis";
}

std::optional<FirstFormCompletion> completeFromFirst(std::string_view first) {
    // Words in -ns need no table, and the result always has a second form and no third.
    if (first.ends_with("ns")) return FirstFormCompletion{genitiveOfNs(first), std::nullopt};
    const Table& t = Table::named("completions");
    const std::size_t c1 = t.column("first"), c2 = t.column("second"), c3 = t.column("third");
    for (const auto& row : t.rows()) {
        // The first row whose first column equals the form exactly is used; a third column of "-"
        // means the word has no third form.
        if (row[c1] != first) continue;
        FirstFormCompletion out{std::string(row[c2]), std::nullopt};
        if (row[c3] != "-") out.third = std::string(row[c3]);
        return out;
    }
    return std::nullopt;
}

// Complures passes without the table; otherwise a row matches when its first column is "*" or ends
// the first form and its second column ends the second.
bool isEnunciadoPair(std::string_view first, std::string_view second) {
    if (first == "Complures") return true;
    const Table& t = Table::named("pairs");
    const std::size_t c1 = t.column("first"), c2 = t.column("second");
    for (const auto& row : t.rows())
        if ((row[c1] == "*" || first.ends_with(row[c1])) && second.ends_with(row[c2])) return true;
    return false;
}

std::optional<std::string> thirdFormOf(std::string_view t1, std::string_view t2) {
    // Bonus, bona gives Bonum; Pulcher, pulchra gives Pulchrum.
    if ((t1.ends_with("us") || t1.ends_with("r")) && t2.ends_with("a"))
        return dropLast(t2, 1) + "um";
    // Only the adjectives of three endings get a neuter: those in -er whose
    // genitive drops the e (acer, acris), and celer. Honor, honoris or
    // mulier, mulieris stay nouns of two forms.
    if (t1 == "Celer" && t2 == "Celeris") return dropLast(t2, 2) + "e";
    // Acer, acris: Ac + ris equals the genitive, so the neuter is Acr + e = Acre.
    if (t1.ends_with("er") && t2 == dropLast(t1, 2) + "ris" && t1 != "Par" &&
        !t1.ends_with("ter") && t1 != "Pauper" && !t1.ends_with("ior") &&
        !inList(t1, "nouns-in-er-losing-e"))
        return dropLast(t2, 2) + "e";
    return std::nullopt;
}

Enunciado complete(const Enunciado& in) {
    Enunciado e = in;
    e.first = properCase(trim(in.first));
    e.second = properCase(trim(in.second));
    e.third = properCase(trim(in.third));
    // An empty first form or an indeclinable word is only trimmed and capitalised; nothing is
    // filled in.
    if (e.first.empty() || e.indeclinable) return e;
    // The boxes the screen fills by itself when the pupil leaves them empty.
    if (e.second.empty())
        if (const auto c = completeFromFirst(e.first)) {
            e.second = c->second;
            if (e.third.empty() && c->third) e.third = *c->third;
        }
    // A word in -ns always takes the genitive the screen writes for it.
    if (e.first.ends_with("ns") && !e.second.empty()) e.second = genitiveOfNs(e.first);
    // Pronoun words never get a third form, and a typed third form is never replaced.
    if (!isPronounWord(e.first) && e.third.empty() && isEnunciadoPair(e.first, e.second))
        if (const auto third = thirdFormOf(e.first, e.second)) e.third = *third;
    return e;
}

// Classifies the boxes as typed, without complete, so a screen can lay out its gender columns
// before the enunciado is finished.
Layout layoutOf(const Enunciado& e) {
    const std::string t1 = properCase(trim(e.first));
    const std::string t2 = properCase(trim(e.second));
    const std::string t3 = properCase(trim(e.third));
    const Class c = classify(t1, t2, t3);
    Layout out;
    out.genderColumns = c == Class::Adjective1 || c == Class::Adjective2 ||
                        (c == Class::Noun3 && isConsonantStemAdjective(t1));
    out.gerund = c == Class::Noun2 && t1.ends_with("ndum") && t2.ends_with("i");
    return out;
}

LemmaOrRefusal lemma(const Enunciado& e) {
    std::string t1 = properCase(trim(e.first));
    if (t1.empty()) return Refusal::Empty;
    // Mille is tested before the indeclinable flag, so it is always built by mille().
    if (t1 == "Mille") return mille();
    if (e.indeclinable) return indeclinable(e, std::move(t1));
    // Tested after the indeclinable flag, so an indeclinable word is never refused as a pronoun.
    if (isPronounWord(t1)) return Refusal::Pronoun;
    Lemma x;
    x.forms = {std::move(t1), properCase(trim(e.second)), properCase(trim(e.third))};
    switch (classify(x.forms[0], x.forms[1], x.forms[2])) {
        case Class::None:
            return Refusal::NotAnEnunciado;
        case Class::Noun1:
            firstDeclension(x);
            break;
        case Class::Noun2:
            secondDeclension(x);
            break;
        case Class::Noun3:
            thirdDeclension(x);
            break;
        case Class::Noun4:
            fourthDeclension(x);
            break;
        case Class::Noun5:
            fifthDeclension(x);
            break;
        case Class::Adjective1:
            if (const auto refusal = firstClassAdjective(x)) return *refusal;
            break;
        case Class::Adjective2:
            if (const auto refusal = secondClassAdjective(x)) return *refusal;
            break;
    }
    // The class a dictionary entry gives decides where the enunciado cannot.
    if (e.wordClass == WordClass::Adjective && x.wordClass == WordClass::Noun &&
        x.declension == 3 && x.numbers == Numbers::Both && x.kind == NominalKind::Common)
        adjectiveOfOneEnding(x);
    else if (e.wordClass == WordClass::Noun && x.wordClass == WordClass::Adjective &&
             x.declension == 3 &&
             (x.hasParadigm("one-ending.ns") || inList(x.forms[0], "consonant-stem-adjectives")))
        nounOfOneEnding(x, e.gender);
    // Runs after the entry-class override, so a word turned into a noun above skips the adjective
    // lists and one turned into an adjective gets them.
    if (x.wordClass == WordClass::Adjective) specialAdjectives(x);
    // A noun of common gender (civis, dux, parens) is masculine or feminine
    // by what it names.
    if (x.wordClass == WordClass::Noun && x.declension == 3 &&
        inList(x.forms[0], "common-gender-nouns"))
        x.genders = {Gender::Masculine, Gender::Feminine};
    return x;
}

namespace {

// A word's letters compared as the lessons spell them alike: small, i for j
// and u for v.
std::string comparable(std::string_view word) {
    std::string out = lower(word);
    for (char& c : out) {
        if (c == 'j') c = 'i';
        if (c == 'v') c = 'u';
    }
    return out;
}

}  // namespace

bool formsAgree(const Lemma& x) {
    // Only common nouns with a genitive, a stem and a singular are checked; every other lemma
    // passes.
    if (x.wordClass != WordClass::Noun || x.kind != NominalKind::Common || x.forms[1].empty() ||
        x.stem.empty() || x.numbers == Numbers::PluralOnly)
        return true;
    const std::string nominative = comparable(x.forms[0]);
    const std::string stem = comparable(x.stem);
    // Os, oris and Iuppiter, Iovis share one letter only.
    if (nominative.front() != stem.front()) return false;
    // Rosa, rosis gives the stem ros, and rosa equals ros + a, so it is refused as third
    // declension.
    if (x.declension == 3) {
        // A nominative that is the genitive's lexeme with another declension's
        // ending (rosa, rosis; templum, templis) is not the third's.
        for (std::string_view ending : {"a", "ae", "us", "um"})
            if (nominative == stem + std::string(ending)) return false;
        return true;
    }
    // The other declensions keep the lexeme in the nominative, an -er noun
    // losing its e aside (ager, agri): two letters at least in common.
    const std::size_t needed = std::min<std::size_t>({2, stem.size(), nominative.size()});
    return nominative.compare(0, needed, stem, 0, needed) == 0;
}

bool looksLikeGenitive(std::string_view form) {
    const std::string f = comparable(trim(form));
    // Letters are compared as comparable spells them, so case and j or v do not matter.
    return endsWithAny(f, {"ae", "i", "is", "us"});
}

// The boxes are completed before the lemma is built, so an empty second or third form can still be
// filled in.
LemmaOrRefusal lemmaOf(const Enunciado& e) {
    return lemma(complete(e));
}

}  // namespace latin::morph
