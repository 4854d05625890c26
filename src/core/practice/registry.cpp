/*
 * Builds the practice screens and the "practice" command-line subcommand. One PracticeRun object
 * is made and shared by every configuration and exercise screen, so the answer counts last longer
 * than any one exercise. runPractice reads its arguments into group choices, a level, a seed, a
 * clock and a list of answers. Bad or conflicting arguments stop it with exit code 2. It then
 * opens the configuration screen, fixes the random series and the clock, clicks Total or Parcial
 * and the chosen options, and starts the exercise. Finally it sets the level and plays the answers
 * in order.
 */
#include <memory>
#include <ostream>

#include "core/practice/configurar.hpp"
#include "core/practice/practicar.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"

namespace latin {
namespace {

// Accepts one to ten ASCII digits whose value is at most max. A sign, a blank or an empty string
// fails. out is written even when the value then exceeds max.
bool parseNumber(const std::string& s, long max, long& out) {
    if (s.empty() || s.size() > 10) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::stol(s);
    return out <= max;
}

// "--verbs C3" or "--verbs 3": the option's number within its group.
bool parseOption(const std::string& s, char group, int count, int& out) {
    // The group letter is optional and may be either case. The lower case is found by adding
    // 'a'-'A'. With group 'C', "C3", "c3" and "3" all give 3, while "C0" or "C8" (count 7) fail.
    std::string digits = s;
    if (!digits.empty() && (digits[0] == group || digits[0] == group + ('a' - 'A')))
        digits.erase(0, 1);
    long n = 0;
    if (!parseNumber(digits, count, n) || n < 1) return false;
    out = static_cast<int>(n);
    return true;
}

// A disabled control is not clicked: the recorder notes "locked" with its name, and the run goes
// on with the next step.
void clickOption(cli::Run& run, Screen& screen, const std::string& name) {
    if (!screen.form().effectivelyEnabled(name)) {
        run.recorder.note("locked", name);
        return;
    }
    run.click(screen, name);
}

// Returns 2 for a bad or conflicting argument and 1 when the configuration screen cannot be
// opened. Otherwise it returns 0, even when the exercise does not start.
int runPractice(const std::vector<std::string>& args, cli::Run& run, std::ostream& err) {
    bool total = false;
    // 0 means the group's flag was not given; any other value lies between 1 and that group's
    // count in kGroups, at the same index.
    int groups[4] = {0, 0, 0, 0};  // verbs, moods, tenses, voices
    constexpr struct {
        const char* flag;
        char group;
        int count;
    } kGroups[4] = {
        {"--verbs", 'C', 7}, {"--moods", 'M', 4}, {"--tenses", 'T', 3}, {"--voices", 'V', 3}};
    int level = 0;
    // -1 marks seed and clock as not given, since a parsed value is never negative.
    long seed = -1;
    long clock = -1;
    std::vector<std::string> answers;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        bool groupFlag = false;
        for (int g = 0; g < 4; ++g) {
            if (a != kGroups[g].flag) continue;
            groupFlag = true;
            // A group flag takes the next argument as its option, and i then skips it.
            if (!hasValue ||
                !parseOption(args[i + 1], kGroups[g].group, kGroups[g].count, groups[g])) {
                err << "quirenda-cli: " << a << " necesita una opción de " << kGroups[g].group
                    << "1 a " << kGroups[g].group << kGroups[g].count << "\n";
                return 2;
            }
            ++i;
        }
        if (groupFlag) continue;
        long n = 0;
        if (a == "--total") {
            total = true;
        } else if (a == "--level") {
            if (!hasValue || !parseNumber(args[i + 1], 3, n) || n < 1) {
                err << "quirenda-cli: --level necesita un nivel de 1 a 3\n";
                return 2;
            }
            level = static_cast<int>(n);
            ++i;
        } else if (a == "--seed") {
            if (!hasValue || !parseNumber(args[i + 1], 4294967295L, n)) {
                err << "quirenda-cli: --seed necesita un número entero no negativo\n";
                return 2;
            }
            seed = n;
            ++i;
        } else if (a == "--clock") {
            if (!hasValue || !parseNumber(args[i + 1], 59, n)) {
                err << "quirenda-cli: --clock necesita los segundos del reloj, de 0 a 59\n";
                return 2;
            }
            clock = n;
            ++i;
        } else if (a == "next" || (a.size() == 1 && a[0] >= '1' && a[0] <= '4')) {
            answers.push_back(a);
        } else {
            err << "quirenda-cli: \"" << a << "\" no es una opción ni una respuesta (1-4 o next)\n";
            return 2;
        }
    }
    const bool partial = groups[0] || groups[1] || groups[2] || groups[3];
    if (total && partial) {
        err << "quirenda-cli: --total no se combina con --verbs, --moods, --tenses ni --voices\n";
        return 2;
    }

    Screen* screen = run.openFromCommandBar("Practica", screens::kConfigurar);
    if (!screen) {
        err << "quirenda-cli: esta versión no tiene la pantalla de práctica\n";
        return 1;
    }
    auto& configurar = static_cast<practice::Configurar&>(*screen);
    // The seed and clock are set before any click, so the exercise's random series and clock are
    // fixed from its first question.
    if (seed >= 0) configurar.practiceRun().seedRandom(static_cast<std::uint32_t>(seed));
    if (clock >= 0) configurar.practiceRun().fixClock(static_cast<int>(clock));

    if (total) clickOption(run, configurar, "Total");
    // Parcial is clicked before the group options. Each option's control name is the group letter
    // and its number, so --verbs 3 clicks "C3".
    if (partial) {
        clickOption(run, configurar, "Parcial");
        for (int g = 0; g < 4; ++g)
            if (groups[g])
                clickOption(run, configurar, kGroups[g].group + std::to_string(groups[g]));
    }
    run.click(configurar, "Command3");
    Screen* exercise = run.session.find(screens::kPracticar);
    if (!exercise) return 0;  // the message says why
    if (level) clickOption(run, *exercise, "Nivel" + std::to_string(level));
    for (const auto& a : answers) {
        // Stops once the exercise screen has closed, and any answers left are dropped. "next"
        // clicks "Siguiente"; a digit d clicks "Option" followed by d.
        if (!run.session.isOpen(exercise)) break;
        clickOption(run, *exercise, a == "next" ? "Siguiente" : "Option" + a);
    }
    return 0;
}

}  // namespace

// The practice screens' presenters and their command-line subcommands.
void registerPracticeScreens(Session& session) {
    // One run of the program: the counts outlive every exercise screen.
    auto practice = std::make_shared<practice::PracticeRun>();
    // Both factories capture the same PracticeRun, so every screen they make shares the counts,
    // the seed and the clock.
    session.registerScreen(screens::kConfigurar, [practice](Session& s) {
        return std::make_unique<practice::Configurar>(s.paths(), practice);
    });
    // One exercise configuration at a time: "Práctica" again brings back the one open.
    session.registerSingleWindow(screens::kConfigurar);
    session.registerScreen(screens::kPracticar, [practice](Session&) {
        return std::make_unique<practice::Practicar>(practice);
    });
}

std::vector<cli::Command> practiceCommands() {
    return {{"practice",
             "practice [--total | --verbs C1..C7 --moods M1..M4 --tenses T1..T3 --voices V1..V3] "
             "[--level 1|2|3] [--seed N] [--clock S] RESPUESTA...",
             "Configura el ejercicio de traducción, lo comienza y responde (1-4, o next para otra "
             "pregunta); --seed fija la serie aleatoria y --clock los segundos del reloj.",
             runPractice}};
}

}  // namespace latin
