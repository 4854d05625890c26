// The desktop program's check before Qt starts: it needs only one way to a screen.
#include <gtest/gtest.h>

#include <map>

#include "core/shell/startup.hpp"

namespace latin {
namespace {

// Each environment reaches displayProblem only through a lookup function, so the real process
// environment is never read; an accepted environment gives no message at all.
TEST(Startup, AnyWayToAScreenIsEnoughAndNoneIsASpanishMessage) {
    // The fourth entry shows that an empty DISPLAY does not spoil a platform named in
    // QT_QPA_PLATFORM.
    const std::map<std::string, std::string> environments[] = {
        {{"DISPLAY", ":0"}},
        {{"WAYLAND_DISPLAY", "wayland-0"}},
        {{"QT_QPA_PLATFORM", "offscreen"}},
        {{"DISPLAY", ""}, {"QT_QPA_PLATFORM", "xcb"}},
    };
    for (const auto& env : environments) {
        // A name missing from the map gives std::nullopt, while a name present gives its string
        // even when empty, so a blank variable and an unset one reach displayProblem differently.
        const auto problem = displayProblem([&](const char* name) -> std::optional<std::string> {
            const auto it = env.find(name);
            return it == env.end() ? std::nullopt : std::optional(it->second);
        });
        // The first variable's name is streamed so that a failure says which environment was
        // refused.
        EXPECT_EQ(problem, std::nullopt) << env.begin()->first;
    }
    // Neither an empty environment nor one whose display variables are set but blank, next to an
    // unrelated HOME, is accepted.
    for (const std::map<std::string, std::string>& env :
         {std::map<std::string, std::string>{},
          {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"HOME", "/root"}}}) {
        const auto problem = displayProblem([&](const char* name) -> std::optional<std::string> {
            const auto it = env.find(name);
            return it == env.end() ? std::nullopt : std::optional(it->second);
        });
        ASSERT_TRUE(problem.has_value());
        // The message is checked by two fragments: the graphical screen and the name quirenda-cli.
        EXPECT_NE(problem->find("pantalla gráfica"), std::string::npos);
        EXPECT_NE(problem->find("quirenda-cli"), std::string::npos);
    }
}

}  // namespace
}  // namespace latin
