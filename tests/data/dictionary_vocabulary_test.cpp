// The words a pupil will look up: the vocabulary of the first two school
// years, the words the program's rules and worked examples name, both
// genders of the nouns of common gender and the small senses of the most
// frequent words. The word lists live beside this file; every failure names
// all the words at fault at once.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/database.hpp"

namespace latin::data {
namespace {

struct Entry {
    std::string text;  // TRADUCCION
    int code = 0;      // CLAVE1
};

// Every entry by its headword; a headword may name several entries.
const std::multimap<std::string, Entry>& dictionary() {
    static const std::multimap<std::string, Entry> all = [] {
        std::multimap<std::string, Entry> out;
        const auto db = Database::open(std::string(QUIRENDA_TEST_DATA_DIR) + "/basedic.mdb");
        Recordset rs = db.select("tabladic");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out.emplace(rs.field("NOMBRE"),
                        Entry{rs.field("TRADUCCION"), std::stoi(rs.field("CLAVE1"))});
        return out;
    }();
    return all;
}

// The rows of a tab-separated list, without its comment lines ("#") and its
// column titles (the first other line).
std::vector<std::vector<std::string>> readList(const std::string& file) {
    std::ifstream in(std::string(QUIRENDA_TEST_LISTS_DIR) + "/" + file);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::vector<std::vector<std::string>> rows;
    bool titles = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (titles) {
            titles = false;
            continue;
        }
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
            fields.push_back(line.substr(from, tab - from));
        fields.push_back(line.substr(from));
        rows.push_back(std::move(fields));
    }
    return rows;
}

bool hasEntry(const std::string& head, int code) {
    const auto [first, last] = dictionary().equal_range(head);
    for (auto it = first; it != last; ++it)
        if (it->second.code == code) return true;
    return false;
}

const Entry* entry(const std::string& head, int code) {
    const auto [first, last] = dictionary().equal_range(head);
    for (auto it = first; it != last; ++it)
        if (it->second.code == code) return &it->second;
    return nullptr;
}

TEST(DictionaryVocabulary, HoldsTheSchoolVocabularyOfTheFirstTwoYears) {
    const auto rows = readList("school_vocabulary.tsv");
    EXPECT_GT(rows.size(), 500u);
    std::string missing;
    std::set<std::string> sources;
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 3u) << "a row is word, class, source: " << r.front();
        EXPECT_FALSE(r[2].empty()) << "no source for " << r[0];
        sources.insert(r[2]);
        if (!hasEntry(r[0], std::stoi(r[1]))) missing += " " + r[0] + " (" + r[1] + ")";
    }
    EXPECT_EQ(missing, "") << "school words the dictionary lacks:" << missing;
    EXPECT_GE(sources.size(), 4u);
}

TEST(DictionaryVocabulary, HoldsEveryWordTheProgramNamesExceptTheNonWords) {
    std::string missing, stale;
    long words = 0;
    for (const auto& r : readList("named_words.tsv")) {
        const bool isHeadword = dictionary().count(r[0]) > 0;
        if (r.size() == 1) {
            ++words;
            if (!isHeadword) missing += " " + r[0];
        } else if (isHeadword) {
            stale += " " + r[0] + " (" + r[1] + ")";
        }
    }
    EXPECT_GT(words, 250);
    EXPECT_EQ(missing, "") << "words named by the program that the dictionary lacks:" << missing;
    EXPECT_EQ(stale, "") << "listed as no headword, yet in the dictionary:" << stale;
}

TEST(DictionaryVocabulary, NounsOfCommonGenderCarryBothGenders) {
    // "(M. Y F.)" before the colon: the noun table then writes no gender line,
    // as it does for any mark other than "(M)", "(F)" or "(N)".
    const std::vector<std::pair<std::string, int>> common = {
        {"CIVIS", 13},   {"CANIS", 13},   {"COMES", 13},      {"CUSTOS", 13}, {"SACERDOS", 13},
        {"HOSPES", 13},  {"IUVENIS", 13}, {"ADULESCENS", 13}, {"PARENS", 13}, {"CONIUNX", 13},
        {"BOS", 13},     {"DUX", 13},     {"HERES", 13},      {"VATES", 13},  {"INFANS", 13},
        {"SERPENS", 13}, {"OBSES", 13},   {"INCOLA", 11}};
    for (const auto& [head, code] : common) {
        const Entry* e = entry(head, code);
        ASSERT_TRUE(e) << head;
        EXPECT_NE(e->text.find("(M. Y F.):"), std::string::npos) << head << " | " << e->text;
    }
}

TEST(DictionaryVocabulary, FrequentWordsCarryTheirSchoolSenses) {
    struct Sense {
        const char* head;
        int code;
        std::vector<const char*> parts;
    };
    const Sense senses[] = {
        {"ILLE", 23, {"él, ella"}},
        {"QUI", 23, {"¿qué?"}},
        {"AD", 41, {"cerca de", "(ante numerales) unos"}},
        {"ET", 42, {"(et... et)"}},
        {"AUT", 42, {"(aut... aut)"}},
        {"NEC", 42, {"(nec... nec)"}},
        {"NEQUE", 42, {"(neque... neque)"}},
        {"IDCIRCO", 43, {"(ADV):"}},
        {"PLUS", 22, {"PLURIS:"}},
    };
    for (const auto& s : senses) {
        const Entry* e = entry(s.head, s.code);
        ASSERT_TRUE(e) << s.head << " " << s.code;
        for (const char* part : s.parts)
            EXPECT_NE(e->text.find(part), std::string::npos) << s.head << " | " << e->text;
    }
    EXPECT_FALSE(hasEntry("IDCIRCO", 42)) << "IDCIRCO is an adverb, not a conjunction";
}

}  // namespace
}  // namespace latin::data
