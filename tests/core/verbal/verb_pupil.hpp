#pragma once
// A pupil at the personal forms screen: a session holding the verbal screens,
// the events going to the personal forms screen.
#include <array>
#include <string>
#include <vector>

#include "../pupil.hpp"
#include "core/common/text.hpp"
#include "core/shell/cli.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"
#include "core/verbal/descriptivo.hpp"

namespace latin::testing {

using Six = std::array<std::string, 6>;

class VerbPupil : public ScreenPupil {
  public:
    VerbPupil() : ScreenPupil(DataPaths{QUIRENDA_TEST_DATA_DIR}) {
        registerVerbalScreens(session());
        screen_ = static_cast<verbal::Descriptivo*>(session().open(screens::kDescriptivo));
        keepTo(screen_);
    }

    verbal::Descriptivo& screen() { return *screen_; }

    // Each form into its box, as pasted, then Enter unless the change filled
    // the next box (the completed verbs); a box already showing the form, or
    // given as empty, is left alone.
    void enunciate(const std::vector<std::string>& forms) { pasteForms(forms, true); }
    void seguir() {
        act([](Screen& s) { static_cast<verbal::Descriptivo&>(s).valeClicked(); });
    }

    // The options of a code, tense then mood then voice (locked ones are
    // skipped, as a pupil cannot click them).
    void choose(int code) {
        static const std::array<const char*, 6> tenses{"Presente",
                                                       "Imperfecto",
                                                       "Futuro",
                                                       "PreteritoPerfecto",
                                                       "Preteritopluscuamperfecto",
                                                       "FuturoPerfecto"};
        static const std::array<const char*, 3> moods{"Indicativo", "Subjuntivo", "Imperativo"};
        if (code / 100) click(tenses[code / 100 - 1]);
        if (code % 10) click(moods[code % 10 - 1]);
        if ((code / 10) % 10) click((code / 10) % 10 == 1 ? "Activa" : "Pasiva");
    }
    void manual() {
        if (caption("Auto") == "&Manual") click("Auto");
    }
    // Chooses and asks with "Cons&ultar" in manual mode.
    void consult(int code) {
        choose(code);
        manual();
        click("Actualizar");
    }

    Six persons() const {
        Six out;
        const char* names[] = {"PrimeraS", "SegundaS", "TerceraS",
                               "PrimeraP", "SegundaP", "TerceraP"};
        for (std::size_t i = 0; i < 6; ++i) out[i] = caption(names[i]);
        return out;
    }

  private:
    verbal::Descriptivo* screen_ = nullptr;
};

}  // namespace latin::testing
