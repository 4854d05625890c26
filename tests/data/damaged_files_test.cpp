// Every kind of damage to each data file, through the running program: the
// start-up check reports it with the Spanish message naming the file, the
// command line prints that message and stops with its own status, the screens
// driven past the check (a file damaged while the program runs) neither crash
// nor show another file's name, and nothing is ever written to the files.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include "core/shell/cli.hpp"
#include "data/data_files.hpp"
#include "data/database.hpp"

namespace latin::data {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string text = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << text;
}

struct Damage {
    std::string name;
    std::function<void(const fs::path&)> apply;
};

// What can happen to a file: the kinds that do not depend on its tables.
std::vector<Damage> fileDamage() {
    return {
        {"missing", [](const fs::path& f) { fs::remove(f); }},
        {"empty", [](const fs::path& f) { writeAll(f, ""); }},
        {"truncated",
         [](const fs::path& f) {
             const std::string bytes = readAll(f);
             writeAll(f, bytes.substr(0, bytes.size() / 2));
         }},
        {"zeroed pages",
         [](const fs::path& f) {
             // Every page after the first two: the schema is readable, the rows are not.
             std::string bytes = readAll(f);
             const std::size_t page = 4096;
             for (std::size_t i = 2 * page; i < bytes.size(); ++i) bytes[i] = '\0';
             writeAll(f, bytes);
         }},
        {"junk header",
         [](const fs::path& f) {
             std::string bytes = readAll(f);
             for (std::size_t i = 0; i < 100 && i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>('J' + i % 7);
             writeAll(f, bytes);
         }},
        {"folder in its place",
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directory(f);
         }},
    };
}

// Damage to the tables and fields the program reads.
std::vector<Damage> tableDamage(const std::vector<RequiredTable>& tables) {
    std::vector<Damage> out;
    for (const auto& t : tables) {
        const std::string table = t.name;
        out.push_back({"missing table " + table,
                       [=](const fs::path& f) { runSql(f, "DROP TABLE \"" + table + "\""); }});
        if (t.mustHaveRows)
            out.push_back({"empty table " + table,
                           [=](const fs::path& f) { runSql(f, "DELETE FROM \"" + table + "\""); }});
        for (const char* fieldName : t.fields) {
            const std::string field = fieldName;
            out.push_back({"missing field " + table + "." + field, [=](const fs::path& f) {
                               runSql(f, "ALTER TABLE \"" + table + "\" DROP COLUMN \"" + field +
                                             "\"");
                           }});
            if (t.mustHaveRows)
                out.push_back({"NULL in " + table + "." + field, [=](const fs::path& f) {
                                   runSql(f,
                                          "UPDATE \"" + table + "\" SET \"" + field +
                                              "\" = NULL WHERE rowid = (SELECT max(rowid) FROM \"" +
                                              table + "\")");
                               }});
        }
    }
    return out;
}

// Values of the right kind that the program cannot use: each would show a blank caption, grade
// every answer wrong or slow the screens to a crawl if the check let it through.
std::vector<Damage> valueDamage(const std::string& file) {
    const auto set = [](std::string table, std::string field, std::string value) {
        return [=](const fs::path& f) {
            runSql(f, "UPDATE \"" + table + "\" SET \"" + field + "\" = " + value +
                          " WHERE rowid = (SELECT min(rowid) FROM \"" + table + "\")");
        };
    };
    // One character more than the longest cell taken.
    const std::string tooLong =
        "replace(hex(zeroblob(" + std::to_string(kLongestCell + 1) + ")), '00', 'x')";
    if (file == kLessonFile)
        return {
            {"tense code 2^63-1", set("DATOS", "TIEMPO", "9223372036854775807")},
            {"tense code with voice 4", set("DATOS", "TIEMPO", "141")},
            {"tense code with mood 0", set("DATOS", "TIEMPO", "110")},
            {"right answer 9", set("PRACTICA", "CORRECTA", "9")},
            {"right answer 0", set("PRACTICA", "CORRECTA", "'0'")},
            {"right answer 4 (no answer)", set("PRACTICA", "CORRECTA", "4")},
            {"verb class 99", set("PRACTICA", "CLAVE1", "99")},
            {"form class -1", set("PRACTICA", "CLAVE2", "-1")},
            {"tense name too long", set("DATOS", "NOMEN", tooLong)},
            {"question too long", set("PRACTICA", "PREGUNTA", tooLong)},
        };
    return {
        {"word class 2^63-1", set("tabladic", "CLAVE1", "9223372036854775807")},
        {"word class 0", set("tabladic", "CLAVE1", "0")},
        {"meaning too long", set("tabladic", "TRADUCCION", tooLong)},
    };
}

