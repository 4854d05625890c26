// The read-only data layer over small fixture files and the built lesson file.
#include "data/database.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "data/lessons.hpp"

namespace latin::data {
namespace {

namespace fs = std::filesystem;

// Joins the compile-time data directory with the built lesson file, so the LessonFile test and
// readTenseName read the same base1.mdb.
std::string lessonFile() {
    return std::string(QUIRENDA_TEST_DATA_DIR) + "/base1.mdb";
}

// A fixture file written with plain SQLite, as the data builder would.
class Fixture : public ::testing::Test {
  protected:
    // Gives each test process its own file name by process id, so test processes running at once
    // do not share one fixture.
    void SetUp() override {
        path =
            (fs::temp_directory_path() / ("quirenda-test-" + std::to_string(::getpid()) + ".mdb"))
                .string();
        // Clears a file left by an aborted run; otherwise the CREATE TABLE statements below would
        // fail on tables that already exist.
        fs::remove(path);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // IRREG's five rows keep insertion order, FERO appearing three times with TIEMPO 111, 211
        // and 113. PRACTICA's five rows give the Where tests one row, (1,10,'e'), that only the
        // CLAVE2 > 20 condition shuts out.
        const char* sql =
            "CREATE TABLE IRREG (VERBO TEXT, TIEMPO INTEGER, PER1 TEXT);"
            "INSERT INTO IRREG VALUES ('SUM',111,'SUM'),('FERO',111,'FERO'),('FERO',211,'FEREBAM'),"
            "('EO',111,'EO'),('FERO',113,'-');"
            "CREATE TABLE PRACTICA (CLAVE1 INTEGER, CLAVE2 INTEGER, PREGUNTA TEXT);"
            "INSERT INTO PRACTICA VALUES (1,23,'a'),(2,24,'b'),(1,25,'c'),(3,24,'d'),(1,10,'e');";
        // A fatal assertion in SetUp makes gtest skip the test body, so no test runs against a
        // half-built file.
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        // Closing before the test lets Database::open see every row written.
        sqlite3_close(db);
    }
    void TearDown() override { fs::remove(path); }

    // The Recordset is taken by value, so walking it with moveFirst and moveNext leaves the
    // caller's copy at its own row; the cache test relies on this when it checks absolutePosition
    // after reading a column.
    static std::vector<std::string> column(Recordset rs, const std::string& field) {
        std::vector<std::string> out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(rs.field(field));
        return out;
    }

