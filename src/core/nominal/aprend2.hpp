#pragma once
// The pronoun screen: fixed paradigms of the personal, reflexive,
// demonstrative, relative, interrogative and indefinite pronouns, chosen with
// option buttons or handed over by the noun screen.
#include <string>
#include <string_view>

#include "core/common/screen.hpp"
#include "core/present/pronoun_captions.hpp"

namespace latin {

class Aprend2 : public Screen {
  public:
    // firstForm: the first box of the noun and adjective screen when this
    // screen opens (empty when opened from the command bar).
    explicit Aprend2(std::string firstForm = {});

    void onLoad() override;
    void onClick(const std::string& control) override;
    void onKeyEnter(const std::string& control) override;
    void onKeyEscape() override;

    void choosePronoun(const std::string& option);
    // Whether the screen has an option button of that name (Persona1, DemoHic ...).
    static bool hasPronounOption(std::string_view option);
    void closeBoth();   // "&Cerrar"
    void startAgain();  // "&Otro"

  private:
    void show(const present::PronounCaptions& captions);
    void showNemo();

    std::string firstForm_;
};

}  // namespace latin
