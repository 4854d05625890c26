#include "core/shell/screen_registry.hpp"

#include <memory>

#include "core/shell/shell_screens.hpp"
#include "core/verbal/declinar_form.hpp"
#include "core/verbal/descriptivo.hpp"
#include "core/verbal/irregular.hpp"
#include "core/verbal/irregular_command.hpp"
#include "core/verbal/no_personales.hpp"
#include "core/verbal/nonpersonal_command.hpp"
#include "core/verbal/verb_command.hpp"

namespace latin {
namespace {

// The session as the two verb forms screens see each other.
class SessionVerbScreens : public verbal::VerbScreens {
  public:
    explicit SessionVerbScreens(Session& session) : session_(session) {}
    bool offers(std::string_view name) const override { return session_.offers(std::string(name)); }
    Screen* shown(std::string_view name) override {
        Screen* s = session_.find(std::string(name));
        return s && s->visible ? s : nullptr;
    }
    Screen* load(std::string_view name) override {
        Screen* s = session_.open(std::string(name));
        if (s) s->visible = false;
        return s;
    }
    void show(Screen& screen) override {
        screen.visible = true;
        if (session_.isOpen(&screen)) session_.dispatch(screen);
    }

  private:
    Session& session_;
};

}  // namespace

// The verbal screens' presenters and their command-line subcommands.
void registerVerbalScreens(Session& session) {
    // The lesson data is read once per session and shared by its screens.
    auto lessons =
        std::make_shared<verbal::SessionLessons>(session.paths().lessons(), session.sharedTables());
    session.registerScreen(screens::kDescriptivo, [lessons](Session& s) {
        return std::make_unique<verbal::Descriptivo>(
            s.paths(), std::make_shared<SessionVerbScreens>(s), lessons);
    });
    session.registerScreen(screens::kNoPersonales, [](Session& s) {
        return std::make_unique<verbal::NoPersonales>(std::make_shared<SessionVerbScreens>(s));
    });
    session.registerScreen(screens::kIrregular, [lessons](Session& s) {
        return std::make_unique<verbal::Irregular>(s.paths(), lessons);
    });
    // The declension window reads, when it opens, the form the non-personal
    // forms screen shows.
    session.registerScreen(screens::kDeclinarForm, [](Session& s) {
        return std::make_unique<verbal::DeclinarForm>(
            verbal::declensionRequestFrom(s.find(screens::kNoPersonales)));
    });
}

std::vector<cli::Command> verbalCommands() {
    return {verbal::verbCommand(), verbal::nonPersonalCommand(), verbal::irregularCommand()};
}

}  // namespace latin
