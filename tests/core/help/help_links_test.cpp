// Every help link of every working screen names a dialog of the help
// catalogue or a registered screen: a misspelt dialog name would otherwise
// open nothing, silently, like a dialog not built yet.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/dictionary/diccionario.hpp"
#include "core/help/help_screens.hpp"
#include "core/nominal/aprender.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/session.hpp"
#include "core/shell/shell_screens.hpp"
#include "core/verbal/descriptivo.hpp"
#include "core/verbal/irregular.hpp"

namespace latin::testing {
namespace {

TEST(HelpLinks, EveryLinkNamesACatalogueEntryOrARegisteredScreen) {
    const DataPaths paths{QUIRENDA_TEST_DATA_DIR};
    Session session(paths);
    registerWorkingScreens(session);
    using Maker = std::function<std::unique_ptr<Screen>()>;
    const std::vector<std::pair<std::string, Maker>> screensWithLinks{
        {screens::kAprender, [] { return std::make_unique<Aprender>(); }},
        {screens::kDescriptivo, [&] { return std::make_unique<verbal::Descriptivo>(paths); }},
        {screens::kIrregular, [&] { return std::make_unique<verbal::Irregular>(paths); }},
        {screens::kDiccionario,
         [&] { return std::make_unique<dictionary::Diccionario>(paths, false); }},
    };
    std::set<std::string> inert;  // catalogue entries asked for but not registered yet
    long links = 0;
    for (const auto& [name, make] : screensWithLinks) {
        std::vector<std::string> controls;
        const auto probe = make();
        for (const auto& c : probe->form().controls()) controls.push_back(c.name);
        // A fresh screen for every control, so that one click's state does
        // not hide another's link.
        for (const auto& control : controls) {
            auto screen = make();
            screen->onLoad();
            (void)screen->takeEffects();
            screen->onClick(control);
            for (const auto& effect : screen->takeEffects()) {
                const auto* open = std::get_if<OpenScreen>(&effect);
                if (!open) continue;
                ++links;
                if (session.offers(open->name)) continue;
                EXPECT_TRUE(help::isHelpScreen(open->name))
                    << name << "." << control << " opens the unknown screen " << open->name;
                inert.insert(open->name);
            }
        }
    }
    EXPECT_GE(links, 20);
    // Which links open nothing because their dialog is not registered yet.
    std::string list;
    for (const auto& n : inert) list += n + " ";
    RecordProperty("inert_help_links", list);
}

}  // namespace
}  // namespace latin::testing