    std::string path;
};

// Positions count from 0. Past the last row the recordset is at eof with position -1, and
// movePrevious from there returns to the last row. setAbsolutePosition(9) and a findFirst with no
// match return false and leave the cursor where it was. findFirst("TIEMPO", 211) lands on row 2
// even though the cursor stood on row 3.
TEST_F(Fixture, RecordsetMovesLikeTheScreensExpect) {
    const auto db = Database::open(path);
    Recordset rs = db.select("IRREG");
    EXPECT_EQ(rs.recordCount(), 5);
    EXPECT_EQ(rs.field("PER1"), "SUM");
    EXPECT_EQ(rs.absolutePosition(), 0);
    rs.moveLast();
    EXPECT_EQ(rs.field("PER1"), "-");
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.absolutePosition(), -1);
    rs.movePrevious();
    EXPECT_EQ(rs.field("VERBO"), "FERO");
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    rs.moveFirst();
    rs.move(2);
    EXPECT_EQ(rs.field("PER1"), "FEREBAM");
    EXPECT_TRUE(rs.setAbsolutePosition(3));
    EXPECT_EQ(rs.field("VERBO"), "EO");
    EXPECT_FALSE(rs.setAbsolutePosition(9));
    EXPECT_EQ(rs.field("VERBO"), "EO");
    EXPECT_TRUE(rs.findFirst("TIEMPO", 211));
    EXPECT_EQ(rs.absolutePosition(), 2);
    EXPECT_FALSE(rs.findFirst("TIEMPO", 999));
    EXPECT_EQ(rs.absolutePosition(), 2);
    // A field the file lacks is a damaged file, reported like any other.
    EXPECT_THROW((void)rs.field("NOEXISTE"), DataError);
    EXPECT_THROW((void)rs.findFirst("NOEXISTE", 1), DataError);
    rs.moveLast();
    rs.moveNext();
    // Reading past the last row throws std::out_of_range, a different error from the DataError
    // thrown for an unknown field.
    EXPECT_THROW((void)rs.field("VERBO"), std::out_of_range);  // past the last row
}

// "FerO" matches all three FERO rows, returned in stored order: PER1 FERO, FEREBAM, then "-".
TEST_F(Fixture, TextComparisonIgnoresCaseAndKeepsStoredOrder) {
    const auto db = Database::open(path);
    EXPECT_EQ(column(db.select("IRREG", Where::equals("VERBO", std::string("FerO"))), "PER1"),
              (std::vector<std::string>{"FERO", "FEREBAM", "-"}));
}

// Conditions within one orWhere group are joined by AND, and the groups are joined by OR. Traced
// over the rows: (1,23) and (1,25) pass the second group, (2,24) and (3,24) pass the first, and
// (1,10) fails both because 10 is not greater than 20.
TEST_F(Fixture, AndBindsTighterThanOr) {
    const auto db = Database::open(path);
    // CLAVE2 = 24 Or CLAVE1 = 1 And CLAVE2 > 20
    Where w;
    w.orWhere({{"CLAVE2", Compare::Equal, std::int64_t{24}}})
        .orWhere({{"CLAVE1", Compare::Equal, std::int64_t{1}},
                  {"CLAVE2", Compare::Greater, std::int64_t{20}}});
    EXPECT_EQ(column(db.select("PRACTICA", w), "PREGUNTA"),
              (std::vector<std::string>{"a", "b", "c", "d"}));
    Where less;
    // CLAVE2 < 24 keeps only 23 and 10, so the result is "a" and "e".
    less.orWhere({{"CLAVE2", Compare::Less, std::int64_t{24}}});
    EXPECT_EQ(column(db.select("PRACTICA", less), "PREGUNTA"),
              (std::vector<std::string>{"a", "e"}));
}

TEST_F(Fixture, TypedTextIsBoundNeverSpliced) {
    const auto db = Database::open(path);
    // The quotes in the value are compared as part of a literal VERBO value, which no row holds,
    // so the count is 0 and no extra rows come back.
    EXPECT_EQ(db.select("IRREG", Where::equals("VERBO", std::string("x' OR '1'='1"))).recordCount(),
              0);
    // A column name that is not a plain field of the table is rejected with DataError instead of
    // being run.
    EXPECT_THROW(
        (void)db.select("IRREG", Where::equals("VERBO; DROP TABLE IRREG", std::string("SUM"))),
        DataError);
    EXPECT_THROW((void)db.select("NOEXISTE"), DataError);
}

TEST_F(Fixture, FilesOpenReadOnly) {
    const auto db = Database::open(path);
    // The file is opened read-only, so the DELETE throws and the next count still finds all five
    // rows.
    EXPECT_THROW(db.executeForTest("DELETE FROM IRREG"), std::runtime_error);
    EXPECT_EQ(db.select("IRREG").recordCount(), 5);
}

// Copies share the rows they were read with but move on their own; the cache
// reads a table once, hands it out from its first row, and keeps no failure.
TEST_F(Fixture, CopiesAndTheTableCacheShareRowsNotPositions) {
    // The Database here is a temporary, so the Recordset has to keep working after it is gone.
    Recordset a = Database::open(path).select("IRREG");
    a.moveLast();
    Recordset b = a;
    b.moveFirst();
    EXPECT_EQ(a.field("PER1"), "-");
    EXPECT_EQ(b.field("PER1"), "SUM");
    b.moveLast();
    // field returns a reference, and matching addresses show that both copies read one stored row.
    EXPECT_EQ(&a.field("PER1"), &b.field("PER1"));  // the same row, not a copy of it

    TableCache cache;
    // moveLast on this copy must not change where later copies from the cache start.
    Recordset first = wholeTable(path, "IRREG", &cache);
    first.moveLast();
    fs::remove(path);  // read once: the cache no longer needs the file
    // The file is gone, so this result can only come from the rows cached by the first call, and
    // it still starts at row 0.
    const Recordset again = wholeTable(path, "IRREG", &cache);
    EXPECT_EQ(column(again, "PER1"),
              (std::vector<std::string>{"SUM", "FERO", "FEREBAM", "EO", "-"}));
    EXPECT_EQ(again.absolutePosition(), 0);
    // PRACTICA was never cached, so with the file removed it fails, and so does any read with no
    // cache.
    EXPECT_THROW((void)wholeTable(path, "PRACTICA", &cache), DataError);
    EXPECT_THROW((void)wholeTable(path, "IRREG", nullptr), DataError);
}

TEST(DataFiles, MissingOrDamagedFilesGiveASpanishMessageNamingTheFile) {
    const auto dir = fs::temp_directory_path();
    // The directory is never created, so the open must fail without creating a file.
    const std::string missing = (dir / "no-such-dir" / "base1.mdb").string();
    const std::string garbage = (dir / "basedic.mdb").string();
    // An empty file would open in SQLite as a new empty database, so the file is given text that
    // cannot be read as one.
    std::ofstream(garbage)
        << "esto no es una base de datos, sino texto cualquiera de más de cien bytes "
           "para que el motor lo lea entero y no lo tome por un archivo vacío.";
    // Each case expects the error to give the bare file name in file() and the quoted name and the
    // Spanish message in what().
    for (const auto& [file, name] :
         {std::pair{missing, "base1.mdb"}, std::pair{garbage, "basedic.mdb"}}) {
        try {
            (void)Database::open(file);
            // Reached only if open did not throw.
            ADD_FAILURE() << file << " opened";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), name);
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + name + "\""),
                      std::string::npos);
            EXPECT_NE(std::string(e.what()).find("No se puede leer el archivo de datos"),
                      std::string::npos);
        }
    }
    fs::remove(garbage);
}

