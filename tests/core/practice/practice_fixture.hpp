/*
 * Builds a throwaway practice session for tests. A fresh SQLite lesson file is written into a
 * per-fixture temporary folder, the practice screens are registered, and the main window and then
 * the configuration screen are opened. The practice run's random source and clock are replaced by
 * the public `randoms` queue and `seconds` field, so tests decide which question positions are
 * served. Clicks go through Session::act, and a recorder catches every message the session
 * reports; `messages()` drains it. `run()` needs the configuration screen to be open, and
 * `practicar()` is null until the exercise starts.
 */
#pragma once
// A session holding the main window and the practice screens, over a lesson
// file written for the test, with a random source and clock the test sets.
#include <sqlite3.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "core/practice/configurar.hpp"
#include "core/practice/practicar.hpp"
#include "core/shell/cli.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"

namespace latin::testing {

// PRACTICA rows: one per (CLAVE1, CLAVE2) pair given, the question naming
// its position ("P0", "P1" ...) and answer 1 right.
inline void writeLessonFile(const std::string& path, const std::vector<std::pair<int, int>>& keys) {
    // Removing the file first keeps rows from an earlier file at the same path from adding to the
    // ones written now.
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // All inserts run in one transaction. Every row's CORRECTA is '1', so option 1 is the right
    // answer to every question in these lessons.
    std::string sql =
        "CREATE TABLE PRACTICA (CLAVE1 INTEGER, CLAVE2 INTEGER, PREGUNTA TEXT, RESP1 TEXT, RESP2 "
        "TEXT, RESP3 TEXT, CORRECTA TEXT); BEGIN;";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string n = std::to_string(i);
        sql += "INSERT INTO PRACTICA VALUES (" + std::to_string(keys[i].first) + "," +
               std::to_string(keys[i].second) + ",'P" + n + "','R" + n + "a','R" + n + "b','R" + n +
               "c','1');";
    }
    sql += "COMMIT;";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

class PracticePupil {
  public:
    // `rows` questions of verb class 1 and form class 1.
    explicit PracticePupil(int rows = 40)
        : PracticePupil(std::vector<std::pair<int, int>>(static_cast<std::size_t>(rows), {1, 1})) {}

    // folder_ is declared before session_, so it is built first and the session's data paths can
    // point at it.
    explicit PracticePupil(const std::vector<std::pair<int, int>>& keys)
        : folder_(std::filesystem::temp_directory_path() /
                  ("quirenda-practice-" + std::to_string(::getpid()) + "-" +
                   std::to_string(++counter()))),
          session_(DataPaths{folder_.string()}) {
        // The folder must exist before the lesson file is written to the path the session derives
        // from it.
        std::filesystem::create_directories(folder_);
        writeLessonFile(session_.paths().lessons(), keys);
        registerPracticeScreens(session_);
        session_.setObserver(&recorder_);
        session_.open(screens::kPadre);
        // The configuration screen owns the PracticeRun, so the random and clock hooks below can
        // only be installed after it is open.
        openConfiguration();
        run().random = [this] {
            // An empty queue yields 0.0, so a test that sets fewer values than questions still
            // gets a defined position.
            if (randoms.empty()) return 0.0;
            const double r = randoms.front();
            randoms.pop_front();
            return r;
        };
        run().seconds = [this] { return seconds; };
    }
    ~PracticePupil() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    void openConfiguration() { clickOn(*session_.mainWindow(), "Practica"); }

    practice::Configurar* configurar() const {
        return static_cast<practice::Configurar*>(session_.find(screens::kConfigurar));
    }
    practice::Practicar* practicar() const {
        return static_cast<practice::Practicar*>(session_.find(screens::kPracticar));
    }
    // Dereferences configurar(), so this is only valid while the configuration screen is open.
    practice::PracticeRun& run() { return configurar()->practiceRun(); }
    Session& session() { return session_; }

    void clickOn(Screen& s, const std::string& control) {
        session_.act(s, [&](Screen& screen) { screen.onClick(control); });
    }
    // Clicks on the configuration window, in order.
    void configure(const std::vector<std::string>& clicks) {
        for (const auto& c : clicks) clickOn(*configurar(), c);
    }
    // Clicks on the exercise: "1".."4" answer, "next" asks for another.
    void exercise(const std::vector<std::string>& clicks) {
        // "next" maps to Siguiente and a single character c maps to Option c. Anything longer,
        // such as Nivel2 or Finalizar, is clicked by its own name.
        for (const auto& c : clicks)
            clickOn(*practicar(), c == "next" ? "Siguiente" : c.size() == 1 ? "Option" + c : c);
    }
    // Total, start, a level.
    void startAll(int level = 1) {
        configure({"Total", "Command3"});
        if (level) exercise({"Nivel" + std::to_string(level)});
    }

    std::string shown(const std::string& control) const {
        return practicar()->form()[control].text;
    }
    bool visible(const std::string& control) const { return practicar()->form()[control].visible; }

    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& e : recorder_.events)
            if (e.kind == "message") out.push_back(e.text);
        // Clearing after reading means each call returns only the messages since the previous
        // call. Tests use this to discard earlier ones.
        recorder_.events.clear();
        return out;
    }

    std::deque<double> randoms;
    int seconds = 0;

  private:
    // This function-local counter, together with the process id, gives each fixture its own folder
    // even when several exist at once.
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path folder_;
    Session session_;
    cli::Recorder recorder_;
};

}  // namespace latin::testing
