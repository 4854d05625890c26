#pragma once
// A pupil at the nominal screens: a session holding only those screens.
#include <string>
#include <vector>

#include "../pupil.hpp"
#include "core/common/text.hpp"
#include "core/nominal/aprend2.hpp"
#include "core/nominal/aprender.hpp"
#include "core/nominal/case_table.hpp"
#include "core/shell/cli.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"

namespace latin::testing {

class Pupil : public ScreenPupil {
  public:
    Pupil() : ScreenPupil(DataPaths{}) { registerNominalScreens(session()); }

    Screen& open(const std::string& name) { return *session().open(name); }
    Aprender& nounScreen() {
        if (auto* s = find(screens::kAprender)) return static_cast<Aprender&>(*s);
        return static_cast<Aprender&>(open(screens::kAprender));
    }

    // Types each form into its box and presses Enter there, unless the box
    // already shows it; then presses "S&eguir" if it is shown.
    void enunciate(const std::vector<std::string>& forms) {
        if (!find(screens::kAprender)) open(screens::kAprender);
        for (std::size_t i = 0; i < forms.size(); ++i) {
            if (active()->name() != screens::kAprender) return;
            const std::string box = "Text" + std::to_string(i + 1);
            if (caption(box) == normalizeBox(forms[i])) continue;
            type(box, forms[i]);
            if (active()->name() == screens::kAprender) enter(box);
        }
        if (active()->name() == screens::kAprender && shown("Vale")) click("Vale");
    }

    // The ten case captions of one column, singular then plural.
    std::vector<std::string> column(nominal::Column c = nominal::Column::First) const {
        std::vector<std::string> out;
        for (auto cell : nominal::kAllCells)
            out.push_back(caption(nominal::caseLabelName(c, cell)));
        return out;
    }
    // The ten rows of the three columns, each as "masculine / feminine / neuter".
    std::vector<std::string> genderRows() const {
        std::vector<std::string> out;
        for (auto cell : nominal::kAllCells)
            out.push_back(caption(nominal::caseLabelName(nominal::Column::First, cell)) + " / " +
                          caption(nominal::caseLabelName(nominal::Column::Feminine, cell)) + " / " +
                          caption(nominal::caseLabelName(nominal::Column::Neuter, cell)));
        return out;
    }
};

}  // namespace latin::testing