struct Folder {
    fs::path dir;
    std::map<std::string, std::string> before;  // every file's bytes after the damage
};

// A folder with both built files, then the damage done to one of them.
Folder damagedFolder(const std::string& file, const Damage& damage) {
    static int counter = 0;
    Folder f;
    f.dir = fs::temp_directory_path() /
            ("quirenda-damage-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(f.dir);
    fs::create_directories(f.dir);
    for (const char* name : {kLessonFile, kDictionaryFile})
        fs::copy_file(fs::path(QUIRENDA_TEST_DATA_DIR) / name, f.dir / name);
    damage.apply(f.dir / file);
    for (const auto& entry : fs::recursive_directory_iterator(f.dir))
        f.before[entry.path().string()] =
            entry.is_regular_file() ? readAll(entry.path()) : "<folder>";
    return f;
}

void expectNothingWritten(const Folder& f, const std::string& what) {
    std::map<std::string, std::string> after;
    for (const auto& entry : fs::recursive_directory_iterator(f.dir))
        after[entry.path().string()] = entry.is_regular_file() ? readAll(entry.path()) : "<folder>";
    EXPECT_TRUE(after == f.before) << what << ": a file was written, created or removed";
}

// Pupil actions on every screen that reads a data file, past the check.
const std::vector<std::vector<std::string>>& pupilRuns() {
    static const std::vector<std::vector<std::string>> runs{
        {"nominal", "rosa", "rosae"},
        {"verb", "amo", "amas", "amare", "amavi", "amatum", "--code", "521"},
        {"verb", "amo", "amas", "amare", "amavi", "amatum", "--code", "111", "--auto"},
        {"verb", "fero", "fers", "ferre", "tuli", "latum", "--code", "211"},
        {"verb", "amo", "amas", "amare", "amavi", "amatum", "--code", "111", "--perifrastica"},
        {"irregular", "fero", "--code", "521"},
        {"irregular", "sum", "--code", "111"},
        {"dictionary", "search:amicus", "show", "folder:Command3", "select:OpcTodo", "recent:1",
         "copy"},
    };
    return runs;
}

class DamagedFiles : public ::testing::TestWithParam<std::string> {};

TEST_P(DamagedFiles, AreReportedByNameNeverCrashAndAreNeverWritten) {
    const std::string file = GetParam();
    const std::string message = damagedFileMessage(file);
    auto all = fileDamage();
    for (auto& d : tableDamage(file == kLessonFile ? lessonTables() : dictionaryTables()))
        all.push_back(std::move(d));
    for (auto& d : valueDamage(file)) all.push_back(std::move(d));

    for (const auto& damage : all) {
        SCOPED_TRACE(file + ": " + damage.name);
        const Folder folder = damagedFolder(file, damage);
        const DataPaths paths{folder.dir.string()};

        // Start-up: the program does not open its first window.
        EXPECT_EQ(Session(paths).dataProblem(), message);

        // The command line prints the message and stops with status 3.
        for (const auto& args : {std::vector<std::string>{"dictionary", "search:amicus"},
                                 std::vector<std::string>{"irregular", "fero", "--code", "521"}}) {
            std::ostringstream out, err;
            EXPECT_EQ(cli::main(args, paths, out, err), cli::kExitDataFile);
            EXPECT_EQ(out.str(), "!message\t" + message + "\n");
        }

        // Past the check, as when a file is damaged while the program runs:
        // each screen shows the message or nothing, and nothing escapes.
        for (const auto& args : pupilRuns()) {
            cli::Run run(paths);
            const auto commands = cli::commands();
            const auto command =
                std::find_if(commands.begin(), commands.end(),
                             [&](const cli::Command& c) { return c.name == args[0]; });
            ASSERT_NE(command, commands.end());
            std::ostringstream err;
            EXPECT_NO_THROW(command->run({args.begin() + 1, args.end()}, run, err)) << args[0];
            for (const auto& e : run.recorder.events) {
                const bool dataMessage = e.kind == "message" &&
                                         e.text.starts_with("No se puede leer el archivo de datos");
                EXPECT_TRUE(!dataMessage || e.text == message) << args[0] << ": " << e.text;
            }
        }
        expectNothingWritten(folder, damage.name);
        fs::remove_all(folder.dir);
    }
}

INSTANTIATE_TEST_SUITE_P(EachDataFile, DamagedFiles,
                         ::testing::Values(std::string(kLessonFile), std::string(kDictionaryFile)),
                         [](const auto& info) {
                             return info.param == kLessonFile ? "Lessons" : "Dictionary";
                         });

// The start-up check scans a file's cells only when the file changed since it was found good:
// a file damaged after a start that passed is reported all the same, at once, also when the
// cache of files found good cannot be written.
TEST(DamagedFiles, AFileFoundGoodIsCheckedAgainWhenItChanges) {
    const char* saved = std::getenv("XDG_CACHE_HOME");
    const std::string before = saved ? saved : "";
    const fs::path notAFolder =
        fs::temp_directory_path() / ("quirenda-cache-" + std::to_string(::getpid()));
    writeAll(notAFolder, "not a folder");
    for (const bool cacheWritable : {true, false}) {
        if (!cacheWritable) ::setenv("XDG_CACHE_HOME", notAFolder.c_str(), 1);
        for (const std::string file : {kLessonFile, kDictionaryFile})
            for (const auto& damage : valueDamage(file)) {
                SCOPED_TRACE(file + ": " + damage.name + (cacheWritable ? "" : ", no cache"));
                const Folder folder = damagedFolder(file, {"none", [](const fs::path&) {}});
                const DataPaths paths{folder.dir.string()};
                EXPECT_EQ(Session(paths).dataProblem(), std::nullopt);
                EXPECT_EQ(Session(paths).dataProblem(), std::nullopt) << "a second start";
                damage.apply(folder.dir / file);
                EXPECT_EQ(Session(paths).dataProblem(), damagedFileMessage(file));
                std::ostringstream out, err;
                EXPECT_EQ(cli::main({"irregular", "sum", "--code", "111"}, paths, out, err),
                          cli::kExitDataFile);
                fs::remove_all(folder.dir);
            }
    }
    if (saved)
        ::setenv("XDG_CACHE_HOME", before.c_str(), 1);
    else
        ::unsetenv("XDG_CACHE_HOME");
    fs::remove(notAFolder);
}

TEST(DamagedFiles, TheBuiltFilesPassTheCheck) {
    EXPECT_EQ(Session(DataPaths{QUIRENDA_TEST_DATA_DIR}).dataProblem(), std::nullopt);
}

// A file someone saved in WAL mode is a good file; reading it must not make SQLite create its
// -wal and -shm companions (nor a journal) in the data folder.
TEST(DamagedFiles, AFileInWalModeIsReadWithoutWritingBesideIt) {
    const Damage walMode{"WAL mode", [](const fs::path& f) {
                             runSql(f, "PRAGMA journal_mode=WAL");
                             fs::remove(fs::path(f.string() + "-wal"));
                             fs::remove(fs::path(f.string() + "-shm"));
                         }};
    for (const char* file : {kLessonFile, kDictionaryFile}) {
        SCOPED_TRACE(file);
        const Folder folder = damagedFolder(file, walMode);
        ASSERT_EQ(readAll(folder.dir / file)[18], 2) << "the file is not in WAL mode";
        const DataPaths paths{folder.dir.string()};
        EXPECT_EQ(Session(paths).dataProblem(), std::nullopt);
        for (const auto& args : pupilRuns()) {
            std::ostringstream out, err;
            EXPECT_EQ(cli::main(args, paths, out, err), cli::kExitOk) << args[0] << err.str();
        }
        expectNothingWritten(folder, "WAL mode");
        fs::remove_all(folder.dir);
    }
}

}  // namespace
}  // namespace latin::data
