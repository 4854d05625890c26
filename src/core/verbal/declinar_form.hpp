#pragma once
// The full declension window of a participle or the gerundive, opened from
// the non-personal forms screen's "&Flexión". It is filled once, when it
// opens, from what that screen shows; "Vale" closes it and Command1 prints
// its image.
#include <array>
#include <string>

#include "core/common/form.hpp"
#include "core/common/screen.hpp"
#include "core/verbal/verbal_declension.hpp"

namespace latin::screens {
inline constexpr const char* kDeclinarForm = "DeclinarForm";
}  // namespace latin::screens

namespace latin::verbal {

// The cell labels, row by row (NOM. … D./AB.), masculine, feminine, neuter.
inline constexpr std::array<std::array<const char*, 3>, kDeclensionRows> kDeclensionLabels{{
    {"Nms", "Nfs", "Nns"},
    {"Vms", "Vfs", "Vns"},
    {"ACms", "ACfs", "ACns"},
    {"Gms", "Gfs", "Gns"},
    {"Dms", "Dfs", "Dns"},
    {"ABms", "ABfs", "ABns"},
    {"NVmp", "NVfp", "NVnp"},
    {"ACmp", "ACfp", "ACnp"},
    {"Gmp", "Gfp", "Gnp"},
    {"DAmp", "DAfp", "DAnp"},
}};

// What the window reads from an open non-personal forms screen, by control
// name; an empty request when there is none.
DeclensionRequest declensionRequestFrom(const Screen* noPersonales);

class DeclinarForm : public Screen {
  public:
    explicit DeclinarForm(DeclensionRequest request);

    void onLoad() override;
    void onClick(const std::string& control) override;
    void onKeyEscape() override;

    void valeClicked();      // closes the window
    void command1Clicked();  // prints the window's image, without its buttons

  private:
    DeclensionRequest request_;
};

}  // namespace latin::verbal
