// The lesson file's IRREG table, written from the grammar library when the
// file is built: the present system of each irregular verb is there, each
// verb's row 111 comes first, and forms are written in capitals with "-" for
// a missing person.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/database.hpp"

namespace latin {
namespace {

struct VerbRows {
    const char* verb;
    std::vector<int> codes;
};

const std::vector<int> kSeven{111, 211, 311, 112, 212, 113, 313};
const std::vector<int> kTwelve{111, 211, 311, 112, 212, 113, 313, 121, 221, 321, 122, 222};
const std::vector<int> kFive{111, 211, 311, 112, 212};

// The present system of each verb (fero in both voices), fio's rows for
// facio's passive; volo and malo have no imperative.
const std::vector<VerbRows> kLookedUp{
    {"SUM", kSeven}, {"POSSUM", kSeven}, {"PROSUM", kSeven}, {"EDO", kSeven},  {"EO", kSeven},
    {"FIO", kSeven}, {"FERO", kTwelve},  {"VOLO", kFive},    {"NOLO", kSeven}, {"MALO", kFive},
};

data::Recordset rowsOf(const char* verb) {
    const auto db = data::Database::open(std::string(QUIRENDA_TEST_DATA_DIR) + "/base1.mdb");
    return db.select("IRREG", data::Where::equals("VERBO", std::string(verb)));
}

TEST(IrregRows, EveryLookedUpRowExists) {
    for (const auto& v : kLookedUp) {
        auto rs = rowsOf(v.verb);
        for (int code : v.codes) {
            rs.moveFirst();
            EXPECT_TRUE(rs.findFirst("TIEMPO", code)) << v.verb << " " << code;
        }
    }
}

TEST(IrregRows, FirstRowIsThePresentIndicativeAndFormsAreCapitals) {
    for (const auto& v : kLookedUp) {
        auto rs = rowsOf(v.verb);
        rs.moveFirst();
        ASSERT_FALSE(rs.eof()) << v.verb;
        EXPECT_EQ(rs.field("TIEMPO"), "111") << v.verb;
        std::set<int> seen;
        for (; !rs.eof(); rs.moveNext()) {
            EXPECT_TRUE(seen.insert(std::stoi(rs.field("TIEMPO"))).second)
                << v.verb << " " << rs.field("TIEMPO");
            for (const char* per : {"PER1", "PER2", "PER3", "PER4", "PER5", "PER6"}) {
                const std::string& form = rs.field(per);
                EXPECT_FALSE(form.empty()) << v.verb << " " << per;
                for (char c : form) EXPECT_FALSE(c >= 'a' && c <= 'z') << v.verb << " " << form;
            }
        }
    }
}

// The rows are the irregular verbs screen's: a form's variant in brackets.
TEST(IrregRows, SumRowsAreWrittenAsTheIrregularScreenWritesThem) {
    auto rs = rowsOf("sum");  // the comparison ignores case
    rs.moveFirst();
    ASSERT_TRUE(rs.findFirst("TIEMPO", 111));
    EXPECT_EQ(rs.field("PER3"), "EST");
    ASSERT_TRUE(rs.findFirst("TIEMPO", 212));
    EXPECT_EQ(rs.field("PER1"), "ESSEM (FOREM)");
}

}  // namespace
}  // namespace latin
