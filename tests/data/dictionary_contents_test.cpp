// The dictionary's contents, read from the built basedic.mdb: the table the
// dictionary screen lists, splits and declines must hold what those screens
// rely on. Every failure names the entry at fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/database.hpp"

namespace latin::data {
namespace {

struct Entry {
    long row = 0;
    std::string head;  // NOMBRE as stored (capitals)
    std::string text;  // TRADUCCION
    int code = 0;      // CLAVE1
};

std::string dictionaryFile() {
    return std::string(QUIRENDA_TEST_DATA_DIR) + "/basedic.mdb";
}

const std::vector<Entry>& entries() {
    static const std::vector<Entry> all = [] {
        std::vector<Entry> out;
        const auto db = Database::open(dictionaryFile());
        Recordset rs = db.select("tabladic");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            Entry e;
            e.row = rs.absolutePosition();
            e.head = rs.field("NOMBRE");
            e.text = rs.field("TRADUCCION");
            e.code = std::stoi(rs.field("CLAVE1"));
            out.push_back(std::move(e));
        }
        return out;
    }();
    return all;
}

std::string name(const Entry& e) {
    return "row " + std::to_string(e.row) + " " + e.head + " | " + e.text + " | " +
           std::to_string(e.code);
}

bool contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The dictionary screen's test for an entry that only refers a perfect to its
// verb: such an entry has no meaning of its own.
bool isPerfectReference(const Entry& e) {
    const bool headEndsInI = endsWith(e.head, "I");
    return contains(e.text, "(PRET") ||
           (headEndsInI && (contains(e.text, "P.") || contains(e.text, "PRET.")));
}

// The screen's split: the first ":" ends the enunciado part, or, with no
// colon, the first "TR)".
bool splitText(const std::string& text, std::string& enunciado, std::string& meaning) {
    std::size_t end = text.find(':');
    if (end != std::string::npos) {
        enunciado = text.substr(0, end + 1);
        meaning = text.substr(end + 1);
    } else {
        const std::size_t tr = text.find("TR)");
        if (tr == std::string::npos) return false;
        enunciado = text.substr(0, tr + 3);
        meaning = text.substr(tr + 3);
    }
    meaning.erase(0, meaning.find_first_not_of(' '));
    return true;
}

TEST(DictionaryContents, EveryWordClassHoldsTheSizeTheScreenExpects) {
    // The screen decides whether a whole group is listed by fixed sizes (more
    // than 735 nouns, 385 adjectives, 710 verbs, 270 invariable words), and
    // its search relies on a table of more than 2000 rows. The upper bounds
    // only catch a table filled by mistake: they leave room for the words of
    // the authors the pupils translate.
    struct Group {
        const char* label;
        int low, high;  // CLAVE1 strictly between
        long min, max;
    };
    const Group groups[] = {{"nouns", 10, 20, 740, 5000},
                            {"adjectives and pronouns", 20, 30, 390, 2000},
                            {"verbs", 30, 40, 715, 3000},
                            {"invariable words", 40, 50, 275, 1000}};
    const std::set<int> codes = {11, 12, 13, 14, 15, 21, 22, 23, 31,
                                 32, 33, 34, 35, 36, 41, 42, 43, 44};
    std::map<std::string, long> count;
    for (const auto& e : entries()) {
        EXPECT_TRUE(codes.count(e.code)) << "unknown word class: " << name(e);
        for (const auto& g : groups)
            if (e.code > g.low && e.code < g.high) ++count[g.label];
    }
    EXPECT_GE(entries().size(), 2110u);
    for (const auto& g : groups) {
        EXPECT_GE(count[g.label], g.min) << g.label;
        EXPECT_LE(count[g.label], g.max) << g.label;
    }
}

TEST(DictionaryContents, HeadwordsAreInAlphabeticalOrderAndFoundFromTheSearchStarts) {
    // The search starts scanning at a fixed position for each first letter;
    // a headword stored before that position could never be found.
    const std::map<char, long> searchStart = {
        {'B', 197},  {'C', 212},  {'D', 448},  {'E', 566},  {'F', 657},  {'G', 763},  {'H', 794},
        {'I', 829},  {'K', 1000}, {'L', 1001}, {'M', 1062}, {'N', 1171}, {'O', 1247}, {'P', 1327},
        {'Q', 1582}, {'R', 1635}, {'S', 1708}, {'T', 1888}, {'U', 1987}, {'V', 2016}};
    const auto& all = entries();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto& e = all[i];
        ASSERT_FALSE(e.head.empty()) << name(e);
        for (char c : e.head)
            EXPECT_TRUE(c >= 'A' && c <= 'Z' && c != 'J')
                << "headword must be one word in capitals, no J: " << name(e);
        if (i > 0) {
            EXPECT_LE(all[i - 1].head, e.head)
                << "out of order: " << name(all[i - 1]) << " before " << name(e);
        }
        const auto start = searchStart.find(e.head[0]);
        if (start != searchStart.end()) {
            EXPECT_GE(e.row, start->second)
                << "stored before the search start of its letter: " << name(e);
        }
    }
}