// DATOS must hold exactly the 24 tense codes, and each one needs a non-empty NOMEN and TRADUCCION.
TEST(LessonFile, DatosHoldsTheTwentyFourCodesWithTheirNamesInOrder) {
    const auto db = Database::open(lessonFile());
    Recordset rs = db.select("DATOS");
    const std::vector<long> codes{111, 112, 113, 121, 122, 123, 211, 212, 221, 222, 311, 313,
                                  321, 323, 411, 412, 421, 422, 511, 512, 521, 522, 611, 621};
    ASSERT_EQ(rs.recordCount(), 24);
    for (long code : codes) {
        ASSERT_TRUE(rs.findFirst("TIEMPO", code)) << code;
        EXPECT_FALSE(rs.field("NOMEN").empty()) << code;
        EXPECT_FALSE(rs.field("TRADUCCION").empty()) << code;
    }
    rs.moveFirst();
    // The INTEGER column is read back as text, so the first row's code compares equal to "111".
    EXPECT_EQ(rs.field("TIEMPO"), "111");
    EXPECT_EQ(readTenseName(lessonFile(), 211)->traduccion, "Amaba");
    // A code missing from DATOS gives an empty optional, not an exception.
    EXPECT_FALSE(readTenseName(lessonFile(), 999).has_value());
    EXPECT_TRUE(db.hasTable("IRREG"));
    EXPECT_TRUE(db.hasTable("PRACTICA"));
}

}  // namespace
}  // namespace latin::data
