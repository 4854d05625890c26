// The form index file the build writes beside the data files: mapped, it answers exactly as
// the index built in memory from the same files, and a file that is missing, cut short,
// damaged or made from other data is never believed: the index is built instead, after a
// Spanish notice, and the answers stay right.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/common/data_paths.hpp"
#include "core/common/effects.hpp"
#include "core/dictionary/analizar.hpp"
#include "core/dictionary/analyse_command.hpp"
#include "core/dictionary/form_index.hpp"
#include "core/shell/cli.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/session.hpp"
#include "core/verbal/lesson_data.hpp"

namespace latin::dictionary {
namespace {

namespace fs = std::filesystem;

const DataPaths kPaths{QUIRENDA_TEST_DATA_DIR};

// Forms with one analysis and with many, enclitics, pronouns, verbs' non-personal forms,
// marked and capital spellings, and forms of no word.
const std::vector<std::string> kForms{
    "rosae",     "amor",    "regum",    "amabantur", "Amābantur", "tulisset", "eunt",
    "huius",     "fuerunt", "amantium", "hortandi",  "amatum",    "ferre",    "iuvenis",
    "VOLVIT",    "rosaque", "mecum",    "nobiscum",  "quocum",    "amatne",   "virumve",
    "minimeque", "et",      "sub",      "xyzzy",     "",          "q",        "ñandú"};

// Every answer find gives for a form, with every field of every analysis.
std::string answers(const FormIndex& x, const std::string& form) {
    std::ostringstream out;
    const FormIndex::Found found = x.find(form);
    out << form << " +" << found.enclitic << ":";
    for (const Analysis* a : found.analyses) {
        const Lemma l = x.lemma(*a);
        out << "\n  " << l.headword << '|' << l.enunciado << '|' << l.meaning << '|' << l.wordClass
            << '|' << static_cast<int>(l.teaches) << '|' << l.pronounOption << '|';
        for (const auto& f : l.forms) out << f << ',';
        out << '|' << x.description(*a) << '|' << x.segmented(*a) << '|' << a->code << '|'
            << a->nonPersonal;
    }
    return out.str();
}

std::uint64_t dataChecksum(const DataPaths& paths) {
    const auto sum = dataChecksumOf(paths.lessons(), paths.dictionary());
    EXPECT_TRUE(sum.has_value());
    return sum.value_or(0);
}

TEST(FormIndexFile, AnswersAsTheIndexBuiltFromTheSameData) {
    IndexFileProblem problem = IndexFileProblem::None;
    const auto mapped = FormIndex::open(kPaths.formIndex(), dataChecksum(kPaths), problem);
    ASSERT_TRUE(mapped.has_value()) << "the build's form index is not taken";
    EXPECT_EQ(problem, IndexFileProblem::None);

    const verbal::LessonTables lessons(kPaths.lessons());
    const auto entries = readDictionary(kPaths.dictionary());
    const FormIndex built = FormIndex::build(entries, lessons, {}, dataChecksum(kPaths));
    EXPECT_EQ(mapped->lemmaCount(), built.lemmaCount());
    EXPECT_EQ(mapped->analysisCount(), built.analysisCount());
    EXPECT_EQ(mapped->spellingCount(), built.spellingCount());
    EXPECT_TRUE(mapped->image() == built.image()) << "the file is not what the build makes";

    std::size_t several = 0;
    for (const auto& form : kForms) {
        EXPECT_EQ(answers(*mapped, form), answers(built, form));
        several += built.find(form).analyses.size() > 1 ? 1 : 0;
    }
    EXPECT_GT(several, 5u) << "the sample lost its ambiguous forms";
    // Every headword of the dictionary, as a text would hold it.
    for (const auto& e : entries) EXPECT_EQ(answers(*mapped, e.head), answers(built, e.head));
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

struct Damage {
    std::string name;
    std::function<void(const fs::path&)> apply;
    IndexFileProblem problem;
};

// The byte at `at` with the bits of `flip` changed.
void flipBits(const fs::path& f, std::size_t at, char flip) {
    std::string bytes = readAll(f);
    bytes[at] = static_cast<char>(bytes[at] ^ flip);
    writeAll(f, bytes);
}

// The image with the 32-bit number at `at` set to `value` and its contents' checksum made
// right again, as a faulty writer would leave it.
void setNumberKeepingTheChecksum(const fs::path& f, std::size_t at, std::uint32_t value) {
    std::string bytes = readAll(f);
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    const std::uint64_t sum = contentsChecksum(std::string_view(bytes).substr(128));
    for (int i = 0; i < 8; ++i) bytes[24 + i] = static_cast<char>((sum >> (8 * i)) & 0xFF);
    writeAll(f, bytes);
}

// Where a section starts, from the header's table (slots, keys, ids, analyses ...).
std::uint32_t sectionAt(const fs::path& f, std::size_t section) {
    const std::string bytes = readAll(f);
    std::uint32_t at = 0;
    for (int i = 3; i >= 0; --i)
        at = (at << 8) | static_cast<unsigned char>(bytes[40 + section * 8 + i]);
    return at;
}

std::vector<Damage> indexDamage() {
    using P = IndexFileProblem;
    return {
        {"missing", [](const fs::path& f) { fs::remove(f); }, P::Missing},
        {"folder in its place",
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directory(f);
         },
         P::Missing},
        {"empty", [](const fs::path& f) { writeAll(f, ""); }, P::Damaged},
        {"truncated",
         [](const fs::path& f) {
             const std::string bytes = readAll(f);
             writeAll(f, bytes.substr(0, bytes.size() / 2));
         },
         P::Damaged},
        {"another format version", [](const fs::path& f) { flipBits(f, 8, '\x40'); }, P::Damaged},
        {"not an index", [](const fs::path& f) { flipBits(f, 0, '\x01'); }, P::Damaged},
        // One byte of the analyses, past the header: only the contents' checksum sees it.
        {"a changed byte", [](const fs::path& f) { flipBits(f, fs::file_size(f) / 2, '\x20'); },
         P::Damaged},
        // An index made from other data files: whole, but their answers.
        {"made from other data", [](const fs::path& f) { flipBits(f, 16, '\x55'); }, P::Stale},
        // Whole by its checksum, but its numbers point past their sections.
        {"an analysis of no lemma",
         [](const fs::path& f) { setNumberKeepingTheChecksum(f, sectionAt(f, 3), 0xFFFFFFFF); },
         P::Damaged},
        {"a slot of no key",
         [](const fs::path& f) { setNumberKeepingTheChecksum(f, sectionAt(f, 0), 0xFFFFFFFF); },
         P::Damaged},
    };
}

std::string analyseOutput(const DataPaths& paths, std::string& err) {
    std::vector<std::string> args{"analyse"};
    args.insert(args.end(), kForms.begin(), kForms.end() - 3);
    std::ostringstream out, errors;
    EXPECT_EQ(cli::main(args, paths, out, errors), cli::kExitOk);
    err = errors.str();
    return out.str();
}

TEST(FormIndexFile, ADamagedOrStaleFileIsRebuiltWithANoticeAndTheSameAnswers) {
    std::string err;
    const std::string expected = analyseOutput(kPaths, err);
    EXPECT_EQ(err, "") << "the build's own index file was not taken";
    ASSERT_NE(expected.find("sin análisis"), std::string::npos);

    int counter = 0;
    for (const auto& damage : indexDamage()) {
        SCOPED_TRACE(damage.name);
        const fs::path dir =
            fs::temp_directory_path() /
            ("quirenda-index-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char* name : {kLessonFile, kDictionaryFile, kFormIndexFile})
            fs::copy_file(fs::path(QUIRENDA_TEST_DATA_DIR) / name, dir / name);
        damage.apply(dir / kFormIndexFile);
        const DataPaths paths{dir.string()};

        IndexFileProblem problem = IndexFileProblem::None;
        EXPECT_FALSE(FormIndex::open(paths.formIndex(), dataChecksum(paths), problem));
        EXPECT_EQ(problem, damage.problem);
        // The index is no data file: the program starts.
        EXPECT_EQ(Session(paths).dataProblem(), std::nullopt);
        const std::string before = fs::is_regular_file(dir / kFormIndexFile)
                                       ? readAll(dir / kFormIndexFile)
                                       : std::string("<none>");
        EXPECT_EQ(analyseOutput(paths, err), expected);
        EXPECT_EQ(err, formIndexNotice(damage.problem, paths.formIndex()) + "\n");
        // The window "¿Qué forma es?" of a program started on this folder says it too, as a
        // message beside its answers (the folder named anew: the index of `paths` is kept).
        const DataPaths again{dir.string() + "/."};
        Session session(again);
        registerDictionaryScreens(session);
        Screen* window = session.open(kAnalizar);
        ASSERT_NE(window, nullptr);
        window->onTextChanged("Text1", "rosae");
        window->onKeyEnter("Text1");
        std::vector<std::string> shown;
        for (const auto& e : window->takeEffects())
            if (const auto* m = std::get_if<ShowMessage>(&e)) shown.push_back(m->text);
        EXPECT_EQ(window->form()["Resultado"].text, "3 lecturas posibles:");
        EXPECT_EQ(shown,
                  std::vector<std::string>{formIndexNotice(damage.problem, again.formIndex())});
        const std::string after = fs::is_regular_file(dir / kFormIndexFile)
                                      ? readAll(dir / kFormIndexFile)
                                      : std::string("<none>");
        EXPECT_TRUE(after == before) << "the program wrote the index file";
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace latin::dictionary