TEST(DictionaryContents, EveryEntrySplitsIntoEnunciadoAndMeaning) {
    for (const auto& e : entries()) {
        if (isPerfectReference(e)) {
            // Only verbs refer a perfect to its verb, and they say which one.
            EXPECT_TRUE(e.code > 30 && e.code < 40 && e.text.rfind("(PRET. DE ", 0) == 0)
                << "reads as a perfect cross-reference: " << name(e);
            continue;
        }
        std::string enunciado, meaning;
        ASSERT_TRUE(splitText(e.text, enunciado, meaning))
            << "no \":\" and no \"TR)\": " << name(e);
        EXPECT_FALSE(meaning.empty()) << "empty meaning: " << name(e);
        EXPECT_EQ(meaning.find('\t'), std::string::npos) << name(e);
        std::string upper = enunciado;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        EXPECT_EQ(enunciado, upper) << "enunciado part not in capitals: " << name(e);
    }
}

TEST(DictionaryContents, NounsEndTheirEnunciadoWithAGenderMark) {
    // The noun table reads the gender from the enunciado's end: "(m):", "(f):" or "(n):".
    // The nouns of common gender carry both, "(M. Y F.)", which gives no gender line.
    for (const auto& e : entries()) {
        if (e.code < 11 || e.code > 15) continue;
        const std::size_t colon = e.text.find(':');
        ASSERT_NE(colon, std::string::npos) << name(e);
        const std::string end = e.text.substr(0, colon + 1);
        EXPECT_TRUE(endsWith(end, "(M):") || endsWith(end, "(F):") || endsWith(end, "(N):") ||
                    endsWith(end, "(M. Y F.):"))
            << "no gender mark before the colon: " << name(e);
    }
}

TEST(DictionaryContents, ClassMarksMatchTheWordClass) {
    // Verbs carry their transitivity; invariable words the marks the class
    // captions test; pronoun entries are only those the captions and tables name.
    const std::set<std::string> pronouns = {
        "HIC",    "ISTE",     "ILLE",    "IS",          "IPSE",      "IDEM",   "QUI",
        "QUIS",   "ALIQUIS",  "NULLUS",  "ALTER",       "ALIUS",     "ULLUS",  "NONNULLUS",
        "UTER",   "NEUTER",   "UTERQUE", "QUISQUIS",    "QUICUMQUE", "QUIDAM", "QUILIBET",
        "QUIVIS", "QUISQUAM", "QUISQUE", "UNUSQUISQUE", "NEMO",      "EGO",    "NOS",
        "TU",     "VOS",      "SE",      "TOT",         "ALIQUOT"};
    const std::map<int, std::vector<const char*>> marks = {{41, {"(PREP", "PREP."}},
                                                           {42, {"(CONJ", "CONJ."}},
                                                           {43, {"(ADV", "ADV.", "ADV:"}},
                                                           {44, {"(INTERJ"}}};
    for (const auto& e : entries()) {
        if (e.code == 23) {
            EXPECT_TRUE(pronouns.count(e.head)) << "pronoun the screens do not know: " << name(e);
        }
        if (e.code > 30 && e.code < 40 && !isPerfectReference(e)) {
            EXPECT_TRUE(contains(e.text, "(TR)") || contains(e.text, "(INTR)"))
                << "no transitivity: " << name(e);
        }
        const auto m = marks.find(e.code);
        if (m == marks.end()) continue;
        EXPECT_TRUE(std::any_of(m->second.begin(), m->second.end(),
                                [&](const char* k) { return contains(e.text, k); }))
            << "missing class mark: " << name(e);
    }
}

TEST(DictionaryContents, WordsTheProgramTreatsSpeciallyArePresent) {
    const std::vector<std::pair<std::string, int>> wanted = {
        {"RESPUBLICA", 11}, {"FAMILIA", 11},   {"FILIA", 11}, {"DEA", 11},     {"SERVA", 11},
        {"DEUS", 12},       {"PELAGUS", 12},   {"VIRUS", 12}, {"VULGUS", 12},  {"TRIUMVIR", 12},
        {"MOENIA", 13},     {"MAIORES", 13},   {"MATER", 13}, {"PATER", 13},   {"FRATER", 13},
        {"IUPPITER", 13},   {"BOS", 13},       {"VIS", 13},   {"NAVIS", 13},   {"DOMUS", 14},
        {"IESUS", 14},      {"MEUS", 21},      {"UNUS", 21},  {"DUO", 21},     {"AMBO", 21},
        {"TRES", 22},       {"COMPLURES", 22}, {"TOTUS", 21}, {"SOLUS", 21},   {"PUBES", 22},
        {"MILLE", 22},      {"CENTUM", 21},    {"TOT", 23},   {"ALIQUOT", 23}, {"QUISQUIS", 23},
        {"SUM", 36},        {"FERO", 36},      {"TULI", 36},  {"CEPI", 35},    {"EGI", 33},
        {"DEDI", 31},       {"STETI", 31},     {"FUI", 36}};
    std::set<std::pair<std::string, int>> have;
    for (const auto& e : entries()) have.insert({e.head, e.code});
    for (const auto& w : wanted)
        EXPECT_TRUE(have.count(w))
            << "missing entry " << w.first << " with word class " << w.second;
}

}  // namespace
}  // namespace latin::data
